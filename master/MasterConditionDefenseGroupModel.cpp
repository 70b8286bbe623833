#include "master/MasterConditionDefenseGroupModel.h"

namespace tovra {

std::shared_ptr<MasterConditionDefenseGroupModel> MasterConditionDefenseGroupModel::parse(const Row& row)
{
    std::shared_ptr<MasterConditionDefenseGroupModel> record(new MasterConditionDefenseGroupModel());
    record->setId(readInt(row, "id"));
    record->setTargetGroupId(readInt(row, "target_group_id"));
    return record;
}

std::shared_ptr<MasterConditionDefenseGroupModel> MasterConditionDefenseGroupModel::get(int id)
{
    return readRow<MasterConditionDefenseGroupModel>(MASTER_CONDITION_DEFENSE_GROUP, id);
}

}  // namespace tovra
