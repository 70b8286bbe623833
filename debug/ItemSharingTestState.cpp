/*
 * Lists the sharing patterns as menu rows and reacts to taps through a callback set on the table
 * rather than through onMenuEvent. The callback hands the row's event, an item id, to openPattern,
 * which looks the pattern up again and pushes the state chosen by the mode. The mode is read at
 * the tap, so setMode also takes effect after init.
 */
#include "debug/ItemSharingTestState.h"

#include <cstdio>

#include "app/StateManager.h"
#include "master/MasterItemModel.h"
#include "master/MasterSharingPatternModel.h"
#include "model/SortItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/dungeon/ConfirmSharingDialog.h"
#include "screen/items/TextMenuTable.h"
#include "screen/social/ItemSharingListState.h"
#include "ui/Window.h"

namespace tovra {

ItemSharingTestState* ItemSharingTestState::create() { return engine::twoPhaseCreate(new ItemSharingTestState()); }

TestMenuWindow::Rows ItemSharingTestState::menuRows() {
    TestMenuWindow::Rows rows;
    for (const auto& pattern : MasterSharingPatternModel::getAll()) {
        const std::string name = MasterItemModel::create(pattern->getItemId())->getName();
        char label[256];
        // The label shows the pattern's own id while the row's event is its item id; the two must
        // not be mixed up. Text beyond 255 bytes is cut.
        std::snprintf(label, sizeof label, "%d:%s(count:%d)", pattern->getId(), name.c_str(), pattern->getFriendCount());
        rows.push_back(TestMenuWindow::row(label, pattern->getItemId()));
    }
    return rows;
}

bool ItemSharingTestState::init() {
    if (!initMenu("SharingItemTestState", EVENT_CLOSE, Close::PopScene, menuRows())) return false;
    TextMenuTable* table = TestMenuWindow::findTable(dynamic_cast<Window*>(getWindow()));
    if (table == nullptr) return false;
    // The table stores the callback, so a weak handle is captured: it does not keep the state
    // alive, and a tap after the state is gone does nothing.
    engine::Weak<ItemSharingTestState> self(this);
    table->setOnTouchCallback([self](engine::Node*, std::shared_ptr<SortItemModel> tapped) {
        if (ItemSharingTestState* state = self.get(); state != nullptr && tapped) state->openPattern(tapped->getEvent());
    });
    return true;
}

void ItemSharingTestState::openPattern(int itemId) {
    std::shared_ptr<MasterSharingPatternModel> pattern = MasterSharingPatternModel::get(itemId);
    State* opened = nullptr;
    if (mode == MODE_DIALOG) {
        opened = ConfirmSharingDialog::create(pattern, 0);
    } else if (ItemSharingListState* list = ItemSharingListState::create()) {
        list->setSharingPatternModel(pattern, 0);
        opened = list;
    }
    // opened stays null when the dialog or list could not be created, and then nothing is pushed.
    if (opened != nullptr) StateManager::getInstance()->pushState(opened, [](StateEvent) {});
}

}  // namespace tovra
