/*
 * Turns game events into analytics records and hands them to two bridges: TreasureDataBridge takes
 * table rows, BriskoBridge takes the login, the profile and custom events. Most work runs in
 * queued tasks that share quest_, profile_ and exploreId_. The task posted by init creates both
 * records, so it has to run before the tasks that change them. Counter calls go through postQuest,
 * which changes the quest record and then stores it, while the end of a floor fills that record in
 * one task and sends it in the next.
 */
#include "bridge/tracking/TrackingManager.h"

#include "bridge/tracking/BriskoBridge.h"
#include "bridge/tracking/TrackingDebugLogModel.h"
#include "bridge/tracking/TrackingKivoProfileModel.h"
#include "bridge/tracking/TrackingQuestFloorModel.h"
#include "bridge/tracking/TrackingStateModel.h"
#include "bridge/tracking/TreasureDataBridge.h"
#include "manager/UserDataManager.h"
#include "platform/dispatch/Queue.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

namespace {

void post(std::function<void()> task) { dispatch::main().async(std::move(task)); }

UserDefaultManager* settings() { return UserDefaultManager::getInstance(); }

}  // namespace

// The instance is never deleted, so a queued task can hold this for as long as it waits.
TrackingManager* TrackingManager::getInstance() {
    static TrackingManager* instance = new TrackingManager();
    return instance;
}

void TrackingManager::init(const std::string& platformUserId, bool guestLogin, int paidGems, int freeGems,
                           int friendCount, int towerHeight) {
    // The user id arrives by reference but is captured by copy, so the task still has it after the
    // caller's string is gone.
    post([=, this] {
        quest_ = TrackingQuestFloorModel::create();
        profile_ = TrackingKivoProfileModel::create(platformUserId);
        profile_->updateCash(paidGems, freeGems);
        profile_->updateFriendCount(friendCount);
        profile_->updateMyTowerHeight(towerHeight);
        const std::string saved = settings()->getStringForKey(UserDefaultKeys::KEY_TRACKING_QUEST, "");
        if (!saved.empty()) quest_->loadJSON(saved);  // a text that is no object leaves it fresh
        // The profile has to be filled before this line, because login takes it as finished JSON
        // text.
        BriskoBridge::getInstance()->login(platformUserId, guestLogin, profile_->toJsonString());
        exploreId_ = settings()->getStringForKey(UserDefaultKeys::KEY_EXPLORE_ID, "");
    });
}

void TrackingManager::addEvent(std::shared_ptr<TrackingModelBase> record) {
    if (!record) return;
    // The captured shared pointer keeps the record alive until the task runs, even if the caller
    // drops its own.
    post([record] {
        TreasureDataBridge::getInstance()->addEvent(record->toJsonString(), DATABASE, record->getTableName());
    });
}

void TrackingManager::sendKivoEvent(std::shared_ptr<TrackingModelBase> record) {
    if (!record) return;
    post([record] { BriskoBridge::getInstance()->customEvent(record->getTableName(), record->toJsonString()); });
}

void TrackingManager::sendKivoProfile() {
    post([this] {
        if (profile_) BriskoBridge::getInstance()->updateProfile(profile_->toJsonString());
    });
}

void TrackingManager::updateExploreId(const std::string& exploreId) {
    post([this, exploreId] {
        exploreId_ = exploreId;
        // This posts again, so the id changes in memory now and reaches the settings store in a
        // later task. An end-of-floor task queued in between already uses the new id.
        saveExploreId();
    });
}

void TrackingManager::saveExploreId() {
    post([this] { settings()->setStringForKey(UserDefaultKeys::KEY_EXPLORE_ID, exploreId_); });
}

// Unlike saveExploreId this writes at once, which keeps a change made by postQuest and its save
// within one task.
void TrackingManager::saveQuest() {
    if (quest_) settings()->setStringForKey(UserDefaultKeys::KEY_TRACKING_QUEST, quest_->toJsonString());
}

