#pragma once
// tovra::MasterFloorStatusLockModel: the statuses locked on a floor block ("floor_status_lock"),
// or raises dealt automatically there; among the rows that apply, the highest priority wins.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/TowerType.h"
#include <functional>
#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterFloorStatusLockModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterFloorStatusLockModel> parse(const Row& row);
    // Where the story's tower level of a tower type comes from (the story manager installs
    // it); until then every tower level reads 0, so no level-bound row applies.
    using TowerLevelSource = std::function<int(TowerType)>;
    static void setTowerLevelSource(TowerLevelSource source);

    // Id 0, priority 0, raises not automatic, nothing locked.
    static std::shared_ptr<MasterFloorStatusLockModel> createDefault();
    // The row in force for a run entering the block; createDefault() when none applies.
    static std::shared_ptr<MasterFloorStatusLockModel> get(int ownUserId, TowerType towerType, int towerId,
                                                           int floorBlockIndex);
    static bool checkInConditions(const Row& row, int ownUserId, TowerType towerType, int towerId, int towerLevel,
                                  int floorBlockIndex, long now, int minimumPriority);

    // Bits 0 to 4 of the lock set: hp, attack, defense, speed, luck.
    bool isLockHp() const { return (m_statusLock & 1) != 0; }
    bool isLockAttack() const { return (m_statusLock & 2) != 0; }
    bool isLockDefense() const { return (m_statusLock & 4) != 0; }
    bool isLockSpeed() const { return (m_statusLock & 8) != 0; }
    bool isLockLuck() const { return (m_statusLock & 16) != 0; }
    bool isLockStatusSomeone() const { return m_statusLock > 0; }
    // How many of the five statuses are not locked.
    int getUnlockStatusSize() const;

    virtual ~MasterFloorStatusLockModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getPriority() const { return m_priority; }
    virtual void setPriority(int value) { m_priority = value; }
    virtual bool getIsLockAuto() const { return m_isLockAuto; }
    virtual void setIsLockAuto(bool value) { m_isLockAuto = value; }

protected:
    MasterFloorStatusLockModel() = default;

private:
    int m_id = 0;
    int m_priority = 0;
    bool m_isLockAuto = false;
    int m_statusLock = 0;
};

}  // namespace tovra
