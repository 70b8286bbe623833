#include "master/MasterMonsterModel.h"

#include <cstdint>
#include <limits>

#include "Classes/Util/Converter.h"
#include "master/MasterSkillModel.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterMonsterModel> MasterMonsterModel::parse(const Row& row)
{
    std::shared_ptr<MasterMonsterModel> record(new MasterMonsterModel());
    record->setAlbumId(readInt(row, "album_id"));
    record->setEquipType(readInt(row, "equip_type"));
    record->setAtkElementType(readInt(row, "attack_element_type"));
    record->setDefElementType(readInt(row, "defense_element_type"));
    record->setUseResistance(readBool(row, "use_resistance"));
    record->setCharacterType(readInt(row, "character_type"));
    record->setBlood(readInt(row, "blood_id"));
    record->setConditionDefenseGroupId(readInt(row, "condition_defense_group_id"));
    record->setHp(readInt(row, "hp"));
    record->setOffense(readInt(row, "attack"));
    record->setDefense(readInt(row, "defense"));
    record->setSpeed(readInt(row, "speed"));
    record->setLuck(readInt(row, "luck"));
    record->setExp(readInt(row, "exp"));
    record->setCoin(readInt(row, "coins"));
    record->setFirstAttackRate(readInt(row, "first_attack_rate"));
    record->setPositionX(readInt(row, "px"));
    record->setPositionY(readInt(row, "py"));
    record->setSkill(readInt(row, "skill"));
    record->setRate(readInt(row, "rate"));
    record->setItemIdType1(readInt(row, "item_id_type1"));
    record->setWeightType1(readInt(row, "weight_type1"));
    record->setItemIdType2(readInt(row, "item_id_type2"));
    record->setWeightType2(readInt(row, "weight_type2"));
    return record;
}

std::shared_ptr<MasterMonsterModel> MasterMonsterModel::create(int id)
{
    auto record = readRow<MasterMonsterModel>(MASTER_MONSTER, id);
    record->setId(id);
    record->setLevel(1);
    return record;
}

namespace {

// value x factor in single precision, truncated toward zero; a product beyond the int range is
// held at its end instead of being converted (which would be undefined).
int scaled(int value, float factor)
{
    const float product = static_cast<float>(value) * factor;
    if (product >= 2147483647.0f) {
        return std::numeric_limits<int>::max();
    }
    if (product <= -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(product);
}

}  // namespace

void MasterMonsterModel::updateForStatus(int percent)
{
    const auto sum = [this] {
        return std::int64_t{m_hp} + m_offense + m_defense + m_speed + m_luck;
    };
    const std::int64_t before = sum();
    const float factor = static_cast<float>(percent + 100) / 100.0f;
    m_offense = scaled(m_offense, factor);
    m_defense = scaled(m_defense, factor);
    m_speed = scaled(m_speed, factor);
    m_luck = scaled(m_luck, factor);
    m_hp = scaled(m_hp, factor);
    const std::int64_t level = (sum() - before) / 1000;
    m_level = level < 1 ? 1 : static_cast<int>(level);
}

void MasterMonsterModel::aggregate(bool, int percent, int expBonus, int skill)
{
    if (percent >= 1) {
        updateForStatus(percent);
    }
    if (expBonus >= 1) {
        m_exp += expBonus;
    }
    if (skill >= 1) {
        m_skill = skill;
    }
}

std::vector<std::shared_ptr<MasterSkillModel>> MasterMonsterModel::getSkills() const
{
    if (m_skill <= 0) {
        return {};
    }
    return {MasterSkillModel::create(m_skill)};
}

std::string MasterMonsterModel::getName() const
{
    return getText(MASTER_MONSTER_TEXT, "name", m_id);
}

}  // namespace tovra
