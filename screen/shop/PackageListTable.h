// tovra::PackageListTable: a one-column list of pack banners only (168 high, never recycled).
// Main thread only.
#pragma once

#include <memory>

#include "ui/GridViewLayer.h"

namespace tovra {

class PackageBannerModel;

class PackageListTable : public vantor::ListViewLayer<std::shared_ptr<PackageBannerModel>> {
public:
    static PackageListTable* create();
    bool init() override;
    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    float getItemWidth() override;

    // The list's visible rectangle in scene coordinates: every button of every row clips to
    // it. Unset, the buttons keep their own clipping area.
    void setClippingArea(const engine::Rect& rect) {
        clippingArea = rect;
        hasClippingArea = true;
    }
    engine::Rect getClippingArea() const { return clippingArea; }

protected:
    PackageListTable() = default;

private:
    engine::Rect clippingArea;
    bool hasClippingArea = false;
};

}  // namespace tovra
