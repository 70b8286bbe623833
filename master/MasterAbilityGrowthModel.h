// tovra::MasterAbilityGrowthModel: one level of one ability from the "ability_growth" table:
// the experience at which it is reached and the two multipliers in force. Looked up in the
// list the master store preloads.
#pragma once

#include <memory>
#include <vector>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterAbilityGrowthModel : public MasterModelBase {
public:
    static std::shared_ptr<MasterAbilityGrowthModel> parse(const Row& row);
    // The preloaded rows of the ability, in preload order.
    static std::vector<std::shared_ptr<MasterAbilityGrowthModel>> get(int abilityId);
    // The first preloaded row of the ability and level; null when none.
    static std::shared_ptr<MasterAbilityGrowthModel> get(int abilityId, int level);

    virtual ~MasterAbilityGrowthModel() = default;

    virtual void setAbilityId(int value) { m_abilityId = value; }
    virtual int getAbilityId() const { return m_abilityId; }
    virtual void setAbilityLevel(int value) { m_abilityLevel = value; }
    virtual int getAbilityLevel() const { return m_abilityLevel; }
    virtual void setRequiredExp(int value) { m_requiredExp = value; }
    virtual int getRequiredExp() const { return m_requiredExp; }
    virtual void setUniteExp(int value) { m_uniteExp = value; }
    virtual int getUniteExp() const { return m_uniteExp; }
    virtual void setMultiplier1(int value) { m_multiplier1 = value; }
    virtual int getMultiplier1() const { return m_multiplier1; }
    virtual void setMultiplier2(int value) { m_multiplier2 = value; }
    virtual int getMultiplier2() const { return m_multiplier2; }

private:
    MasterAbilityGrowthModel() = default;

    int m_abilityId = 0;
    int m_abilityLevel = 0;
    int m_requiredExp = 0;
    int m_uniteExp = 0;
    int m_multiplier1 = 0;
    int m_multiplier2 = 0;
};

}  // namespace tovra
