/*
 * Builds monster records from table rows and scales them for a battle. create reads a row and
 * starts it at level 1; updateForStatus, called directly or through aggregate, then changes the
 * record in place. Scaling twice therefore compounds, and the level reflects the latest scaling
 * only.
 */
#include "master/MasterMonsterModel.h"

#include <cstdint>
#include <limits>

#include "Classes/Util/Converter.h"
#include "master/MasterSkillModel.h"
#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

// Leaves id and level at 0, since neither is read from the row; create fills in both.
std::shared_ptr<MasterMonsterModel> MasterMonsterModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_MONSTER, row);
    std::shared_ptr<MasterMonsterModel> record(new MasterMonsterModel());
    record->setAlbumId(in.integer("album_id"));
    record->setEquipType(in.integer("equip_type"));
    record->setAtkElementType(in.integer("attack_element_type"));
    record->setDefElementType(in.integer("defense_element_type"));
    record->setUseResistance(in.flag("use_resistance"));
    record->setCharacterType(in.integer("character_type"));
    record->setBlood(in.integer("blood_id"));
    record->setConditionDefenseGroupId(in.integer("condition_defense_group_id"));
    record->setHp(in.integer("hp"));
    record->setOffense(in.integer("attack"));
    record->setDefense(in.integer("defense"));
    record->setSpeed(in.integer("speed"));
    record->setLuck(in.integer("luck"));
    record->setExp(in.integer("exp"));
    record->setCoin(in.integer("coins"));
    record->setFirstAttackRate(in.integer("first_attack_rate"));
    record->setPositionX(in.integer("px"));
    record->setPositionY(in.integer("py"));
    record->setSkill(in.integer("skill"));
    record->setRate(in.integer("rate"));
    record->setItemIdType1(in.integer("item_id_type1"));
    record->setWeightType1(in.integer("weight_type1"));
    record->setItemIdType2(in.integer("item_id_type2"));
    record->setWeightType2(in.integer("weight_type2"));
    return record;
}

std::shared_ptr<MasterMonsterModel> MasterMonsterModel::create(int id)
{
    auto record = readRowKeepingId<MasterMonsterModel>(MASTER_MONSTER, id);
    record->setLevel(1);
    return record;
}

namespace {

// value x factor in single precision, truncated toward zero; a product beyond the int range is
// held at its end instead of being converted (which would be undefined).
int scaled(int value, float factor)
{
    // A float holds 24 significant bits, so values above 16777216 may already be rounded before
    // the multiplication.
    const float product = static_cast<float>(value) * factor;
    // The int maximum has no exact float and this literal rounds up to 2147483648, so >= catches
    // the first float that no longer fits an int.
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
    // Summed in 64 bits because five int statuses together can exceed the int range. The lambda
    // reads the fields at each call, so the same code gives the sum before and after scaling.
    const auto sum = [this] {
        return std::int64_t{m_hp} + m_offense + m_defense + m_speed + m_luck;
    };
    // Must be taken before the assignments below, which overwrite the old values.
    const std::int64_t before = sum();
    // Widened before adding 100 so that a percent near the int maximum cannot overflow; 50 gives
    // 1.5.
    const float factor = static_cast<float>(std::int64_t{percent} + 100) / 100.0f;
    m_offense = scaled(m_offense, factor);
    m_defense = scaled(m_defense, factor);
    m_speed = scaled(m_speed, factor);
    m_luck = scaled(m_luck, factor);
    m_hp = scaled(m_hp, factor);
    // With hp 4000 and the other four at 500, the sum is 6000; 50 percent raises it to 9000, and
    // the growth of 3000 gives level 3. Growth below 1000, or a shrinking sum, gives level 1.
    const std::int64_t level = (sum() - before) / 1000;
    m_level = level < 1 ? 1 : static_cast<int>(level);
}

// Arguments below 1 leave their part untouched, so percent 0 also keeps the current level.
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
