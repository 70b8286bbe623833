// tovra::RecipeHorizontalListTable: the one-row strip of a combination's confirmation: the
// owned items it consumes (cells of the item strip) and the materials it needs (material
// cells), 132 apart in the order given. Every placement builds a new cell, tagged with its
// index; its buttons clip to the clipping area when one is set. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "screen/items/RecipeHorizontalTableStruct.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class RecipeHorizontalListTable : public vantor::GridViewLayer<std::shared_ptr<RecipeHorizontalTableStruct> > {
public:
    using EntryPtr = std::shared_ptr<RecipeHorizontalTableStruct>;
    static constexpr float CELL_WIDTH = 132.f;
    static constexpr float CELL_HEIGHT = 160.f;

    static RecipeHorizontalListTable* create();

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemWidth() override { return CELL_WIDTH; }
    float getItemHeight(int row) override;
    // Every entry in the one row.
    int getColumnCount() override { return int(entries.size()); }

    // Copies the entries and reloads.
    void setModel(const std::vector<EntryPtr>& list);
    void reload();
    const std::vector<EntryPtr>& getModel() const { return entries; }

    // The strip's visible rectangle in scene coordinates: every button of every cell placed
    // after this clips to it. Unset, the buttons keep their own clipping area.
    void setClippingArea(const engine::Rect& rect) {
        clippingArea = rect;
        hasClippingArea = true;
    }
    engine::Rect getClippingArea() const { return clippingArea; }

protected:
    RecipeHorizontalListTable() = default;

private:
    std::vector<EntryPtr> entries;
    engine::Rect clippingArea;
    bool hasClippingArea = false;
};

}  // namespace tovra
