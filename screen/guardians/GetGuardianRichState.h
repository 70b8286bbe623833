// tovra::GetGuardianRichState: the rich presentation after buying a guardian: the figure pops in,
// the rarity stars pop in one after another and a shine plays; rarity 4 or more adds sparkles on
// the figure and a turning burst. Closes on a tap. Changes no data. Main thread only.
#pragma once

#include <string>

#include "app/State.h"

namespace engine {
class Node;
}

namespace tovra {

class GetGuardianRichState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;
    static constexpr int TAG_PANEL = 2;

    static GetGuardianRichState* create(int characterId);

    using State::init;
    virtual bool init(int characterId);
    void update(float dt) override;
    std::string getName() const override { return "tovra::GetGuardianRichState"; }

    bool hasTwinkle() const { return twinkle != nullptr; }
    bool hasBurst() const { return burst != nullptr; }
    bool hasShine() const { return shine != nullptr; }
    int getStarCount() const { return stars; }

protected:
    GetGuardianRichState() = default;

private:
    engine::Node* figure = nullptr;  // children
    engine::Node* rarityPanel = nullptr;
    engine::Node* twinkle = nullptr;
    engine::Node* burst = nullptr;
    engine::Node* shine = nullptr;
    int stars = 0;
    bool closing = false;
};

}  // namespace tovra
