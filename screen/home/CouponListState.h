// tovra::CouponListState: the coupons whose time window holds the server-corrected time now,
// in master order; "txt_no_coupon_list" when there are none. Tapping a coupon opens the code
// entry for it over the list; the close button closes the list with no event. Nothing in the
// game opens it. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "app/State.h"

namespace engine {
class Label;
}
namespace vantor {
class FastScrollView;
}

namespace tovra {

class CouponListTable;
class MasterCouponModel;
class Window;

class CouponListState : public State {
public:
    enum Event : int { EVENT_COUPON = 1, EVENT_CLOSE = 2 };

    static CouponListState* create();
    bool init() override;
    void update(float dt) override;

    const std::vector<std::shared_ptr<MasterCouponModel>>& getCoupons() const { return coupons_; }
    vantor::FastScrollView* getScrollView() const { return scrollView_; }
    CouponListTable* getTable() const { return table_; }
    engine::Label* getEmptyLabel() const { return emptyLabel_; }
    Window* getWindowNode() const { return window_; }

protected:
    CouponListState() = default;

private:
    std::vector<std::shared_ptr<MasterCouponModel>> coupons_;
    vantor::FastScrollView* scrollView_ = nullptr;
    CouponListTable* table_ = nullptr;
    engine::Label* emptyLabel_ = nullptr;
    Window* window_ = nullptr;
};

}  // namespace tovra
