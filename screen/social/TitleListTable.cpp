/*
 * Feeds the title rows to the reusing list view. setModel stores the rows and reload passes them
 * to the base class; getItem then fills a cell from rows_ and compares its title with the id worn
 * on the edited side.
 */
#include "screen/social/TitleListTable.h"

#include "model/UserTitleModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/TitleListCell.h"

namespace tovra {

TitleListTable* TitleListTable::create(int side, int frontId, int backId, const engine::Rect& clippingArea) {
    return engine::twoPhaseCreate(new TitleListTable(),
                                  [&](TitleListTable* t) { return t->init(side, frontId, backId, clippingArea); });
}

bool TitleListTable::init(int side, int frontId, int backId, const engine::Rect& clippingArea) {
    if (!vantor::ListViewLayer<std::shared_ptr<UserTitleModel>>::init()) return false;
    side_ = side;
    frontId_ = frontId;
    backId_ = backId;
    clippingArea_ = clippingArea;
    return true;
}

engine::Node* TitleListTable::getItem(engine::Node* reused, int index) {
    auto* cell = static_cast<TitleListCell*>(reused);
    if (cell == nullptr) cell = TitleListCell::create(clippingArea_);
    if (cell == nullptr) return nullptr;
    // With side 1, front 5 and back 8, the row of title 8 is highlighted. An index outside rows_
    // returns the cell without refilling it.
    if (index >= 0 && index < static_cast<int>(rows_.size())) {
        const auto& row = rows_[static_cast<size_t>(index)];
        const int worn = side_ == 0 ? frontId_ : backId_;
        cell->setData(row, row && row->getTitleId() == worn);
    }
    return cell;
}

float TitleListTable::getItemHeight(int) { return TitleListCell::CELL_HEIGHT; }

void TitleListTable::setModel(int side, int frontId, int backId,
                              const std::vector<std::shared_ptr<UserTitleModel>>& titles) {
    rows_.clear();
    // This extra row shifts the titles by one: titles[0] is shown at index 1.
    rows_.push_back(UserTitleModel::createDummyData());
    rows_.insert(rows_.end(), titles.begin(), titles.end());
    reload(side, frontId, backId);
}

void TitleListTable::reload(int side, int frontId, int backId) {
    // The side and ids are stored before setData, so cells filled from then on compare against the
    // new values.
    side_ = side;
    frontId_ = frontId;
    backId_ = backId;
    setData(rows_);
}

}  // namespace tovra
