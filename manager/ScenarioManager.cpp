/*
 * Works out how far the story has advanced in each tower and answers what that unlocks or
 * triggers. getCurrentScenarioNumber derives the number from master rows and the player's heights;
 * check and checkRisen compare it with the target of a named event row. The number last saved in
 * the settings tells a fresh advance from an old one, so questions about a rise must be asked
 * before updatePreviousScenario stores the current number. Some checks also set a settings flag
 * when they succeed and therefore answer true once per item.
 */
#include "manager/ScenarioManager.h"

#include <algorithm>
#include <cstdio>

#include "Classes/Util/Converter.h"
#include "manager/UserDataManager.h"
#include "model/GameEnvironmentModel.h"
#include "master/MasterDataManager.h"
#include "master/MasterFloorEnterModel.h"
#include "master/MasterFloorStatusLockModel.h"
#include "master/MasterLocalMailModel.h"
#include "master/MasterScenarioEventModel.h"
#include "master/MasterScenarioModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/GameEnvironmentModel.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

namespace {

// The format must take exactly one int, as in "mail_local_%d", which gives "mail_local_7" for 7.
// Longer results are cut to 95 characters.
std::string indexed(const char* format, int i) {
    char name[96];
    std::snprintf(name, sizeof name, format, i);
    return name;
}

// Builds the settings key of one numbered item, for example the base key followed by "_3".
std::string indexedKey(const std::string& key, int i) { return key + "_" + std::to_string(i); }

UserDefaultManager* settings() { return UserDefaultManager::getInstance(); }

bool invitationAvailable() {
    const auto environment = UserDataManager::getInstance()->getGameEnvironmentModel();
    // While there is no environment model, invitations count as unavailable.
    return environment && environment->getIsInvitationAvailable();
}

}  // namespace

ScenarioManager* ScenarioManager::getInstance() {
    static ScenarioManager* instance = new ScenarioManager();
    return instance;
}

// Gives the master models a way to ask for story progress. The lambdas capture nothing and look up
// the instance when they are called, so they hold no pointer that could go stale.
void ScenarioManager::installStorySources() {
    MasterFloorStatusLockModel::setTowerLevelSource(
        [](TowerType type) { return getInstance()->getTowerLevel(type); });
    MasterTowerConfigModel::setScenarioSource(
        {[](TowerType type) { return getInstance()->getTowerLevel(type); },
         [](TowerType type) { return getInstance()->getCurrentScenarioNumber(type, false); }});
}

// Keeps the conditions of each tower type as plain values, so the master rows are not selected
// anew on every progress check. The returned reference points into steps_, and a call made after
// the master rows have changed clears that container, so do not hold it across calls.
const std::vector<ScenarioManager::StepCondition>& ScenarioManager::stepConditionsOf(TowerType type) {
    const std::uint64_t generation = MasterDataManager::getInstance()->getRowsGeneration();
    // stepsBuilt_ covers the first call, when stepsGeneration_ does not yet hold a generation that
    // was read. A new generation discards the steps of all tower types, not just the one asked
    // for.
    if (!stepsBuilt_ || generation != stepsGeneration_) {
        steps_.clear();
        stepsGeneration_ = generation;
        stepsBuilt_ = true;
    }
    const auto found = steps_.find(type);
    if (found != steps_.end()) return found->second;
    std::vector<StepCondition> steps;
    for (const auto& row : MasterScenarioModel::select("tower_type", std::to_string(static_cast<int>(type)))) {
        steps.push_back({row->getId(), row->getConditions(), row->getConditionsParam(), row->getConditionsParam2()});
    }
    // A type without rows is stored as an empty list, so it is not selected again either.
    return steps_.emplace(type, std::move(steps)).first->second;
}

