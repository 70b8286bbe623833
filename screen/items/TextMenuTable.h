// tovra::TextMenuTable: the one-column menu of text rows (sort menus, settings and profile
// menus, language and tower choice, the home "other" menu, book choice, debug menus). Each row
// shows one SortItemModel in a TextMenuCell 96 high; the screen that shows the menu decides
// what a tap does (a disabled row still reaches the tap callback). Main thread only.
//
// The owner attaches the menu to a vertical FastScrollView (setScroll, prepare), adds it to the
// scroll layer, sets the rows with setModel and the tap callback with setOnTouchCallback.
#pragma once

#include <memory>
#include <vector>

#include "model/SortItemModel.h"
#include "ui/GridViewLayer.h"

namespace tovra {

class TextMenuTable : public vantor::ListViewLayer<std::shared_ptr<SortItemModel> > {
public:
    static constexpr float ROW_HEIGHT = 96.f;

    // The same as create(610 x 716).
    static TextMenuTable* create();
    // The size does not set the extent: the scroll view and the rows do.
    static TextMenuTable* create(const engine::Size& size);

    engine::Node* getItem(engine::Node* reused, int index) override;
    float getItemHeight(int row) override;
    virtual bool init(const engine::Size& size);

    // Copies the rows (top to bottom) and reloads.
    void setModel(const std::vector<std::shared_ptr<SortItemModel> >& rows);
    // Hands a copy of the rows to the list.
    void reload();
    const std::vector<std::shared_ptr<SortItemModel> >& getModel() const { return model; }

protected:
    TextMenuTable() = default;

private:
    using vantor::ListViewLayer<std::shared_ptr<SortItemModel> >::init;

    std::vector<std::shared_ptr<SortItemModel> > model;
};

}  // namespace tovra
