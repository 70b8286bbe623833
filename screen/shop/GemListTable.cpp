/*
 * Builds the cells of the gem list and tells the list how large they are. getItem() and
 * getItemHeight() test the same index range and branch on the same row type, so a type handled in
 * one needs its case in the other, or its cell and its space no longer match.
 */
#include "screen/shop/GemListTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/GemListCell.h"
#include "screen/shop/PackageBannerListCell.h"
#include "ui/ScrollViewClip.h"

namespace tovra {

GemListTable* GemListTable::create() { return engine::twoPhaseCreate(new GemListTable()); }

bool GemListTable::init() { return vantor::ListViewLayer<RowPtr>::init(); }

engine::Node* GemListTable::getItem(engine::Node* reused, int index) {
    // Comes before the index check, so the old cell is detached even when the call ends in a null
    // result.
    if (reused != nullptr) reused->removeFromParent(true);
    if (index < 0 || index >= static_cast<int>(data.size()) || data[static_cast<size_t>(index)] == nullptr) return nullptr;
    const GemListModelStruct& row = *data[static_cast<size_t>(index)];
    engine::Node* cell = nullptr;
    if (row.type == GemListModelStruct::TYPE_GEM) {
        cell = GemListCell::create(index, row.gem);
    } else if (row.type == GemListModelStruct::TYPE_BANNER) {
        cell = PackageBannerListCell::create(index, row.banner);
    }
    if (cell != nullptr) cell->setTag(index);
    // Applied as a cell is built: an area set later does not reach the cells already placed.
    if (cell != nullptr && hasClippingArea) ScrollViewClip::clipButtons(cell, clippingArea);
    return cell;
}

float GemListTable::getItemHeight(int index) {
    if (index < 0 || index >= static_cast<int>(data.size()) || data[static_cast<size_t>(index)] == nullptr) return 0.f;
    switch (data[static_cast<size_t>(index)]->type) {
    case GemListModelStruct::TYPE_GEM: return GemListCell::CellHeight;
    case GemListModelStruct::TYPE_BANNER: return PackageBannerListCell::CellHeight;
    default: return 0.f;
    }
}

float GemListTable::getItemWidth() { return GemListCell::CellWidth; }

}  // namespace tovra
