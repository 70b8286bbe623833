/*
 * Drives the material box from events: update takes one event per call and turns it into a pushed
 * dialog, a new filter or a new sort. Filter, sort key and direction live in fields, and reload is
 * where they take effect: it fetches the player's materials, narrows and sorts them, fills the
 * table and refreshes toggles, sort text and list. A change of these fields therefore shows only
 * after reload. init builds window, scroll view and table in that order, because each is needed to
 * make the next.
 */
#include "screen/items/MaterialListState.h"

#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterItemModel.h"
#include "model/SortItemModel.h"
#include "model/UserMaterialModel.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/BookScreenFrame.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/MaterialListTable.h"
#include "screen/items/MaterialSellDialog.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/FastScrollView.h"
#include "ui/Window.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

namespace {

// Built on the first call and shared after that, so init, which adds the toggles, and reload,
// which marks the active one, work from the same list.
const std::vector<BookScreenFrame::Toggle>& toggles() {
    static const std::vector<BookScreenFrame::Toggle> list = {
        {"image/ui/icon_material_box.png", MaterialListState::EVENT_MATERIAL_TOGGLE, 60.f},
        {"image/ui/icon_seed_monochrome.png", MaterialListState::EVENT_SEED_TOGGLE, 144.f},
    };
    return list;
}

// FILTER_ALL has no case of its own: it takes the default and lets each id through.
bool passes(MaterialListState::FilterItemType kind, int itemId) {
    switch (kind) {
    case MaterialListState::FILTER_MATERIAL: return MasterItemModel::isMateria(itemId);
    case MaterialListState::FILTER_SEED: return MasterItemModel::isTane(itemId);
    default: return true;
    }
}

}  // namespace

MaterialListState* MaterialListState::create() { return engine::twoPhaseCreate(new MaterialListState()); }

int MaterialListState::unarchiveSortKey() {
    return UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_MATERIAL_SORT_KEY,
                                                               SORT_MATERIAL_ID);
}

bool MaterialListState::unarchiveSortAsc() {
    return UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::KEY_MATERIAL_SORT_ASC, false);
}

void MaterialListState::archiveSortKey(int key, bool asc) {
    BookScreenFrame::storeSort(UserDefaultKeys::KEY_MATERIAL_SORT_KEY, UserDefaultKeys::KEY_MATERIAL_SORT_ASC, key, asc);
}

bool MaterialListState::init() {
    if (!initView(true)) {
        return false;
    }
    SE::play("se_open", 0.2f);
    listWindow = BookScreenFrame::createWindow(this, EVENT_CLOSE, EVENT_SORT);
    if (listWindow == nullptr) {
        return false;
    }
    scrollView = BookScreenFrame::createScrollView(listWindow);
    if (scrollView == nullptr) {
        return false;
    }
    // Measured from the finished scroll view; the table keeps the rectangle and hands it to each
    // row it builds.
    engine::Rect clip = ScrollViewClip::sceneRect(scrollView);
    table = MaterialListTable::create(clip);
    if (table == nullptr) {
        return false;
    }
    BookScreenFrame::attach(table, scrollView);
    sortOptions = {
        BookScreenFrame::sortOption("txt_sort_material_id", SORT_MATERIAL_ID),
        BookScreenFrame::sortOption("txt_sort_quantity", SORT_QUANTITY),
    };
    // Has to come before reload, which sorts by these two fields; until here they hold only their
    // initial values.
    sortKey = unarchiveSortKey();
    ascending = unarchiveSortAsc();
    BookScreenFrame::addSortLabel(listWindow);
    BookScreenFrame::addToggles(listWindow, toggles(), 0.7f);
    reload(true);
    AnimIn(nullptr);
    return true;
}

std::string MaterialListState::sortText(int key) {
    switch (key) {
    case SORT_MATERIAL_ID: return MasterGameTextModel::get("txt_sort_material_id");
    case SORT_QUANTITY: return MasterGameTextModel::get("txt_sort_quantity");
    default: return "";
    }
}

