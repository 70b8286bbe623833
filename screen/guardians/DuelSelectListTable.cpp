/*
 * Feeds the list with a shuffled copy of the offered parties and fills or reuses one cell per row.
 * The owner's clipping area reaches a row's button only when getItem runs for that row, so it has
 * to be set before the rows are requested.
 */
#include "screen/guardians/DuelSelectListTable.h"

#include <utility>
#include <vector>

#include "app/RandomManager.h"
#include "manager/DuelManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/guardians/DuelSelectListCell.h"
#include "ui/ScreenButton.h"
#include "ui/Window.h"

namespace tovra {

// The integer division drops the remainder: 680 / 3 gives 226.
const int DuelSelectListTable::CELL_HEIGHT = Window::DEFAULT_ITEMLIST_HEIGHT / 3;

DuelSelectListTable* DuelSelectListTable::create() {
    return engine::twoPhaseCreate(new DuelSelectListTable());
}

bool DuelSelectListTable::init() {
    if (!vantor::ListViewLayer<std::shared_ptr<DuelPartyModel> >::init()) return false;
    cellSize = engine::Size(DuelSelectListCell::WIDTH, static_cast<float>(CELL_HEIGHT));
    reload();
    return true;
}

engine::Node* DuelSelectListTable::getItem(engine::Node* reused, int index) {
    auto* cell = static_cast<DuelSelectListCell*>(reused);
    if (!cell) cell = DuelSelectListCell::create();
    if (!cell) return nullptr;
    if (index >= 0 && index < static_cast<int>(data.size())) cell->updateUI(data[static_cast<size_t>(index)]);
    // A row scrolled out of the list area takes no taps.
    if (ScreenButton* button = cell->getRowButton(); button && clippingArea.size.width > 0.f) {
        // Needed on every call, since updateUI has just replaced the button and the new one has no
        // area yet.
        button->setClippingArea(clippingArea);
    }
    return cell;
}

float DuelSelectListTable::getItemHeight(int row) {
    (void)row;
    return static_cast<float>(CELL_HEIGHT);
}

void DuelSelectListTable::reload() {
    std::vector<std::shared_ptr<DuelPartyModel> > parties = DuelManager::getInstance()->getParty();
    RandomStream& random = RandomManager::getInstance()->views();
    // Each party swaps with one at a position from 0 to its own, so getInt must leave out its
    // upper bound: for i = 1, j is 0 or 1. Lists of none or one skip the loop.
    for (size_t i = 1; i < parties.size(); ++i) {
        const size_t j = static_cast<size_t>(random.getInt(0, static_cast<int>(i) + 1));
        std::swap(parties[i], parties[j]);
    }
    setData(parties);
}

}  // namespace tovra
