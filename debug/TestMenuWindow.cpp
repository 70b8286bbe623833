/*
 * Assembles the menu window in two stages: createFrame makes the window with an empty scroll view,
 * then holdTable puts the table into its scroll layer and fits the scroll to it. The parts are
 * found again by tag, since the class keeps no pointers. A tap only leaves an event on a state;
 * the work happens later in that state's own update.
 */
#include "debug/TestMenuWindow.h"

#include "app/State.h"
#include "app/StateManager.h"
#include "model/SortItemModel.h"
#include "screen/items/TextMenuTable.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"

namespace tovra {

std::shared_ptr<SortItemModel> TestMenuWindow::row(const std::string& label, int event) {
    return SortItemModel::create(label, event, false, true, "");
}

Window* TestMenuWindow::createFullScreen(int closeEvent, const std::string& header, const Rows& rows) {
    return create(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH), float(Window::DEFAULT_WINDOW_HEIGHT)), closeEvent,
                  header, rows);
}

Window* TestMenuWindow::createFrame(const engine::Size& size, int closeEvent, const std::string& header) {
    Window* window = Window::create(size);
    vantor::FastScrollView* scroll = vantor::FastScrollView::create();
    if (window == nullptr || scroll == nullptr) return nullptr;
    window->addCloseButtonWithBorder(closeEvent);
    window->setTextHeader(header, Window::LEFT, true);
    scroll->setAnchorPoint(engine::Vec2(0, 0));
    scroll->setPosition(engine::Vec2(1, 96));
    // 156 is the 96 below the view plus 60 kept free above it: in a window 880 high the view is
    // 724 high and ends at 820.
    scroll->setContentSize(engine::Size(size.width, size.height - 156.f));
    scroll->setTag(TAG_SCROLL);
    window->addChild(scroll);
    return window;
}

vantor::FastScrollView* TestMenuWindow::findScroll(Window* window) {
    return window != nullptr ? dynamic_cast<vantor::FastScrollView*>(window->getChildByTag(TAG_SCROLL)) : nullptr;
}

void TestMenuWindow::fitScroll(vantor::FastScrollView* scroll, float height) {
    scroll->setScrollSize(engine::Size(scroll->getContentSize().width, height));
    // Comes after the new size is set, because where the top lies depends on the content height.
    scroll->scrollToTop();
}

Window* TestMenuWindow::create(const engine::Size& size, int closeEvent, const std::string& header, const Rows& rows) {
    Window* window = createFrame(size, closeEvent, header);
    TextMenuTable* table = TextMenuTable::create();
    if (window == nullptr || table == nullptr) return nullptr;
    // Must precede holdTable, which lays out the cells and takes the scroll height from the table.
    table->setModel(rows);
    if (!holdTable(window, table)) return nullptr;
    table->setOnTouchCallback([](engine::Node*, std::shared_ptr<SortItemModel> tapped) {
        // Looked up at the tap instead of captured, so the callback holds no state pointer that
        // could go stale.
        State* current = StateManager::getInstance()->getCurrent();
        if (current != nullptr && tapped) current->setEvent(tapped->getEvent(), 0);
    });
    return window;
}

TextMenuTable* TestMenuWindow::findTable(Window* window) {
    if (window == nullptr) return nullptr;
    vantor::FastScrollView* scroll = findScroll(window);
    if (scroll == nullptr) return nullptr;
    return dynamic_cast<TextMenuTable*>(scroll->getScrollLayer()->getChildByTag(TAG_TABLE));
}

}  // namespace tovra
