/*
 * Two recycling lists that differ in row type and in the edit mode of the second. Each keeps the
 * clip rect from its init and hands it to every cell it creates, so the rect has to be known
 * before the first row is asked for. Binding happens in getItem, which fills new and recycled
 * cells alike.
 */
#include "screen/social/PlayerListTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/PlayerListCell.h"

namespace tovra {

PlayerListTable* PlayerListTable::create(const engine::Rect& clipRect) {
    return engine::twoPhaseCreate(new PlayerListTable(), [&](PlayerListTable* t) { return t->init(clipRect); });
}

bool PlayerListTable::init(const engine::Rect& clipRect) {
    if (!vantor::ListViewLayer<std::shared_ptr<PlayerModel>>::init()) return false;
    clipRect_ = clipRect;
    return true;
}

engine::Node* PlayerListTable::getItem(engine::Node* reused, int index) {
    // The unchecked cast relies on the list handing back only nodes that this method made.
    auto* cell = static_cast<PlayerListCell*>(reused);
    if (cell == nullptr) cell = PlayerListCell::create(clipRect_);
    if (cell == nullptr) return nullptr;
    // A recycled cell keeps its old contents when the index is out of range, yet it still takes
    // the new tag.
    if (index >= 0 && index < static_cast<int>(data.size())) cell->setModel(data[static_cast<size_t>(index)]);
    cell->setTag(index);
    return cell;
}

float PlayerListTable::getItemHeight(int) { return PlayerListCell::HEIGHT; }

void PlayerListTable::setModel(const std::vector<std::shared_ptr<PlayerModel>>& rows) { setData(rows); }

PlayerMapListTable* PlayerMapListTable::create(const engine::Rect& clipRect) {
    return engine::twoPhaseCreate(new PlayerMapListTable(), [&](PlayerMapListTable* t) { return t->init(clipRect); });
}

bool PlayerMapListTable::init(const engine::Rect& clipRect) {
    if (!vantor::ListViewLayer<std::shared_ptr<PlayerListModelStruct>>::init()) return false;
    clipRect_ = clipRect;
    return true;
}

engine::Node* PlayerMapListTable::getItem(engine::Node* reused, int index) {
    auto* cell = static_cast<PlayerMapListCell*>(reused);
    if (cell == nullptr) cell = PlayerMapListCell::create(clipRect_);
    if (cell == nullptr) return nullptr;
    if (index >= 0 && index < static_cast<int>(data.size())) {
        // The edit mode is read at binding time, not stored with the row, so a cell already bound
        // keeps its look until it is bound again.
        cell->setModel(data[static_cast<size_t>(index)], editMode_);
    }
    cell->setTag(index);
    return cell;
}

float PlayerMapListTable::getItemHeight(int) { return PlayerListCell::HEIGHT; }

// Rows and mode are passed together, so switching edit mode means setting the rows again.
void PlayerMapListTable::setModel(const std::vector<std::shared_ptr<PlayerListModelStruct>>& rows, bool editMode) {
    setData(rows);
    editMode_ = editMode;
}

}  // namespace tovra
