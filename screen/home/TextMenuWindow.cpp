/*
 * Puts a scrolling text menu into a window and turns row taps into state events. attach() makes
 * the scroll view and table and wires the tap callback; buildSmall() makes a window around such a
 * menu, with separators, a close button and a heading. Neither keeps anything: the nodes belong to
 * the window's tree, and the callers get plain pointers to them.
 */
#include "screen/home/TextMenuWindow.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "bridge/tracking/BriskoBridge.h"
#include "model/SortItemModel.h"
#include "platform/dispatch/Dispatch.h"
#include "screen/items/TextMenuTable.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"

namespace tovra {

TextMenuWindow::Menu TextMenuWindow::attach(Window* window, const engine::Vec2& origin, const engine::Size& size,
                                            const Rows& rows, int tag, bool clickOnTap) {
    Menu menu;
    if (window == nullptr) return menu;
    vantor::FastScrollView* scroll = vantor::FastScrollView::create();
    TextMenuTable* table = TextMenuTable::create();
    // Checked before anything is added to the window, so a failure here leaves the window as it
    // was.
    if (scroll == nullptr || table == nullptr) return menu;
    scroll->setAnchorPoint(engine::Vec2(0, 0));
    scroll->setPosition(origin);
    scroll->setContentSize(size);
    window->addChild(scroll);
    table->setPosition(engine::Vec2(0, 0));
    if (tag >= 0) table->setTag(tag);
    scroll->getScrollLayer()->addChild(table);
    table->setScroll(scroll);
    table->setModel(rows);
    // The table's content height is read just below for the scroll extent, so the model must be
    // set and prepared first. scrollToTop() follows setScrollSize() because the top depends on
    // that extent.
    table->prepare();
    scroll->setScrollSize(engine::Size(size.width, table->getContentSize().height));
    scroll->scrollToTop();
    // The state is looked up at the time of the tap and only clickOnTap is captured, so the
    // callback holds no pointer to a state that may be gone by then.
    table->setOnTouchCallback([clickOnTap](engine::Node*, std::shared_ptr<SortItemModel> row) {
        State* current = StateManager::getInstance()->getCurrent();
        if (current == nullptr || !row || !row->getEnable()) return;
        current->setEvent(row->getEvent(), 0);
        if (clickOnTap) SE::play("se_click", 0.3f);
    });
    menu.scroll = scroll;
    menu.table = table;
    return menu;
}

Window* TextMenuWindow::buildSmall(State* state, const Rows& rows, int menuHeight, const std::string& heading,
                                   float headingY, int upperLineY, Menu* menu) {
    const float width = static_cast<float>(Window::DEFAULT_WINDOW_WIDTH);
    // The extra 156 is 96 below the menu for the close button and 60 above it for the heading.
    // With menuHeight 300 the window is 456 high and the menu covers y 96 to 396.
    Window* window = Window::create(engine::Size(width, static_cast<float>(menuHeight + 156)));
    if (window == nullptr) return nullptr;
    window->setPosition(engine::Vec2(320, 455));
    window->setTag(TAG_WINDOW);
    window->addLine(96);
    window->addLine(upperLineY);
    state->addChild(window);
    state->setWindow(window);
    const Menu made = attach(window, engine::Vec2(1, 96), engine::Size(width, static_cast<float>(menuHeight)), rows,
                             TAG_MENU, false);
    if (made.table == nullptr) return nullptr;
    if (menu != nullptr) *menu = made;
    CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE);
    if (close == nullptr) return nullptr;
    close->setPosition(engine::Vec2(306, 48));
    close->setName("close");
    window->addChild(close, 2);
    DefaultLabel* title = DefaultLabel::create(heading, 28);
    if (title == nullptr) return nullptr;
    title->setAnchorPoint(engine::Vec2(0, 0.5f));
    title->setPosition(engine::Vec2(20, headingY));
    title->setColor(ColorCode::TEXT);
    window->addChild(title, 101);
    return window;
}

void TextMenuWindow::openHelpBoard() {
    dispatch::main().async([] { BriskoBridge::getInstance()->setIgnorePauseBrisko(); });
    // Without a provider no board opens, though the task above has still been queued.
    if (const auto provider = vek::KivoAuthProvider::getKivoProvider()) provider->showBoardHelp();
}

}  // namespace tovra
