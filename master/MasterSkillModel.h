// tovra::MasterSkillModel: a battle skill of a weapon or a monster ("skill"): its damage
// multiplier and increment, target, element and blood bonuses, combo limit, trigger rates and the
// condition-attack skill it may inflict. Multipliers are percentages (100 = x1).
#pragma once

#include <memory>
#include <vector>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterSkillModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterSkillModel> parse(const Row& row);
    enum Target : int { TARGET_SINGLE = 1, TARGET_ALL = 2 };

    // Null for an id below 1; otherwise the row (defaults when there is none).
    static std::shared_ptr<MasterSkillModel> create(int id);
    // Every row, ascending id.
    static std::vector<std::shared_ptr<MasterSkillModel>> getAll();
    // A percentage as a factor: "2" for 200, "1.5" for 150, "1.25" for 125.
    static std::string formatMulStr(int percent);

    virtual ~MasterSkillModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual void setSkillRate(int value) { m_skillRate = value; }
    virtual int getSkillRate() const { return m_skillRate; }
    virtual void setSkillRateMax(int value) { m_skillRateMax = value; }
    virtual int getSkillRateMax() const { return m_skillRateMax; }
    virtual void setDamageMul(int value) { m_damageMul = value; }
    virtual int getDamageMul() const { return m_damageMul; }
    virtual void setDamageInc(int value) { m_damageInc = value; }
    virtual int getDamageInc() const { return m_damageInc; }
    virtual void setTarget(int value) { m_target = value; }
    virtual int getTarget() const { return m_target; }
    virtual void setElementType(int value) { m_elementType = value; }
    virtual int getElementType() const { return m_elementType; }
    virtual void setElementTypeMul(int value) { m_elementTypeMul = value; }
    virtual int getElementTypeMul() const { return m_elementTypeMul; }
    virtual void setBlood(int value) { m_blood = value; }
    virtual int getBlood() const { return m_blood; }
    virtual void setBloodMul(int value) { m_bloodMul = value; }
    virtual int getBloodMul() const { return m_bloodMul; }
    virtual void setEffectId(int value) { m_effectId = value; }
    virtual int getEffectId() const { return m_effectId; }
    virtual void setComboLimit(int value) { m_comboLimit = value; }
    virtual int getComboLimit() const { return m_comboLimit; }
    virtual void setConditionAttackSkill(int value) { m_conditionAttackSkill = value; }
    virtual int getConditionAttackSkill() const { return m_conditionAttackSkill; }

    // The localised "name" of the row in the skill table itself.
    std::string getName() const;
    bool isAllTarget() const { return m_target == TARGET_ALL; }
    std::string getDamageMulStr() const { return formatMulStr(m_damageMul); }
    std::string getElementTypeMulStr() const { return formatMulStr(m_elementTypeMul); }
    std::string getBloodMulStr() const { return formatMulStr(m_bloodMul); }
    // The element's type text ("u_type_string_1" when it has none); "" without an element.
    std::string getSkillDescription() const;

private:
    MasterSkillModel() = default;

    int m_id = 0;
    int m_skillRate = 0;
    int m_skillRateMax = 0;
    int m_damageMul = 0;
    int m_damageInc = 0;
    int m_target = 0;
    int m_elementType = 0;
    int m_elementTypeMul = 0;
    int m_blood = 0;
    int m_bloodMul = 0;
    int m_effectId = 0;
    int m_comboLimit = 0;
    int m_conditionAttackSkill = 0;
};

}  // namespace tovra
