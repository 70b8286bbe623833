/*
 * Turns shop row records into the row views and row heights of a scrolling list. setModel only
 * stores the records, and reload hands them to the inherited list, whose `data` is what getItem
 * and getItemHeight read. Both methods switch on the record's type, so a new kind needs a case in
 * each: without one it has no view and a height of 0.
 */
#include "screen/shop/ShopItemListTable.h"

#include "Classes/Util/Animation/AnimationFactory.h"
#include "model/ShopItemGuardianModel.h"
#include "model/ShopItemNormalModel.h"
#include "model/ShopItemPointModel.h"
#include "model/ShopLuckyBoxModel.h"
#include "platform/engine/Action.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/ShopItemListCell.h"
#include "screen/shop/ShopItemListGuardianBoxCell.h"
#include "screen/shop/ShopItemListGuardianCell.h"
#include "screen/shop/ShopItemListLuckyBoxCell.h"
#include "screen/shop/ShopItemListModelStruct.h"
#include "screen/shop/ShopItemListRowParts.h"

namespace tovra {

namespace {

using Row = ShopItemListModelStruct;

// The cell is created from the clipping rectangle alone and gets its record afterwards through
// setModel. A failed create comes back as a null node with no setModel call.
template <class Cell>
engine::Node* build(const engine::Rect& rect, const std::shared_ptr<Row>& row, int index) {
    Cell* cell = Cell::create(rect);
    if (cell != nullptr) cell->setModel(row, index);
    return cell;
}

}  // namespace

ShopItemListTable* ShopItemListTable::create(const engine::Rect& rect, bool attention) {
    return engine::twoPhaseCreate(new ShopItemListTable(),
                                  [&](ShopItemListTable* t) { return t->init(rect, attention); });
}

bool ShopItemListTable::init(const engine::Rect& visible, bool attention) {
    if (!vantor::ListViewLayer<std::shared_ptr<ShopItemListModelStruct>>::init()) return false;
    rect = visible;
    attentionNode = engine::Node::create();
    if (attentionNode == nullptr) return false;
    attentionNode->setVisible(false);
    // The node has to be a member of the table before the pulse below is started on it. A missing
    // pulse action does not fail init, but a missing node does.
    addChild(attentionNode);
    if (attention) {
        if (engine::Action* pulse = AnimationFactory::attention(attentionNode, 0.6f, 1.8f, 1.0f)) {
            attentionNode->runAction(pulse);
        }
    }
    return true;
}

engine::Node* ShopItemListTable::getItem(engine::Node* reused, int index) {
    // The old view is dropped before the index is checked, so it leaves its parent even when this
    // call ends in a null result.
    if (reused != nullptr) reused->removeFromParent(true);
    if (index < 0 || index >= static_cast<int>(data.size())) return nullptr;
    const std::shared_ptr<Row>& row = data[static_cast<size_t>(index)];
    if (row == nullptr) return nullptr;
    switch (row->type) {
    case Row::KIND_ITEM_GEM:
    case Row::KIND_ITEM_RANKING_POINT:
    case Row::KIND_ITEM_GACHA_POINT: return build<ShopItemListCell>(rect, row, index);
    case Row::KIND_LUCKY_BOX_GEM:
    case Row::KIND_LUCKY_BOX_LOTTERY: return build<ShopItemListLuckyBoxCell>(rect, row, index);
    case Row::KIND_GUARDIAN_BOX_GEM:
    case Row::KIND_GUARDIAN_BOX_LOTTERY: return build<ShopItemListGuardianBoxCell>(rect, row, index);
    case Row::KIND_GUARDIAN_GEM:
    case Row::KIND_GUARDIAN_GACHA_POINT:
    case Row::KIND_GUARDIAN_RANKING_POINT: return build<ShopItemListGuardianCell>(rect, row, index);
    default: return nullptr;
    }
}

// The height comes from the record alone, with no cell built, so these conditions have to stay in
// step with what the cells draw. An index out of range or an empty record gives 0, matching the
// null view from getItem.
float ShopItemListTable::getItemHeight(int index) {
    if (index < 0 || index >= static_cast<int>(data.size())) return 0.f;
    const std::shared_ptr<Row>& row = data[static_cast<size_t>(index)];
    if (row == nullptr) return 0.f;
    const float item = static_cast<float>(ShopItemListCell::ITEM_HEIGHT);
    const float header = static_cast<float>(ShopItemListCell::HEADER_HEIGHT);
    switch (row->type) {
    case Row::KIND_ITEM_GEM:
        // A record whose payload pointer is empty counts as having no header band and gets the
        // bare item height.
        return item + (row->shopItemNormal && ShopItemListRowParts::hasHeaderBand(*row->shopItemNormal) ? header : 0.f);
    case Row::KIND_ITEM_RANKING_POINT:
    case Row::KIND_ITEM_GACHA_POINT:
        return item + (row->shopItemPoint && ShopItemListRowParts::hasHeaderBand(*row->shopItemPoint) ? header : 0.f);
    case Row::KIND_GUARDIAN_GEM:
    case Row::KIND_GUARDIAN_GACHA_POINT:
    case Row::KIND_GUARDIAN_RANKING_POINT:
        return item +
               (row->shopItemGuardian && ShopItemListRowParts::hasHeaderBand(*row->shopItemGuardian) ? header : 0.f);
    case Row::KIND_LUCKY_BOX_GEM:
        // The two lucky box kinds choose their header differently: this one by promotion type 1,
        // the lottery one by a non-empty end time.
        return ShopItemListLuckyBoxCell::ITEM_HEIGHT +
               (row->shopLuckyBox && row->shopLuckyBox->getPromotionType() == 1 ? ShopItemListLuckyBoxCell::HEADER_HEIGHT
                                                                                 : 0);
    case Row::KIND_LUCKY_BOX_LOTTERY:
        return ShopItemListLuckyBoxCell::ITEM_HEIGHT +
               (row->shopLuckyBox && !row->shopLuckyBox->getEndTime().empty() ? ShopItemListLuckyBoxCell::HEADER_HEIGHT
                                                                               : 0);
    case Row::KIND_GUARDIAN_BOX_GEM:
    case Row::KIND_GUARDIAN_BOX_LOTTERY: return ShopItemListGuardianBoxCell::ITEM_HEIGHT;
    default: return 0.f;
    }
}

// Copies the vector but shares the records. The list keeps its former rows until reload is called.
void ShopItemListTable::setModel(const std::vector<std::shared_ptr<ShopItemListModelStruct>>& rows) { models = rows; }

void ShopItemListTable::reload() { setData(models); }

}  // namespace tovra
