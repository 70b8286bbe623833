/*
 * Assembles the box from tagged child sprites and animates them; no sprite pointers are kept, so
 * each animation looks its parts up by tag. A release on the box marks it opened, sends the event
 * and plays the opening, while setState starts one animation directly. The opened flag and
 * touchability change together in onPress, animIdle, animOpened and animClose. animOpen moves
 * sprites only and leaves both as they are.
 */
#include "view/Treasure.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Easing.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

namespace act = engine::act;
using engine::EaseKind;

namespace {

engine::Sprite* picture(const char* name) {
    return engine::Sprite::create(AssetPathLookup::getAssetPath(name));
}

}  // namespace

Treasure* Treasure::create() {
    Treasure* box = engine::twoPhaseCreate(new Treasure());
    // A failed init yields null, hence the check before touch is switched on.
    if (box != nullptr) box->setTouchable(true);
    return box;
}

bool Treasure::init() {
    if (!ClickableNode::init()) {
        return false;
    }
    engine::Sprite* shadow = picture("image/ui/shadow.png");
    shadow->setScale(1.4f);
    shadow->setPosition(0.f, 16.f);
    addChild(shadow, 0);

    engine::Sprite* box = picture("image/ui/treasure_box.png");
    box->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    addChild(box, 1, BOX_TAG);

    engine::Sprite* lidOpen = picture("image/ui/treasure_lid_open.png");
    lidOpen->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    lidOpen->setPosition(0.f, 182.f);
    lidOpen->setVisible(false);
    addChild(lidOpen, 2, LID_OPEN_TAG);

    engine::Sprite* flash = picture("image/ui/treasure_flash.png");
    flash->setScale(0.f);
    flash->setPositionY(128.f);
    flash->setBlendFunc(engine::BlendFunc::Additive);
    flash->setVisible(false);
    addChild(flash, 4, FLASH_TAG);

    // Flash and beams are added at scale 0 and hidden, so nothing of them shows until animOpen.
    // Additive blending makes them brighten what lies behind.
    for (int tag : {BEAM_LEFT_TAG, BEAM_RIGHT_TAG}) {
        engine::Sprite* beam = picture("image/ui/treasure_beam.png");
        beam->setAnchorPoint(engine::Vec2(0.52f, 0.08f));
        beam->setRotation(tag == BEAM_LEFT_TAG ? -180.f : 180.f);
        beam->setScale(0.f);
        beam->setPositionY(128.f);
        beam->setBlendFunc(engine::BlendFunc::Additive);
        beam->setVisible(false);
        addChild(beam, tag == BEAM_LEFT_TAG ? 5 : 6, tag);
    }

    engine::Sprite* lidClose = picture("image/ui/treasure_lid_close.png");
    lidClose->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    lidClose->setPosition(0.f, 94.f);
    addChild(lidClose, 10, LID_CLOSE_TAG);

    opened = false;
    // The scale sits on the node, so the offsets above are in unscaled pixels: the open lid at 182
    // appears 182 x 0.7 = 127.4 above the node's position.
    setScale(BOX_SCALE);
    return true;
}

// The cast relies on init having added a sprite under each tag, so use it only after init and only
// with those tags.
engine::Sprite* Treasure::part(int tag) const {
    return static_cast<engine::Sprite*>(getChildByTag(tag));
}

// The box picture is anchored at its bottom centre, so the rectangle starts half a width to the
// left and at the node's own y. For a 200 x 150 picture at scale 0.7 and x 100 it spans x 30 to
// 170 and is (150 + 100) x 0.7 = 175 high. It uses the current scale, so it grows and shrinks with
// animDrop.
engine::Rect Treasure::getCollider() const {
    const engine::Size size = part(BOX_TAG)->getContentSize();
    const float sx = getScaleX();
    const float sy = getScaleY();
    return engine::Rect(getPositionX() - size.width * sx / 2.f, getPositionY(), size.width * sx,
                        (size.height + 100.f) * sy);
}

void Treasure::onPress(bool pressed) {
    // Acts on release, not on press, and the flag blocks a second opening. It is set before the
    // event goes out, so a listener that asks getOpened gets true.
    if (pressed || opened) return;
    setTouchable(false);
    opened = true;
    EventManager::getInstance()->setEvent(OPENED_EVENT, 0);
    animOpen();
    SE::play("se_treasure", 0.5f);
}

void Treasure::setState(State state) {
    switch (state) {
    case STATE_IDLE:
        animIdle();
        break;
    case STATE_TAP:
        animTap();
        break;
    // Plays the opening only: unlike a tap, it sends no event, plays no sound and does not set
    // opened.
    case STATE_OPEN:
        animOpen();
        break;
    case STATE_OPENED:
        animOpened();
        break;
    case STATE_DROP:
        animDrop();
        break;
    case STATE_CLOSE:
        animClose();
        break;
    default:
        break;
    }
}

