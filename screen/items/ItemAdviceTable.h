// tovra::ItemAdviceTable: the one-column list of recommended master items in the advice window
// after losing to a boss: 150-high rows whose tap areas ignore touches outside the clipping
// rectangle (world coordinates). setModel copies the items without redrawing; reload hands them
// to the list. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Types.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class MasterItemModel;

class ItemAdviceTable : public vantor::ListViewLayer<std::shared_ptr<MasterItemModel>> {
public:
    static ItemAdviceTable* create(const engine::Rect& clip);

    void setModel(const std::vector<std::shared_ptr<MasterItemModel>>& items);
    void reload();

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemWidth() override { return 0.f; }
    float getItemHeight(int row) override;
    int getColumnCount() override { return 1; }
    using vantor::ListViewLayer<std::shared_ptr<MasterItemModel>>::init;
    virtual bool init(const engine::Rect& clip);

protected:
    ItemAdviceTable() = default;

private:
    engine::Rect clip;
    std::vector<std::shared_ptr<MasterItemModel>> items;
};

}  // namespace tovra
