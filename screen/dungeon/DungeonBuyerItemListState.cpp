/*
 * Shows what a dungeon buyer takes and leads the ticked items into a sale. init builds the window,
 * loads the group's rows into offers and fills the table, from the carried items in the main list
 * or from the rows themselves in the help list. Check events then edit selection, OK passes the
 * matching items and their price to DungeonBuyerConfirmDialog, and refresh compares the list with
 * the run once that dialog has gone. Help is a second instance of the same class, pushed on top
 * with TYPE_HELP.
 */
#include "screen/dungeon/DungeonBuyerItemListState.h"

#include "app/ColorCode.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterDungeonBuyerItemModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/DungeonBuyerConfirmDialog.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemListTable.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/Window.h"
#include "Classes/Util/AssetPathLookup.h"

namespace tovra {

DungeonBuyerItemListState* DungeonBuyerItemListState::create(Type type, int groupId) {
    return engine::twoPhaseCreate(new DungeonBuyerItemListState(),
                                  [&](DungeonBuyerItemListState* s) { return s->init(type, groupId); });
}

int DungeonBuyerItemListState::saleTotal(const Items& items, const Offers& offers) {
    int total = 0;
    for (const auto& item : items) {
        if (!item) continue;
        const auto offer = offers.find(item->getMasterItemId());
        auto master = MasterItemModel::create(item);
        if (offer == offers.end() || !offer->second || !master) continue;
        // The division comes last and is done for each item: 55 coins at a rate of 50 give 2750 /
        // 100 = 27, so two such items fetch 54, not 55. Dividing the rate first would turn 50 /
        // 100 into 0 and the whole price with it.
        total += master->getSellingCoins() * offer->second->getRate() / 100;
    }
    return total;
}

bool DungeonBuyerItemListState::init(Type listType, int group) {
    if (!initView(true)) return false;
    type = listType;
    groupId = group;
    SE::play("se_open", 0.2f);

    listWindow = Window::createFullScreen();
    if (!listWindow) return false;
    listWindow->setPosition(engine::Vec2(320.f, 455.f));
    listWindow->setTextHeader(
        MasterGameTextModel::get(type == TYPE_MAIN ? "txt_title_main_dungeon_buyer" : "txt_title_help_dungeon_buyer"),
        Window::LEFT, true);
    listWindow->addFooterLine();
    addChild(listWindow);

    scrollView = vantor::FastScrollView::create();
    if (!scrollView) return false;
    scrollView->setAnchorPoint(engine::Vec2(0.f, 0.f));
    scrollView->setPosition(engine::Vec2(0.f, 96.f));
    scrollView->setContentSize(engine::Size(Window::DEFAULT_WINDOW_WIDTH, Window::DEFAULT_WINDOW_HEIGHT - 156));
    listWindow->addChild(scrollView);
    scrollView->scrollToTop();
    engine::Rect clip = scrollView->getSceneViewRect(StateManager::getInstance()->getScene());
    // Shifts the clip by the margin that a centred window leaves on each side of a 640 wide view:
    // a width of 600 would give (640 - 600) / 2 = 20. The table takes the rectangle when it is
    // created, so the shift has to come before that.
    clip.origin.x += (640.f - Window::DEFAULT_WINDOW_WIDTH) / 2.f;
    table = ItemListTable::createForBuyer(clip, type);
    if (!table) return false;
    table->setPosition(engine::Vec2(0.f, 0.f));
    table->setScroll(scrollView);
    table->prepare();
    scrollView->getScrollLayer()->addChild(table);

    // A later row with the same master item id replaces an earlier one.
    const auto rows = MasterDungeonBuyerItemModel::select(groupId);
    for (const auto& row : rows)
        if (row) offers[row->getItemId()] = row;
    table->setDungeonBuyerItems(offers);

    Items items;
    if (type == TYPE_MAIN) {
        items = DungeonManager::getInstance()->getItems();
    } else {
        // Goes through rows, not offers, so two rows with the same item id make two entries in the
        // help list although offers holds only the later one. It also keeps the order in which
        // select returned them.
        for (const auto& row : rows) {
            if (row) items.push_back(UserItemModel::create(std::to_string(row->getId()), row->getItemId(), 1, false, "0", false));
        }
    }
    showItems(items);

    const float half = listWindow->getSize().width / 2.f;
    if (type == TYPE_MAIN) {
        cancelButton = MessageButton::create(MasterGameTextModel::get("txt_cancel"), EVENT_CANCEL, engine::Size(170.f, 55.f));
        okButton = MessageButton::create(MasterGameTextModel::get("txt_ok"), EVENT_OK, engine::Size(170.f, 55.f));
        helpButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_help.png"), EVENT_HELP);
        if (!cancelButton || !okButton || !helpButton) return false;
        cancelButton->setPosition(engine::Vec2(half - 110.f, 48.f));
        okButton->setPosition(engine::Vec2(half + 110.f, 48.f));
        // Matches the empty selection of a new list; from here on the check events and refresh
        // switch the button.
        okButton->setEnabled(false);
        helpButton->setScale(0.8f);
        helpButton->setPosition(engine::Vec2(half + 270.f, 850.f));
        listWindow->addChild(cancelButton);
        listWindow->addChild(okButton);
        listWindow->addChild(helpButton);
    } else {
        closeButton = CommonButton::create(AssetPathLookup::getAssetPath("image/ui/btn_close.png"), EVENT_CLOSE_HELP);
        if (!closeButton) return false;
        closeButton->setPosition(engine::Vec2(half, 48.f));
        listWindow->addChild(closeButton);
    }
    // The early returns are all behind this point, so the counter is lifted only for a list that
    // will open, and closeList is there to give it back.
    coinCounter.lift(this);
    setWindow(listWindow);
    AnimIn(nullptr);
    return true;
}

// Adds the label to no parent; showItems does that when it has nothing to list. If creation fails,
// caption stays null and the next call tries again.
DefaultLabel* DungeonBuyerItemListState::getCaption() {
    if (!caption) {
        caption = DefaultLabel::create(MasterGameTextModel::get("txt_empty_dungeon_buyer"), 30.f);
        if (caption) {
            caption->setColor(ColorCode::TEXT);
            caption->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            caption->setPosition(engine::Vec2(310.f, 500.f));
        }
    }
    return caption;
}

// Keeps listedItems, the table and the scroll range in step, so a change of the list should go
// through here. The reload comes before setScrollSize because the scroll height is read from the
// table's content.
void DungeonBuyerItemListState::showItems(const Items& items) {
    listedItems = items;
    table->setModel(items);
    table->reload();
    scrollView->setScrollSize(engine::Size(scrollView->getContentSize().width, table->getContentSize().height));
    scrollView->scrollToTop();
    if (items.empty()) {
        DefaultLabel* empty = getCaption();
        // The parent test keeps a label that is already in the window from being added again when
        // a later call is empty too.
        if (empty && !empty->getParent()) listWindow->addChild(empty);
    }
}

void DungeonBuyerItemListState::openConfirm() {
    Items sold;
    // The set is sorted, so the dialog gets the items by ascending id and not in the order of
    // ticking. An id the run no longer carries is dropped here, before saleTotal, so it adds
    // nothing to the price.
    for (const int id : selection)
        if (auto item = DungeonManager::getInstance()->getItem(std::to_string(id))) sold.push_back(item);
    DungeonBuyerConfirmDialog* confirm = DungeonBuyerConfirmDialog::create(groupId, sold, saleTotal(sold, offers));
    if (!confirm) return;
    // The callback holds a counted reference, so the list still exists when the dialog closes. The
    // answer itself is ignored, since refresh finds out from the run whether anything was sold.
    const engine::RefPtr<DungeonBuyerItemListState> self(this);
    StateManager::getInstance()->pushState(confirm, [self](StateEvent) { self->refresh(); });
}

// Tells a sale from a refusal by the number of carried items alone. After a no, 10 is still 10 and
// the ticks stay for another try. After selling 3 of 10, 7 differs from 10, so the ticks are
// cleared, as they name items that are gone, and the list is built anew.
void DungeonBuyerItemListState::refresh() {
    const Items carried = DungeonManager::getInstance()->getItems();
    if (carried.size() == listedItems.size()) return;
    selection.clear();
    table->setCheckedItems(selection);
    if (okButton) okButton->setEnabled(false);
    showItems(carried);
}

void DungeonBuyerItemListState::closeList() {
    // A second cancel during the exit animation would otherwise start another one and pop one
    // state too many.
    if (closing) return;
    closing = true;
    AnimOut([this] {
        coinCounter.giveBack();
        StateManager::getInstance()->popState();
    });
}

void DungeonBuyerItemListState::update(float dt) {
    State::update(dt);
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_CANCEL:
    case EVENT_CLOSE_HELP: closeList(); break;
    case EVENT_OK:
        if (!selection.empty()) openConfirm();
        break;
    case EVENT_CHECK:
    case EVENT_UNCHECK:
        if (pending.event == EVENT_CHECK) {
            selection.insert(pending.value);
        } else {
            selection.erase(pending.value);
        }
        table->setCheckedItems(selection);
        // The help list has no OK button, hence the null test.
        if (okButton) okButton->setEnabled(!selection.empty());
        break;
    case EVENT_DETAIL: {
        scrollView->resetTouch();
        SE::play("se_click", 0.3f);
        const std::string id = std::to_string(pending.value);
        // Event values are ints while items carry their ids as text, so the value is converted
        // once and compared as text; a value that matches no listed item opens nothing.
        for (const auto& item : listedItems) {
            if (!item || item->getUserItemId() != id) continue;
            if (auto* detail = ItemDetailDialog::create(item)) StateManager::getInstance()->pushState(detail, nullptr);
            break;
        }
        break;
    }
    case EVENT_HELP:
        if (auto* help = DungeonBuyerItemListState::create(TYPE_HELP, groupId))
            StateManager::getInstance()->pushState(help, nullptr);
        break;
    default: break;
    }
}

}  // namespace tovra
