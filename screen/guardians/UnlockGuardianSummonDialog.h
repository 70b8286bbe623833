// tovra::UnlockGuardianSummonDialog: the notice that guardian summoning is unlocked (the first
// summon is free): a dialog window with the two texts and the guardian icon growing above it;
// a tap anywhere closes it with its own closing pair (1234, 0). Main thread only.
#pragma once

#include "app/State.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace tovra {

class UnlockGuardianSummonDialog : public State {
public:
    // The pair the dialog closes with.
    static constexpr int EVENT_CLOSE = 1234;

    static UnlockGuardianSummonDialog* create();
    bool init() override;
    void update(float dt) override;

protected:
    UnlockGuardianSummonDialog() = default;

private:
    engine::Sprite* icon = nullptr;  // child
    bool closing = false;
};

}  // namespace tovra