// Walks the steps in row order and returns the id of the last one reached before the first unmet
// condition, or 0 if none is. With ids 1, 2, 3 needing heights 3, 5, 8, a cleared height of 6
// passes the first two and stops at the third, giving 2. Later rows are not looked at, so the row
// order is the story order. The bool argument is ignored.
int ScenarioManager::getCurrentScenarioNumber(TowerType type, bool) {
    auto* user = UserDataManager::getInstance();
    // Each height is read from the player-data store once, when a row first needs it.
    constexpr int kUnread = -2;
    int ownHeight = kUnread, clearedMain = kUnread, clearedCentral = kUnread, clearedDuel = kUnread,
        clearedGolden = kUnread;
    const auto cleared = [user](int& height, int kind) {
        if (height == kUnread) height = user->getClearedHeight(kind, "0");
        return height;
    };

    int number = 0;
    for (const StepCondition& row : stepConditionsOf(type)) {
        const int kind = row.conditions;
        int height = 0;
        // Such a row tests the height of the player's own tower, not the height cleared in it. It
        // has a meaning for the player tower alone; with another kind the row is skipped.
        if (row.param2 == 1) {
            if (kind != TOWER_TYPE_PLAYER) continue;
            if (ownHeight == kUnread) ownHeight = user->getTowerHeight();
            height = ownHeight;
        } else {
            switch (kind) {
            case TOWER_TYPE_PLAYER: height = cleared(clearedMain, TOWER_TYPE_PLAYER); break;
            case TOWER_TYPE_CENTRAL: height = cleared(clearedCentral, TOWER_TYPE_CENTRAL); break;
            case TOWER_TYPE_DUEL: height = cleared(clearedDuel, TOWER_TYPE_DUEL); break;
            case TOWER_TYPE_GOLDEN: height = cleared(clearedGolden, TOWER_TYPE_GOLDEN); break;
            // This continue applies to the loop over the rows: a condition of an unlisted kind
            // neither advances the number nor ends the walk.
            default: continue;
            }
        }
        // Standing outside the switch, this break ends the walk. A height equal to the requirement
        // is enough.
        if (height < row.param) break;
        number = row.id;
    }
    return number;
}

int ScenarioManager::currentNumberOf(TowerType type) {
    // An event tied to no tower is compared with 0.
    return type == TOWER_TYPE_NONE ? 0 : getCurrentScenarioNumber(type, false);
}

bool ScenarioManager::checkAvailableScenario(TowerType type, int number) {
    return getCurrentScenarioNumber(type, false) >= number;
}

// Tells whether the number has grown since updatePreviousScenario last stored it, with 0 assumed
// if nothing was stored. Types other than the player and central towers answer false, and so does
// checkRisen for their events.
bool ScenarioManager::isUpScenarioNumFromPrevious(TowerType type) {
    const std::string* key = nullptr;
    if (type == TOWER_TYPE_PLAYER) key = &UserDefaultKeys::KEY_PREVIOUS_MAIN_SCENARIO_NUM;
    if (type == TOWER_TYPE_CENTRAL) key = &UserDefaultKeys::KEY_PREVIOUS_CENTRAL_SCENARIO_NUM;
    if (!key) return false;
    return settings()->getIntegerForKey(*key, 0) < getCurrentScenarioNumber(type, false);
}

// Closes the window in which a rise is visible. With 4 stored and 5 current,
// isUpScenarioNumFromPrevious is true; once 5 is stored it turns false until the number grows
// again. Types without a key are ignored.
void ScenarioManager::updatePreviousScenario(TowerType type) {
    const std::string* key = nullptr;
    switch (type) {
    case TOWER_TYPE_PLAYER: key = &UserDefaultKeys::KEY_PREVIOUS_MAIN_SCENARIO_NUM; break;
    case TOWER_TYPE_UNDERGROUND: key = &UserDefaultKeys::KEY_PREVIOUS_UNDERGROUND_SCENARIO_NUM; break;
    case TOWER_TYPE_CENTRAL: key = &UserDefaultKeys::KEY_PREVIOUS_CENTRAL_SCENARIO_NUM; break;
    case TOWER_TYPE_DUEL: key = &UserDefaultKeys::KEY_PREVIOUS_BATTLE_SCENARIO_NUM; break;
    default: return;
    }
    settings()->setIntegerForKey(*key, getCurrentScenarioNumber(type, false));
}

