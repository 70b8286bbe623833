/*
 * Turns the pack's row models into cells for the scrolling list. For each index the list base
 * class needs a height from getItemHeight and a node from getItem; both choose by the row's type
 * and, for goods, by the target type. The two must agree: a kind of good added to one needs its
 * case in the other, or its cell has no room or its room stays blank. The clipping area is handed
 * over when a cell is built, so it must be set before the rows are.
 */
#include "screen/shop/PackItemListTable.h"

#include "master/MasterCharactorModel.h"
#include "master/MasterItemModel.h"
#include "master/MasterLotteryTicketModel.h"
#include "model/GiftType.h"
#include "model/PackItemModel.h"
#include "model/PackageBannerModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/PackGemListCell.h"
#include "screen/shop/PackGuardianListCell.h"
#include "screen/shop/PackItemListCell.h"
#include "screen/shop/PackLotteryListCell.h"
#include "screen/shop/PackMaterialListCell.h"
#include "screen/shop/PackageBannerListCell.h"
#include "ui/ScrollViewClip.h"
#include "ui/Window.h"

namespace tovra {

PackItemListTable* PackItemListTable::create() { return engine::twoPhaseCreate(new PackItemListTable()); }

bool PackItemListTable::init() { return vantor::ListViewLayer<RowPtr>::init(); }

// Only the type decides; the id is ignored. The 150 repeats the height constants of the four good
// cells, so a change to one of those must be made here too.
float PackItemListTable::goodHeight(int targetType, int targetId) {
    (void)targetId;
    switch (targetType) {
    case GIFT_TYPE_ITEM:
    case GIFT_TYPE_GUARDIAN:
    case GIFT_TYPE_LOTTERY_TICKET: return 150.f;
    default: return 0.f;
    }
}

// Returns null for an index out of range, a null row, a good without a model or an unknown type.
// The node passed in as reused is detached first in any case and must not be used by the caller
// afterwards.
engine::Node* PackItemListTable::getItem(engine::Node* reused, int index) {
    if (reused != nullptr) reused->removeFromParent(true);
    if (index < 0 || index >= static_cast<int>(data.size()) || data[static_cast<size_t>(index)] == nullptr) return nullptr;
    const PackItemListModelStruct& row = *data[static_cast<size_t>(index)];
    engine::Node* cell = nullptr;
    switch (row.type) {
    case PackItemListModelStruct::TYPE_GEM: cell = PackGemListCell::create(index, row.gem); break;
    case PackItemListModelStruct::TYPE_BANNER: cell = PackageBannerListCell::create(index, row.banner); break;
    case PackItemListModelStruct::TYPE_GOOD: {
        if (row.item == nullptr) break;
        const int id = row.item->getTargetId();
        const int amount = row.item->getAmount();
        switch (row.item->getTargetType()) {
        case GIFT_TYPE_ITEM:
            // Materials share the gift type of other items and differ only by id, so the split is
            // made here; goodHeight needs no such split because both cells are 150 high.
            if (MasterItemModel::isMateria(id)) {
                if (auto* c = PackMaterialListCell::create(clippingArea)) {
                    // The cell counts as built even if the model is null: setModel then returns
                    // early and the row shows only what init laid out.
                    c->setModel(MasterItemModel::create(id), amount, index);
                    cell = c;
                }
            } else if (auto* c = PackItemListCell::create(clippingArea)) {
                c->setModel(MasterItemModel::create(id), amount, index);
                cell = c;
            }
            break;
        case GIFT_TYPE_GUARDIAN:
            if (auto* c = PackGuardianListCell::create(clippingArea)) {
                c->setModel(MasterCharactorModel::create(id), amount, index);
                cell = c;
            }
            break;
        case GIFT_TYPE_LOTTERY_TICKET:
            if (auto* c = PackLotteryListCell::create(clippingArea)) {
                c->setModel(MasterLotteryTicketModel::create(id), amount, index);
                cell = c;
            }
            break;
        default: break;
        }
        break;
    }
    default: break;
    }
    if (cell != nullptr) cell->setTag(index);
    // The banner's tap and buy buttons and the gem row take touches only where the list shows,
    // as the good rows' buttons do from their creation: a row scrolled under the window's
    // header must not start a purchase.
    if (cell != nullptr && clippingArea.size.width > 0.f && clippingArea.size.height > 0.f) {
        ScrollViewClip::clipButtons(cell, clippingArea);
    }
    return cell;
}

// Example with a dated banner, the gem row and two goods: 290 + 120 + 150 + 150 = 710 for the
// whole list.
float PackItemListTable::getItemHeight(int index) {
    if (index < 0 || index >= static_cast<int>(data.size()) || data[static_cast<size_t>(index)] == nullptr) return 0.f;
    const PackItemListModelStruct& row = *data[static_cast<size_t>(index)];
    switch (row.type) {
    case PackItemListModelStruct::TYPE_GEM: return PackGemListCell::CellHeight;
    case PackItemListModelStruct::TYPE_GOOD:
        return row.item != nullptr ? goodHeight(row.item->getTargetType(), row.item->getTargetId()) : 0.f;
    case PackItemListModelStruct::TYPE_BANNER: {
        float height = PackageBannerListCell::CellHeight + PackageBannerListCell::BUY_BUTTON_BAND;
        // An end time of 0 means no end date, so the band above the banner is left out.
        if (row.banner != nullptr && row.banner->getEndTime() != 0) height += PackageBannerListCell::HEADER_BAND;
        return height;
    }
    default: return 0.f;
    }
}

float PackItemListTable::getItemWidth() { return Window::DEFAULT_WINDOW_WIDTH; }

}  // namespace tovra
