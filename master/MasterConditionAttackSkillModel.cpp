/*
 * Builds condition skill records and fetches them by id. The pre and post texts and the icon are
 * stored in the record, while the description is looked up at each call.
 */
#include "master/MasterConditionAttackSkillModel.h"

namespace tovra {

std::shared_ptr<MasterConditionAttackSkillModel> MasterConditionAttackSkillModel::parse(const Row& row)
{
    std::shared_ptr<MasterConditionAttackSkillModel> record(new MasterConditionAttackSkillModel());
    record->setId(readInt(row, "id"));
    record->setSkillType(readInt(row, "skill_type"));
    record->setSkillRate(readInt(row, "skill_rate"));
    record->setSkillDurationType(readInt(row, "skill_duration_type"));
    record->setSkillDuration(readInt(row, "skill_duration"));
    record->setSkillDamageType(readInt(row, "skill_damage_type"));
    record->setSkillDamage(readInt(row, "skill_damage"));
    record->setPreText(readText(row, "pre_text"));
    record->setPostText(readText(row, "post_text"));
    record->setIcon(readText(row, "icon"));
    return record;
}

std::shared_ptr<MasterConditionAttackSkillModel> MasterConditionAttackSkillModel::get(int id)
{
    return readRow<MasterConditionAttackSkillModel>(MASTER_CONDITION_ATTACK_SKILL, id);
}

// Uses the stored id, so a record from a missing row asks for the text of id 0. The text is
// returned as found: escaped line breaks are not converted, unlike in the blood skills.
std::string MasterConditionAttackSkillModel::getDescription() const
{
    return getText(MASTER_CONDITION_ATTACK_SKILL, "description", m_id);
}

}  // namespace tovra
