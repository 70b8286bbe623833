#include "screen/items/FaceEditHorizontalListTable.h"

#include "platform/engine/TwoPhaseCreate.h"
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
    uploadFacePath.clear();
    return true;
}

void FaceEditHorizontalListTable::setModel(const std::vector<int>& values) {
    ids = values;
    setData(ids);
}

engine::Node* FaceEditHorizontalListTable::getItem(engine::Node* reused, int index) {
    auto* cell = dynamic_cast<FaceEditHorizontalListCell*>(reused);
    if (cell == nullptr) {
        cell = FaceEditHorizontalListCell::create();
        if (cell == nullptr) {
            return nullptr;
        }
    }
    if (index >= 0 && index < static_cast<int>(ids.size())) {
        cell->setModel(type, ids[static_cast<size_t>(index)], uploadFacePath);
    }
    cell->setTag(index);
    return cell;
}

float FaceEditHorizontalListTable::getItemWidth() { return FaceEditHorizontalListCell::WIDTH; }
float FaceEditHorizontalListTable::getItemHeight(int) { return FaceEditHorizontalListCell::HEIGHT; }
int FaceEditHorizontalListTable::getColumnCount() { return type == FACE_EDIT_GUARDIAN ? 16 : 17; }

}  // namespace tovra
