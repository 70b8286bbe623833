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

protected:
    PackageListTable() = default;
};

}  // namespace tovra
