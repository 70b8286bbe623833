/*
 * Draws one texture three times, as the face, the press highlight and an optional glow, and turns
 * a press into a sound, a posted event and a callback. Button calls onPress, and touchMode decides
 * whether handlePress runs at touch-down or at the committed tap. The sprites are created together
 * in init, so the setters that test mainSprite use it to tell whether all three exist.
 */
#include "ui/CommonButton.h"

#include "Classes/Util/Animation/AnimationFactory.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ExpandedSprite.h"

namespace {
constexpr float kPressSeconds = 0.05f;
constexpr float kPressedScale = 0.95f;
constexpr uint8_t kFlashOpacity = 192;
const engine::Rgb kFlashColour(255, 200, 0);
}  // namespace

CommonButton* CommonButton::create(const std::string& texture, int event) { return create(texture, event, 0, true); }

CommonButton* CommonButton::create(const std::string& texture, int event, int param) {
    return create(texture, event, param, true);
}

CommonButton* CommonButton::create(const std::string& texture, int event, int param, bool isSound) {
    return engine::twoPhaseCreate(new CommonButton(),
                                  [&](CommonButton* b) { return b->init(texture, event, param, isSound); });
}

bool CommonButton::init(const std::string& texture, int newEvent, int newParam, bool sound) {
    if (!Button::init()) {
        return false;
    }
    event = newEvent;
    param = newParam;
    isSound = sound;
    // Mode 0 acts on the committed tap, mode 1 as soon as the finger goes down.
    touchMode = 0;
    mainSprite = engine::Sprite::create(texture);
    highlightSprite = engine::Sprite::create(texture);
    glowSprite = engine::Sprite::create(texture);
    if (mainSprite == nullptr || highlightSprite == nullptr || glowSprite == nullptr) {
        return false;
    }
    highlightSprite->setColor(kFlashColour);
    highlightSprite->setOpacity(0);
    highlightSprite->setVisible(false);
    highlightSprite->setBlendFunc(engine::BlendFunc::Additive);
    glowSprite->setScale(1.1f);
    glowSprite->setOpacity(55);
    glowSprite->setColor(engine::Rgb::Black);
    glowSprite->setVisible(false);
    glowSprite->setBlendFunc(engine::BlendFunc::Additive);
    addChild(mainSprite, 0, 1);
    addChild(highlightSprite, 0, 2);
    addChild(glowSprite, 0, 3);
    const engine::Size face = mainSprite->getContentSize();
    // The minimum applies only when both sides are short. A long, thin face keeps its own size,
    // even if its height is below the minimum.
    if (face.width < MIN_COLLIDER && face.height < MIN_COLLIDER) {
        setColliderSize(engine::Size(MIN_COLLIDER, MIN_COLLIDER));
    } else {
        setColliderSize(face);
    }
    return true;
}

void CommonButton::onPress(bool down) {
    if (!active) {
        return;
    }
    if (down) {
        animPressIn();
        if (touchMode == 1) {
            handlePress();
        }
    } else if (touchMode == 0) {
        // In mode 1 the event went out at touch-down, so the tap that follows must not send it
        // again.
        handlePress();
    }
}

void CommonButton::handlePress() {
    if (isSound) {
        tovra::SE::play("se_click", 0.3f);
    }
    // The param reaches only the current state; a global button posts the event with 0 instead.
    postPair(event, param, 0, true);
    // A press whose screen closed at once (its step popped it) leaves the button off stage:
    // a press-out there shows nothing, and its actions would hold the detached sprites.
    if (isRunning()) {
        animPressOut();
    }
    // Runs after the post, so the callback sees the state already updated, and it runs even if the
    // button has left the stage.
    if (onPressedCallback) {
        onPressedCallback();
    }
}

void CommonButton::animPressIn() {
    if (scaleAnim) {
        mainSprite->stopAllActions();
        mainSprite->runAction(engine::act::scaleTo(kPressSeconds, kPressedScale));
    }
    highlightSprite->stopAllActions();
    highlightSprite->setVisible(true);
    highlightSprite->runAction(engine::act::fadeTo(kPressSeconds, kFlashOpacity));
}

