#pragma once
// tovra::MasterConditionDefenseGroupModel: a row standing for a condition defense group
// ("condition_defense_group").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterConditionDefenseGroupModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterConditionDefenseGroupModel> parse(const Row& row);
    // The row of the id; every field at its default when there is none.
    static std::shared_ptr<MasterConditionDefenseGroupModel> get(int id);

    virtual ~MasterConditionDefenseGroupModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getTargetGroupId() const { return m_targetGroupId; }
    virtual void setTargetGroupId(int value) { m_targetGroupId = value; }

protected:
    MasterConditionDefenseGroupModel() = default;

private:
    int m_id = 0;
    int m_targetGroupId = 0;
};

}  // namespace tovra
