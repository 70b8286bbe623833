#include "master/MasterSkillModel.h"

#include <cstdio>

#include "Classes/Util/TypeTextUtil.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterSkillModel> MasterSkillModel::parse(const Row& row)
{
    std::shared_ptr<MasterSkillModel> record(new MasterSkillModel());
    record->setId(readInt(row, "id"));
    record->setSkillRate(readInt(row, "skill_rate"));
    record->setSkillRateMax(readInt(row, "skill_rate_max"));
    record->setDamageMul(readInt(row, "damage_mul"));
    record->setDamageInc(readInt(row, "damage_inc"));
    record->setTarget(readInt(row, "target"));
    record->setElementType(readInt(row, "element_type"));
    record->setElementTypeMul(readInt(row, "element_type_mul"));
    record->setBlood(readInt(row, "blood_id"));
    record->setBloodMul(readInt(row, "blood_mul"));
    record->setEffectId(readInt(row, "effect_id"));
    record->setComboLimit(readInt(row, "combo_limit"));
    record->setConditionAttackSkill(readInt(row, "condition_attack_skill"));
    return record;
}

std::shared_ptr<MasterSkillModel> MasterSkillModel::create(int id)
{
    if (id < 1) {
        return nullptr;
    }
    return readRow<MasterSkillModel>(MASTER_SKILL, id);
}

std::vector<std::shared_ptr<MasterSkillModel>> MasterSkillModel::getAll()
{
    return readAll<MasterSkillModel>(MASTER_SKILL);
}

std::string MasterSkillModel::formatMulStr(int percent)
{
    const float factor = static_cast<float>(percent) / 100.0f;
    const char* format = percent % 100 == 0 ? "%1.0f" : percent % 10 == 0 ? "%1.1f" : "%1.2f";
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, static_cast<double>(factor));
    return buffer;
}

std::string MasterSkillModel::getName() const
{
    return getText(MASTER_SKILL, "name", m_id);
}

std::string MasterSkillModel::getSkillDescription() const
{
    if (m_elementType < 1) {
        return std::string();
    }
    std::string text = TypeTextUtil::getTypeString(0, m_elementType & 0xff, 0);
    return text.empty() ? MasterGameTextModel::get("u_type_string_1") : text;
}

}  // namespace tovra
