#include "master/MasterConditionDefenseSkillModel.h"

namespace tovra {

std::shared_ptr<MasterConditionDefenseSkillModel> MasterConditionDefenseSkillModel::parse(const Row& row)
{
    std::shared_ptr<MasterConditionDefenseSkillModel> record(new MasterConditionDefenseSkillModel());
    record->setId(readInt(row, "id"));
    record->setGroupId(readInt(row, "group_id"));
    record->setSkillType(static_cast<ConditionSkillType>(readInt(row, "skill_type")));
    record->setSkillRate(readInt(row, "skill_rate"));
    return record;
}

std::shared_ptr<MasterConditionDefenseSkillModel> MasterConditionDefenseSkillModel::get(int id)
{
    return readRow<MasterConditionDefenseSkillModel>(MASTER_CONDITION_DEFENSE_SKILL, id);
}

std::vector<int> MasterConditionDefenseSkillModel::getGroupModelIds(int groupId)
{
    std::vector<int> ids;
    for (const auto& row : MasterDataManager::getInstance()->loadAll(MASTER_CONDITION_DEFENSE_SKILL, true)) {
        if (readInt(row, "group_id") == groupId) {
            ids.push_back(readInt(row, "id"));
        }
    }
    return ids;
}

std::string MasterConditionDefenseSkillModel::getName() const
{
    return getText(MASTER_CONDITION_DEFENSE_SKILL, "name", m_id);
}

std::string MasterConditionDefenseSkillModel::getDescription() const
{
    return getText(MASTER_CONDITION_DEFENSE_SKILL, "description", m_id);
}

}  // namespace tovra
