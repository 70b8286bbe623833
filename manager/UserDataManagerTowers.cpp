// The tower, visit, decoration and tower-history queries of the player-data store and the
// coin-barrel notification (main thread).
#include <algorithm>

#include "Classes/Util/LazyJSON.h"
#include "app/Config.h"
#include "bridge/device/LocalNotification.h"
#include "bridge/device/LocalNotificationManager.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterFloorEnterModel.h"
#include "master/MasterGameTextModel.h"
#include "model/DecorationModel.h"
#include "model/PlayerModel.h"
#include "model/UserTowerHistoryModel.h"
#include "model/UserTowerVisitsModel.h"
#include "model/UserTowersModel.h"
#include "model/VisitorSummaryModel.h"
#include "rules/TowerType.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {

// Type 1 and id "42" give "1_42", the key form of both the tower and the visit records.
std::string towerKey(int towerType, const std::string& towerId) { return std::to_string(towerType) + "_" + towerId; }

constexpr int kCoinBarrelNotification = LocalNotification::NOTIFICATION_ID_COIN_BARREL_FULL;
// The barrel is assumed to gain a tenth of twice the entry fee per period.
constexpr int kCoinBarrelPeriodSeconds = 7200;

// The own tower is type 1 with id "0"; its records are kept under the uid.
std::string visitedTowerId(UserDataManager& store, int towerType, const std::string& towerId) {
    // With uid "77", type 1 and id "0" become "77" and so the key "1_77"; id "0" of another type
    // stays "0".
    return towerType == TOWER_TYPE_PLAYER && towerId == "0" ? store.getUid() : towerId;
}

// Model::create of every record of the type, in the store's order.
template <class Model>
std::vector<std::shared_ptr<Model>> recordsOf(UserDataManager& store, const std::string& type) {
    std::vector<std::shared_ptr<Model>> models;
    const auto all = store.findByType(type);
    const char* identifier;
    json_t* record;
    json_object_foreach(all.get(), identifier, record) {
        if (auto model = Model::create(record)) models.push_back(std::move(model));
    }
    return models;
}

}  // namespace

int UserDataManager::getClearedHeight(int towerType, const std::string& towerId) {
    return getFloor(towerType, visitedTowerId(*this, towerType, towerId), "max_cleared_floor");
}

int UserDataManager::getReachedHeight(int towerType, const std::string& towerId) {
    return getFloor(towerType, visitedTowerId(*this, towerType, towerId), "max_reached_floor");
}

// Takes the id after visitedTowerId; a plain "0" for the own tower would look up "1_0". A tower
// without a visit record gives -1, which keeps it apart from a visited one at floor 0.
int UserDataManager::getFloor(int towerType, const std::string& towerId, const std::string& key) {
    const auto visit = findByIdentifier(BLOCK_USER_TOWER_VISITS, towerKey(towerType, towerId));
    if (!visit) return -1;
    return LazyJSON::getIntegerByPath(visit.get(), key);
}

// The id goes into the key as it is, without the uid in place of 0. A missing tower gives a
// default model, not null as for the visits below.
std::shared_ptr<UserTowersModel> UserDataManager::getUserTowersModel(int towerType, int towerId) {
    const auto tower = findByIdentifier(BLOCK_TOWERS, towerKey(towerType, std::to_string(towerId)));
    if (!tower) return UserTowersModel::createDefaultModel(static_cast<TowerType>(towerType), towerId);
    return UserTowersModel::createFromJsonString(dumpCompactJson(tower.get()));
}

std::shared_ptr<UserTowerVisitsModel> UserDataManager::getUserTowerVisitsModel(int towerType,
                                                                               const std::string& towerId) {
    const auto visit = findByIdentifier(BLOCK_USER_TOWER_VISITS,
                                        towerKey(towerType, visitedTowerId(*this, towerType, towerId)));
    if (!visit) return nullptr;
    return UserTowerVisitsModel::createFromJsonString(dumpCompactJson(visit.get()));
}

// The result runs parallel to towerIds: entry i belongs to id i, with null for a tower without a
// visit record and a repeated id answered each time. The block is fetched once rather than once
// per id.
std::vector<std::shared_ptr<UserTowerVisitsModel>> UserDataManager::getUserTowerVisitsModels(
    int towerType, const std::vector<std::string>& towerIds) {
    std::vector<std::shared_ptr<UserTowerVisitsModel>> models;
    models.reserve(towerIds.size());
    if (towerIds.empty()) return models;
    const auto visits = findByType(BLOCK_USER_TOWER_VISITS);
    for (const std::string& towerId : towerIds) {
        const std::string key = towerKey(towerType, visitedTowerId(*this, towerType, towerId));
        std::shared_ptr<json_t> visit = retainJson(json_object_get(visits.get(), key.c_str()));
        // A null cached record: the single look-up's path, which reads the table then.
        if (json_is_null(visit.get())) visit = findByIdentifier(BLOCK_USER_TOWER_VISITS, key);
        models.push_back(visit ? UserTowerVisitsModel::createFromJsonString(dumpCompactJson(visit.get())) : nullptr);
    }
    return models;
}

