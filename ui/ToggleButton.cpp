/*
 * Keeps one on/off flag and ties its look and its events to it. Taps, twitchToggle and the
 * one-argument setToggle all pass through setToggle(bool, bool), which changes the flag, posts if
 * asked and then redraws, so the three stay in step.
 */
#include "ui/ToggleButton.h"

#include "app/SE.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

ToggleButton* ToggleButton::create(const std::string& texture, int onEvent, int offEvent, int onParam, int offParam) {
    return create(texture, "", onEvent, offEvent, onParam, offParam);
}

ToggleButton* ToggleButton::create(const std::string& texture, const std::string& checkTexture, int onEvent,
                                   int offEvent, int onParam, int offParam) {
    return engine::twoPhaseCreate(new ToggleButton(), [&](ToggleButton* b) {
        return b->initToggle(texture, checkTexture, onEvent, offEvent, onParam, offParam);
    });
}

bool ToggleButton::initToggle(const std::string& texture, const std::string& checkTexture, int on, int off,
                              int onValue, int offValue) {
    // The base gets the pair (0, 0) because the pair to post depends on the side and is picked in
    // setToggle.
    if (!CommonButton::init(texture, 0, 0, false)) {
        return false;
    }
    onEvent = on;
    offEvent = off;
    onParam = onValue;
    offParam = offValue;
    setIsSound(true);
    onColor = engine::Rgb::Yellow;
    offColor = engine::Rgb::White;
    if (!checkTexture.empty()) {
        engine::Sprite* check = engine::Sprite::create(checkTexture);
        check->setPosition(engine::Vec2(8.f, 6.f));
        check->setVisible(false);
        addChild(check, 0, CHECK_TAG);
    }
    // Comes last because it needs the colours and the check child in place; it posts nothing.
    setToggle(false);
    return true;
}

void ToggleButton::setToggle(bool on) { setToggle(on, false); }

// Flips and posts as a tap does, but without the active test, the sound or the press animation.
void ToggleButton::twitchToggle() { setToggle(!isToggled, true); }

void ToggleButton::setToggle(bool on, bool post) {
    isToggled = on;
    if (post) {
        if (on) {
            postPair(onEvent, onParam, onParam, true);
        } else {
            postPair(offEvent, offParam, offParam, true);
        }
    }
    // The tagged child decides the look, so with a check mark the two colours are not used. A
    // colour changed by setOnColor or setOffColor shows from the next call on.
    if (engine::Node* check = getChildByTag(CHECK_TAG)) {
        check->setVisible(on);
    } else {
        getMainSprite()->setColor(on ? onColor : offColor);
    }
}

void ToggleButton::onPress(bool down) {
    if (!getActive()) {
        return;
    }
    if (down) {
        animPressIn();
        return;
    }
    if (getIsSound()) {
        SE::play("se_count", 0.15f);
    }
    // Only the release flips, so one press and release from off posts (onEvent, onParam) once.
    setToggle(!isToggled, true);
    animPressOut();
}

}  // namespace tovra
