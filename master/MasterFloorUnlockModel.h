#pragma once
// tovra::MasterFloorUnlockModel: the coin price of unlocking a further floor block of the own
// tower ("floor_unlock").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterFloorUnlockModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterFloorUnlockModel> parse(const Row& row);
    // The first row in ascending id of the tower type and block; null when none.
    static std::shared_ptr<MasterFloorUnlockModel> create(int towerType, int floorBlockIndex);

    virtual ~MasterFloorUnlockModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getTowerType() const { return m_towerType; }
    virtual void setTowerType(int value) { m_towerType = value; }
    virtual int getFloorBlockIndex() const { return m_floorBlockIndex; }
    virtual void setFloorBlockIndex(int value) { m_floorBlockIndex = value; }
    virtual int getRequiredCoins() const { return m_requiredCoins; }
    virtual void setRequiredCoins(int value) { m_requiredCoins = value; }

protected:
    MasterFloorUnlockModel() = default;

private:
    int m_id = 0;
    int m_towerType = 0;
    int m_floorBlockIndex = 0;
    int m_requiredCoins = 0;
};

}  // namespace tovra
