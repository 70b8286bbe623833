// tovra::TrackingManager: the one place that keeps analytics state across a tower run and
// across restarts: the run's "quest_floor" record (saved in the settings store under
// KEY_TRACKING_QUEST after every change), the publisher profile record and the run's explore id
// (saved under KEY_EXPLORE_ID). Finished records go to the analytics bridges.
//
// Every operation is called on the main thread. Most only post a task to the main-thread queue
// and return; the tasks run in posting order, so a record is turned into JSON when its task
// runs and includes what the caller changed before returning to the frame loop. Calls that
// arrive before init's task has run find no records and do nothing. One instance, made on
// first use and kept until the process ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tovra {

class PlayerModel;
class TrackingKivoProfileModel;
class TrackingModelBase;
class TrackingQuestFloorModel;
class UserItemModel;

class TrackingManager {
public:
    static constexpr const char* DATABASE = "tovra";

    static TrackingManager* getInstance();

    void init(const std::string& platformUserId, bool guestLogin, int paidGems, int freeGems, int friendCount,
              int towerHeight);
    void addEvent(std::shared_ptr<TrackingModelBase> record);
    void sendKivoEvent(std::shared_ptr<TrackingModelBase> record);
    void sendKivoProfile();
    void updateExploreId(const std::string& exploreId);
    void saveExploreId();
    void saveQuest();
    std::string getExploreId() const { return exploreId_; }
    std::string getDebugTrackId() const { return debugTrackId_; }
    void setDebugTrackId(const std::string& id) { debugTrackId_ = id; }

    void trackUpdateGem(int paidGems, int freeGems);
    void trackUpdateMyTower(int towerHeight);
    void trackStartTower(const std::string& uid, int towerType, const std::string& towerId, int startFloor,
                         int maxFloor);
    void trackStartFloor(int floor, int playerLevel, int turn);
    void trackBattle(bool won);
    void trackTreasureBox();
    void trackExchangeGuardian();
    void trackUseHeal();
    void trackRetry(int continueType);
    void trackUseKey(int itemMasterId);
    void trackEndFloor(std::shared_ptr<PlayerModel> player, std::vector<std::shared_ptr<UserItemModel>> items,
                       int coins, int turn, int64_t time);
    void trackState(const std::string& previous, const std::string& current);
    void trackDebug(const std::string& key, const std::string& value);

    // The records as they stand (null before init's task ran), for tests.
    std::shared_ptr<TrackingQuestFloorModel> getQuestRecord() const { return quest_; }
    std::shared_ptr<TrackingKivoProfileModel> getProfileRecord() const { return profile_; }

    // Forgets both records, the explore id and the debug id (tests between cases; the stored
    // copies stay).
    void resetForTesting();

private:
    TrackingManager() = default;
    // Posts a change of the quest record followed by its save; nothing before init.
    template <class Change>
    void postQuest(Change change);

    std::shared_ptr<TrackingQuestFloorModel> quest_;
    std::shared_ptr<TrackingKivoProfileModel> profile_;
    std::string exploreId_;
    std::string debugTrackId_;
};

}  // namespace tovra
