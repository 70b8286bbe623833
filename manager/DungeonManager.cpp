#include "manager/DungeonManager.h"

namespace tovra {

DungeonManager* DungeonManager::getInstance() {
    static DungeonManager* instance = new DungeonManager();
    return instance;
}

void DungeonManager::reset() { running_ = false; }

}  // namespace tovra
