/*
 * Supplies the list view with one newly built PackageBannerListCell per index, all of one fixed
 * size, and passes the list's clipping rectangle on to the buttons of each row as it is built.
 */
#include "screen/shop/PackageListTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/PackageBannerListCell.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

PackageListTable* PackageListTable::create() { return engine::twoPhaseCreate(new PackageListTable()); }

bool PackageListTable::init() { return vantor::ListViewLayer<std::shared_ptr<PackageBannerModel>>::init(); }

engine::Node* PackageListTable::getItem(engine::Node* reused, int index) {
    if (reused != nullptr) reused->removeFromParent(true);
    if (index < 0 || index >= static_cast<int>(data.size())) return nullptr;
    PackageBannerListCell* cell = PackageBannerListCell::create(index, data[static_cast<size_t>(index)]);
    if (cell != nullptr) cell->setTag(index);
    // Clipping is applied once, while the row is being built. setClippingArea merely stores the
    // rectangle, so it has to be called before the rows are made; rows that already exist keep
    // what they had.
    if (cell != nullptr && hasClippingArea) ScrollViewClip::clipButtons(cell, clippingArea);
    return cell;
}

float PackageListTable::getItemHeight(int row) {
    (void)row;
    return PackageBannerListCell::CellHeight;
}

float PackageListTable::getItemWidth() { return PackageBannerListCell::CellWidth; }

}  // namespace tovra
