// tovra::Fighter: the common base of the drawn figures (tovra::Avatar, tovra::Enemy): the main
// sprite (the avatar's body container, the monster's picture) and the shadow, both children,
// and the generic battle actions built from them. Every duration of those actions is multiplied
// by the fast-forward ratio. The lunge and the jolt start from the main sprite's present place
// and scale, so they are built while the figure rests. Random offsets come from the views'
// stream of RandomManager. Main thread only.
#pragma once

#include <functional>

#include "platform/engine/Node.h"
#include "view/FastForwardEffect.h"

namespace engine {
class Action;
class Sprite;
}  // namespace engine

namespace tovra {

class Fighter : public engine::Node, public FastForwardEffect {
public:
    // The death burst's size against the figure's width.
    static constexpr float DEAD_EFFECT_SIZE_RATIO = 1.6f;

    // The main sprite's content size times its scale; (0, 0) without one.
    virtual engine::Size getContentSize() const;
    // The figure's death, calling back before the burst's finale (null callback: none).
    virtual engine::Action* getDeadAction(bool boss, std::function<void()> callback) = 0;

    // The main sprite jumps 100 down at twice its scale and tweens back (not run).
    engine::Action* getAttackAction();
    // The main sprite and the shadow jump by a small random offset and spring back (not run).
    engine::Action* getDamagedAction();
    // Stops the main sprite and the shadow, whitens the main sprite and fades both out (not run).
    engine::Action* getDeadEndAction();

    engine::Sprite* getMainSprite() const { return mainSprite; }
    engine::Sprite* getShadowSprite() const { return shadowSprite; }

protected:
    Fighter() = default;

    engine::Sprite* mainSprite = nullptr;    // child
    engine::Sprite* shadowSprite = nullptr;  // child
};

}  // namespace tovra
