/*
 * Shows a circle with a hidden skill effect and reports a tap through a global event instead of
 * acting on it. init adds both children under fixed tags and the other methods look them up by
 * tag, so both must stay attached. animAction ends touching and plays the effect forwards; animOut
 * plays it in reverse while the circle disappears.
 */
#include "view/MagicCircle.h"

#include "Classes/Util/Animation/Between.h"
#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/EventManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "view/SkillEffect.h"

namespace tovra {

namespace act = engine::act;

MagicCircle* MagicCircle::create() {
    return engine::twoPhaseCreate(new MagicCircle());
}

bool MagicCircle::init() {
    if (!ClickableNode::init()) {
        return false;
    }
    engine::Sprite* circle = engine::Sprite::create(AssetPathLookup::getAssetPath("image/dungeon/common/circle0.png"));
    circle->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    circle->setOpacity(100);
    addChild(circle, 0, CIRCLE_TAG);
    SkillEffect* effect = SkillEffect::create(1);
    // The animations use getEffect without a null check, so init fails when there is no effect.
    if (effect == nullptr) return false;
    effect->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    effect->setPosition(0.f, -40.f);
    effect->setVisible(false);
    addChild(effect, 0, EFFECT_TAG);
    setTouchable(true);
    return true;
}

engine::Sprite* MagicCircle::getCircle() const {
    return static_cast<engine::Sprite*>(getChildByTag(CIRCLE_TAG));
}

SkillEffect* MagicCircle::getEffect() const {
    return static_cast<SkillEffect*>(getChildByTag(EFFECT_TAG));
}

engine::Rect MagicCircle::getCollider() const {
    engine::Rect box = getCircle()->getBoundingBox();
    // The box is in this node's coordinates, and adding the position moves it into the parent's:
    // with the node at (320, 200), a box from (-90, 0) starts at (230, 200).
    box.origin = box.origin + getPosition();
    return box;
}

void MagicCircle::onPress(bool pressed) {
    // The event goes out on release, not on touch down.
    if (pressed) return;
    EventManager::getInstance()->setEvent(TAPPED_EVENT, 0);
}

void MagicCircle::animAction(std::function<void()> then, bool red) {
    setTouchable(false);
    SkillEffect* effect = getEffect();
    effect->setVisible(true);
    engine::Action* play = effect->getPlayAction();
    if (red) {
        getCircle()->setColor(ColorCode::RED);
        // The effect's picture takes the colour its play would give it.
        if (engine::Node* sheet = effect->getChildByTag(SkillEffect::SPRITE_TAG)) sheet->setColor(ColorCode::RED);
    }
    effect->runAction(act::sequence({play, act::call([then]() {
                                         if (then) then();
                                     })}));
}

void MagicCircle::animOut() {
    SkillEffect* effect = getEffect();
    effect->setVisible(true);
    effect->runAction(effect->getReverseAction(1.0f));
    engine::Sprite* circle = getCircle();
    // The circle waits 0.8 seconds, fades for 0.3 and is hidden last, so the fade stays visible.
    circle->runAction(act::sequence({act::delay(0.8f), Between::to(circle, "alpha:0", 0.3f, 12), act::hide()}));
}

}  // namespace tovra
