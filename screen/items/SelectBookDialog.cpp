/*
 * The dialog lays out a two-row menu in a window sized to fit it, and turns a touch into an event
 * for the state on top. update plays the sound for that event and passes the choice to leave,
 * which animates out, pops the dialog and pushes the chosen book. No choice is stored in a member;
 * it travels as the event number from the row to leave.
 */
#include "screen/items/SelectBookDialog.h"

#include "Classes/Util/AssetPathLookup.h"
#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/SortItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/ItemBookState.h"
#include "screen/items/MonsterBookState.h"
#include "screen/items/TextMenuTable.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"

namespace tovra {

SelectBookDialog* SelectBookDialog::create() { return engine::twoPhaseCreate(new SelectBookDialog()); }

bool SelectBookDialog::init() {
    if (!initDialog(true)) {
        return false;
    }
    SE::play("se_open", 0.2f);
    UserDataManager* user = UserDataManager::getInstance();
    const std::vector<std::shared_ptr<SortItemModel>> rows = {
        SortItemModel::create(MasterGameTextModel::get("txt_item_book"), EVENT_ITEM_BOOK, user->isItemsBookNew(), true, ""),
        SortItemModel::create(MasterGameTextModel::get("txt_monster_book"), EVENT_MONSTER_BOOK, user->isMonstersBookNew(),
                              true, ""),
    };
    // The menu comes before the window because the window's height is worked out from the menu's
    // row height.
    menu = TextMenuTable::create();
    if (menu == nullptr) {
        return false;
    }
    menu->setPosition(engine::Vec2(0, 0));
    // Both rows are taken to be as high as row 0. With a row height of 80, m is 160 and the window
    // 316 high: 96 below the rows for the close button, lines at 96 and 256, and 60 above for the
    // title.
    const int m = static_cast<int>(menu->getItemHeight(0) * static_cast<float>(rows.size()));

    const float width = static_cast<float>(Window::DEFAULT_WINDOW_WIDTH);
    bookWindow = Window::create(engine::Size(width, static_cast<float>(m + 156)));
    if (bookWindow == nullptr) {
        return false;
    }
    bookWindow->setPosition(engine::Vec2(320, 455));
    bookWindow->addLine(96);
    bookWindow->addLine(m + 96);
    addChild(bookWindow);
    setWindow(bookWindow);

    scrollView = vantor::FastScrollView::create();
    if (scrollView == nullptr) {
        return false;
    }
    scrollView->setAnchorPoint(engine::Vec2(0, 0));
    scrollView->setPosition(engine::Vec2(1, 96));
    scrollView->setContentSize(engine::Size(width, static_cast<float>(m)));
    scrollView->getScrollLayer()->addChild(menu);
    bookWindow->addChild(scrollView);
    menu->setScroll(scrollView);
    menu->setModel(rows);
    // Read after setModel, so that the menu's height is taken with the rows in it.
    scrollView->setScrollSize(engine::Size(scrollView->getContentSize().width, menu->getContentSize().height));
    scrollView->scrollToTop();
    // The callback captures nothing and looks up the current state when the row is touched. It
    // only posts the row's event; the work is done in update.
    menu->setOnTouchCallback([](engine::Node*, std::shared_ptr<SortItemModel> row) {
        if (State* current = StateManager::getInstance()->getCurrent(); current != nullptr && row) {
            current->setEvent(row->getEvent(), 0);
        }
    });
    menu->prepare();

    // The close button and the title are optional to init: if one cannot be created the dialog
    // still opens, while a missing window, menu or scroll view makes init return false.
    if (CommonButton* close = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE, 0, true)) {
        close->setPosition(engine::Vec2(306, 48));
        close->setName("close");
        bookWindow->addChild(close, 2);
        close->setTag(TAG_CLOSE);
    }
    if (DefaultLabel* title = DefaultLabel::create(MasterGameTextModel::get("txt_books"), 28)) {
        title->setAnchorPoint(engine::Vec2(0, 0.5f));
        title->setPosition(engine::Vec2(20, static_cast<float>(m + 123)));
        title->setColor(ColorCode::TEXT);
        bookWindow->addChild(title, 101);
        title->setTag(TAG_TITLE);
    }
    AnimIn(nullptr);
    return true;
}

// The pop comes before the push so that the book lies over the screen below. The callback copies
// the book number and does not capture the dialog, so it needs nothing from it after popState.
// With 0, or when the book's create gives null, nothing is pushed and the player is back on the
// screen below.
void SelectBookDialog::leave(int book) {
    AnimOut([book] {
        StateManager* states = StateManager::getInstance();
        states->popState();
        State* next = nullptr;
        if (book == EVENT_ITEM_BOOK) {
            next = ItemBookState::create();
        } else if (book == EVENT_MONSTER_BOOK) {
            next = MonsterBookState::create();
        }
        if (next != nullptr) {
            states->pushState(next, nullptr);
        }
    });
}

void SelectBookDialog::update(float dt) {
    (void)dt;
    // Numbers outside the three events, including whatever popEvent gives when nothing is waiting,
    // do nothing.
    switch (popEvent().event) {
        case EVENT_CLOSE:
            SE::play("se_close", 0.2f);
            leave(0);
            break;
        case EVENT_ITEM_BOOK:
            SE::play("se_click", 0.3f);
            leave(EVENT_ITEM_BOOK);
            break;
        case EVENT_MONSTER_BOOK:
            SE::play("se_click", 0.3f);
            leave(EVENT_MONSTER_BOOK);
            break;
        default:
            break;
    }
}

}  // namespace tovra
