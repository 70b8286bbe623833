/*
 * Builds a text button from a window with a label inside it and turns a release into a sound, a
 * posted event and an optional callback. The shorter create forms fill in param 0, the default
 * size and the white window, and all end in the five-argument form. Press animations act on the
 * window, while opacity and the touch area belong to the button itself. The text and animation
 * methods need a successful init, as they use label and window unchecked.
 */
#include "ui/MessageButton.h"

#include "app/SE.h"
#include "platform/engine/Actions.h"
#include "platform/engine/SlicedSprite.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/WindowFactory.h"

namespace {
const engine::Size kDefaultSize(200.f, 80.f);
constexpr float kPressSeconds = 0.05f;
}  // namespace

MessageButton* MessageButton::create(const std::string& text, int event) {
    return create(text, event, 0, kDefaultSize, true);
}

MessageButton* MessageButton::create(const std::string& text, int event, int param) {
    return create(text, event, param, kDefaultSize, true);
}

MessageButton* MessageButton::create(const std::string& text, int event, const engine::Size& size) {
    return create(text, event, 0, size, true);
}

MessageButton* MessageButton::create(const std::string& text, int event, int param, const engine::Size& size,
                                     bool isWhite) {
    return engine::twoPhaseCreate(new MessageButton(),
                                  [&](MessageButton* b) { return b->init(text, event, param, size, isWhite); });
}

bool MessageButton::init(const std::string& text, int newEvent, int newParam, const engine::Size& newSize,
                         bool isWhite) {
    if (!Button::init()) {
        return false;
    }
    event = newEvent;
    param = newParam;
    size = newSize;
    if (size.height < 80.f) {
        fontSize = size.height <= 48.f ? 16 : 28;
    } else {
        fontSize = 32;
    }
    window = isWhite ? WindowFactory::createWhiteWindow(size) : WindowFactory::createGrayWindow(size);
    label = tovra::DefaultLabel::create(text, float(fontSize));
    if (window == nullptr || label == nullptr) {
        return false;
    }
    label->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    // The label is a child of the window, so the press scaling shrinks text and background
    // together.
    window->addChild(label);
    window->setCascadeOpacityEnabled(true);
    addChild(window);
    // setEnabled changes the opacity of the button node only. Cascading has to be on here and on
    // the window for the fade to reach the label two levels down.
    setCascadeOpacityEnabled(true);
    setColliderSize(size);
    return true;
}

void MessageButton::setText(const std::string& text) { label->setString(text); }

void MessageButton::setFontSize(int newSize) { label->setFontSize(newSize); }

void MessageButton::setColor(const engine::Rgb& colour) {
    // window is null until init has created it; a colour set earlier is dropped.
    if (window != nullptr) {
        window->setColor(colour);
    }
}

void MessageButton::setEnabled(bool flag) {
    setOpacity(flag ? 255 : 96);
    Button::setEnabled(flag);
}

// Pressing down only animates; the action belongs to the release. The event is posted before the
// callback runs, so a setParam made in the callback counts from the next tap on.
void MessageButton::onPress(bool down) {
    if (down) {
        animPressIn();
        return;
    }
    tovra::SE::play("se_click", 0.3f);
    animPressOut();
    postPair(event, param, param, false);
    if (onPressedCallback) {
        onPressedCallback();
    }
}

void MessageButton::animPressIn() {
    // A quick tap can release within the 0.05 s of the press animation. Stopping the running
    // action first keeps two scalings from working against each other, here and in animPressOut.
    window->stopAllActions();
    window->runAction(engine::act::scaleTo(kPressSeconds, 0.98f));
}

void MessageButton::animPressOut() {
    window->stopAllActions();
    window->runAction(engine::act::scaleTo(kPressSeconds, 1.f));
}
