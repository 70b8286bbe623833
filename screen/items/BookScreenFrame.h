// tovra::BookScreenFrame: the frame the item book and the monster book share: the full-screen
// window at (320, 455) with its separator at 776, close button and sort button, the scroll view
// of the grid (612 x 680 from 96 up), the grid's attachment to it, and the redraw after a sort
// (reload, scroll size, back to the top). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/FastScrollView.h"

class State;

namespace tovra {

class SortItemModel;
class Window;

class BookScreenFrame {
public:
    BookScreenFrame() = delete;

    static constexpr int TAG_SORT_BUTTON = 6;

    // The window, made the state's window; none on failure.
    static Window* createWindow(State* state, int closeEvent, int sortEvent);
    // The grid's scroll view inside the window; none on failure.
    static vantor::FastScrollView* createScrollView(Window* window);

    template <class Grid>
    static void attach(Grid* grid, vantor::FastScrollView* view) {
        grid->setPosition(engine::Vec2(0, 0));
        grid->setScroll(view);
        grid->prepare();
        view->getScrollLayer()->addChild(grid);
    }
    template <class Grid>
    static void redraw(Grid* grid, vantor::FastScrollView* view) {
        grid->reload();
        view->setScrollSize(engine::Size(view->getContentSize().width, grid->getContentSize().height));
        view->scrollToTop();
    }
    // A sort dialog row: the game text of the key, the sort event, enabled, not new.
    static std::shared_ptr<SortItemModel> sortOption(const char* textKey, int event);
    // Pushes the sort dialog; `chosen(key, ascending)` runs only when the player chose a row.
    static void openSortDialog(const std::vector<std::shared_ptr<SortItemModel>>& options,
                               std::function<void(int key, bool ascending)> chosen);
    // Flips the sort button exactly while the order is ascending.
    static void showDirection(Window* window, bool ascending);
};

}  // namespace tovra
