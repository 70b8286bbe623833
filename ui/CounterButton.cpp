/*
 * Turns a held press into a stream of identical posts that speeds up. Press-down resets the pace,
 * starts a keyed timer and posts once; each tick counts down and, at zero, posts again and picks
 * the next wait. Release, press-out, disabling and a tick that finds the press over all cancel the
 * timer through the same key. The two sprites only carry the look: a shrinking face and an
 * additive flash.
 */
#include "ui/CounterButton.h"

#include <algorithm>

#include "app/SE.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace {
const char* const kRepeatKey = "CounterButton::repeat";
constexpr float kPressSeconds = 0.05f;
}  // namespace

CounterButton* CounterButton::create(const std::string& texture, int event, int param) {
    return create(texture, event, param, true);
}

CounterButton* CounterButton::create(const std::string& texture, int event, int param, bool sound) {
    return engine::twoPhaseCreate(new CounterButton(),
                                  [&](CounterButton* b) { return b->init(texture, event, param, sound); });
}

bool CounterButton::init(const std::string& texture, int newEvent, int newParam, bool withSound) {
    if (!Button::init()) {
        return false;
    }
    event = newEvent;
    param = newParam;
    sound = withSound;
    mainSprite = engine::Sprite::create(texture);
    highlightSprite = engine::Sprite::create(texture);
    if (mainSprite == nullptr || highlightSprite == nullptr) {
        return false;
    }
    highlightSprite->setColor(engine::Rgb(255, 200, 0));
    highlightSprite->setOpacity(0);
    highlightSprite->setVisible(false);
    highlightSprite->setBlendFunc(engine::BlendFunc::Additive);
    addChild(mainSprite, 0, 1);
    addChild(highlightSprite, 0, 2);
    setColliderSize(mainSprite->getContentSize());
    return true;
}

void CounterButton::setEnabled(bool flag) {
    // Read before the base class overwrites it, so a mere refresh can be told from a real change.
    const bool wasEnabled = getEnabled();
    Button::setEnabled(flag);
    // Covers a call that arrives before init has made the sprites.
    if (mainSprite == nullptr) {
        return;
    }
    mainSprite->setOpacity(flag ? 255 : 96);
    if (flag && wasEnabled) {
        return;  // a screen refreshing its buttons on every repeat must not end the hold
    }
    stopRepeat();
    animPressOut();
}

void CounterButton::setColor(const engine::Rgb& colour) {
    if (mainSprite != nullptr) {
        mainSprite->setColor(colour);
    }
}

void CounterButton::post() {
    if (sound) {
        tovra::SE::play("se_count", 0.15f);
    }
    postPair(event, param, param, true);
}

void CounterButton::stopRepeat() { unschedule(kRepeatKey); }

void CounterButton::onPress(bool down) {
    if (!down) {
        stopRepeat();
        animPressOut();
        return;
    }
    if (!getEnabled()) {
        stopRepeat();
        return;
    }
    // Four ticks of 0.03 s put the first repeat at 0.12 s.
    countdown = 4;
    step = 5;
    // Scheduled before post(): if the state's update disables this button, setEnabled(false) can
    // then remove the timer, which would otherwise start after that.
    schedule([this](float dt) { onPressTimer(dt); }, REPEAT_SECONDS, kRepeatKey);
    animPressIn();
    post();
}

void CounterButton::onPressTimer(float dt) {
    (void)dt;
    // A press that has ended is noticed here, before the countdown, so no further post goes out.
    if (!getIsPressing()) {
        stopRepeat();
        return;
    }
    if (--countdown > 0) {
        return;
    }
    post();
    step = std::max(step - 1, 1);
    // From step 5 the first repeat gives step 4 and 2 ticks (0.18 s), the second step 3 and 2
    // ticks (0.24 s), the third step 2 and 1 tick; step then stays at 1, one post per tick.
    countdown = step > 4 ? 3 : (step >= 3 ? 2 : 1);
}

void CounterButton::onPressOut() {
    stopRepeat();
    animPressOut();
}

void CounterButton::animIdle() { mainSprite->setScale(1.f); }

void CounterButton::animPressIn() {
    mainSprite->stopAllActions();
    mainSprite->runAction(engine::act::scaleTo(kPressSeconds, 0.95f));
    highlightSprite->stopAllActions();
    highlightSprite->setVisible(true);
    highlightSprite->runAction(engine::act::fadeTo(kPressSeconds, 192));
}

void CounterButton::animPressOut() {
    engine::Sprite* face = mainSprite;
    engine::Sprite* flash = highlightSprite;
    face->stopAllActions();
    face->runAction(engine::act::scaleTo(kPressSeconds, 1.f));
    flash->stopAllActions();
    flash->runAction(engine::act::sequence({engine::act::fadeTo(kPressSeconds, 0), engine::act::hide(),
                                            engine::act::call([face, flash] {
                                                // Sets the exact rest values once the fade is done.
                                                face->setScale(1.f);
                                                flash->setOpacity(0);
                                            })}));
}
