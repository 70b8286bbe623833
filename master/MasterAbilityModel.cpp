/*
 * Reads ability rows and derives from them what the game shows and calculates: names,
 * descriptions, levels and status multipliers. The ability record holds only the param types and
 * the maximum level; the numbers for each level are fetched from MasterAbilityGrowthModel by
 * ability id when needed. The param types are plain status names, and isStatusName decides which
 * of them count, both for texts and for multipliers.
 */
#include "master/MasterAbilityModel.h"

#include <algorithm>

#include "Classes/Util/TemplateModel.h"
#include "Classes/Util/TypeTextUtil.h"
#include "master/MasterAbilityGrowthModel.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterType.h"

namespace tovra {

namespace {

// The accepted names are also the endings of the "txt_" game-text keys, so a status added here
// needs a text under that key.
bool isStatusName(const std::string& name)
{
    return name == "hp" || name == "attack" || name == "defense" || name == "speed" || name == "luck";
}

}  // namespace

std::shared_ptr<MasterAbilityModel> MasterAbilityModel::parse(const Row& row)
{
    std::shared_ptr<MasterAbilityModel> record(new MasterAbilityModel());
    record->setId(readInt(row, "id"));
    record->setRank(readInt(row, "rank"));
    record->setTargetEquipType(readInt(row, "equip_type"));
    record->setMaxLevel(readInt(row, "max_level"));
    record->setGachaPoint(readInt(row, "gacha_point"));
    record->setParamType1(readText(row, "param_type1"));
    record->setParamType2(readText(row, "param_type2"));
    record->setDescriptionKey(readText(row, "descripstion_key"));
    return record;
}

std::shared_ptr<MasterAbilityModel> MasterAbilityModel::get(int id)
{
    for (auto& ability : MasterDataManager::getInstance()->getAbilityModels()) {
        if (ability->getId() == id) {
            return ability;
        }
    }
    return nullptr;
}

std::string MasterAbilityModel::getTargetStatusText(const std::string& statusName)
{
    return isStatusName(statusName) ? MasterGameTextModel::get("txt_" + statusName) : std::string();
}

std::string MasterAbilityModel::getName() const
{
    return getText(MASTER_ABILITY_TEXT, "name", m_id);
}

std::string MasterAbilityModel::getFormattedDescription(int level) const
{
    std::shared_ptr<MasterAbilityGrowthModel> growth;
    for (auto& row : MasterAbilityGrowthModel::get(m_id)) {
        if (row->getAbilityLevel() == level) {
            growth = row;  // the last one when several exist
        }
    }
    const auto text = TemplateModel::create(MasterGameTextModel::get(m_descriptionKey));
    text->assign("#type#", TypeTextUtil::getEquipTypeString(m_targetEquipType));
    text->assign("#param_type1#", getTargetStatusText(m_paramType1));
    text->assign("#param_type2#", getTargetStatusText(m_paramType2));
    text->assign("#multiplier1#", growth ? growth->getMultiplier1() : 0);
    text->assign("#multiplier2#", growth ? growth->getMultiplier2() : 0);
    return text->toString();
}

// Finds the first level whose required experience is not below exp. With levels 1, 2 and 3 at 0,
// 100 and 300 and a maximum of 3, exp 100 meets level 2 exactly and gives 2, exp 150 stops at
// level 3 and gives 3 - 1 = 2, and exp 500 passes every row and gives 3.
int MasterAbilityModel::calculateLevel(int exp) const
{
    auto rows = MasterAbilityGrowthModel::get(m_id);
    // The search below needs ascending levels, which preload order does not promise. Only the
    // local vector is reordered.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->getAbilityLevel() < b->getAbilityLevel(); });
    for (const auto& row : rows) {
        if (row->getRequiredExp() >= exp) {
            return row->getRequiredExp() == exp ? row->getAbilityLevel() : row->getAbilityLevel() - 1;
        }
        // Tested after the experience comparison, so it is reached only when exp exceeds this
        // row's requirement; rows above the maximum level are then ignored.
        if (row->getAbilityLevel() == m_maxLevel) {
            return m_maxLevel;
        }
    }
    return 1;
}

// Collects the multipliers one by one and leaves combining them to the caller. An ability whose
// two param types both name "hp", with multipliers 10 and 5, adds both 10 and 5 for "hp" and
// nothing for "luck".
std::vector<int> MasterAbilityModel::getMulArray(
    const std::vector<std::pair<int, std::shared_ptr<MasterAbilityModel>>>& abilities, const std::string& statusName)
{
    std::vector<int> multipliers;
    if (!isStatusName(statusName)) {
        return multipliers;
    }
    for (const auto& [level, ability] : abilities) {
        // Empty ability slots are allowed in the input, and a level without a growth row adds
        // nothing.
        if (!ability) {
            continue;
        }
        const auto growth = MasterAbilityGrowthModel::get(ability->getId(), level);
        if (!growth) {
            continue;
        }
        if (ability->getParamType1() == statusName && growth->getMultiplier1() >= 1) {
            multipliers.push_back(growth->getMultiplier1());
        }
        if (ability->getParamType2() == statusName && growth->getMultiplier2() >= 1) {
            multipliers.push_back(growth->getMultiplier2());
        }
    }
    return multipliers;
}

}  // namespace tovra
