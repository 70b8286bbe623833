#include "screen/items/DecorateWallpaperListTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/DecorateWallpaperListCell.h"

namespace tovra {

DecorateWallpaperListTable* DecorateWallpaperListTable::create() {
    return engine::twoPhaseCreate(new DecorateWallpaperListTable());
}

void DecorateWallpaperListTable::setModel(const std::vector<int>& values) {
    ids = values;
    setData(ids);
}

engine::Node* DecorateWallpaperListTable::getItem(engine::Node* reused, int index) {
    auto* cell = dynamic_cast<DecorateWallpaperListCell*>(reused);
    if (cell == nullptr) {
        cell = DecorateWallpaperListCell::create();
        if (cell == nullptr) {
            return nullptr;
        }
    }
    if (index >= 0 && index < static_cast<int>(ids.size())) {
        cell->setModel(ids[static_cast<size_t>(index)]);
    }
    cell->setTag(index);
    return cell;
}

float DecorateWallpaperListTable::getItemWidth() { return DecorateWallpaperListCell::WIDTH; }
float DecorateWallpaperListTable::getItemHeight(int) { return DecorateWallpaperListCell::HEIGHT; }
int DecorateWallpaperListTable::getColumnCount() { return COLUMN_COUNT; }

}  // namespace tovra
