// tovra::GuardianBoxResultTable: the four-column grid of a summon's guardians (ids as text),
// 152 x 152 per cell, filling a 608-wide scroll view. Cells are never reused: each placement
// builds a new cell from the guardian's current data, tagged with its index. Main thread only.
#pragma once

#include <string>

#include "platform/engine/Types.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class GuardianBoxResultTable : public vantor::GridViewLayer<std::string> {
public:
    static GuardianBoxResultTable* create(const engine::Rect& rect);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemWidth() override;
    float getItemHeight(int row) override;
    int getColumnCount() override { return 4; }
    using vantor::GridViewLayer<std::string>::init;
    virtual bool init(const engine::Rect& rect);

protected:
    GuardianBoxResultTable() = default;

private:
    engine::Rect rect;
};

}  // namespace tovra
