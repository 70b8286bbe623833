// tovra::GuardianDeckListTable: the list of the five guardian decks, one GuardianDeckCell (180
// high) per deck in id order; row i shows deck i + 1 with its guardians and name as the deck
// manager holds them when the row is filled. Main thread only.
#pragma once

#include <memory>

#include "platform/engine/Types.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class GuardianDeckModel;

class GuardianDeckListTable : public vantor::ListViewLayer<std::shared_ptr<GuardianDeckModel> > {
public:
    static constexpr float CELL_HEIGHT = 180.f;

    static GuardianDeckListTable* create();
    bool init() override;
    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    // The decks of the deck manager again.
    void reload();

    virtual engine::Size getCellSize() const { return cellSize; }
    virtual void setCellSize(const engine::Size& size) { cellSize = size; }
    virtual engine::Rect getClippingArea() const { return clippingArea; }
    virtual void setClippingArea(const engine::Rect& rect) { clippingArea = rect; }

protected:
    GuardianDeckListTable() = default;

private:
    engine::Size cellSize;
    engine::Rect clippingArea;
};

}  // namespace tovra
