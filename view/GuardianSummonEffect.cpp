/*
 * Plays the summon burst on one sprite that init creates and hands to BurstAction, so a successful
 * init must come first.
 */
#include "view/GuardianSummonEffect.h"

#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/BurstAction.h"

namespace tovra {

GuardianSummonEffect* GuardianSummonEffect::create() { return engine::twoPhaseCreate(new GuardianSummonEffect()); }

bool GuardianSummonEffect::init()
{
    if (!Effect::init()) {
        return false;
    }
    sprite = BurstAction::createSprite();
    addChild(sprite, 0, SPRITE_TAG);
    return true;
}

// Builds the action without running it, so a caller can place it in a sequence; play runs it at
// once.
engine::Action* GuardianSummonEffect::getPlayAction(int repeats, engine::Action* callback)
{
    return BurstAction::create(sprite, repeats, "", 0.0f, callback);
}

void GuardianSummonEffect::play(int repeats, engine::Action* callback)
{
    runAction(getPlayAction(repeats, callback));
}

}  // namespace tovra
