/*
 * Turns a list of preset ids into PresetListCell rows. setModel keeps the ids in model, reload
 * hands them to the base list as data, and getItem looks up the id of a row there and fills the
 * cell from the user data.
 */
#include "screen/items/PresetListTable.h"

#include "manager/UserDataManager.h"
#include "platform/engine/TwoPhaseCreate.h"
#include "screen/items/PresetListCell.h"

namespace tovra {

PresetListTable* PresetListTable::create(const engine::Rect& clip) {
    return engine::twoPhaseCreate(new PresetListTable(), [&](PresetListTable* t) { return t->init(clip); });
}

bool PresetListTable::init(const engine::Rect& clipRect) {
    if (!vantor::ListViewLayer<int>::init()) return false;
    clip = clipRect;
    return true;
}

// `reused` is null when a new cell is needed; otherwise it must be a PresetListCell, as the cast
// does not check. An index outside the data returns the cell unfilled.
engine::Node* PresetListTable::getItem(engine::Node* reused, int index) {
    auto* cell = static_cast<PresetListCell*>(reused);
    if (cell == nullptr) {
        cell = PresetListCell::create(clip);
        if (cell == nullptr) return nullptr;
    }
    if (index >= 0 && index < static_cast<int>(data.size())) {
        const int id = data[static_cast<size_t>(index)];
        UserDataManager* users = UserDataManager::getInstance();
        cell->setData(users->getPlayerModel(id), id, id == users->getCurrentEquipmentId(),
                      users->isEquippedAtLeastOne(id));
    }
    return cell;
}

float PresetListTable::getItemHeight(int row) {
    (void)row;
    return float(PresetListCell::HEIGHT);
}

void PresetListTable::setModel(const std::vector<int>& ids) {
    model = ids;
    reload();
}

void PresetListTable::reload() { setData(model); }

}  // namespace tovra
