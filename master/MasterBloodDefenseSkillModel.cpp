/*
 * Turns rows of the defense skill table into records and finds them by id. The record holds only
 * numbers; its name and description are fetched from the same table on demand, keyed by the id
 * that parse stored, and their escaped line breaks are converted on the way out.
 */
#include "master/MasterBloodDefenseSkillModel.h"

#include "Classes/Util/StringUtil.h"

namespace tovra {

std::shared_ptr<MasterBloodDefenseSkillModel> MasterBloodDefenseSkillModel::parse(const Row& row)
{
    std::shared_ptr<MasterBloodDefenseSkillModel> record(new MasterBloodDefenseSkillModel());
    record->setId(readInt(row, "id"));
    record->setTargetBloodId(readInt(row, "target_blood_id"));
    record->setMultiplier(readInt(row, "multiplier"));
    record->setEffectType(readInt(row, "effect_type"));
    return record;
}

std::shared_ptr<MasterBloodDefenseSkillModel> MasterBloodDefenseSkillModel::get(int id)
{
    return findById<MasterBloodDefenseSkillModel>(MASTER_BLOOD_DEFENSE_SKILL, id);
}

std::string MasterBloodDefenseSkillModel::getName() const
{
    return StringUtil::replaceEscapedLinebreak(getText(MASTER_BLOOD_DEFENSE_SKILL, "name", m_id));
}

std::string MasterBloodDefenseSkillModel::getDescription() const
{
    return StringUtil::replaceEscapedLinebreak(getText(MASTER_BLOOD_DEFENSE_SKILL, "description", m_id));
}

// Any effect type other than 1 or 2, negative ones included, falls to the default, so callers must
// be ready for 0.
int MasterBloodDefenseSkillModel::getEffectId() const
{
    switch (m_effectType) {
    case 1: return 25;
    case 2: return 26;
    default: return 0;
    }
}

}  // namespace tovra
