/*
 * Feeds ranking rows to the recycling list, building a cell when there is none to reuse and
 * refilling a reused one.
 */
#include "screen/social/RankingListTable.h"

#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

RankingListTable* RankingListTable::create(const engine::Rect& clipRect, bool isDown, int type) {
    return engine::twoPhaseCreate(new RankingListTable(),
                                  [&](RankingListTable* t) { return t->init(clipRect, isDown, type); });
}

bool RankingListTable::init(const engine::Rect& clipRect, bool isDown, int type) {
    if (!vantor::ListViewLayer<std::shared_ptr<RankingPlayerModel>>::init()) return false;
    clipRect_ = clipRect;
    isDown_ = isDown;
    type_ = type;
    return true;
}

// A cell gets the clip rect and type once, when created; the row and isDown_ are passed again on
// each bind, so a setIsDown change shows in a row only when it is next bound.
engine::Node* RankingListTable::getItem(engine::Node* reused, int index) {
    auto* cell = static_cast<RankingListCell*>(reused);
    if (cell == nullptr) cell = RankingListCell::create(clipRect_, type_);
    if (cell == nullptr) return nullptr;
    if (index >= 0 && index < static_cast<int>(data.size())) cell->setModel(data[static_cast<size_t>(index)], isDown_);
    cell->setTag(index);
    return cell;
}

float RankingListTable::getItemHeight(int) { return RankingListCell::HEIGHT; }

// Keeps its own copy so that reload() can feed the same rows again.
void RankingListTable::setModel(const std::vector<std::shared_ptr<RankingPlayerModel>>& rows) {
    rows_ = rows;
    reload();
}

void RankingListTable::reload() { setData(rows_); }

}  // namespace tovra
