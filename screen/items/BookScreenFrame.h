// tovra::BookScreenFrame: the frame the item book, the monster book and the material and recipe
// lists share: the full-screen window at (320, 455) with its separator at 776, close button and
// sort button, the scroll view of the grid (612 x 680 from 96 up), the grid's attachment to it,
// and the redraw after a sort (reload, scroll size, back to the top). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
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
    // With toTop false the view keeps its scroll position (as far as the new content allows).
    template <class Grid>
    static void redraw(Grid* grid, vantor::FastScrollView* view, bool toTop = true) {
        grid->reload();
        view->setScrollSize(engine::Size(view->getContentSize().width, grid->getContentSize().height));
        if (toTop) view->scrollToTop();
    }
    // A sort dialog row: the game text of the key, the sort event, enabled, not new.
    static std::shared_ptr<SortItemModel> sortOption(const char* textKey, int event);
    // Pushes the sort dialog; `chosen(key, ascending)` runs only when the player chose a row.
    static void openSortDialog(const std::vector<std::shared_ptr<SortItemModel>>& options,
                               std::function<void(int key, bool ascending)> chosen);
    // Flips the sort button exactly while the order is ascending.
    static void showDirection(Window* window, bool ascending);
    // Stores a sort choice under its two settings keys (the key as an integer, the direction as
    // a flag).
    static void storeSort(const std::string& keyName, const std::string& ascendingName, int key, bool ascending);
    // Closes the screen: "se_close", the out-animation, then the pop.
    static void close(State* state);
};

}  // namespace tovra
