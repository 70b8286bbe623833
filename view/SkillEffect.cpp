/*
 * Plays a sprite sheet forwards or backwards by building actions that the caller, or play itself,
 * has to run. The cells are worked out from the texture each time an action is built. The actions
 * are bound to the sprite, so they can sit in a sequence that runs on another node, as in play.
 */
#include "view/SkillEffect.h"

#include <algorithm>
#include <string>

#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/SpriteSheet.h"

namespace tovra {

SkillEffect* SkillEffect::create(int pictureNumber)
{
    return engine::twoPhaseCreate(new SkillEffect(), [&](SkillEffect* e) { return e->init(pictureNumber); });
}

bool SkillEffect::init(int number)
{
    if (!Node::init()) {
        return false;
    }
    pictureNumber = number;
    colour = engine::Rgb(255, 255, 255);
    sprite = SpriteSheet::createSprite("image/effect/fx" + std::to_string(number) + ".png");
    sprite->setBlendFunc(engine::BlendFunc::Additive);
    sprite->setScale(3.0f);
    sprite->setVisible(false);
    // The effect's origin is the foot of the picture: a cell of 170 at scale 3 reaches 510
    // upwards.
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    addChild(sprite, 0, SPRITE_TAG);
    return true;
}

engine::Action* SkillEffect::getPlayAction()
{
    // The colour is applied when the action is built, not when it starts.
    sprite->setColor(colour);
    const auto cells = SpriteSheet::allCells(SpriteSheet::columns(sprite->getTexture()), SpriteSheet::rows(sprite->getTexture()));
    return engine::act::onTarget(sprite, engine::act::sequence({engine::act::show(), SpriteSheet::play(sprite, cells, DELAY)}));
}

engine::Action* SkillEffect::getReverseAction(float seconds)
{
    auto cells = SpriteSheet::allCells(SpriteSheet::columns(sprite->getTexture()), SpriteSheet::rows(sprite->getTexture()));
    std::reverse(cells.begin(), cells.end());
    // Spreads the time evenly, so 10 cells in 0.5 s get 0.05 s each; an empty list would otherwise
    // divide by zero.
    const float delay = cells.empty() ? 0.0f : seconds / float(cells.size());
    return engine::act::onTarget(
        sprite, engine::act::sequence({engine::act::show(), SpriteSheet::play(sprite, cells, delay), engine::act::hide()}));
}

void SkillEffect::play(engine::Action* callback)
{
    runAction(engine::act::sequence({getPlayAction(), callback, removeAction()}));
}

}  // namespace tovra
