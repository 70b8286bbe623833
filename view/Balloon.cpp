/*
 * Runs a balloon button, a rope button and a burst sprite as one figure that idles, bursts and can
 * be reset to idle. The bob and the sway are separate actions on balloon and rope, timed alike so
 * that the two stay together. runIdleAction undoes what a burst did to the pictures, but taps stay
 * off until setEnabled(true). A hanging object is a child of the rope and so follows its movement.
 */
#include "view/Balloon.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Animation/Between.h"
#include "app/RandomManager.h"
#include "app/SE.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/CommonButton.h"

namespace tovra {

namespace act = engine::act;
using engine::EaseKind;

namespace {

std::string asset(const char* name) { return AssetPathLookup::getAssetPath(name); }

CommonButton* part(const std::string& path, const engine::Vec2& anchor) {
    CommonButton* button = CommonButton::create(path, Balloon::DEFAULT_EVENT);
    if (!button) return nullptr;
    button->setAnchorPoint(anchor);
    button->setScaleAnim(false);
    return button;
}

}  // namespace

Balloon* Balloon::create() { return engine::twoPhaseCreate(new Balloon()); }

bool Balloon::init() {
    if (!ViewBase::init()) return false;
    hanged = nullptr;
    color = BALLOON_COLOR_RED;
    rope = part(asset("image/home/common/balloon_rope.png"), {0.5f, 1.f});
    balloon = part(asset("image/home/common/balloon.png"), {0.5f, 0.f});
    // Without either button init fails, so the other methods can use both unchecked.
    if (!rope || !balloon) return false;
    rope->setPositionY(5);
    addChild(rope);
    addChild(balloon);
    burst = engine::Sprite::create(asset("image/home/common/balloon_burst.png"));
    burst->setVisible(false);
    addChild(burst);
    return true;
}

void Balloon::runIdleAction(int sway) {
    balloon->setVisible(true);
    rope->setOpacity(255);
    rope->setPositionY(balloon->getPositionY() + 5);
    rope->setVisible(true);
    burst->setVisible(false);
    burst->setOpacity(255);
    burst->setScale(1);
    swayFactor = sway;
    // Clears the previous bob and sway; otherwise a second call would stack new ones on top of
    // them.
    stopAction();
    balloon->runAction(act::repeatForever(act::bezierTo(4.f, {0, 40}, {0, -40}, {0, 0})));
    // The same curve as the balloon's, 5 px higher throughout, so the rope keeps its overlap. From
    // rest the balloon is 11.25 px up after 1 s and 11.25 px down after 3 s.
    rope->runAction(act::repeatForever(act::bezierTo(4.f, {0, 45}, {0, -35}, {0, 5})));
    setIdleRotateAction();
}

void Balloon::stopAction() {
    balloon->stopAllActions();
    rope->stopAllActions();
}

void Balloon::setIdleRotateAction() {
    // Both sequences last 6a, for example 6 s when a is 1, so the rope's callback alone can start
    // the next cycle for both. With a sway of 1 the balloon tilts to -5 degrees and the rope to 3;
    // a sway of 0 keeps them upright. Stopping the rope's actions ends the chain.
    const float a = RandomManager::getInstance()->views().getFloat(0.8f, 1.6f);
    balloon->runAction(act::sequence({
        act::rotateTo(a, -5.f * float(swayFactor)),
        act::ease(EaseKind::ElasticOut, act::rotateTo(5 * a, 0.f)),
    }));
    rope->runAction(act::sequence({
        act::ease(EaseKind::ElasticOut, act::rotateTo(5 * a, 0.f)),
        act::rotateTo(a, 3.f * float(swayFactor)),
        act::call([this] { setIdleRotateAction(); }),
    }));
}

engine::Action* Balloon::getExplosionAction() {
    setEnabled(false);
    return act::sequence({
        act::call([this] {
            // Idling goes on until the returned action is run; only then is it stopped, which also
            // keeps the rope's callback from starting another cycle. This node's own actions are
            // left alone, since runExplosionAction runs the sequence on it.
            balloon->stopAllActions();
            rope->stopAllActions();
            burst->stopAllActions();
            burst->setPositionY(balloon->getPositionY() + 60);
            SE::play("se_balloon", 0.5f);
        }),
        Between::show(burst),
        Between::hide(balloon),
        act::parallel({Between::to(rope, "y:-60,alpha:0", 0.2f, 11), Between::to(burst, "scale:0.3,alpha:0", 0.2f, 12)}),
        Between::hide(rope),
        Between::hide(burst),
    });
}

void Balloon::runExplosionAction() { runAction(getExplosionAction()); }

void Balloon::setEnabled(bool enabled) {
    balloon->setEnabled(enabled);
    rope->setEnabled(enabled);
}

bool Balloon::getEnabled() const { return balloon->getEnabled(); }

void Balloon::setHangedObject(const std::string& picturePath, float y, float scale) {
    if (hanged) hanged->removeFromParent();
    // The new button starts with the default event, so setEventAndParam has to be called after
    // this to reach it. If creation fails, the old object is already gone and hanged is null.
    hanged = part(picturePath, {0.5f, 1.f});
    if (!hanged) return;
    hanged->setPositionY(y);
    hanged->setScale(scale);
    rope->addChild(hanged);
}

void Balloon::setEventAndParam(int event, int param) {
    balloon->setEventAndParam(event, param);
    rope->setEventAndParam(event, param);
    if (hanged) hanged->setEventAndParam(event, param);
}

void Balloon::setBalloonColor(int colour) {
    if (colour == color) return;
    if (colour == BALLOON_COLOR_BLUE) {
        balloon->setTexture(asset("image/home/common/balloon_blue.png"));
        balloon->setFlashColor(engine::Rgb{0, 200, 255});
        burst->setTexture(asset("image/home/common/balloon_blue_burst.png"));
    } else if (colour == BALLOON_COLOR_RED) {
        balloon->setTexture(asset("image/home/common/balloon.png"));
        balloon->setFlashColor(engine::Rgb{255, 200, 0});
        burst->setTexture(asset("image/home/common/balloon_burst.png"));
    } else {
        // Leaves before color is updated, so an unknown value keeps the record in step with the
        // pictures.
        return;
    }
    color = colour;
}

}  // namespace tovra
