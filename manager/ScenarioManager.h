// tovra::ScenarioManager: the story rules. Least form: the current scenario number of a tower
// kind, the tower level of that step, the entry row of a tower floor at that step, and the
// feature checks that the player data reads. Every answer is computed afresh from the
// "scenario" and "scenario_event" master rows and the player's tower heights. One instance,
// made on first use; no data. Main thread.
#pragma once

#include <memory>
#include <string>

#include "rules/TowerType.h"

namespace tovra {

class MasterFloorEnterModel;

class ScenarioManager {
public:
    static ScenarioManager* getInstance();

    // The id of the last "scenario" row of the kind (ascending id) whose condition holds, the
    // walk ending at the first that fails; 0 when none. The flag does not change the answer.
    int getCurrentScenarioNumber(TowerType type, bool flag);
    // The "level" of the current step's row of the kind (0 without one).
    int getTowerLevel(TowerType type);
    // The floor-entry row of that tower and floor at the current story level; empty when none.
    std::shared_ptr<MasterFloorEnterModel> getCurrentFloorEnterModel(TowerType type, const std::string& towerId,
                                                                     int floor);

    // Whether the story has reached the "scenario_event" row of each feature.
    bool checkVisibleCoinBarrel();
    bool checkVisibleWarpzoneDuelTower();
    bool checkVisibleGuardianMenu();
    bool checkVisibleMaterialBoxMenu();
    bool checkVisibleBooksMenu();
    bool checkVisibleAchievement();

private:
    ScenarioManager() = default;
    // The current number of the row's kind is at least its target (a missing row: kind 0,
    // target 0, so passed).
    bool isPassed(const std::string& eventName);
};

}  // namespace tovra
