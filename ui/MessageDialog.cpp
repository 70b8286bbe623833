#include "ui/MessageDialog.h"

#include "app/StateManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/ScreenButton.h"

namespace tovra {

MessageDialog* MessageDialog::create(const std::string& text, Gravity gravity) { return create(text, false, gravity); }

MessageDialog* MessageDialog::create(const std::string& text, bool backdrop, Gravity gravity) {
    return create(text, backdrop, engine::Size(DIALOG_DEFAULT_WIDTH, DIALOG_DEFAULT_HEIGHT), gravity);
}

MessageDialog* MessageDialog::create(const std::string& text, bool backdrop, const engine::Size& size,
                                     Gravity gravity) {
    return engine::twoPhaseCreate(new MessageDialog(),
                                  [&](MessageDialog* d) { return d->init(text, backdrop, size, gravity); });
}

float MessageDialog::positionYFor(Gravity gravity) {
    switch (static_cast<int>(gravity)) {
        case 1: return 350.f;
        case 2: return 170.f;
        case 3: return 640.f;
        default: return 410.f;
    }
}

bool MessageDialog::init(const std::string& text, bool backdrop, const engine::Size& size, Gravity gravity) {
    if (!initDialog(backdrop)) return false;
    text_ = text;
    engine::Node* body = engine::Node::create();
    if (!body) return false;
    body->setContentSize(size);
    body->setPosition(320.f, positionYFor(gravity));
    addChild(body, 0, TAG_WINDOW);
    setWindow(body);
    ScreenButton* catcher =
        ScreenButton::create(ScreenButton::TOUCH_MODE_TAP, ScreenButton::SCREEN_BUTTON_DEFAULT_RECT, EVENT_CLOSE, 0);
    if (!catcher) return false;
    addChild(catcher, 2, TAG_SCREEN_BUTTON);
    AnimIn(nullptr);
    return true;
}

void MessageDialog::update(float) {
    if (popEvent().event != EVENT_CLOSE) return;
    AnimOut([] { StateManager::getInstance()->popState(); });
}

void MessageDialog::setScreenButtonGlobalZOrder(int z) {
    if (engine::Node* catcher = getChildByTag(TAG_SCREEN_BUTTON)) catcher->setGlobalZOrder(static_cast<float>(z));
}

}  // namespace tovra
