// tovra::PackItemListTable: the pack screen's list: the pack banner (type 3, 250 high, 290
// with an end date), the pack's gem product (type 1, 120) and one row per good (type 2, 150;
// items, materials, guardians and lottery tickets; any other good has no row and height 0).
// Rows are never recycled: each placement builds a new one. The clipping area set here goes to
// every button of every row at its creation (the banner's tap and buy buttons included), so
// nothing outside the shown part of the list takes a touch. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "screen/shop/PackItemListModelStruct.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class PackItemListTable : public vantor::ListViewLayer<std::shared_ptr<PackItemListModelStruct>> {
public:
    using RowPtr = std::shared_ptr<PackItemListModelStruct>;

    static PackItemListTable* create();
    bool init() override;

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    float getItemWidth() override;

    virtual engine::Rect getClippingArea() const { return clippingArea; }
    virtual void setClippingArea(const engine::Rect& rect) { clippingArea = rect; }
    // Declared for the pack screen; it does not change the table.
    void setViewModel(const std::vector<RowPtr>& rows) { (void)rows; }

    // The height of a good by its target type and id.
    static float goodHeight(int targetType, int targetId);

protected:
    PackItemListTable() = default;

private:
    engine::Rect clippingArea;
};

}  // namespace tovra
