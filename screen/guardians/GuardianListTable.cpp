/*
 * Supplies the guardian rows of a scrolling list and chooses, by table type, which guardian each
 * cell shows and in which style. Rows are held twice: the sorts and the move to the front work on
 * `model`, while drawing and lookup by id read `data`. A new order therefore shows only after
 * `reload` hands `model` to `setData`, so sort first and reload afterwards. `getItem` then fills a
 * reused or new cell for each index, asking the deck manager which guardian holds a position when
 * the type shows a deck.
 */
#include "screen/guardians/GuardianListTable.h"

#include <algorithm>
#include <utility>

#include "manager/GuardianDeckManager.h"
#include "manager/UserDataManager.h"
#include "model/GuardianDeckModel.h"
#include "model/GuardianInfoModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "model/UserInfoModel.h"
#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

namespace {

// A stable sort of the rows on a key computed once per row.
template <class KeyOf>
void sortRows(std::vector<GuardianListTable::Row>& rows, bool ascending, KeyOf keyOf) {
    using Key = decltype(keyOf(std::declval<GuardianInfoModel&>()));
    // Each key is paired with the row's old index, so the sort moves small pairs and `keyOf` runs
    // once per row. A row without a guardian takes the default key, such as 0 for a number, and is
    // ranked by it among the rest.
    std::vector<std::pair<Key, size_t>> keys;
    keys.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& guardian = std::get<0>(rows[i]);
        keys.emplace_back(guardian ? keyOf(*guardian) : Key{}, i);
    }
    // Descending order swaps the operands instead of reversing the result, so rows with equal keys
    // keep their earlier order in both directions.
    std::stable_sort(keys.begin(), keys.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : b.first < a.first;
    });
    std::vector<GuardianListTable::Row> sorted;
    sorted.reserve(rows.size());
    // Every old index occurs exactly once in `keys`, so no row is read after it has been moved
    // out.
    for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
    rows = std::move(sorted);
}

// Gives null when the guardian has no player model; the attack and defense sorts then count it as
// 0.
std::shared_ptr<StatusModel> battleStatus(GuardianInfoModel& guardian) {
    const auto player = guardian.getPlayerModel();
    return player ? player->getBattleStatus() : nullptr;
}

}  // namespace

GuardianListTable* GuardianListTable::create(Type type, bool flag) {
    return engine::twoPhaseCreate(new GuardianListTable(), [&](GuardianListTable* t) { return t->init(type, flag); });
}
GuardianListTable* GuardianListTable::createAllList() { return create(TYPE_ALL_LIST, false); }
GuardianListTable* GuardianListTable::createList() { return create(TYPE_LIST, false); }
GuardianListTable* GuardianListTable::createRegularList(bool withChange) { return create(TYPE_REGULAR_LIST, withChange); }
GuardianListTable* GuardianListTable::createReserveList() { return create(TYPE_RESERVE_LIST, false); }
GuardianListTable* GuardianListTable::createPartySelect() { return create(TYPE_PARTY_SELECT, false); }
GuardianListTable* GuardianListTable::createRegularSelect() { return create(TYPE_REGULAR_SELECT, false); }
GuardianListTable* GuardianListTable::createDeckChange() { return create(TYPE_DECK_CHANGE, true); }

bool GuardianListTable::init(Type tableType, bool tableFlag) {
    if (!vantor::ListViewLayer<Row>::init()) return false;
    type = tableType;
    flag = tableFlag;
    multiSellMode = false;
    return true;
}

float GuardianListTable::getItemHeight(int row) {
    (void)row;
    return type == TYPE_DECK_CHANGE ? GuardianListCell::DECK_HEIGHT : static_cast<float>(CELL_HEIGHT);
}

// Searches the displayed rows, skipping those without a guardian. The pointer leads into `data`,
// so don't keep it across a change of the rows.
const GuardianListTable::Row* GuardianListTable::findRow(const std::string& guardianId) const {
    for (const Row& row : data) {
        const auto& guardian = std::get<0>(row);
        if (guardian && guardian->getGuardianId() == guardianId) return &row;
    }
    return nullptr;
}

bool GuardianListTable::isTicked(const std::string& guardianId) const {
    return std::find(checkItems.begin(), checkItems.end(), guardianId) != checkItems.end();
}

