// tovra::TestMenuWindow: the text-menu window of the developer test screens: a window with its
// close button over the footer line and a left-aligned header with its rule, holding a
// vertical FastScrollView at (1, 96) of (window width x window height - 156) whose scroll layer
// holds a TextMenuTable of the rows. A tap on a row sets (row event, 0) on the state on top of
// the stack, so the state acts on it in its next per-frame step. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Types.h"
#include "ui/FastScrollView.h"

namespace tovra {

class SortItemModel;
class TextMenuTable;
class Window;

class TestMenuWindow {
public:
    using Rows = std::vector<std::shared_ptr<SortItemModel>>;
    // The scroll view's tag inside the window.
    static constexpr int TAG_SCROLL = 7001;

    // A row as the test screens make them: not new, enabled, no sub text.
    static std::shared_ptr<SortItemModel> row(const std::string& label, int event);
    // The window (not yet added anywhere), or null when a part cannot be made.
    static Window* create(const engine::Size& size, int closeEvent, const std::string& header, const Rows& rows);
    // The standard full-screen window (612 x 880).
    static Window* createFullScreen(int closeEvent, const std::string& header, const Rows& rows);
    // The menu inside a window made here, or null.
    static TextMenuTable* findTable(Window* window);

    // The window without its list: close button, header and the empty scroll view.
    static Window* createFrame(const engine::Size& size, int closeEvent, const std::string& header);
    static vantor::FastScrollView* findScroll(Window* window);
    // Puts a list table (rows already set) at (0, 0) in the frame's scroll view, lays out its
    // cells and sizes the scroll to it, at the top; false without a scroll view or table.
    template <class Table>
    static bool holdTable(Window* window, Table* table) {
        vantor::FastScrollView* scroll = findScroll(window);
        if (scroll == nullptr || table == nullptr) return false;
        table->setPosition(engine::Vec2(0, 0));
        table->setTag(TAG_TABLE);
        scroll->getScrollLayer()->addChild(table);
        table->setScroll(scroll);
        table->prepare();
        fitScroll(scroll, table->getContentSize().height);
        return true;
    }

private:
    static constexpr int TAG_TABLE = 1;
    static void fitScroll(vantor::FastScrollView* scroll, float height);
};

}  // namespace tovra
