/*
 * Shows a timed notice by giving its window one action sequence in init; nothing has to be called
 * afterwards. The callback is stored in the node before the sequence is built, because its
 * presence decides how the middle part is put together.
 */
#include "ui/MessageWindow.h"

#include "app/ScreenManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "ui/DefaultLabel.h"
#include "ui/Window.h"

namespace tovra {

MessageWindow* MessageWindow::create(const std::string& text, float duration, Callback callback) {
    return engine::twoPhaseCreate(new MessageWindow(),
                                  [&](MessageWindow* m) { return m->init(text, duration, std::move(callback)); });
}

bool MessageWindow::init(const std::string& text, float d, Callback newCallback) {
    namespace act = engine::act;
    if (!engine::Node::init()) {
        return false;
    }
    callback = std::move(newCallback);
    const engine::Rect full = ScreenManager::getInstance()->getFullScreenRect();
    window = Window::create(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH), float(Window::TEXT_HEADER_HEIGHT)));
    DefaultLabel* label = DefaultLabel::create(text, 28.f);
    if (window == nullptr || label == nullptr) {
        return false;
    }
    // With a full screen rectangle from 0 to 960 the window starts at y 930 and slides to 900.
    window->setPosition(engine::Vec2(320.f, full.origin.y + full.size.height - 30.f));
    label->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    label->setPosition(engine::Vec2(28.f, 30.f));
    window->addChild(label);
    // Kept so that the way out returns to exactly this point.
    const engine::Vec2 start = window->getPosition();
    window->setCascadeOpacityEnabled(true);
    // The fade runs on the outer window, so the inner one must cascade as well for its own
    // children to follow.
    window->getWindow()->setCascadeOpacityEnabled(true);
    window->setOpacity(0);
    engine::Action* stay = act::delay(0.8f * d);
    if (callback) {
        // Two halves of 0.4 d replace the single 0.8 d, so the total time is the same with a
        // callback. For d = 2 it runs at (0.1 + 0.2 + 0.4) * 2 = 1.4 s.
        stay = act::sequence({act::delay(0.4f * d), act::call([this] { callback(); }), act::delay(0.4f * d)});
    }
    window->runAction(act::sequence({
        act::delay(0.1f * d),
        act::parallel({act::moveTo(0.2f * d, engine::Vec2(start.x, start.y - 30.f)), act::fadeIn(0.2f * d)}),
        stay,
        act::parallel({act::moveTo(0.2f * d, start), act::fadeOut(0.2f * d)}),
        act::removeNode(),
    }));
    addChild(window);
    return true;
}

}  // namespace tovra
