/*
 * Fills a list with one row per deck. reload() hands the manager's decks to the base list, and
 * getItem() turns a zero-based row into a one-based deck id and dresses a new or recycled cell
 * with it.
 */
#include "screen/guardians/GuardianDeckListTable.h"

#include "manager/GuardianDeckManager.h"
#include "model/GuardianDeckModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/GuardianDeckCell.h"

namespace tovra {

GuardianDeckListTable* GuardianDeckListTable::create() { return engine::twoPhaseCreate(new GuardianDeckListTable()); }

bool GuardianDeckListTable::init() {
    if (!vantor::ListViewLayer<std::shared_ptr<GuardianDeckModel> >::init()) return false;
    cellSize = engine::Size(GuardianDeckCell::WIDTH, CELL_HEIGHT);
    return true;
}

float GuardianDeckListTable::getItemHeight(int row) {
    (void)row;
    return CELL_HEIGHT;
}

engine::Node* GuardianDeckListTable::getItem(engine::Node* reused, int index) {
    auto* cell = static_cast<GuardianDeckCell*>(reused);
    // The clipping area is passed on only when a cell is made, so it has to be set on the table
    // before the first rows are built.
    if (!cell) cell = GuardianDeckCell::create(index + 1, clippingArea);
    if (!cell) return nullptr;
    if (index < 0 || index >= static_cast<int>(data.size())) return cell;
    cell->setDeckId(index + 1);
    cell->setGuardianInfoModels(GuardianDeckManager::getInstance()->getGuardianInfoModelsAtDeck(index + 1));
    const auto& deck = data[static_cast<size_t>(index)];
    // A null deck entry still gives a usable row, with an empty name.
    cell->setGuardianDeckName(deck ? deck->getName() : std::string());
    return cell;
}

void GuardianDeckListTable::reload() { setData(GuardianDeckManager::getInstance()->getGuardianDecks()); }

}  // namespace tovra