void CommonButton::animPressOut() {
    if (scaleAnim) {
        mainSprite->stopAllActions();
        mainSprite->runAction(engine::act::scaleTo(kPressSeconds, 1.f));
    }
    highlightSprite->stopAllActions();
    // Stopping the fade-in first keeps it from pulling the opacity back up; the highlight is
    // hidden only once it has faded out.
    highlightSprite->runAction(engine::act::sequence({engine::act::fadeTo(kPressSeconds, 0), engine::act::hide()}));
}

void CommonButton::animIn() {
    setScale(0.f);
    setOpacity(255);
    runAction(tovra::AnimationFactory::scaleIn(this));
}

void CommonButton::animOut() { runAction(tovra::AnimationFactory::scaleOut(this)); }

// Changes the face colour and makes onPress return early; the enabled flag stays as it was.
void CommonButton::setActive(bool flag) {
    active = flag;
    mainSprite->setColor(flag ? tovra::ColorCode::WHITE : tovra::ColorCode::DISABLE);
}

void CommonButton::setVisible(bool visible) {
    ViewBase::setVisible(visible);
    // Visibility drives the enabled flag as well, so showing the button also enables it, even
    // after an earlier setEnabled(false).
    setEnabled(visible);
    if (mainSprite == nullptr) {
        return;
    }
    mainSprite->setVisible(visible);
    highlightSprite->setVisible(visible);
    // The glow comes back only if an additional colour is switched on.
    glowSprite->setVisible(isAdditionalColorShown && visible);
}

// Moves the sprites' anchors, not the node's own, and gives the collider the same anchor so the
// touch area stays on the face. Before init has made the sprites the call is ignored.
void CommonButton::setAnchorPoint(const engine::Vec2& anchor) {
    if (mainSprite == nullptr) {
        return;
    }
    for (engine::Sprite* s : {mainSprite, highlightSprite, glowSprite}) {
        s->setAnchorPoint(anchor);
    }
    setColliderAnchorPoint(anchor);
}

// Colours the face only; a later setActive replaces this colour.
void CommonButton::setColor(const engine::Rgb& colour) {
    if (mainSprite != nullptr) {
        mainSprite->setColor(colour);
    }
}

void CommonButton::setFlashColor(const engine::Rgb& colour) { highlightSprite->setColor(colour); }

void CommonButton::setFlippedY(bool flipped) {
    mainSprite->setFlippedY(flipped);
    highlightSprite->setFlippedY(flipped);
}

// Swaps the pictures only; the collider keeps the size it had before.
void CommonButton::setTexture(const std::string& path) {
    for (engine::Sprite* s : {mainSprite, highlightSprite, glowSprite}) {
        s->setTexture(path);
    }
    highlightSprite->setBlendFunc(engine::BlendFunc::Additive);
}

void CommonButton::setAntiAlias(bool smooth) {
    for (engine::Sprite* s : {mainSprite, highlightSprite, glowSprite}) {
        if (engine::Texture* t = s->getTexture()) {
            // Smoothing belongs to the texture, so whatever else draws the same texture object
            // changes too.
            t->setSmooth(smooth);
        }
    }
}

void CommonButton::setAdditionalColor(const engine::Rgb& colour, float duration, uint8_t opacity) {
    isAdditionalColorShown = true;
    ExpandedSprite::showGlow(glowSprite, colour, duration, opacity);
}

void CommonButton::hideAdditionalColor(float duration) {
    // Cleared at once, not after the fade, so a setVisible(true) in the meantime does not bring
    // the glow back.
    isAdditionalColorShown = false;
    ExpandedSprite::hideGlow(glowSprite, duration);
}

engine::Size CommonButton::getMainTextureSize() const { return mainSprite->getContentSize(); }

engine::Rect CommonButton::getMainTextureBoundingBox() const { return mainSprite->getBoundingBox(); }
