// tovra::DuelSelectListTable: the list of the rival parties the duel manager offers, one
// DuelSelectListCell (226 high, three to the 680-high list area) per party. Every reload
// copies the offer and shuffles the copy (on the views' random stream), so the parties come in
// a new order each time. The owner attaches it to a FastScrollView and sets the clipping area
// to the view's rectangle. Main thread only.
#pragma once

#include <memory>

#include "platform/engine/Types.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class DuelPartyModel;

class DuelSelectListTable : public vantor::ListViewLayer<std::shared_ptr<DuelPartyModel> > {
public:
    static const int CELL_HEIGHT;

    static DuelSelectListTable* create();

    bool init() override;
    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;

    // The offered parties in a new random order.
    void reload();

    virtual engine::Size getCellSize() const { return cellSize; }
    virtual void setCellSize(const engine::Size& size) { cellSize = size; }
    virtual engine::Rect getClippingArea() const { return clippingArea; }
    virtual void setClippingArea(const engine::Rect& rect) { clippingArea = rect; }

protected:
    DuelSelectListTable() = default;

private:
    engine::Size cellSize;
    engine::Rect clippingArea;
};

}  // namespace tovra
