// tovra::TextMenuWindow: the pieces shared by the home's and the title's text menus (profile,
// support, "other" and language menus): a one-column TextMenuTable in a vertical scroll view
// placed in a window, whose row taps become the pending event of the state then current, and
// the small menu window of the profile and support menus. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Types.h"

class State;

namespace vantor {
class FastScrollView;
}

namespace tovra {

class SortItemModel;
class TextMenuTable;
class Window;

class TextMenuWindow {
public:
    using Rows = std::vector<std::shared_ptr<SortItemModel>>;

    struct Menu {
        vantor::FastScrollView* scroll = nullptr;  // in the window
        TextMenuTable* table = nullptr;            // in the scroll layer
    };

    // A scroll view anchored bottom-left at `origin` with `size`, added to `window`, holding a
    // menu of `rows` (tagged `tag` unless it is negative), the scroll extent the menu's height,
    // scrolled to the top. A tap on an enabled row sets (row event, 0) on the current state,
    // with "se_click" at 0.3 when `clickOnTap` (else the state plays it); a disabled row does
    // nothing. Both members are null when a node could not be made.
    static Menu attach(Window* window, const engine::Vec2& origin, const engine::Size& size, const Rows& rows,
                       int tag, bool clickOnTap);

    // The small menu of the profile and support menus on `state`: a 612 x (menuHeight + 156)
    // window at (320, 455), tag 1, with separators at 96 and upperLineY (the profile menu's at
    // menuHeight + 96, the support menu's at 290), the state's animated window; the menu (tag 2)
    // at (1, 96), 612 x menuHeight; the close button "image/ui/btn_close.png" (event 1) at
    // (306, 48), z 2; the heading (size 28, left-middle) at (20, headingY), z 101. Null when a
    // node could not be made.
    static Window* buildSmall(State* state, const Rows& rows, int menuHeight, const std::string& heading,
                              float headingY, int upperLineY, Menu* menu);

    // The publisher platform's help board, for the help rows of the menus. The board pauses the
    // app, so a task on the main queue first tells the publisher analytics to ignore that pause.
    static void openHelpBoard();

    static constexpr int TAG_WINDOW = 1;
    static constexpr int TAG_MENU = 2;
    static constexpr int EVENT_CLOSE = 1;
};

}  // namespace tovra