void Treasure::animIdle() {
    setTouchable(true);
    opened = false;
    part(LID_CLOSE_TAG)->setVisible(true);
    part(LID_OPEN_TAG)->setVisible(false);
}

void Treasure::animTap() {
    runAction(act::scaleTo(0.05f, 0.95f));
}

// Jumps to the opened look with no animation, event or sound, for a box that was opened earlier.
void Treasure::animOpened() {
    setTouchable(false);
    opened = true;
    part(LID_CLOSE_TAG)->setVisible(false);
    part(LID_OPEN_TAG)->setVisible(true);
}

// Two phases of 0.3 s. First the closed lid is squashed to 0.8 of its height while flash and beams
// grow; then the closed lid hides, the open lid appears at 1.2 height and settles to 1, and the
// lights shrink or fade away. Every part is stopped and reset first, so a repeated call starts
// from the same pose.
void Treasure::animOpen() {
    engine::Sprite* flash = part(FLASH_TAG);
    flash->stopAllActions();
    flash->setScale(0.f);
    flash->setVisible(true);
    // Grows to 1 x 0.5, jumps to 2 in both directions, then shrinks to nothing and hides.
    flash->runAction(act::sequence({act::ease(EaseKind::QuadIn, act::scaleTo(0.3f, 1.f, 0.5f)),
                                    act::call([flash]() { flash->setScale(2.f); }), act::scaleTo(0.3f, 0.f),
                                    act::hide()}));

    for (int tag : {BEAM_LEFT_TAG, BEAM_RIGHT_TAG}) {
        engine::Sprite* beam = part(tag);
        const float side = tag == BEAM_LEFT_TAG ? -1.f : 1.f;
        beam->stopAllActions();
        beam->setScale(0.f);
        // -180 and 180 degrees look the same, but the signs make the beams turn opposite ways: the
        // left one goes -180, -120, 0 and the right one 180, 120, 0.
        beam->setRotation(180.f * side);
        // The previous run faded the beam out, so without this a second opening would show no
        // beams.
        beam->setOpacity(255);
        beam->setVisible(true);
        beam->runAction(act::sequence({
            act::ease(EaseKind::QuadIn, act::parallel({act::rotateTo(0.3f, 120.f * side), act::scaleTo(0.3f, 1.f, 2.f)})),
            act::ease(EaseKind::QuadOut,
                      act::parallel({act::rotateTo(0.3f, 0.f), act::scaleTo(0.3f, 0.7f, 2.f), act::fadeOut(0.3f)})),
            act::hide(),
        }));
    }

    engine::Sprite* lidClose = part(LID_CLOSE_TAG);
    lidClose->stopAllActions();
    lidClose->setScale(1.f);
    lidClose->setVisible(true);
    lidClose->runAction(act::sequence({act::ease(EaseKind::BounceIn, act::scaleTo(0.3f, 1.f, 0.8f)), act::hide()}));

    engine::Sprite* lidOpen = part(LID_OPEN_TAG);
    lidOpen->stopAllActions();
    lidOpen->setScaleY(1.2f);
    lidOpen->setVisible(false);
    lidOpen->runAction(act::sequence({act::delay(0.3f), act::show(),
                                      act::ease(EaseKind::BounceIn, act::scaleTo(0.3f, 1.f))}));
}

// The scale found on entry is also the scale returned to: at 0.7 the box jumps to 1.4 and springs
// back to 0.7. Call it with the scale at rest, because a call during a running drop would take the
// in-between scale as its end.
void Treasure::animDrop() {
    const float sx = getScaleX();
    const float sy = getScaleY();
    setScale(sx * 2.f, sy * 2.f);
    runAction(act::ease(EaseKind::ElasticOut, act::scaleTo(0.7f, sx, sy)));
}

void Treasure::animClose() {
    setTouchable(true);
    opened = false;
    // An opening still in its 0.3 s delay would otherwise show the open lid again after it is
    // hidden here.
    part(LID_OPEN_TAG)->stopAllActions();
    part(LID_OPEN_TAG)->setVisible(false);
    engine::Sprite* lidClose = part(LID_CLOSE_TAG);
    lidClose->stopAllActions();
    lidClose->setScale(1.f);
    // Starts from the squashed height at which animOpen leaves the closed lid, then bounces back
    // to full height.
    lidClose->setScaleY(0.8f);
    lidClose->setVisible(true);
    lidClose->runAction(act::ease(EaseKind::BounceOut, act::scaleTo(0.4f, 1.f)));
}

}  // namespace tovra
