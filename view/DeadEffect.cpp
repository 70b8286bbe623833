/*
 * Wraps one burst sprite, made in init, and hands it with a repeat count to BurstAction.
 */
#include "view/DeadEffect.h"

#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/BurstAction.h"

namespace tovra {

DeadEffect* DeadEffect::create() { return engine::twoPhaseCreate(new DeadEffect()); }

bool DeadEffect::init()
{
    if (!Effect::init()) {
        return false;
    }
    sprite = BurstAction::createSprite();
    addChild(sprite, 0, SPRITE_TAG);
    return true;
}

engine::Action* DeadEffect::getPlayAction(int repeats, engine::Action* callback)
{
    // The test for 3 must come first, since 3 also passes the second test: 3 gives the boss sound,
    // 1 the normal one.
    const char* sound = repeats == 3 ? "se_dead_boss" : repeats <= 10 ? "se_dead_normal" : "";
    return BurstAction::create(sprite, repeats, sound, SOUND_GAIN, callback);
}

void DeadEffect::play(int repeats, engine::Action* callback)
{
    runAction(getPlayAction(repeats, callback));
}

}  // namespace tovra
