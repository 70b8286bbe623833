/*
 * Builds the menu window, remembers which event closes it, and turns one pending event per update
 * into either a close or a call to onMenuEvent. initMenu prepares the view and then shares the
 * rest with initWithWindow, which relies on its caller having done that preparation.
 */
#include "debug/TestMenuState.h"

#include "app/StateManager.h"
#include "platform/engine/Director.h"
#include "ui/Window.h"

namespace tovra {

bool TestMenuState::initMenu(const std::string& header, int event, Close how, const TestMenuWindow::Rows& rows) {
    if (!initView(true)) return false;
    return initWithWindow(TestMenuWindow::createFullScreen(event, header, rows), event, how);
}

bool TestMenuState::initWithWindow(Window* menu, int event, Close how) {
    if (menu == nullptr) return false;
    closeEvent = event;
    close = how;
    menu->setPosition(engine::Vec2(320, 455));
    addChild(menu);
    setWindow(menu);
    AnimIn(nullptr);
    return true;
}

void TestMenuState::update(float dt) {
    (void)dt;
    const StateEvent pending = popEvent();
    // Event 0 stands for nothing pending, so a row or close event numbered 0 would be ignored
    // here.
    if (pending.event == 0) return;
    if (pending.event != closeEvent) {
        onMenuEvent(pending.event, pending.value);
        return;
    }
    if (close == Close::PopScene) {
        engine::Director::getInstance()->popScene();
    } else {
        StateManager::getInstance()->popState();
    }
}

}  // namespace tovra
