#include "debug/TestMenuWindow.h"

#include "app/State.h"
#include "app/StateManager.h"
#include "model/SortItemModel.h"
#include "screen/items/TextMenuTable.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"

namespace tovra {

namespace {
constexpr int kTableTag = 1;
}

std::shared_ptr<SortItemModel> TestMenuWindow::row(const std::string& label, int event) {
    return SortItemModel::create(label, event, false, true, "");
}

Window* TestMenuWindow::createFullScreen(int closeEvent, const std::string& header, const Rows& rows) {
    return create(engine::Size(float(Window::DEFAULT_WINDOW_WIDTH), float(Window::DEFAULT_WINDOW_HEIGHT)), closeEvent,
                  header, rows);
}

Window* TestMenuWindow::create(const engine::Size& size, int closeEvent, const std::string& header, const Rows& rows) {
    Window* window = Window::create(size);
    if (window == nullptr) return nullptr;
    window->addCloseButtonWithBorder(closeEvent);
    window->setTextHeader(header, Window::LEFT, true);

    vantor::FastScrollView* scroll = vantor::FastScrollView::create();
    TextMenuTable* table = TextMenuTable::create();
    if (scroll == nullptr || table == nullptr) return nullptr;
    scroll->setAnchorPoint(engine::Vec2(0, 0));
    scroll->setPosition(engine::Vec2(1, 96));
    scroll->setContentSize(engine::Size(size.width, size.height - 156.f));
    scroll->setTag(TAG_SCROLL);
    window->addChild(scroll);

    table->setPosition(engine::Vec2(0, 0));
    table->setTag(kTableTag);
    scroll->getScrollLayer()->addChild(table);
    table->setScroll(scroll);
    table->setModel(rows);
    table->prepare();
    scroll->setScrollSize(engine::Size(scroll->getContentSize().width, table->getContentSize().height));
    scroll->scrollToTop();
    table->setOnTouchCallback([](engine::Node*, std::shared_ptr<SortItemModel> tapped) {
        State* current = StateManager::getInstance()->getCurrent();
        if (current != nullptr && tapped) current->setEvent(tapped->getEvent(), 0);
    });
    return window;
}

TextMenuTable* TestMenuWindow::findTable(Window* window) {
    if (window == nullptr) return nullptr;
    auto* scroll = dynamic_cast<vantor::FastScrollView*>(window->getChildByTag(TAG_SCROLL));
    if (scroll == nullptr) return nullptr;
    return dynamic_cast<TextMenuTable*>(scroll->getScrollLayer()->getChildByTag(kTableTag));
}

}  // namespace tovra
