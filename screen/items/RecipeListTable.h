// tovra::RecipeListTable: the list of the recipe list screen, one RecipeListCell per row (owned
// recipes and the event and daily recipes open now), and the list's three sort orders. The
// rows of daily recipes are 180 high (their time limit on top), the others 140. setModel and
// the sorts change only the table's copy; reload() hands it to the list, which lays it out
// again. Each sort is stable on one key, so the daily grouping run after the id or obtained
// sort keeps that order within each group.
//
// reload() also takes one snapshot of the player's ingredient holdings, which every row filled
// until the next reload counts against: a reload reads the box once, not once per row.
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "screen/items/RecipeModelStruct.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class RecipeIngredientCounts;

class RecipeListTable : public vantor::ListViewLayer<std::shared_ptr<RecipeModelStruct> > {
public:
    using RowPtr = std::shared_ptr<RecipeModelStruct>;

    // `clip`: the list's visible rectangle (world coordinates); rows' taps outside it are ignored.
    static RecipeListTable* create(const engine::Rect& clip);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    using vantor::ListViewLayer<RowPtr>::init;
    virtual bool init(const engine::Rect& clip);

    // Copies the rows (a row without a master recipe is left out).
    void setModel(const std::vector<RowPtr>& rows);
    const std::vector<RowPtr>& getModel() const { return model; }
    void sortById(bool ascending);
    // By the owned record's obtained text, byte by byte; a row without a record has "".
    void sortByGet(bool ascending);
    // Ascending puts the daily rows last, descending first.
    void sortByDaily(bool ascending);
    void reload();

    const engine::Rect& getClipRect() const { return clip; }
    const std::shared_ptr<const RecipeIngredientCounts>& getCounts() const { return counts; }

protected:
    RecipeListTable() = default;

private:
    static bool isDaily(const RowPtr& row);

    engine::Rect clip;
    std::vector<RowPtr> model;
    std::shared_ptr<const RecipeIngredientCounts> counts;
};

}  // namespace tovra
