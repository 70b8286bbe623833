/*
 * Turns "ability_growth" rows into records and finds them again by scanning the master store's
 * preloaded list from the start. Both lookups are linear and rely on no order of the list, so a
 * caller that needs ascending levels has to sort the result, as MasterAbilityModel::calculateLevel
 * does.
 */
#include "master/MasterAbilityGrowthModel.h"

namespace tovra {

std::shared_ptr<MasterAbilityGrowthModel> MasterAbilityGrowthModel::parse(const Row& row)
{
    // The constructor is private, so std::make_shared could not reach it; a static member can call
    // new.
    std::shared_ptr<MasterAbilityGrowthModel> record(new MasterAbilityGrowthModel());
    record->setAbilityId(readInt(row, "ability_id"));
    record->setAbilityLevel(readInt(row, "ability_level"));
    record->setRequiredExp(readInt(row, "required_exp"));
    record->setUniteExp(readInt(row, "unite_exp"));
    record->setMultiplier1(readInt(row, "multiplier1"));
    record->setMultiplier2(readInt(row, "multiplier2"));
    return record;
}

std::vector<std::shared_ptr<MasterAbilityGrowthModel>> MasterAbilityGrowthModel::get(int abilityId)
{
    std::vector<std::shared_ptr<MasterAbilityGrowthModel>> rows;
    for (auto& growth : MasterDataManager::getInstance()->getAbilityGrowthModels()) {
        if (growth->getAbilityId() == abilityId) {
            rows.push_back(std::move(growth));
        }
    }
    return rows;
}

std::shared_ptr<MasterAbilityGrowthModel> MasterAbilityGrowthModel::get(int abilityId, int level)
{
    for (auto& growth : MasterDataManager::getInstance()->getAbilityGrowthModels()) {
        if (growth->getAbilityId() == abilityId && growth->getAbilityLevel() == level) {
            return growth;
        }
    }
    return nullptr;
}

}  // namespace tovra
