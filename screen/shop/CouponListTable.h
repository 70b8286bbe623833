// tovra::CouponListTable: the list of coupons valid now, one recycled CouponListCell per
// coupon, 128 high. setModel keeps the rows and reloads; reload hands the list a copy. Taps are
// the host's, through the touch callback. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Types.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class MasterCouponModel;

class CouponListTable : public vantor::ListViewLayer<std::shared_ptr<MasterCouponModel>> {
public:
    static constexpr float ITEM_HEIGHT = 128.f;

    // 610 x 716; the table takes the size of the scroll view it is attached to.
    static CouponListTable* create();
    static CouponListTable* create(const engine::Size& size);
    using vantor::ListViewLayer<std::shared_ptr<MasterCouponModel>>::init;
    virtual bool init(const engine::Size& size);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;

    void setModel(const std::vector<std::shared_ptr<MasterCouponModel>>& coupons);
    void reload();
    const std::vector<std::shared_ptr<MasterCouponModel>>& getModels() const { return models; }

protected:
    CouponListTable() = default;

private:
    std::vector<std::shared_ptr<MasterCouponModel>> models;
};

}  // namespace tovra
