/*
 * Supplies the list view with coupon cells, reusing the one offered where it can. setModel stores
 * the coupons in models and reload passes them to the base list, whose data getItem then reads by
 * index.
 */
#include "screen/shop/CouponListTable.h"

#include "master/MasterCouponModel.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/shop/CouponListCell.h"

namespace tovra {

CouponListTable* CouponListTable::create() { return create(engine::Size(610, 716)); }

CouponListTable* CouponListTable::create(const engine::Size& size) {
    return engine::twoPhaseCreate(new CouponListTable(), [&](CouponListTable* t) { return t->init(size); });
}

bool CouponListTable::init(const engine::Size& size) {
    (void)size;  // the scroll view gives the size (setScroll)
    return vantor::ListViewLayer<std::shared_ptr<MasterCouponModel>>::init();
}

engine::Node* CouponListTable::getItem(engine::Node* reused, int index) {
    auto* cell = dynamic_cast<CouponListCell*>(reused);
    // Reached with no node to reuse or with one of another type; the latter is detached before a
    // new cell takes its place.
    if (cell == nullptr) {
        if (reused != nullptr) reused->removeFromParent(true);
        cell = CouponListCell::create();
        if (cell == nullptr) return nullptr;
    }
    // The range is checked before the cast, since a negative index would become a huge size_t.
    cell->setModel(index >= 0 && index < static_cast<int>(data.size()) ? data[static_cast<size_t>(index)] : nullptr);
    cell->setTag(index);
    return cell;
}

float CouponListTable::getItemHeight(int row) {
    (void)row;
    return ITEM_HEIGHT;
}

void CouponListTable::setModel(const std::vector<std::shared_ptr<MasterCouponModel>>& coupons) {
    models = coupons;
    reload();
}

void CouponListTable::reload() { setData(models); }

}  // namespace tovra
