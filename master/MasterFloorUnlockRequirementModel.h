#pragma once
// tovra::MasterFloorUnlockRequirementModel: the extra requirement that goes with a floor unlock
// ("floor_unlock_requirement").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterFloorUnlockRequirementModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterFloorUnlockRequirementModel> parse(const Row& row);
    // The first row in ascending id whose floor_unlock_id is the value given (the add-floor window
    // gives the floor block index); null when none. Its use-support flag is the one flag of the
    // master rows read as a number (not 0), not from "true".
    static std::shared_ptr<MasterFloorUnlockRequirementModel> create(int floorUnlockId);

    virtual ~MasterFloorUnlockRequirementModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getFloorUnlockId() const { return m_floorUnlockId; }
    virtual void setFloorUnlockId(int value) { m_floorUnlockId = value; }
    virtual std::string getType() const { return m_type; }
    virtual void setType(const std::string& value) { m_type = value; }
    virtual int getTargetId() const { return m_targetId; }
    virtual void setTargetId(int value) { m_targetId = value; }
    virtual int getAmount() const { return m_amount; }
    virtual void setAmount(int value) { m_amount = value; }
    virtual bool getUseSupport() const { return m_useSupport; }
    virtual void setUseSupport(bool value) { m_useSupport = value; }

protected:
    MasterFloorUnlockRequirementModel() = default;

private:
    int m_id = 0;
    int m_floorUnlockId = 0;
    std::string m_type;
    int m_targetId = 0;
    int m_amount = 0;
    bool m_useSupport = false;
};

}  // namespace tovra
