// tovra::TestMenuState: a developer test state that shows a full-screen text-menu window and
// closes on the window's close event, either by popping itself off the stack or by popping the
// running scene (which leaves the whole test scene); every other pending event goes to
// onMenuEvent. The test menu, the effects and battle-result lists build on it; the test states
// of the menu that are not built out yet are this window alone. Main thread only.
#pragma once

#include <string>

#include "app/State.h"
#include "debug/TestMenuWindow.h"

namespace tovra {

class Window;

class TestMenuState : public State {
public:
    enum class Close { PopState, PopScene };

    void update(float dt) override;
    int getCloseEvent() const { return closeEvent; }

protected:
    TestMenuState() = default;
    // initView(true), the window at (320, 455) in the window slot, then the in-animation.
    bool initMenu(const std::string& header, int event, Close how, const TestMenuWindow::Rows& rows);
    // After initView(true): the same with a window of the caller's making (a frame holding
    // another list); false for null.
    bool initWithWindow(Window* window, int event, Close how);
    // Called with every other pending event.
    virtual void onMenuEvent(int event, int value) {
        (void)event;
        (void)value;
    }

private:
    int closeEvent = 0;
    Close close = Close::PopState;
};

}  // namespace tovra