engine::Node* GuardianListTable::getItem(engine::Node* reused, int index) {
    auto* cell = static_cast<GuardianListCell*>(reused);
    if (!cell) cell = GuardianListCell::create(clippingArea);
    if (!cell) return nullptr;
    cell->setTag(index);
    // This check also covers the deck types, which look their guardian up by position: `data`
    // needs a row at the index before that position can be filled.
    if (index < 0 || index >= static_cast<int>(data.size())) return cell;
    const Row& row = data[static_cast<size_t>(index)];
    GuardianDeckManager* decks = GuardianDeckManager::getInstance();
    switch (type) {
    case TYPE_ALL_LIST:
        cell->setCellType(GuardianListCell::CELL_DECK_MEMBER);
        cell->setListModel(row, false, false);
        break;
    case TYPE_PARTY_SELECT: {
        const auto info = UserDataManager::getInstance()->getUserInfo();
        const auto deck = decks->getGuardianDeckModel(info ? info->getCurrentGuardianDeckId() : 0);
        // Deck positions count from 1 and rows from 0, so row 0 shows position 1. An empty
        // position, or a guardian not among the rows, leaves a cleared cell.
        const std::string id = deck ? deck->getGuardianId(index + 1) : std::string();
        const Row* shown = id.empty() ? nullptr : findRow(id);
        if (!shown) {
            cell->clear();
            break;
        }
        const auto found = regulars.find(std::get<0>(*shown)->getGuardianInfoId());
        cell->setSelectModel(*shown, found != regulars.end() ? found->second : nullptr);
        break;
    }
    case TYPE_REGULAR_SELECT: cell->setSelectModel(row, nullptr); break;
    case TYPE_DECK_CHANGE: {
        cell->setIndex(index);
        const auto deck = decks->getCurrentEditDeckModel();
        // The guardian comes from the deck being edited, not from the row order. Without a deck or
        // a matching row, the cell gets the row at its own index.
        const Row* shown = deck ? findRow(deck->getGuardianId(index + 1)) : nullptr;
        cell->setCellType(GuardianListCell::CELL_DECK_POSITION);
        cell->setListModel(shown ? *shown : row, false, false);
        break;
    }
    default:
        cell->setCellType(GuardianListCell::CELL_PLAIN);
        cell->setListModel(row, flag, multiSellMode);
        // Cells are reused, so the tick is set again from `checkItems` on each fill, using the id
        // of the guardian just put in the cell.
        if (multiSellMode) cell->setCheck(isTicked(cell->getGuardianId()));
        break;
    }
    return cell;
}

void GuardianListTable::sortByGet(bool ascending) {
    // The id breaks ties between guardians obtained at the same time, and its order flips with the
    // direction too.
    sortRows(model, ascending, [](GuardianInfoModel& g) { return std::make_pair(g.getObtainedAt(), g.getGuardianId()); });
}
void GuardianListTable::sortByWinsLoses(bool ascending) {
    // Ranks by the difference, not the ratio: 10 wins and 4 losses give 6, ahead of 7 and 2 with 5
    // when descending.
    sortRows(model, ascending, [](GuardianInfoModel& g) { return g.getBattleWins() - g.getBattleLoses(); });
}
void GuardianListTable::sortByWins(bool ascending) {
    sortRows(model, ascending, [](GuardianInfoModel& g) { return g.getBattleWins(); });
}
void GuardianListTable::sortByAttackPoints(bool ascending) {
    sortRows(model, ascending, [](GuardianInfoModel& g) {
        const auto status = battleStatus(g);
        return status ? status->getAttack() : 0;
    });
}
void GuardianListTable::sortByDefensePoints(bool ascending) {
    sortRows(model, ascending, [](GuardianInfoModel& g) {
        const auto status = battleStatus(g);
        return status ? status->getDefense() : 0;
    });
}
void GuardianListTable::sortByRarity(bool ascending) {
    sortRows(model, ascending, [](GuardianInfoModel& g) { return g.getRarity(); });
}

void GuardianListTable::reload() {
    if (type == TYPE_ALL_LIST) {
        GuardianDeckManager* decks = GuardianDeckManager::getInstance();
        const auto edited = std::find_if(model.begin(), model.end(), [decks](const Row& row) {
            return std::get<0>(row) && decks->isCurrentEditDeckGuardian(std::get<0>(row)->getGuardianId());
        });
        // Moves the first row found in the edited deck to the front and shifts the ones before it
        // down by one: A B C D with C found becomes C A B D. The sorted order is otherwise kept.
        if (edited != model.end()) std::rotate(model.begin(), edited, edited + 1);
    }
    setData(model);
}

// Redraws without passing `model` on, so a sort not yet reloaded stays pending. Of the cell
// styles, only the plain one in `getItem` reads this mode.
void GuardianListTable::enableMultiSellMode(bool on) {
    multiSellMode = on;
    refresh();
}

}  // namespace tovra