std::string ScenarioManager::getCurrentScenarioMessage(TowerType type) {
    const std::string message = MasterScenarioModel::create(getCurrentScenarioNumber(type, false))->getMessage();
    std::string out;
    out.reserve(message.size());
    for (size_t i = 0; i < message.size(); ++i) {
        // The master text holds line breaks as a backslash followed by the letter n; the pair
        // becomes one newline and the extra increment skips the letter. The bound check lets a
        // backslash at the very end through unchanged.
        if (message[i] == '\\' && i + 1 < message.size() && message[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += message[i];
        }
    }
    return out;
}

int ScenarioManager::availableHeightOf(TowerType type) {
    return MasterScenarioModel::create(getCurrentScenarioNumber(type, false))->getAvailableHeight();
}

// The tower may grow when all of its present height is cleared and the story allows more. With
// height 10, cleared 10 and 15 available the answer is true; with 9 cleared it is false, whatever
// the story allows.
bool ScenarioManager::checkExpandTowerHeight() {
    auto* user = UserDataManager::getInstance();
    const int ownHeight = user->getTowerHeight();
    if (user->getClearedHeight(TOWER_TYPE_PLAYER, "0") < ownHeight) return false;
    return availableHeightOf(TOWER_TYPE_PLAYER) > ownHeight;
}

// Finds the greatest height offered by the rows that the cleared player tower satisfies. Unlike
// getCurrentScenarioNumber it looks at every row of the type, without stopping at an unmet one,
// and considers conditions on the player tower alone. The result is 0 when no row qualifies.
int ScenarioManager::getNextTowerHeightFromMyTower(TowerType type) {
    const int cleared = UserDataManager::getInstance()->getClearedHeight(TOWER_TYPE_PLAYER, "0");
    int best = 0;
    for (const auto& row : MasterScenarioModel::select("tower_type", std::to_string(static_cast<int>(type)))) {
        if (row->getConditions() == TOWER_TYPE_PLAYER && row->getConditionsParam() <= cleared) {
            best = std::max(best, row->getAvailableHeight());
        }
    }
    return best;
}

int ScenarioManager::getCentralTowerHeight() { return availableHeightOf(TOWER_TYPE_CENTRAL); }
int ScenarioManager::getBattleTowerHeight() { return availableHeightOf(TOWER_TYPE_DUEL); }
int ScenarioManager::getGoldenTowerHeight() { return availableHeightOf(TOWER_TYPE_GOLDEN); }

int ScenarioManager::getTowerLevel(TowerType type) {
    return MasterScenarioModel::create(getCurrentScenarioNumber(type, false))->getLevel();
}

std::shared_ptr<MasterFloorEnterModel> ScenarioManager::getCurrentFloorEnterModel(TowerType type,
                                                                                  const std::string& towerId,
                                                                                  int floor) {
    const bool singleBlock = type == TOWER_TYPE_UNDERGROUND || type == TOWER_TYPE_DUEL || type == TOWER_TYPE_GOLDEN;
    // Integer division groups floors by three: floors 3 to 5 give block 0 and floors 6 to 8 give
    // block 1. The three types above use block 0 throughout.
    const int block = singleBlock ? 0 : floor / 3 - 1;
    // The level distinguishes rows of the underground tower and the tower number those of event
    // towers; for other types both are passed as 0.
    const int level = type == TOWER_TYPE_UNDERGROUND ? getTowerLevel(TOWER_TYPE_UNDERGROUND) : 0;
    const int towerNumber = type == TOWER_TYPE_EVENT ? Converter::toInt(towerId) : 0;
    return MasterFloorEnterModel::get(type, block, level, towerNumber);
}

bool ScenarioManager::checkFirstLaunchFocusOnSenario() {
    const int previous = settings()->getIntegerForKey(UserDefaultKeys::KEY_PREVIOUS_MAIN_SCENARIO_NUM, 0);
    const int current = getCurrentScenarioNumber(TOWER_TYPE_PLAYER, false);
    // Given the other two tests, this holds when the story stands at its first step and no number
    // from 1 up has been stored. Storing 1 through updatePreviousScenario ends it, as does
    // reaching step 2.
    return previous < 1 && current > previous && current < 2;
}

bool ScenarioManager::checkAlreadyEntryCentralTowers() {
    return settings()->getBoolForKey(UserDefaultKeys::KEY_ENTRY_CENTRAL_TOWER, false);
}

void ScenarioManager::updateAlreadyEntryCentralTowers() {
    settings()->setBoolForKey(UserDefaultKeys::KEY_ENTRY_CENTRAL_TOWER, true);
}

// Compares the current number of the event's tower with the event's target. For target 5, AtLeast
// holds from 5 on, Equal at 5 alone, and Below up to 4. AtLeast thus suits lasting unlocks and
// Equal suits guides tied to one step.
bool ScenarioManager::check(const std::string& eventName, Test test) {
    const auto row = MasterScenarioEventModel::create(eventName);
    const int number = currentNumberOf(row->getTowerType());
    switch (test) {
    case Test::AtLeast: return number >= row->getTargetScenarioId();
    case Test::Equal: return number == row->getTargetScenarioId();
    case Test::Below: return number < row->getTargetScenarioId();
    }
    // Reached just for a value outside the enumerators.
    return false;
}

// True from the moment the target step is reached until updatePreviousScenario stores it. The
// match is exact: a jump from 3 to 5 does not trigger an event whose target is 4.
bool ScenarioManager::checkRisen(const std::string& eventName) {
    const auto row = MasterScenarioEventModel::create(eventName);
    return currentNumberOf(row->getTowerType()) == row->getTargetScenarioId() &&
           isUpScenarioNumFromPrevious(row->getTowerType());
}

// The strings below are ids of scenario event rows in the master data, so the step at which
// something unlocks is changed there, while a changed string here must match an existing row.
bool ScenarioManager::checkVisibleGems() { return check("unlock_gems", Test::AtLeast); }
bool ScenarioManager::checkVisibleEnterTowerView() { return check("unlock_enter_tower_window", Test::AtLeast); }
bool ScenarioManager::checkVisibleBalloon() { return check("unlock_balloon", Test::AtLeast); }
bool ScenarioManager::checkVisibleAchievementBalloon() { return check("unlock_achievement_balloon", Test::AtLeast); }
bool ScenarioManager::checkVisibleMenu() { return check("unlock_menu_main", Test::AtLeast); }
bool ScenarioManager::checkVisibleEventPopupIcon() { return check("unlock_event_popup", Test::AtLeast); }
bool ScenarioManager::checkVisibleWarpzone() { return check("unlock_warpzone_main", Test::AtLeast); }
bool ScenarioManager::checkVisibleWarpzoneCentral() { return check("unlock_warpzone_central", Test::AtLeast); }
bool ScenarioManager::checkVisibleShop() { return check("unlock_shop_main", Test::AtLeast); }
bool ScenarioManager::checkHearableBgmHomeMain() { return check("unlock_bgm_home_main", Test::AtLeast); }
bool ScenarioManager::checkVisblePotion() { return check("unlock_potion", Test::AtLeast); }
bool ScenarioManager::checkVisibleAchievement() { return check("unlock_menu_achievement", Test::AtLeast); }
bool ScenarioManager::checkVisibleBooksMenu() { return check("unlock_menu_books", Test::AtLeast); }
bool ScenarioManager::checkVisibleMaterialBoxMenu() { return check("unlock_menu_material_box", Test::AtLeast); }
bool ScenarioManager::checkVisibleGuardianMenu() { return check("unlock_menu_guardian", Test::AtLeast); }
bool ScenarioManager::checkVisibleWarpzoneOther() { return check("unlock_warpzone_other", Test::AtLeast); }
bool ScenarioManager::checkVisibleWarpzoneUnderground() { return check("unlock_warpzone_underground", Test::AtLeast); }
bool ScenarioManager::checkVisibleGuardianSummon() { return check("unlock_shop_guardian", Test::AtLeast); }
bool ScenarioManager::checkVisibleWarpzoneDuelTower() { return check("unlock_warpzone_dueltower", Test::AtLeast); }
bool ScenarioManager::checkVisibleRecipe() { return check("unlock_recipe", Test::AtLeast); }
bool ScenarioManager::checkVisibleEventSchedule() { return check("unlock_event_schedule", Test::AtLeast); }
bool ScenarioManager::checkVisibleCoinBarrel() { return check("unlock_coin_barrel", Test::AtLeast); }
bool ScenarioManager::checkVisibleBoardList() { return check("unlock_board_list", Test::AtLeast); }
bool ScenarioManager::checkVisibleDeco() { return check("unlock_deco", Test::AtLeast); }
bool ScenarioManager::checkVisibleEventTower() { return check("unlock_event_tower", Test::AtLeast); }
bool ScenarioManager::checkUnlock1stFloorEnterLimitVer1() { return check("tutorial_enter_tower_1st", Test::AtLeast); }
bool ScenarioManager::checkUnlock1stFloorEnterLimitVer2() { return check("tutorial_enter_tower_2nd", Test::AtLeast); }
bool ScenarioManager::checkUnlockDealStatus() { return check("tutorial_unlock_deal_status", Test::AtLeast); }
bool ScenarioManager::checkUnlockTowerCode() { return check("unlock_tower_code", Test::AtLeast); }
bool ScenarioManager::checkHideInviteRewardGuardian() { return check("hide_invitation_guardian", Test::AtLeast); }
bool ScenarioManager::checkUnlockModifyLevel() { return check("unlock_modify_level", Test::AtLeast); }
bool ScenarioManager::checkUnlockEquipmentPreset() { return check("unlock_equipment_preset", Test::AtLeast); }
bool ScenarioManager::checkEnableTaneStrength() { return check("unlock_tane_strength", Test::AtLeast); }
// The Equal checks turn false again as soon as the story moves past the target step.
bool ScenarioManager::checkVisibleForceAddTowerGuide() { return check("tutorial_force_add_tower", Test::Equal); }
bool ScenarioManager::checkForceZoomBoard() { return check("tutorial_force_zoom_in_board", Test::Equal); }
bool ScenarioManager::checkVisibleNaviToHome() { return check("tutorial_show_back_to_home_navi", Test::Equal); }
// Shares its event row with checkUnlockDealStatus. At the target step both are true; afterwards
// this one ends while the other stays true.
bool ScenarioManager::checkLockAutoDealStatus() { return check("tutorial_unlock_deal_status", Test::Equal); }
// Runs the other way round: true from the start of the story and false once the target is reached.
bool ScenarioManager::checkEnableFreeTurnTutorial() { return check("tutorial_free_turn", Test::Below); }
// Uses the same row as checkVisibleGuardianSummon, which stays true from that step on, whereas
// this one ends when the new number is stored.
bool ScenarioManager::checkVisibleGuardianSummonSuggestDialog() { return checkRisen("unlock_shop_guardian"); }
bool ScenarioManager::checkFireClearingFogAndComingShop() { return checkRisen("event_clearing_fog_and_coming_shop"); }
bool ScenarioManager::checkFireAttentionCentralBoard() { return checkRisen("event_attention_central_board"); }
bool ScenarioManager::checkFireAttentionBattleBoard() { return checkRisen("event_attention_battle_board"); }
bool ScenarioManager::checkFireAttentionUndergroundBoard() { return checkRisen("event_attention_underground_board"); }

bool ScenarioManager::checkUnlockInvitation() {
    return invitationAvailable() && check("unlock_invitation", Test::AtLeast);
}

bool ScenarioManager::checkVisiblePowerStoneInvite() {
    return invitationAvailable() && check("unlock_power_stone_invite", Test::AtLeast);
}

// Needs the environment to allow it, no earlier request on record, and the exact story step. The
// flag is read but not set here, so repeated calls give the same answer until it is set elsewhere.
bool ScenarioManager::checkReviewRequest() {
    const auto environment = UserDataManager::getInstance()->getGameEnvironmentModel();
    if (!environment || !environment->getIsReviewRequestAvailable()) return false;
    if (settings()->getBoolForKey(UserDefaultKeys::IS_REVIEW_REQUESTED, false)) return false;
    return check("unlock_review_request", Test::Equal);
}

void ScenarioManager::checkFireEventMail() {
    // The four numbers are computed once, because the loop may visit hundreds of rows and each
    // computation walks the steps of a tower.
    const int main = currentNumberOf(TOWER_TYPE_PLAYER);
    const int central = currentNumberOf(TOWER_TYPE_CENTRAL);
    const int duel = currentNumberOf(TOWER_TYPE_DUEL);
    const int underground = currentNumberOf(TOWER_TYPE_UNDERGROUND);
    std::vector<std::shared_ptr<MasterLocalMailModel>> mails;
    int misses = 0;
    // Row numbers may have gaps: the scan ends after ten missing ids in a row. With rows 1 to 5
    // and 9, the misses at 6, 7 and 8 are forgotten at 9, and the loop stops after 19.
    for (int i = 1; i <= 999 && misses < 10; ++i) {
        const auto row = MasterScenarioEventModel::create(indexed("mail_local_%d", i));
        if (row->getId().empty()) {
            ++misses;
            continue;
        }
        misses = 0;
        int number = 0;
        switch (row->getTowerType()) {
        case TOWER_TYPE_PLAYER: number = main; break;
        case TOWER_TYPE_UNDERGROUND: number = underground; break;
        case TOWER_TYPE_CENTRAL: number = central; break;
        case TOWER_TYPE_DUEL: number = duel; break;
        // Events of other towers are compared with 0, so a positive target keeps their mail out.
        default: break;
        }
        // The first argument holds the mail's number; a row without one yields no mail.
        if (row->getTargetScenarioId() <= number && !row->getEventArg1().empty()) {
            mails.push_back(MasterLocalMailModel::create(Converter::toInt(row->getEventArg1())));
        }
    }
    // The list is rebuilt from scratch and handed over whole, even when it is empty.
    UserDataManager::getInstance()->resetLocalMail(std::move(mails));
}

// Looks for an earthquake event aimed at the central tower's current step, but just while that
// step is newer than the stored one.
bool ScenarioManager::checkFireEventEarthQuake() {
    if (!isUpScenarioNumFromPrevious(TOWER_TYPE_CENTRAL)) return false;
    const int central = getCurrentScenarioNumber(TOWER_TYPE_CENTRAL, false);
    for (const auto& row : MasterScenarioEventModel::select("target_scenario_id", std::to_string(central))) {
        if (row->getId().find("event_earthquake_") != std::string::npos) return true;
    }
    return false;
}

// Does not ask whether the number has risen, so the answer stays the same for as long as the
// central story remains at this step.
bool ScenarioManager::isFirstEarthQuake() {
    const int central = getCurrentScenarioNumber(TOWER_TYPE_CENTRAL, false);
    for (const auto& row : MasterScenarioEventModel::select("target_scenario_id", std::to_string(central))) {
        if (row->getId().find("event_earthquake_1") != std::string::npos) return true;
    }
    return false;
}

// On success it reports the item's number and its second argument and marks the item as seen, so
// asking has a side effect. If invitations are unavailable, index and value are left untouched; in
// other cases without a match both are 0.
bool ScenarioManager::checkInvitationFeature(int& index, int& value) {
    if (!invitationAvailable()) return false;
    index = 0;
    value = 0;
    for (int i = 1; i <= 254; ++i) {
        const auto row = MasterScenarioEventModel::create(indexed("event_invitation_feature_%d", i));
        // Numbering starts at 1 and must have no gaps, since the first missing row ends the
        // search.
        if (row->getId().empty()) return false;
        const std::string key = indexedKey(UserDefaultKeys::KEY_INVITATION_FEATURE, i);
        if (settings()->getBoolForKey(key, false)) return false;
        if (currentNumberOf(row->getTowerType()) == row->getTargetScenarioId()) {
            index = i;
            value = Converter::toInt(row->getEventArg2());
            settings()->setBoolForKey(key, true);
            return true;
        }
    }
    return false;
}

bool ScenarioManager::checkVisibleForceBalloonGuide() {
    for (int i = 1; i <= 254; ++i) {
        const auto row = MasterScenarioEventModel::create(indexed("tutorial_force_balloon_tap_%d", i));
        if (row->getId().empty()) return false;
        const std::string key = indexedKey(UserDefaultKeys::TUTORIAL_BALLOON_TAP_PREFIX, i);
        // The flag means "still to be shown" and defaults to true, the opposite sense of the
        // invitation flags. Guides already shown are passed over and the search goes on.
        if (!settings()->getBoolForKey(key, true)) continue;
        if (currentNumberOf(row->getTowerType()) == row->getTargetScenarioId()) {
            // Cleared before returning, so a caller that gets true must show the guide now; it is
            // not offered again.
            settings()->setBoolForKey(key, false);
            return true;
        }
    }
    return false;
}

// Returns the drama of the first row whose step has just been reached, or -1 if there is none.
// Missing numbers between 0 and 9 are skipped. Nothing is recorded, so the same drama comes back
// until updatePreviousScenario stores the new number.
int ScenarioManager::fetchAddTowerDramaId() {
    for (int i = 0; i <= 9; ++i) {
        const auto row = MasterScenarioEventModel::create(indexed("tower_drama_%d", i));
        if (row->getId().empty()) continue;
        if (currentNumberOf(row->getTowerType()) == row->getTargetScenarioId() &&
            isUpScenarioNumFromPrevious(row->getTowerType())) {
            return Converter::toInt(row->getEventArg1());
        }
    }
    return -1;
}

}  // namespace tovra
