#pragma once
// tovra::MasterConditionAttackSkillModel: a skill that puts a condition (a lasting status effect)
// on the foe ("condition_attack_skill", descriptions in the same table). Its pre and post texts
// are not localised.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterConditionAttackSkillModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterConditionAttackSkillModel> parse(const Row& row);
    // The row of the id; a missing row gives id 0 and empty texts.
    static std::shared_ptr<MasterConditionAttackSkillModel> get(int id);
    std::string getDescription() const;

    virtual ~MasterConditionAttackSkillModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getSkillType() const { return m_skillType; }
    virtual void setSkillType(int value) { m_skillType = value; }
    virtual int getSkillRate() const { return m_skillRate; }
    virtual void setSkillRate(int value) { m_skillRate = value; }
    virtual int getSkillDurationType() const { return m_skillDurationType; }
    virtual void setSkillDurationType(int value) { m_skillDurationType = value; }
    virtual int getSkillDuration() const { return m_skillDuration; }
    virtual void setSkillDuration(int value) { m_skillDuration = value; }
    virtual int getSkillDamageType() const { return m_skillDamageType; }
    virtual void setSkillDamageType(int value) { m_skillDamageType = value; }
    virtual int getSkillDamage() const { return m_skillDamage; }
    virtual void setSkillDamage(int value) { m_skillDamage = value; }
    virtual std::string getPreText() const { return m_preText; }
    virtual void setPreText(const std::string& value) { m_preText = value; }
    virtual std::string getPostText() const { return m_postText; }
    virtual void setPostText(const std::string& value) { m_postText = value; }
    virtual std::string getIcon() const { return m_icon; }
    virtual void setIcon(const std::string& value) { m_icon = value; }

protected:
    MasterConditionAttackSkillModel() = default;

private:
    int m_id = 0;
    int m_skillType = 0;
    int m_skillRate = 0;
    int m_skillDurationType = 0;
    int m_skillDuration = 0;
    int m_skillDamageType = 0;
    int m_skillDamage = 0;
    std::string m_preText;
    std::string m_postText;
    std::string m_icon;
};

}  // namespace tovra
