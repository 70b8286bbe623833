#pragma once
// tovra::MasterConditionDefenseSkillModel: a skill that defends against a condition, in groups
// ("condition_defense_skill", names and descriptions in the same table).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterConditionDefenseSkillModel : public MasterModelBase {
public:
    enum ConditionSkillType : int {
        CONDITION_SKILL_TYPE_NONE = 0,
    };
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterConditionDefenseSkillModel> parse(const Row& row);
    // The row of the id; a missing row gives id 0.
    static std::shared_ptr<MasterConditionDefenseSkillModel> get(int id);
    // The ids of the group's skills, ascending.
    static std::vector<int> getGroupModelIds(int groupId);
    std::string getName() const;
    std::string getDescription() const;

    virtual ~MasterConditionDefenseSkillModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getGroupId() const { return m_groupId; }
    virtual void setGroupId(int value) { m_groupId = value; }
    virtual ConditionSkillType getSkillType() const { return m_skillType; }
    virtual void setSkillType(ConditionSkillType value) { m_skillType = value; }
    virtual int getSkillRate() const { return m_skillRate; }
    virtual void setSkillRate(int value) { m_skillRate = value; }

protected:
    MasterConditionDefenseSkillModel() = default;

private:
    int m_id = 0;
    int m_groupId = 0;
    ConditionSkillType m_skillType{};
    int m_skillRate = 0;
};

}  // namespace tovra
