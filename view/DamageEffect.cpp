/*
 * Builds the whole spark inside init, so create hands back an effect whose sprite is already
 * animating. The kind picks only the sound, and slow picks only the delay between cells.
 */
#include "view/DamageEffect.h"

#include "app/RandomManager.h"
#include "app/SE.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/SpriteSheet.h"

namespace tovra {

DamageEffect* DamageEffect::create(int kind, bool slow)
{
    return engine::twoPhaseCreate(new DamageEffect(), [&](DamageEffect* e) { return e->init(kind, slow); });
}

bool DamageEffect::init(int k, bool slow)
{
    if (!Node::init()) {
        return false;
    }
    kind = k;
    fastForwardRatio = 1.0f;
    RandomStream& random = RandomManager::getInstance()->views();
    engine::Sprite* sprite = SpriteSheet::createSprite("image/effect/fx2.png");
    sprite->setBlendFunc(engine::BlendFunc::Additive);
    sprite->setRotation(float(random.generate() % 360));
    const float x = float(random.generate() % 20 - 10);
    const float y = float(random.generate() % 20 - 10);
    sprite->setPosition(x, y);
    addChild(sprite, 0, SPRITE_TAG);
    sprite->setScale(3.0f);

    // The ratio was set to 1.0 just above, so it leaves the delay as it is here. Five cells at
    // 0.03 s take 0.15 s, inside the 0.2 s shrink; at 0.3 s they take 1.5 s, and the removal waits
    // for the longer of the two.
    engine::Action* cells = SpriteSheet::play(sprite, SpriteSheet::rowCells(0, 5), (slow ? SLOW_DELAY : DELAY) * fastForwardRatio);
    if (kind == 1) {
        SE::play("se_hit1", 0.6f);
    } else if (kind == 2) {
        SE::play("se_hit2", 0.6f);
    } else {
        SE::play("se_hit3", 0.4f);
    }
    // The sprite runs this sequence, so removeNode takes away the sprite and not the effect node.
    sprite->runAction(engine::act::sequence(
        {engine::act::parallel({engine::act::ease(engine::EaseKind::QuadOut, engine::act::scaleTo(0.2f, 0.0f)), cells}),
         engine::act::removeNode()}));
    return true;
}

void DamageEffect::remove()
{
    removeFromParent(true);
}

}  // namespace tovra
