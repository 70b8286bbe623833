/*
 * Supplies the grid with face cells. The ids go to the grid through setModel, and getItem binds a
 * cell to one id together with the table's type and the upload path.
 */
#include "screen/items/FaceEditHorizontalListTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/CellRecycler.h"
#include "screen/items/FaceEditHorizontalListCell.h"

namespace tovra {

FaceEditHorizontalListTable* FaceEditHorizontalListTable::create(FaceEditType type) {
    return engine::twoPhaseCreate(new FaceEditHorizontalListTable(),
                                  [&](FaceEditHorizontalListTable* table) { return table->init(type); });
}

bool FaceEditHorizontalListTable::init(FaceEditType value) {
    if (!vantor::GridViewLayer<int>::init()) {
        return false;
    }
    type = value;
    // The path starts empty, so it has to be set after create. Cells read it when they are bound;
    // setting it later doesn't refresh a cell already bound.
    uploadFacePath.clear();
    return true;
}

void FaceEditHorizontalListTable::setModel(const std::vector<int>& values) {
    // Filled before setData, since getItem reads this member.
    ids = values;
    setData(ids);
}

engine::Node* FaceEditHorizontalListTable::getItem(engine::Node* reused, int index) {
    return CellRecycler::reuse<FaceEditHorizontalListCell>(
        reused, index, ids, [] { return FaceEditHorizontalListCell::create(); },
        [this](FaceEditHorizontalListCell* cell, int id) { cell->setModel(type, id, uploadFacePath); });
}

float FaceEditHorizontalListTable::getItemWidth() { return FaceEditHorizontalListCell::WIDTH; }
float FaceEditHorizontalListTable::getItemHeight(int) { return FaceEditHorizontalListCell::HEIGHT; }
// Fixed by the type, not by the number of ids, so a longer list needs these numbers raised to stay
// in one row.
int FaceEditHorizontalListTable::getColumnCount() { return type == FACE_EDIT_GUARDIAN ? 16 : 17; }

}  // namespace tovra
