#include "master/MasterSkillModel.h"

#include <cstdio>

#include "Classes/Util/TypeTextUtil.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterSkillModel> MasterSkillModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_SKILL, row);
    std::shared_ptr<MasterSkillModel> record(new MasterSkillModel());
    record->setId(in.integer("id"));
    record->setSkillRate(in.integer("skill_rate"));
    record->setSkillRateMax(in.integer("skill_rate_max"));
    record->setDamageMul(in.integer("damage_mul"));
    record->setDamageInc(in.integer("damage_inc"));
    record->setTarget(in.integer("target"));
    record->setElementType(in.integer("element_type"));
    record->setElementTypeMul(in.integer("element_type_mul"));
    record->setBlood(in.integer("blood_id"));
    record->setBloodMul(in.integer("blood_mul"));
    record->setEffectId(in.integer("effect_id"));
    record->setComboLimit(in.integer("combo_limit"));
    record->setConditionAttackSkill(in.integer("condition_attack_skill"));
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
