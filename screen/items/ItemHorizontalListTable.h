// tovra::ItemHorizontalListTable: the one-row, horizontally scrolling strip of owned items that
// confirmation dialogs show under their message. Items lie left to right in the caller's order,
// 132 apart; checked items (by object identity, never by equal content) are framed, and with
// disable cells on the unchecked ones are greyed.
//
// The list template keeps one slot per column of the strip's single row; the strip fills only
// the slots within one cell of the scroll view's visible band with an ItemHorizontalListCell
// and empties the others as they scroll away, so a strip of hundreds of items holds a handful
// of cells. Every fill builds a new cell. Check items and disable cells show on cells built
// afterwards (after reload() or when a cell scrolls back into view). Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "model/UserItemModel.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class ItemHorizontalListCell;

class ItemHorizontalListTable : public vantor::GridViewLayer<std::shared_ptr<UserItemModel> > {
public:
    using ItemPtr = std::shared_ptr<UserItemModel>;
    static constexpr float CELL_WIDTH = 132.f;
    static constexpr float CELL_HEIGHT = 160.f;

    static ItemHorizontalListTable* create();

    // The slot of element `index`; its cell is built when the slot is near the visible band.
    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemWidth() override { return CELL_WIDTH; }
    float getItemHeight(int row) override;
    // Every item in the one row.
    int getColumnCount() override { return int(model.size()); }
    virtual std::vector<ItemPtr> getCheckItems() const { return checkItems; }
    virtual void setCheckItems(std::vector<ItemPtr> items) { checkItems = std::move(items); }
    virtual bool getDisableCells() const { return disableCells; }
    virtual void setDisableCells(bool flag) { disableCells = flag; }

    bool init() override;
    // Copies the items and reloads.
    void setModel(const std::vector<ItemPtr>& items);
    void reload();
    const std::vector<ItemPtr>& getModel() const { return model; }

    // The cell showing element `index`, or null when it is not built.
    ItemHorizontalListCell* getCell(int index) const;
    // Cells built now (inspection).
    int getLiveCellCount() const;

    // The list's visible rectangle in scene coordinates: every button of every row clips to
    // it. Unset, the buttons keep their own clipping area.
    void setClippingArea(const engine::Rect& rect) {
        clippingArea = rect;
        hasClippingArea = true;
    }
    engine::Rect getClippingArea() const { return clippingArea; }

protected:
    ItemHorizontalListTable() = default;

private:
    engine::Rect clippingArea;
    bool hasClippingArea = false;

    // Builds or drops the cells of the slots in view.
    void updateCells(float dt);
    bool nearView(int index) const;
    void fillSlot(engine::Node* slot, int index);

    std::vector<ItemPtr> model;
    std::vector<ItemPtr> checkItems;
    bool disableCells = false;
};

}  // namespace tovra
