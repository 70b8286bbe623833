#pragma once
// tovra::MasterBloodAttackSkillModel: a blood skill that raises damage against a target blood
// ("blood_attack_skill") and shows a visual effect when it acts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterBloodAttackSkillModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterBloodAttackSkillModel> parse(const Row& row);
    // The first row in ascending id with that id; null when none.
    static std::shared_ptr<MasterBloodAttackSkillModel> get(int id);
    std::string getName() const;
    std::string getDescription() const;
    // The row of the effect table played: effect type 1 gives 27, 2 gives 28, others 0 (none).
    int getEffectId() const;

    virtual ~MasterBloodAttackSkillModel() = default;

    virtual void setId(int value) { m_id = value; }
    virtual int getId() const { return m_id; }
    virtual void setTargetBloodId(int value) { m_targetBloodId = value; }
    virtual int getTargetBloodId() const { return m_targetBloodId; }
    virtual void setMultiplier(int value) { m_multiplier = value; }
    virtual int getMultiplier() const { return m_multiplier; }
    virtual int getEffectType() const { return m_effectType; }
    virtual void setEffectType(int value) { m_effectType = value; }

protected:
    MasterBloodAttackSkillModel() = default;

private:
    int m_id = 0;
    int m_targetBloodId = 0;
    int m_multiplier = 0;
    int m_effectType = 0;
};

}  // namespace tovra
