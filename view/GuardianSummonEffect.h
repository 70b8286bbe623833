// tovra::GuardianSummonEffect: the burst of a guardian's arrival: the death burst's sheet and
// timing (BurstAction) without a sound. Child: the burst sprite (tag 1). remove() does nothing.
// Main thread only.
#pragma once

#include "view/Effect.h"

namespace engine {
class Sprite;
}

namespace tovra {

class GuardianSummonEffect : public Effect {
public:
    static constexpr int WIDTH = 170;
    static constexpr int HEIGHT = 170;
    static constexpr int SPRITE_TAG = 1;

    static GuardianSummonEffect* create();

    bool init() override;
    engine::Action* getPlayAction(int repeats, engine::Action* callback);
    virtual void play(int repeats, engine::Action* callback);
    using Effect::play;
    void play(engine::Action* callback) override { play(1, callback); }
    void remove() override {}

protected:
    GuardianSummonEffect() = default;

private:
    engine::Sprite* sprite = nullptr;  // child
};

}  // namespace tovra
