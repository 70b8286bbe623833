#include "debug/BattleResultTestState.h"

#include "Classes/Util/StringUtil.h"
#include "app/StateManager.h"
#include "master/MasterBattleResultModel.h"
#include "model/PlayerModel.h"
#include "model/SortItemModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/battle/BattleResultDialog.h"
#include "screen/items/TextMenuTable.h"
#include "ui/Window.h"

namespace tovra {

BattleResultTestState* BattleResultTestState::create() { return engine::twoPhaseCreate(new BattleResultTestState()); }

TestMenuWindow::Rows BattleResultTestState::resultRows() {
    TestMenuWindow::Rows rows;
    for (const auto& result : MasterBattleResultModel::getAll()) {
        if (!result) continue;
        rows.push_back(TestMenuWindow::row(
            std::to_string(result->getId()) + ":" + StringUtil::truncate(result->getMessage(), MESSAGE_WIDTH, ""),
            result->getId()));
    }
    return rows;
}

void BattleResultTestState::openResult(int id) {
    const auto first = PlayerModel::createWithInit();
    const auto second = PlayerModel::createWithInit();
    const auto result = MasterBattleResultModel::get(id);
    const auto type = result && result->getIsWin() ? BattleResultDialog::TYPE_WIN : BattleResultDialog::TYPE_LOSE;
    if (State* dialog = BattleResultDialog::create(type, first, second, 3, 4, id))
        StateManager::getInstance()->pushState(dialog, [](StateEvent) {});
}

bool BattleResultTestState::init() {
    if (!initMenu("Battle Result Test", EVENT_CLOSE, Close::PopScene, resultRows())) return false;
    TextMenuTable* table = TestMenuWindow::findTable(dynamic_cast<Window*>(getWindow()));
    if (table == nullptr) return false;
    // A row opens its dialog at once rather than through the state's event.
    table->setOnTouchCallback([](engine::Node*, std::shared_ptr<SortItemModel> row) {
        if (row) openResult(row->getEvent());
    });
    return true;
}

}  // namespace tovra
