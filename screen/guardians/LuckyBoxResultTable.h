// tovra::LuckyBoxResultTable: the four-column grid of a lucky box draw's items, 152 x 152 per
// cell. Cells are never reused: each placement builds a new cell, tagged with its index, over
// the scroll view's rectangle given at creation. Main thread only.
#pragma once

#include <memory>

#include "platform/engine/Types.h"
#include "ui/GridViewLayer.h"

namespace tovra {

struct LuckyBoxResultStruct;

class LuckyBoxResultTable : public vantor::GridViewLayer<std::shared_ptr<LuckyBoxResultStruct>> {
public:
    static LuckyBoxResultTable* create(const engine::Rect& rect);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemWidth() override;
    float getItemHeight(int row) override;
    int getColumnCount() override { return 4; }
    using vantor::GridViewLayer<std::shared_ptr<LuckyBoxResultStruct>>::init;
    virtual bool init(const engine::Rect& rect);

    // The record at `index`, or none.
    std::shared_ptr<LuckyBoxResultStruct> recordAt(int index) const;

protected:
    LuckyBoxResultTable() = default;

private:
    engine::Rect rect;
};

}  // namespace tovra
