/*
 * Picks the status lock that applies to a floor right now. The lookup walks the raw rows, tests
 * each against the tower, block, time and the best priority so far, and parses only those that
 * pass; without a match it returns a default record. The level of the underground tower comes from
 * a callback registered beforehand, which is shared state guarded by a mutex.
 */
#include "master/MasterFloorStatusLockModel.h"

#include <mutex>
#include "Classes/Util/GameClock.h"

namespace tovra {

std::shared_ptr<MasterFloorStatusLockModel> MasterFloorStatusLockModel::parse(const Row& row)
{
    std::shared_ptr<MasterFloorStatusLockModel> record(new MasterFloorStatusLockModel());
    record->setId(readWholeInt(row, "id"));
    record->setPriority(readWholeInt(row, "priority"));
    record->setIsLockAuto(readBool(row, "auto_status_lock"));
    record->m_statusLock = readWholeInt(row, "status_lock");
    return record;
}

namespace {

// The mutex and the source are function statics, built on first use, so a source can be registered
// even during static initialisation.
std::mutex& sourceMutex()
{
    static std::mutex mutex;
    return mutex;
}

MasterFloorStatusLockModel::TowerLevelSource& towerLevelSource()
{
    static MasterFloorStatusLockModel::TowerLevelSource source;
    return source;
}

int towerLevelOf(TowerType towerType)
{
    // The callback is copied under the lock and called after its release, so it may itself call
    // setTowerLevelSource without a deadlock. With no source set the level is 0.
    MasterFloorStatusLockModel::TowerLevelSource source;
    {
        std::lock_guard<std::mutex> lock(sourceMutex());
        source = towerLevelSource();
    }
    return source ? source(towerType) : 0;
}

}  // namespace

void MasterFloorStatusLockModel::setTowerLevelSource(TowerLevelSource source)
{
    std::lock_guard<std::mutex> lock(sourceMutex());
    towerLevelSource() = std::move(source);
}

std::shared_ptr<MasterFloorStatusLockModel> MasterFloorStatusLockModel::createDefault()
{
    return std::shared_ptr<MasterFloorStatusLockModel>(new MasterFloorStatusLockModel());
}

// Only the five low bits count: a lock value of 5 (binary 00101) has two set, leaving 3 unlocked.
int MasterFloorStatusLockModel::getUnlockStatusSize() const
{
    int locked = 0;
    for (int bit = 0; bit < 5; ++bit) {
        locked += (m_statusLock >> bit) & 1;
    }
    return 5 - locked;
}

bool MasterFloorStatusLockModel::checkInConditions(const Row& row, int ownUserId, TowerType towerType, int towerId,
                                                   int towerLevel, int floorBlockIndex, long now, int minimumPriority)
{
    if (readWholeInt(row, "tower_type") != towerType) {
        return false;
    }
    // In the id, level and block columns a value below 1 means any.
    const int rowTowerId = readWholeInt(row, "tower_id");
    if (towerType == TOWER_TYPE_EVENT && rowTowerId >= 1 && rowTowerId != towerId) {
        return false;
    }
    const int rowLevel = readWholeInt(row, "dungeon_level");
    if (towerType == TOWER_TYPE_UNDERGROUND && rowLevel >= 1 && rowLevel != towerLevel) {
        return false;
    }
    if (towerType == TOWER_TYPE_PLAYER) {
        // In a player tower the tower id is compared with the user id, so equality marks the
        // player's own tower.
        const bool ownTower = ownUserId == towerId;
        if (readBool(row, "my_tower") != ownTower) {
            return false;
        }
        if (!ownTower && rowTowerId >= 1 && rowTowerId != towerId) {
            return false;
        }
    }
    const int rowBlock = readWholeInt(row, "floor_block_index");
    if (rowBlock >= 1 && rowBlock != floorBlockIndex) {
        return false;
    }
    // An equal priority passes, so on a tie the later row wins: priorities 1, 3, 3, 2 select the
    // third row.
    if (readWholeInt(row, "priority") < minimumPriority) {
        return false;
    }
    return isWithinOrEmptyDatetime(now, readText(row, "start_time"), readText(row, "end_time"));
}

std::shared_ptr<MasterFloorStatusLockModel> MasterFloorStatusLockModel::get(int ownUserId, TowerType towerType,
                                                                            int towerId, int floorBlockIndex)
{
    int towerLevel = 0;
    if (towerType != TOWER_TYPE_PLAYER && towerType != TOWER_TYPE_EVENT) {
        // Other tower types carry no id of their own into the comparison.
        towerId = 0;
    }
    if (towerType == TOWER_TYPE_UNDERGROUND) {
        towerLevel = towerLevelOf(TOWER_TYPE_UNDERGROUND);
    }
    const long now = GameClock::now();
    // Rows with a priority below -1 can never be chosen.
    int minimumPriority = -1;
    std::shared_ptr<MasterFloorStatusLockModel> result;
    for (const auto& row : MasterDataManager::getInstance()->loadAll(MASTER_FLOOR_STATUS_LOCK, true)) {
        if (checkInConditions(row, ownUserId, towerType, towerId, towerLevel, floorBlockIndex, now, minimumPriority)) {
            result = parse(row);
            minimumPriority = result->getPriority();
        }
    }
    return result ? result : createDefault();
}

}  // namespace tovra
