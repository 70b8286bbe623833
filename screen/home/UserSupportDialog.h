// tovra::UserSupportDialog: the support menu the title screen's help button opens before
// sign-in starts. Two rows: clearing every piece of local data (asked first; "no" leaves the
// menu open) and the publisher platform's help board (the menu stays open). Every way out, the
// close button (event 1) or a confirmed clearing, starts a new title scene through a 1.0 s fade,
// so the title state under the menu, whose steps stopped, never runs again. Main thread only.
#pragma once

#include "app/State.h"

namespace tovra {

class TextMenuTable;
class Window;

class UserSupportDialog : public State {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_CLEAR = 2,
        EVENT_INQUIRY = 3,
    };
    static constexpr int TAG_WINDOW = 1;
    static constexpr int TAG_MENU = 2;
    static constexpr int MENU_HEIGHT = 192;
    static constexpr float RESTART_FADE_SECONDS = 1.0f;

    static UserSupportDialog* create();
    bool init() override;
    void update(float dt) override;

    Window* getMenuWindow() const { return window_; }
    TextMenuTable* getMenu() const { return menu_; }

protected:
    UserSupportDialog() = default;

private:
    void askClear();

    bool leaving_ = false;
    Window* window_ = nullptr;       // child
    TextMenuTable* menu_ = nullptr;  // in the window's scroll view
};

}  // namespace tovra
