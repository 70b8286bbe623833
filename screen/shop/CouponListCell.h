// tovra::CouponListCell: one coupon row (612 x 128): the coupon's name, cut to 36 display
// columns, and its end date after a clock icon. Rows are recycled: setModel sets both texts
// again. Main thread only.
#pragma once

#include <memory>

#include "app/ViewBase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tovra {

class MasterCouponModel;

class CouponListCell : public ViewBase {
public:
    static constexpr int WIDTH = 612;
    static constexpr int HEIGHT = 128;
    // Display columns of a name before it is cut (full-width characters count 2).
    static constexpr int NAME_COLUMNS = 36;

    static CouponListCell* create();
    bool init() override;
    void setModel(const std::shared_ptr<MasterCouponModel>& coupon);

    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getDateLabel() const { return dateLabel; }

protected:
    CouponListCell() = default;

private:
    engine::Label* nameLabel = nullptr;  // children
    engine::Label* dateLabel = nullptr;
};

}  // namespace tovra
