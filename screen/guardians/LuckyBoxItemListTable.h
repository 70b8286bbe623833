// tovra::LuckyBoxItemListTable: the rows of a lucky box's contents, each a shop item row of a
// contents item (kind 14), or of kind 15 with its group header (150 + 55 high). Rows are never
// recycled: each placement builds a new row over the clipping rectangle given with setClip.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Types.h"
#include "ui/GridViewLayer.h"

namespace tovra {

struct LuckyBoxItemListStruct;

class LuckyBoxItemListTable : public vantor::ListViewLayer<std::shared_ptr<LuckyBoxItemListStruct>> {
public:
    static LuckyBoxItemListTable* create();
    bool init() override;
    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int index) override;

    void setModel(const std::vector<std::shared_ptr<LuckyBoxItemListStruct>>& rows);
    const std::vector<std::shared_ptr<LuckyBoxItemListStruct>>& getModels() const { return models; }
    // The rectangle outside which the rows' buttons ignore touches.
    void setClip(const engine::Rect& rect) { clip = rect; }
    const engine::Rect& getClip() const { return clip; }

protected:
    LuckyBoxItemListTable() = default;

private:
    std::vector<std::shared_ptr<LuckyBoxItemListStruct>> models;
    engine::Rect clip;
};

}  // namespace tovra
