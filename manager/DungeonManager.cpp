#include "manager/DungeonManager.h"

#include "master/MasterFloorStatusLockModel.h"

namespace tovra {

DungeonManager* DungeonManager::getInstance() {
    static DungeonManager* instance = new DungeonManager();
    return instance;
}

void DungeonManager::reset() { running_ = false; }

std::string DungeonManager::getNewUserItemID() { return "run_item_" + std::to_string(nextItemNumber_++); }

std::shared_ptr<MasterFloorStatusLockModel> DungeonManager::loadStatusLockModel() {
    return MasterFloorStatusLockModel::createDefault();
}

}  // namespace tovra
