#include "manager/ScenarioManager.h"

#include "Classes/Util/Converter.h"
#include "manager/UserDataManager.h"
#include "master/MasterFloorEnterModel.h"
#include "master/MasterScenarioEventModel.h"
#include "master/MasterScenarioModel.h"

namespace tovra {

ScenarioManager* ScenarioManager::getInstance() {
    static ScenarioManager* instance = new ScenarioManager();
    return instance;
}

int ScenarioManager::getCurrentScenarioNumber(TowerType type, bool) {
    auto* user = UserDataManager::getInstance();
    const int ownHeight = user->getTowerHeight();
    const auto cleared = [user](int kind) { return user->getClearedHeight(kind, "0"); };
    const int clearedMain = cleared(TOWER_TYPE_PLAYER);
    const int clearedCentral = cleared(TOWER_TYPE_CENTRAL);
    const int clearedDuel = cleared(TOWER_TYPE_DUEL);
    const int clearedGolden = cleared(TOWER_TYPE_GOLDEN);

    int number = 0;
    for (const auto& row : MasterScenarioModel::select("tower_type", std::to_string(static_cast<int>(type)))) {
        const int kind = row->getConditions();
        const int needed = row->getConditionsParam();
        int height = 0;
        if (row->getConditionsParam2() == 1) {
            if (kind != TOWER_TYPE_PLAYER) continue;
            height = ownHeight;
        } else {
            switch (kind) {
            case TOWER_TYPE_PLAYER: height = clearedMain; break;
            case TOWER_TYPE_CENTRAL: height = clearedCentral; break;
            case TOWER_TYPE_DUEL: height = clearedDuel; break;
            case TOWER_TYPE_GOLDEN: height = clearedGolden; break;
            default: continue;
            }
        }
        if (height < needed) break;
        number = row->getId();
    }
    return number;
}

int ScenarioManager::getTowerLevel(TowerType type) {
    return MasterScenarioModel::create(getCurrentScenarioNumber(type, false))->getLevel();
}

std::shared_ptr<MasterFloorEnterModel> ScenarioManager::getCurrentFloorEnterModel(TowerType type,
                                                                                  const std::string& towerId,
                                                                                  int floor) {
    const bool singleBlock = type == TOWER_TYPE_UNDERGROUND || type == TOWER_TYPE_DUEL || type == TOWER_TYPE_GOLDEN;
    const int block = singleBlock ? 0 : floor / 3 - 1;
    const int level = type == TOWER_TYPE_UNDERGROUND ? getTowerLevel(TOWER_TYPE_UNDERGROUND) : 0;
    const int towerNumber = type == TOWER_TYPE_EVENT ? Converter::toInt(towerId) : 0;
    return MasterFloorEnterModel::get(type, block, level, towerNumber);
}

bool ScenarioManager::isPassed(const std::string& eventName) {
    const auto row = MasterScenarioEventModel::create(eventName);
    const int number = row->getTowerType() == TOWER_TYPE_NONE ? 0 : getCurrentScenarioNumber(row->getTowerType(), false);
    return number >= row->getTargetScenarioId();
}

bool ScenarioManager::checkVisibleCoinBarrel() { return isPassed("unlock_coin_barrel"); }
bool ScenarioManager::checkVisibleWarpzoneDuelTower() { return isPassed("unlock_warpzone_dueltower"); }
bool ScenarioManager::checkVisibleGuardianMenu() { return isPassed("unlock_menu_guardian"); }
bool ScenarioManager::checkVisibleMaterialBoxMenu() { return isPassed("unlock_menu_material_box"); }
bool ScenarioManager::checkVisibleBooksMenu() { return isPassed("unlock_menu_books"); }
bool ScenarioManager::checkVisibleAchievement() { return isPassed("unlock_menu_achievement"); }

}  // namespace tovra
