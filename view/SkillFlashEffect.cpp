/*
 * Animates a single sprite through one Between, while the sequence itself runs on the effect node
 * so that callback and removal follow it.
 */
#include "view/SkillFlashEffect.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Animation/Between.h"
#include "app/Config.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

SkillFlashEffect* SkillFlashEffect::create() { return engine::twoPhaseCreate(new SkillFlashEffect()); }

bool SkillFlashEffect::init()
{
    if (!Effect::init()) {
        return false;
    }
    sprite = engine::Sprite::create(AssetPathLookup::getAssetPath("image/ui/skill_flash.png"));
    sprite->setBlendFunc(engine::BlendFunc::Screen);
    // The sprite turns about this point, slightly off the middle of the picture.
    sprite->setAnchorPoint(engine::Vec2(0.51987767f, 0.47204968f));
    sprite->setOpacity(204);
    addChild(sprite, 0, SPRITE_TAG);
    return true;
}

void SkillFlashEffect::play(engine::Action* callback)
{
    // A fast-forward ratio set after this line no longer changes the running flash; a ratio of 0.5
    // halves its time.
    const float duration = 0.3f * Config::AIR_DURATION_RATIO * fastForwardRatio;
    runAction(engine::act::sequence({Between::to(sprite, "scale:2, +rotate:360", duration, 31), callback, removeAction()}));
}

}  // namespace tovra
