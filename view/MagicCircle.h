// tovra::MagicCircle: the glowing circle of a goal room that takes the player to the next floor:
// the circle (tag 1) and a skill effect (tag 2) that plays when it is used. A tap posts global
// event 12. Touchable until animAction; hidden after animOut. Main thread only.
#pragma once

#include <functional>

#include "view/ClickableNode.h"

namespace engine {
class Action;
class Sprite;
}  // namespace engine

namespace tovra {

class SkillEffect;

class MagicCircle : public ClickableNode {
public:
    static constexpr int CIRCLE_TAG = 1;
    static constexpr int EFFECT_TAG = 2;
    static constexpr int TAPPED_EVENT = 12;

    static MagicCircle* create();
    bool init() override;

    engine::Rect getCollider() const override;
    void onPress(bool pressed) override;

    // No more taps; the effect plays (tinted red with `red`), then `then` runs (null: nothing).
    void animAction(std::function<void()> then, bool red);
    // The effect plays backwards while the circle fades out and hides.
    void animOut();

    engine::Sprite* getCircle() const;
    SkillEffect* getEffect() const;

protected:
    MagicCircle() = default;
};

}  // namespace tovra
