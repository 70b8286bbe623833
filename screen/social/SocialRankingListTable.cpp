/*
 * Feeds ranking rows to the base list and supplies a cell for each index it asks for. setModel
 * keeps a copy of the rows and reload hands that copy to the base through setData; getItem then
 * reads from the base's data. The type is used when a cell is created, the flag each time one is
 * bound.
 */
#include "screen/social/SocialRankingListTable.h"

#include "platform/engine/TwoPhaseCreate.h"

namespace tovra {

SocialRankingListTable* SocialRankingListTable::create(bool isDown, int type) {
    return engine::twoPhaseCreate(new SocialRankingListTable(),
                                  [&](SocialRankingListTable* t) { return t->init(isDown, type); });
}

bool SocialRankingListTable::init(bool isDown, int type) {
    if (!vantor::ListViewLayer<std::shared_ptr<SocialRankingPlayerModel>>::init()) return false;
    isDown_ = isDown;
    type_ = type;
    return true;
}

engine::Node* SocialRankingListTable::getItem(engine::Node* reused, int index) {
    // The cast is unchecked: reused must be null or a cell that this method returned earlier.
    auto* cell = static_cast<SocialRankingListCell*>(reused);
    if (cell == nullptr) cell = SocialRankingListCell::create(type_);
    if (cell == nullptr) return nullptr;
    // An index outside the data still returns a cell, but one that is not bound to a new row.
    if (index >= 0 && index < static_cast<int>(data.size())) cell->setModel(data[static_cast<size_t>(index)], isDown_);
    cell->setTag(index);
    return cell;
}

float SocialRankingListTable::getItemHeight(int) { return SocialRankingListCell::HEIGHT; }

void SocialRankingListTable::setModel(const std::vector<std::shared_ptr<SocialRankingPlayerModel>>& rows) {
    rows_ = rows;
    reload();
}

void SocialRankingListTable::reload() { setData(rows_); }

}  // namespace tovra
