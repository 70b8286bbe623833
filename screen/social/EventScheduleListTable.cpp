/*
 * Gives the list a new cell and a height for each index, with row 0 in popup form while the popup
 * flag is on. getItem and getItemHeight test the same condition and must stay in step, or a row
 * would not fit its slot.
 */
#include "screen/social/EventScheduleListTable.h"

#include "platform/engine/TwoPhaseCreate.h"
#include "screen/social/EventScheduleListCell.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

EventScheduleListTable* EventScheduleListTable::create() { return engine::twoPhaseCreate(new EventScheduleListTable()); }

bool EventScheduleListTable::init() {
    return vantor::ListViewLayer<std::shared_ptr<EventScheduleModel>>::init();
}

engine::Node* EventScheduleListTable::getItem(engine::Node* reused, int index) {
    // Every row is a fresh cell: nothing of one entry's row carries over to another's.
    if (reused != nullptr) reused->removeFromParent(true);
    EventScheduleListCell* cell = EventScheduleListCell::create();
    if (cell == nullptr) return nullptr;
    // The test is whether a time was handed over, not its value, so a handed-over 0 is used and
    // the stored one is not read.
    const std::int64_t lastView =
        lastViewTime_ ? *lastViewTime_
                      : UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_EVENT_SCHEDULE, 0);
    // An index outside the data yields a tagged cell without any content.
    if (index >= 0 && index < static_cast<int>(data.size())) {
        if (index == 0 && hasPopup_) {
            cell->initViewForPopup(data[0], lastView);
        } else {
            cell->initView(data[static_cast<size_t>(index)], lastView);
        }
    }
    cell->setTag(index);
    return cell;
}

float EventScheduleListTable::getItemHeight(int row) {
    return row == 0 && hasPopup_ ? EventScheduleListCell::POPUP_HEIGHT : EventScheduleListCell::HEIGHT;
}

void EventScheduleListTable::setModel(const std::vector<std::shared_ptr<EventScheduleModel>>& rows) {
    models_ = rows;
    setData(models_);
}

}  // namespace tovra