void TrackingManager::trackUpdateGem(int paidGems, int freeGems) {
    post([=, this] {
        if (!profile_) return;
        profile_->updateCash(paidGems, freeGems);
        // The JSON text is built in a further task. If updates to (10, 5) and (10, 8) are queued
        // together, both change the record before the first send runs, so both sends carry 10 and
        // 8.
        sendKivoProfile();
    });
}

void TrackingManager::trackUpdateMyTower(int towerHeight) {
    post([=, this] {
        if (!profile_) return;
        profile_->updateMyTowerHeight(towerHeight);
        sendKivoProfile();
    });
}

template <class Change>
void TrackingManager::postQuest(Change change) {
    post([this, change] {
        // Tested when the task runs, not at the call, so a change requested right after init still
        // counts: the task of init comes first.
        if (!quest_) return;
        change(*quest_);
        saveQuest();
    });
}

void TrackingManager::trackStartTower(const std::string& uid, int towerType, const std::string& towerId,
                                      int startFloor, int maxFloor) {
    postQuest([=](TrackingQuestFloorModel& q) { q.startTower(uid, towerType, towerId, startFloor, maxFloor); });
}

void TrackingManager::trackStartFloor(int floor, int playerLevel, int turn) {
    postQuest([=](TrackingQuestFloorModel& q) { q.startFloor(floor, playerLevel, turn); });
}

void TrackingManager::trackBattle(bool won) {
    postQuest([=](TrackingQuestFloorModel& q) { q.trackBattle(won); });
}

void TrackingManager::trackTreasureBox() {
    postQuest([](TrackingQuestFloorModel& q) { q.trackTreasureBox(); });
}

void TrackingManager::trackExchangeGuardian() {
    postQuest([](TrackingQuestFloorModel& q) { q.trackExchangeGuardian(); });
}

void TrackingManager::trackUseHeal() {
    postQuest([](TrackingQuestFloorModel& q) { q.trackUseHeal(); });
}

void TrackingManager::trackRetry(int continueType) {
    postQuest([=](TrackingQuestFloorModel& q) { q.trackRetry(continueType); });
}

void TrackingManager::trackUseKey(int itemMasterId) {
    postQuest([=](TrackingQuestFloorModel& q) { q.trackUseKey(itemMasterId); });
}

void TrackingManager::trackEndFloor(std::shared_ptr<PlayerModel> player, std::vector<std::shared_ptr<UserItemModel>> items,
                                    int coins, int turn, int64_t time) {
    // The explore id as it is when the task runs; the record is saved by the next start.
    post([this, player, items, coins, turn, time] {
        // The player and items are shared pointers, so endFloor reads them as they stand when the
        // task runs, whereas coins, turn and time keep their values from the call.
        if (quest_) quest_->endFloor(exploreId_, player, items, coins, turn, time);
    });
    // Not addEvent(quest_): the record may not exist yet when this is called; the task looks.
    post([this] {
        if (quest_) TreasureDataBridge::getInstance()->addEvent(quest_->toJsonString(), DATABASE, quest_->getTableName());
    });
}

void TrackingManager::trackState(const std::string& previous, const std::string& current) {
    // The uid is read and the record built during the call; only the sending waits for the queue.
    addEvent(TrackingStateModel::create(UserDataManager::getInstance()->getUid(), previous, current));
}

void TrackingManager::trackDebug(const std::string& key, const std::string& value) {
    // The first field joins two ids: debug id "t7" and uid "42" give "t7/42", and with no debug id
    // set it is "/42".
    addEvent(TrackingDebugLogModel::create(debugTrackId_ + "/" + UserDataManager::getInstance()->getUid(), key, value));
}

// Clears at once instead of posting, so tasks queued earlier still run afterwards, and a waiting
// init task would create the records again.
void TrackingManager::resetForTesting() {
    quest_.reset();
    profile_.reset();
    exploreId_.clear();
    debugTrackId_.clear();
}

}  // namespace tovra
