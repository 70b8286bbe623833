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
    static constexpr int TAG_SORT_LABEL = 5;
    // A header toggle's tag: this plus the event it posts.
    static constexpr int TAG_TOGGLE_BASE = 100;

    // A header toggle: its picture, the event it posts (value 1 turned on, 0 turned off), its x.
    struct Toggle {
        const char* texture;
        int event;
        float x;
    };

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
    // The 28-point sort text in the header at x 480 (tag TAG_SORT_LABEL).
    static void addSortLabel(Window* window);
    // Shows the text; with `shiftLong` a text of 6 characters or more moves left by 28 points
    // per character beyond 5.
    static void showSortText(Window* window, const std::string& text, bool shiftLong);
    // The header toggles, off, at height 824.
    static void addToggles(Window* window, const std::vector<Toggle>& toggles, float scale);
    // Turns every toggle off except the one of `onEvent` (none when 0), without posting.
    static void showToggles(Window* window, const std::vector<Toggle>& toggles, int onEvent);
    // Closes the screen: "se_close", the out-animation, then the pop (the item and monster books).
    static void close(State* state);
    // The out-animation, then the pop, with no sound (the material box and the recipe list).
    static void leave(State* state);
};

}  // namespace tovra
