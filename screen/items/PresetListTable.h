// tovra::PresetListTable: the vertical list of the player's equipment presets, one
// PresetListCell per preset id in the order given. Whether a row is the current preset is asked
// each time a row is filled, so a reload after the current preset changed moves the highlight.
// The rows' buttons ignore touches outside the clipping rectangle (world coordinates). Main
// thread only.
#pragma once

#include <vector>

#include "ui/GridViewLayer.h"

namespace tovra {

class PresetListTable : public vantor::ListViewLayer<int> {
public:
    static PresetListTable* create(const engine::Rect& clip);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    virtual bool init(const engine::Rect& clip);

    // Copies the ids and reloads.
    void setModel(const std::vector<int>& ids);
    // Hands a copy of the ids to the list.
    void reload();
    const std::vector<int>& getModel() const { return model; }
    const engine::Rect& getClippingRect() const { return clip; }

protected:
    PresetListTable() = default;

private:
    using vantor::ListViewLayer<int>::init;
    engine::Rect clip;
    std::vector<int> model;
};

}  // namespace tovra
