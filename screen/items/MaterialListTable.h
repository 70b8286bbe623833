// tovra::MaterialListTable: the list of the player's materials and seeds in the material box,
// one MaterialListCell per material, and the box's two sort orders. setModel and the sorts
// change only the table's own copy; reload() hands it to the list, which rebuilds the visible
// rows. Both sorts are stable on one key, so an id sort followed by a quantity sort orders by
// quantity and, within equal quantities, by id in the first sort's direction. Every placement
// builds a new row. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "model/UserMaterialModel.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class MaterialListTable : public vantor::ListViewLayer<std::shared_ptr<UserMaterialModel> > {
public:
    using MaterialPtr = std::shared_ptr<UserMaterialModel>;
    static constexpr int CELL_WIDTH = 610;

    // `clip`: the rectangle (world coordinates) outside which the rows' buttons ignore touches.
    static MaterialListTable* create(const engine::Rect& clip);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    using vantor::ListViewLayer<MaterialPtr>::init;
    virtual bool init(const engine::Rect& clip);

    void setModel(const std::vector<MaterialPtr>& materials) { model = materials; }
    const std::vector<MaterialPtr>& getModel() const { return model; }
    void sortById(bool ascending);
    void sortByQuantity(bool ascending);
    void reload();

    const engine::Rect& getClipRect() const { return clip; }

protected:
    MaterialListTable() = default;

private:
    engine::Rect clip;
    std::vector<MaterialPtr> model;
};

}  // namespace tovra