void MaterialListState::reload(bool scrollToTop) {
    // FILTER_ALL gives 0, which is the event of neither toggle (they use 7 and 8).
    BookScreenFrame::showToggles(listWindow, toggles(),
                                 filterItemType == FILTER_MATERIAL ? EVENT_MATERIAL_TOGGLE
                                 : filterItemType == FILTER_SEED   ? EVENT_SEED_TOGGLE
                                                                   : 0);
    std::vector<std::shared_ptr<UserMaterialModel>> shown;
    for (auto& material : UserDataManager::getInstance()->getUserMaterials()) {
        // Null entries are dropped here because the table's sorts dereference each pointer without
        // a check.
        if (material != nullptr && passes(filterItemType, material->getItemId())) shown.push_back(std::move(material));
    }
    table->setModel(shown);
    if (sortKey == SORT_MATERIAL_ID) {
        table->sortById(ascending);
    } else if (sortKey == SORT_QUANTITY) {
        // Equal quantities keep descending id order whatever the direction.
        table->sortById(defaultAscending);
        // Must follow the id sort, as this stable sort leaves ties in the order it finds them.
        // With ids 1, 2, 3 and quantities 5, 5, 9, the id sort gives 3, 2, 1 and an ascending
        // quantity sort then gives 2, 1, 3.
        table->sortByQuantity(ascending);
    }
    BookScreenFrame::showSortText(listWindow, sortText(sortKey), true);
    BookScreenFrame::showDirection(listWindow, ascending);
    BookScreenFrame::redraw(table, scrollView, scrollToTop);
}

void MaterialListState::onResume() { reload(false); }

// Goes back to the top, since the old scroll position would fall on other rows once the set of
// materials changes.
void MaterialListState::filter(FilterItemType kind) {
    filterItemType = kind;
    reload(true);
}

// The event carries only an item id, so the material is looked up again in the current player
// data. An id no longer there opens nothing, and the search ends at the first match even when the
// dialog can't be built.
void MaterialListState::openSell(int itemId) {
    for (const auto& material : UserDataManager::getInstance()->getUserMaterials()) {
        if (material == nullptr || material->getItemId() != itemId) {
            continue;
        }
        if (MaterialSellDialog* dialog = MaterialSellDialog::create(material)) {
            // The callback runs later, when the dialog is done, so it holds a weak reference and
            // skips the reload if this screen is gone by then.
            engine::Weak<MaterialListState> self(this);
            StateManager::getInstance()->pushState(dialog, [self](StateEvent) {
                if (MaterialListState* screen = self.get()) screen->reload(false);
            });
        }
        return;
    }
}

void MaterialListState::update(float dt) {
    (void)dt;
    const StateEvent pending = popEvent();
    switch (pending.event) {
    case EVENT_CLOSE:
        BookScreenFrame::leave(this);
        break;
    case EVENT_SELL: openSell(pending.value); break;
    case EVENT_DETAIL:
        // The event comes from a held row, so the finger may still be on the list; its touch state
        // is cleared before the detail covers it.
        scrollView->resetTouch();
        if (ItemDetailDialog* detail = ItemDetailDialog::create(MasterItemModel::create(pending.value), false)) {
            StateManager::getInstance()->pushState(detail, nullptr);
        }
        break;
    // A value of 1 selects the toggle's own filter, any other value returns to the full list. The
    // same holds for the material toggle.
    case EVENT_SEED_TOGGLE: filter(pending.value == 1 ? FILTER_SEED : FILTER_ALL); break;
    case EVENT_MATERIAL_TOGGLE: filter(pending.value == 1 ? FILTER_MATERIAL : FILTER_ALL); break;
    case EVENT_SORT:
        BookScreenFrame::openSortDialog(sortOptions, [this](int key, bool asc) {
            // Both fields are set before reload because it sorts and labels from them, not from
            // the arguments.
            sortKey = key;
            ascending = asc;
            reload(true);
            archiveSortKey(key, asc);
        });
        break;
    default: break;
    }
}

}  // namespace tovra
