/*
 * Builds attack skill records from table rows and finds them by id. The numbers are copied into
 * the record by parse, while name and description are looked up under the record's id at each
 * call, so those two depend on the id having been set.
 */
#include "master/MasterBloodAttackSkillModel.h"

#include "Classes/Util/StringUtil.h"

namespace tovra {

std::shared_ptr<MasterBloodAttackSkillModel> MasterBloodAttackSkillModel::parse(const Row& row)
{
    std::shared_ptr<MasterBloodAttackSkillModel> record(new MasterBloodAttackSkillModel());
    record->setId(readInt(row, "id"));
    record->setTargetBloodId(readInt(row, "target_blood_id"));
    record->setMultiplier(readInt(row, "multiplier"));
    record->setEffectType(readInt(row, "effect_type"));
    return record;
}

std::shared_ptr<MasterBloodAttackSkillModel> MasterBloodAttackSkillModel::get(int id)
{
    return findById<MasterBloodAttackSkillModel>(MASTER_BLOOD_ATTACK_SKILL, id);
}

std::string MasterBloodAttackSkillModel::getName() const
{
    return StringUtil::replaceEscapedLinebreak(getText(MASTER_BLOOD_ATTACK_SKILL, "name", m_id));
}

std::string MasterBloodAttackSkillModel::getDescription() const
{
    return StringUtil::replaceEscapedLinebreak(getText(MASTER_BLOOD_ATTACK_SKILL, "description", m_id));
}

// An effect_type of 2 gives 28, while a record whose column was absent holds 0, reaches the
// default and gives 0.
int MasterBloodAttackSkillModel::getEffectId() const
{
    switch (m_effectType) {
    case 1: return 27;
    case 2: return 28;
    default: return 0;
    }
}

}  // namespace tovra
