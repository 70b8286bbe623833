/*
 * Loads the daily windows that events refer to by group.
 */
#include "master/MasterEventSpanModel.h"

namespace tovra {

std::shared_ptr<MasterEventSpanModel> MasterEventSpanModel::parse(const Row& row)
{
    std::shared_ptr<MasterEventSpanModel> record(new MasterEventSpanModel());
    record->setId(readInt(row, "id"));
    record->setGroupId(readInt(row, "group_id"));
    // The times stay text because they name a time of day, not a date; MasterEventModel turns them
    // into timestamps around the moment it checks.
    record->setStartTime(readText(row, "start_time"));
    record->setEndTime(readText(row, "end_time"));
    return record;
}

std::shared_ptr<MasterEventSpanModel> MasterEventSpanModel::create(int id)
{
    return readRow<MasterEventSpanModel>(MASTER_EVENT_SPAN, id);
}

// Filters the whole table on each call; an unknown group gives an empty list.
std::vector<std::shared_ptr<MasterEventSpanModel>> MasterEventSpanModel::getByGroupId(int groupId)
{
    std::vector<std::shared_ptr<MasterEventSpanModel>> spans;
    for (auto& span : readAll<MasterEventSpanModel>(MASTER_EVENT_SPAN)) {
        if (span->getGroupId() == groupId) {
            spans.push_back(std::move(span));
        }
    }
    return spans;
}

}  // namespace tovra