std::vector<std::shared_ptr<DecorationModel>> UserDataManager::getDecorationModels() {
    return recordsOf<DecorationModel>(*this, BLOCK_DECORATIONS);
}

// Decodes all decorations on each call and gives the first one on that floor.
std::shared_ptr<DecorationModel> UserDataManager::getDecorationModel(int floorIndex) {
    for (auto& decoration : getDecorationModels()) {
        if (decoration->getFloorIndex() == floorIndex) return decoration;
    }
    return nullptr;
}

std::shared_ptr<VisitorSummaryModel> UserDataManager::getVisitorSummary() {
    const auto summary = findByIdentifier(BLOCK_TOWER_VISITOR_SUMMARY, getUid());
    return VisitorSummaryModel::createFromJson(summary.get());
}

// Newest first, an order addUserTowerHistory relies on to find the oldest entry at the back. Equal
// times keep the store's order.
std::vector<std::shared_ptr<UserTowerHistoryModel>> UserDataManager::getUserTowerHistory() {
    auto history = recordsOf<UserTowerHistoryModel>(*this, BLOCK_USER_TOWER_HISTORY);
    std::stable_sort(history.begin(), history.end(), [](const auto& a, const auto& b) {
        return a->getVisitDatetime() > b->getVisitDatetime();
    });
    return history;
}

// Entries are keyed by tower id, so another visit replaces the tower's entry with a new time
// instead of adding a second.
void UserDataManager::addUserTowerHistory(const std::shared_ptr<PlayerModel>& owner) {
    const auto history = getUserTowerHistory();
    // Room is made before the insert: at a limit of 20 with 20 entries, the oldest goes. The limit
    // must be above 0, as back() needs an entry.
    if (history.size() >= static_cast<std::size_t>(Config::TOWER_HISTORY_SAVE_COUNT)) {
        deleteByIdentifier(BLOCK_USER_TOWER_HISTORY, history.back()->getTowerId());
    }
    const auto entry = UserTowerHistoryModel::create(owner, getCurrentTimestamp());
    if (!entry) return;
    insertOrUpdateAndResize(BLOCK_USER_TOWER_HISTORY, entry->getTowerId(), entry->convertToJsonT());
}

// Refreshes the player data of a listed visit but keeps its visit time, so the order of the
// history does not change. An owner not in the history adds nothing.
void UserDataManager::setUserTowerHistory(const std::shared_ptr<PlayerModel>& owner) {
    if (!owner) return;
    for (const auto& listed : getUserTowerHistory()) {
        if (!listed->getPlayer() || listed->getPlayer()->getId() != owner->getId()) continue;
        const auto entry = UserTowerHistoryModel::create(owner, listed->getVisitDatetime());
        insertOrUpdateAndResize(BLOCK_USER_TOWER_HISTORY, entry->getTowerId(), entry->convertToJsonT());
        return;
    }
}

// Cleared floors 0 to 2 count as tutorial, and so does the -1 of a player without a visit record.
bool UserDataManager::isTutorial() { return getClearedHeight(TOWER_TYPE_PLAYER, "0") < 3; }

// Estimates when the barrel will be full and schedules one notification for then. A hidden barrel,
// a missing summary or a barrel already full cancels the pending one.
void UserDataManager::checkCoinBarrelFullNotification() {
    auto* notifications = LocalNotificationManager::getInstance();
    if (!ScenarioManager::getInstance()->checkVisibleCoinBarrel()) {
        notifications->cancel(kCoinBarrelNotification);
        return;
    }
    const auto summary = getVisitorSummary();
    if (!summary) {
        notifications->cancel(kCoinBarrelNotification);
        return;
    }
    const long long room = static_cast<long long>(getMaxBarrelCoins()) - summary->getGetCoins();
    if (room <= 0) {
        notifications->cancel(kCoinBarrelNotification);
        return;
    }
    const auto enter = ScenarioManager::getInstance()->getCurrentFloorEnterModel(TOWER_TYPE_PLAYER, "0",
                                                                                 getTowerHeight());
    if (!enter) return;
    const long long fee2 = static_cast<long long>(enter->getEnterCoins()) * 2;
    // Keeps the divisor fee2 / 10 from being zero: a fee of 4 gives 8 and stops here, a fee of 5
    // gives 10 and a gain of 1.
    if (fee2 <= 9) return;
    // Whole periods, rounded down: a fee of 125 gains 25 a period, so room for 1010 coins takes 40
    // periods, or 288000 seconds. Room for 20 coins gives 0 periods and schedules nothing.
    const long long periods = room / (fee2 / 10);
    if (periods == 0) return;
    // Computed in 64 bits and capped below: from 298262 periods on, the seconds no longer fit an
    // int.
    const long long delay = periods * kCoinBarrelPeriodSeconds;
    // Both calls use one id, so the new delay takes the place of the pending notification.
    notifications->cancel(kCoinBarrelNotification);
    notifications->show(MasterGameTextModel::get("txt_barrel_is_full"),
                        delay > INT32_MAX ? INT32_MAX : static_cast<int>(delay), kCoinBarrelNotification);
}

}  // namespace tovra
