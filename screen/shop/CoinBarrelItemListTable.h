// tovra::CoinBarrelItemListTable: the items a coin barrel of one level can give, one shop item
// row (kind 16) per reward, 150 high; a long press on a row posts 108 with the reward's id.
// Rows are never recycled: each placement builds a new row over the scroll view's visible
// rectangle, read anew each time. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "ui/GridViewLayer.h"

namespace tovra {

class MasterCoinBarrelItemModel;

class CoinBarrelItemListTable : public vantor::ListViewLayer<std::shared_ptr<MasterCoinBarrelItemModel>> {
public:
    static CoinBarrelItemListTable* create();
    bool init() override;

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;

    void setModel(const std::vector<std::shared_ptr<MasterCoinBarrelItemModel>>& rewards);
    std::vector<std::shared_ptr<MasterCoinBarrelItemModel>> getModels() const { return models; }

protected:
    CoinBarrelItemListTable() = default;

private:
    std::vector<std::shared_ptr<MasterCoinBarrelItemModel>> models;
};

}  // namespace tovra
