#include "screen/items/MaterialListState.h"

#include "app/SE.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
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

namespace tovra {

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
    engine::Rect clip = scrollView->getSceneViewRect(scrollView->getParent());
    clip.origin.x += 14.f;
    table = MaterialListTable::create(clip);
    if (table == nullptr) {
        return false;
    }
    BookScreenFrame::attach(table, scrollView);
    sortOptions = {
        BookScreenFrame::sortOption("txt_sort_material_id", SORT_MATERIAL_ID),
        BookScreenFrame::sortOption("txt_sort_quantity", SORT_QUANTITY),
    };
    sortKey = unarchiveSortKey();
    ascending = unarchiveSortAsc();
    reload(true);
    AnimIn(nullptr);
    return true;
}

void MaterialListState::reload(bool scrollToTop) {
    table->setModel(UserDataManager::getInstance()->getUserMaterials());
    if (sortKey == SORT_MATERIAL_ID) {
        table->sortById(ascending);
    } else if (sortKey == SORT_QUANTITY) {
        // Equal quantities keep descending id order whatever the direction.
        table->sortById(false);
        table->sortByQuantity(ascending);
    }
    BookScreenFrame::showDirection(listWindow, ascending);
    BookScreenFrame::redraw(table, scrollView, scrollToTop);
}

void MaterialListState::onResume() { reload(false); }

void MaterialListState::openSell(int itemId) {
    for (const auto& material : UserDataManager::getInstance()->getUserMaterials()) {
        if (material == nullptr || material->getItemId() != itemId) {
            continue;
        }
        if (MaterialSellDialog* dialog = MaterialSellDialog::create(material)) {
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
        BookScreenFrame::close(this);
        break;
    case EVENT_SELL: openSell(pending.value); break;
    case EVENT_DETAIL:
        scrollView->resetTouch();
        if (ItemDetailDialog* detail = ItemDetailDialog::create(MasterItemModel::create(pending.value), false)) {
            StateManager::getInstance()->pushState(detail, nullptr);
        }
        break;
    case EVENT_SORT:
        BookScreenFrame::openSortDialog(sortOptions, [this](int key, bool asc) {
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
