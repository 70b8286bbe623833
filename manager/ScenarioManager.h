// tovra::ScenarioManager: the story rules. Works out the scenario step the player has reached in
// each tower kind from the heights cleared and built, and answers the screens' story questions:
// which features and menus are visible, which one-off story events and tutorials fire now, how
// tall each tower may be, and which floor-entry row applies. Every answer is computed afresh
// from the "scenario" and "scenario_event" master rows, the player's tower heights and a few
// settings-store flags; the only thing it keeps is the cache of scenario rows below. One
// instance, made on first use. Main thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/TowerType.h"

namespace tovra {

class MasterFloorEnterModel;

class ScenarioManager {
public:
    static ScenarioManager* getInstance();

    // Installs this manager as the story source of the master records that depend on the story
    // (the tower level of the floor status locks, the step and level of the tower configs).
    // Called once at start; the records read 0 until then.
    static void installStorySources();

    // The id of the last "scenario" row of the kind (ascending id) whose condition holds, the
    // walk ending at the first that fails; 0 when none. The flag does not change the answer.
    int getCurrentScenarioNumber(TowerType type, bool flag);
    bool checkAvailableScenario(TowerType type, int number);
    // The number rose since it was last stored (kinds 1 and 3 only; false for the others).
    bool isUpScenarioNumFromPrevious(TowerType type);
    // Stores the current number as the previous one (kinds 1, 2, 3 and 10).
    void updatePreviousScenario(TowerType type);
    // The current step's story message, each "\n" pair turned into a line break.
    std::string getCurrentScenarioMessage(TowerType type);

    bool checkExpandTowerHeight();
    int getNextTowerHeightFromMyTower(TowerType type);
    int getCentralTowerHeight();
    int getBattleTowerHeight();
    int getGoldenTowerHeight();
    // The "level" of the current step's row of the kind (0 without one).
    int getTowerLevel(TowerType type);
    // The floor-entry row of that tower and floor at the current story level; empty when none.
    std::shared_ptr<MasterFloorEnterModel> getCurrentFloorEnterModel(TowerType type, const std::string& towerId,
                                                                     int floor);
    bool checkFirstLaunchFocusOnSenario();
    bool checkAlreadyEntryCentralTowers();
    void updateAlreadyEntryCentralTowers();

    // Threshold checks: the current number of the "scenario_event" row's kind against its target.
    bool checkVisibleGems();
    bool checkVisibleEnterTowerView();
    bool checkVisibleBalloon();
    bool checkVisibleAchievementBalloon();
    bool checkVisibleMenu();
    bool checkVisibleEventPopupIcon();
    bool checkVisibleWarpzone();
    bool checkVisibleWarpzoneCentral();
    bool checkVisibleShop();
    bool checkHearableBgmHomeMain();
    bool checkVisblePotion();
    bool checkVisibleAchievement();
    bool checkVisibleBooksMenu();
    bool checkVisibleMaterialBoxMenu();
    bool checkVisibleGuardianMenu();
    bool checkVisibleWarpzoneOther();
    bool checkVisibleWarpzoneUnderground();
    bool checkVisibleGuardianSummon();
    bool checkVisibleWarpzoneDuelTower();
    bool checkVisibleRecipe();
    bool checkVisibleEventSchedule();
    bool checkVisibleCoinBarrel();
    bool checkVisibleBoardList();
    bool checkVisibleDeco();
    bool checkVisibleEventTower();
    bool checkUnlock1stFloorEnterLimitVer1();
    bool checkUnlock1stFloorEnterLimitVer2();
    bool checkUnlockDealStatus();
    bool checkUnlockTowerCode();
    bool checkHideInviteRewardGuardian();
    bool checkUnlockModifyLevel();
    bool checkUnlockEquipmentPreset();
    bool checkEnableTaneStrength();
    bool checkVisibleForceAddTowerGuide();
    bool checkForceZoomBoard();
    bool checkVisibleNaviToHome();
    bool checkLockAutoDealStatus();
    // True until the free-turn tutorial's step is reached.
    bool checkEnableFreeTurnTutorial();
    bool checkVisibleGuardianSummonSuggestDialog();
    bool checkFireClearingFogAndComingShop();
    bool checkFireAttentionCentralBoard();
    bool checkFireAttentionBattleBoard();
    bool checkFireAttentionUndergroundBoard();
    bool checkUnlockInvitation();
    bool checkVisiblePowerStoneInvite();
    bool checkReviewRequest();

    // Rebuilds the player's local story mail from the "mail_local_<i>" rows reached.
    void checkFireEventMail();
    bool checkFireEventEarthQuake();
    bool isFirstEarthQuake();
    // The next invitation feature to announce (index and value); marks it shown.
    bool checkInvitationFeature(int& index, int& value);
    // The next forced balloon-tap guide; marks it shown.
    bool checkVisibleForceBalloonGuide();
    // The drama of a newly grown tower, or -1.
    int fetchAddTowerDramaId();

private:
    ScenarioManager() = default;
    enum class Test { AtLeast, Equal, Below };
    // The current number of the row's kind against its target (a missing row: kind 0, target 0).
    bool check(const std::string& eventName, Test test);
    // Equal to the target and risen since the previous number of the row's kind.
    bool checkRisen(const std::string& eventName);
    int currentNumberOf(TowerType type);
    int availableHeightOf(TowerType type);

    // Cache of the step conditions of the "scenario" rows by kind, ascending id, so that the
    // checks each frame do not read and convert every row again. Built on first use of a kind
    // and dropped as a whole when the master store's rows change (its rows generation). Main
    // thread only, like the manager; it holds nothing of its own, so a crash loses nothing.
    struct StepCondition {
        int id;
        int conditions;
        int param;
        int param2;
    };
    const std::vector<StepCondition>& stepConditionsOf(TowerType type);
    std::map<int, std::vector<StepCondition>> steps_;
    std::uint64_t stepsGeneration_ = 0;
    bool stepsBuilt_ = false;
};

}  // namespace tovra
