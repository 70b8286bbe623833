#include "manager/DuelManager.h"

namespace tovra {

DuelManager* DuelManager::getInstance() {
    static DuelManager* instance = new DuelManager();
    return instance;
}

}  // namespace tovra
