/*
 * Feeds a scrolling list from its own copy of the rows: setModel stores them, reload hands them to
 * the base list, and getItem and getItemHeight then answer by row index from the base's data.
 */
#include "screen/social/AchievementListTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/AchievementListCell.h"

namespace tovra {

AchievementListTable* AchievementListTable::create(Type type) {
    auto* table = new AchievementListTable();
    table->type_ = type;
    return engine::twoPhaseCreate(table);
}

bool AchievementListTable::init() { return vantor::ListViewLayer<std::shared_ptr<AchievementProgressModel>>::init(); }

engine::Node* AchievementListTable::getItem(engine::Node* reused, int index) {
    // A recycled cell is never refilled; it is dropped first, even when the index proves out of
    // range.
    if (reused != nullptr) reused->removeFromParent(true);
    if (index < 0 || index >= static_cast<int>(data.size())) return nullptr;
    AchievementListCell* cell = AchievementListCell::create(data[static_cast<size_t>(index)]);
    if (cell != nullptr) cell->setTag(index);
    return cell;
}

float AchievementListTable::getItemHeight(int row) {
    // A row out of range passes null on to heightOf instead of reading past the end of data.
    const auto progress = row >= 0 && row < static_cast<int>(data.size()) ? data[static_cast<size_t>(row)] : nullptr;
    return AchievementListCell::heightOf(progress, type_ == TYPE_COMPLETED);
}

void AchievementListTable::setModel(const std::vector<std::shared_ptr<AchievementProgressModel>>& rows) {
    rows_ = rows;
    reload();
}

void AchievementListTable::reload() { setData(rows_); }

}  // namespace tovra
