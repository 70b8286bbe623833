// tovra::GemListTable: the gem purchase list: gem products (type 1, 120 high) and pack banners
// (type 2, 168 high); any other row has no cell and height 0. Rows are never recycled: each
// placement builds a new one. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "screen/shop/GemListModelStruct.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class GemListTable : public vantor::ListViewLayer<std::shared_ptr<GemListModelStruct>> {
public:
    using RowPtr = std::shared_ptr<GemListModelStruct>;

    static GemListTable* create();
    bool init() override;
    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int index) override;
    float getItemWidth() override;
    // Declared for the gem screen; it does not change the table.
    void setViewModel(const std::vector<RowPtr>& rows) { (void)rows; }

    // The list's visible rectangle in scene coordinates: every button of every row clips to
    // it. Unset, the buttons keep their own clipping area.
    void setClippingArea(const engine::Rect& rect) {
        clippingArea = rect;
        hasClippingArea = true;
    }
    engine::Rect getClippingArea() const { return clippingArea; }

protected:
    GemListTable() = default;

private:
    engine::Rect clippingArea;
    bool hasClippingArea = false;
};

}  // namespace tovra
