/*
 * Fills a list with text rows, reusing the cell handed to getItem where there is one. setModel
 * keeps its own copy in model and reload passes that on with setData, while getItem reads the
 * list's data, so a change to model shows after a reload.
 */
#include "screen/items/TextMenuTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/TextMenuCell.h"

namespace tovra {

TextMenuTable* TextMenuTable::create() {
    return create(engine::Size(610.f, 716.f));
}

TextMenuTable* TextMenuTable::create(const engine::Size& size) {
    return engine::twoPhaseCreate(new TextMenuTable(), [&](TextMenuTable* t) { return t->init(size); });
}

bool TextMenuTable::init(const engine::Size& size) {
    (void)size;  // the extent follows the scroll view and the rows
    return vantor::ListViewLayer<std::shared_ptr<SortItemModel> >::init();
}

engine::Node* TextMenuTable::getItem(engine::Node* reused, int index) {
    TextMenuCell* cell = static_cast<TextMenuCell*>(reused);
    if (cell == nullptr) {
        cell = TextMenuCell::create();
        if (cell == nullptr) {
            return nullptr;
        }
    }
    // An index outside the data leaves the cell's content as it was; the tag is still set.
    if (index >= 0 && index < static_cast<int>(data.size())) {
        cell->setModel(data[static_cast<size_t>(index)]);
    }
    // Set on reused cells too, since the tag must follow the row's new place.
    cell->setTag(index);
    return cell;
}

float TextMenuTable::getItemHeight(int row) {
    (void)row;
    return ROW_HEIGHT;
}

void TextMenuTable::setModel(const std::vector<std::shared_ptr<SortItemModel> >& rows) {
    model = rows;
    reload();
}

void TextMenuTable::reload() {
    setData(model);
}

}  // namespace tovra
