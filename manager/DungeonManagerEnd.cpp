// The end of a run of tovra::DungeonManager: "dungeon/end" with everything the run gathered,
// and what its answer gives the result screens (the coin ranking, the three rewards, the roof
// boss's drop, an event tower's result, a ticket to share), the duel tower's ranking and the
// play-end analytics record. Main thread only.
#include <jansson.h>

#include <algorithm>

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "bridge/tracking/TrackingKivoPlayendModel.h"
#include "bridge/tracking/TrackingManager.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/ScenarioManager.h"
#include "manager/ServerAction.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "model/AchievementAggregateModel.h"
#include "model/PlayerModel.h"
#include "model/RankingPlayerModel.h"
#include "screen/home/HomeScene.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

namespace {

using K = UserDefaultKeys;
using namespace action;

UserDefaultManager* settings() { return UserDefaultManager::getInstance(); }
UserDataManager* users() { return UserDataManager::getInstance(); }

// A whole number the server may send as a number or as decimal text; 0 otherwise.
int wholeNumber(const json_t* value) {
    // The number 12 and the text "12" both give 12, while 12.5 and true give 0. That is why
    // getRankingInfo also tests its flags with json_is_true.
    if (json_is_integer(value)) return static_cast<int>(json_integer_value(value));
    if (json_is_string(value)) return Converter::toInt(json_string_value(value));
    return 0;
}

// A null object or a missing name gives 0 too, because the jansson getters accept null. The
// readers below lean on this when the answer lacks a part.
int member(const json_t* object, const char* name) { return wholeNumber(json_object_get(object, name)); }

// Returns an object even if the answer has none of these members; the numbers are then 0. No event
// result at all is expressed by endAsync, which leaves its pointer null.
std::shared_ptr<DungeonManager::EventTowerResultStruct> eventTowerResult(const json_t* answer) {
    auto result = std::make_shared<DungeonManager::EventTowerResultStruct>();
    result->setEventTowerStatus(member(answer, "event_tower_status"));
    result->setEventGuardianGetStatus(member(answer, "event_tower_guardian_get"));
    const json_t* guardian = json_object_get(answer, "event_guardian_status");
    result->setBonusGuardianId(member(guardian, "guardian_avatar_id"));
    result->setBonusGuardianTextId(LazyJSON::getStringByPath(guardian, "reward_text_id"));
    return result;
}

// From the first element of a non-empty "share_tickets" array; none otherwise.
std::shared_ptr<DungeonManager::ShareEventTicketStruct> shareTicket(const json_t* answer) {
    const json_t* tickets = json_object_get(answer, "share_tickets");
    const json_t* first = json_is_array(tickets) ? json_array_get(tickets, 0) : nullptr;
    // An empty array yields null from json_array_get, which is turned away here together with an
    // element that is no object.
    if (!json_is_object(first)) return nullptr;
    auto ticket = std::make_shared<DungeonManager::ShareEventTicketStruct>();
    ticket->setTicketId(member(first, "ticket_id"));
    ticket->setEventStatus(member(first, "event_status"));
    ticket->setEndTime(member(first, "end_time"));
    return ticket;
}

}  // namespace

std::shared_ptr<DungeonManager::RankingInfo> DungeonManager::getRankingInfo(const std::shared_ptr<json_t>& answer) {
    // A null answer gives a null ranking as well, so endAsync can call this before it looks at the
    // status.
    const json_t* ranking = json_object_get(answer.get(), "coin_ranking");
    if (!ranking) return nullptr;
    auto info = std::make_shared<RankingInfo>();
    info->setRank(member(ranking, "rank"));
    // The flag may come as a boolean, a number or text: true, 1 and "1" set it, false and 0 do
    // not.
    info->setIsNewRecord(json_is_true(json_object_get(ranking, "is_new_record")) ||
                         member(ranking, "is_new_record") != 0);
    info->setIsMaxCoins(json_is_true(json_object_get(ranking, "is_max_coins")) || member(ranking, "is_max_coins") != 0);
    info->setPoints(member(ranking, "ranking_points"));
    const json_t* list = json_object_get(ranking, "ranking_list");
    if (json_is_array(list)) {
        RankingInfo::RankingList rows;
        for (size_t i = 0; i < json_array_size(list); ++i) {
            // Entries that give no model are skipped, so a row's index need not match its index in
            // the answer.
            if (auto row = RankingPlayerModel::create(json_array_get(list, i))) rows.push_back(row);
        }
        info->setRankingList(rows);
    }
    // Without score_detail the three scores keep the values RankingInfo was created with.
    if (const json_t* detail = json_object_get(ranking, "score_detail")) {
        info->setAttackScore(member(detail, "attack"));
        info->setGuardScore(member(detail, "guard"));
        info->setTurnScore(member(detail, "turn"));
    }
    return info;
}

// Looks up one reward by its name under cleared_rewards. Type "gem" with value 50 gives
// REWARD_KIND_GEMS and 50. An unknown type gives REWARD_KIND_NONE but keeps its value, so a caller
// has to go by the kind and not by the amount.
DungeonManager::Reward DungeonManager::getClearedReward(const json_t* answer, const char* name) {
    const json_t* reward = json_object_get(json_object_get(answer, "cleared_rewards"), name);
    if (!json_is_object(reward)) return {REWARD_KIND_NONE, 0};
    const std::string type = LazyJSON::getStringByPath(reward, "type");
    const int kind = type == "gem" ? REWARD_KIND_GEMS : type == "ranking_point" ? REWARD_KIND_RANKING_POINTS : REWARD_KIND_NONE;
    return {kind, member(reward, "value")};
}

bool DungeonManager::isDazideveTutorial() const {
    return ScenarioManager::getInstance()->checkLockAutoDealStatus() && towerType_ == TOWER_TYPE_PLAYER && !isMyTower();
}

void DungeonManager::endAsync(EndCallback callback, bool forceEnd) {
    // Stored before the request, so a forced end is still known if the process is killed while
    // waiting. An ordinary end overwrites an older true with false.
    settings()->setBoolForKey(K::KEY_FORCE_END_ASYNC, forceEnd);
    const bool duel = towerType_ == TOWER_TYPE_DUEL;
    // In the central tower floorNum_ can be above the height limit, and the server is then told
    // the limit.
    const int clearedFloor =
        towerType_ == TOWER_TYPE_CENTRAL ? std::min(floorNum_, HomeScene::CENTRAL_TOWER_HEIGHT_MAX) : floorNum_;
    const int afterLevel = player_ ? player_->getLevel() : 0;
    auto* store = settings();

    auto params = makeParams();
    addInt(params, "is_retire", resultType_ == RESULT_TYPE_RETIRED ? 1 : 0);
    addInt(params, "loss_type", resultType_);
    addInt(params, "cleared_floor", clearedFloor);
    addInt(params, "tower_type", towerType_);
    addString(params, "tower_id", towerId_);
    // Outside a duel this is the first floor of the next block, not the floor the player stands
    // on. A run begun on floor 1 that ends on floor 5 sends 7 here and 5 as cleared_floor.
    addInt(params, "tower_floor", duel ? 2 : floorNextSyncNum_);
    // A duel is judged by DuelManager, another tower by resultType_.
    addInt(params, "has_cleared", (duel ? DuelManager::getInstance()->getIsWin() : resultType_ == RESULT_TYPE_CLEARED) ? 1 : 0);
    if (duel) {
        // The log is kept without its outer brackets, so they are added here; an empty log becomes
        // [].
        addJson(params, "battle_results", "[" + partyBattleLog_ + "]");
        addJsonText(params, "duel_result", DuelManager::getInstance()->getResult());
    }
    addInt(params, "tower_level", towerLevel_);
    addInt(params, "is_shared", isSocialShared_ ? 1 : 0);
    // The play time as the run's save writes it (12.7 goes as "12.7"), never below 0.
    addString(params, "dungeon_timer", Converter::toString(std::max(0.0f, dungeonTime_)));
    // The block as it came with the start or the last sync. It belongs to the same answer as
    // signature_ below, so both must be sent unchanged.
    addJsonText(params, "floors", startFloors_);
    addJsonText(params, "balcony", startBalcony_);
    addJsonText(params, "roof", startRoof_);
    addInt(params, "has_roof_cleared", isRoofBossWin_ ? 1 : 0);
    // The before_ values reach back to the last sync, or to the entry if there was none, so the
    // end reports just what happened since then. enter_level covers the whole run.
    addInt(params, "before_level", startLevel_);
    addJsonText(params, "before_equipments", startEquipments_);
    addJsonText(params, "before_items", startItems_);
    addInt(params, "before_coins", startCoins_);
    addInt(params, "enter_level", enterLevel_);
    addInt(params, "after_level", afterLevel);
    addJsonText(params, "after_equipments", player_ ? player_->putModelToSimpleEquipmentsJsonString() : "[]");
    addJsonText(params, "after_items", putItemModelArrayToSimpleString());
    addInt(params, "after_coins", getTotalCoins());
    addJsonText(params, "encountered_monsters", putEncounteredMonsterModelArrayToString());
    addJsonText(params, "defeated_monster_ids", putDefeatedEnemiesToString());
    addJsonText(params, "room_events", getNextContinueEventJSON());
    addJsonText(params, "achievement_aggregate_data", achievementAggregator_ ? achievementAggregator_->toJsonString() : "");
    addJsonText(params, "gather_count_data", gatherCountToJsonString());
    addString(params, "signature", signature_);
    addString(params, "explore_id", TrackingManager::getInstance()->getExploreId());
    // These battle figures are read from the settings and not from this object; a number that was
    // not stored goes as 0.
    addInt(params, "battle_damage_sum", store->getIntegerForKey(K::KEY_RANKING_DAMAGE_SUM, 0));
    addInt(params, "battle_ranking_attack_score", store->getIntegerForKey(K::KEY_RANKING_ATTACK_SCORE, 0));
    addInt(params, "battle_ranking_attack_score_base", store->getIntegerForKey(K::KEY_RANKING_ATTACK_SCORE_BASE_HP, 0));
    addInt(params, "battle_ranking_guard_score", store->getIntegerForKey(K::KEY_RANKING_GUARD_SCORE, 0));
    addInt(params, "battle_ranking_turn_score", store->getIntegerForKey(K::KEY_RANKING_TURN_SCORE, 0));
    addInt(params, "battle_boss_battle_command_count",
           store->getIntegerForKey(K::KEY_RANKING_BOSS_BATTLE_COMMAND_COUNT, 0));
    addJsonText(params, "battle_ranking_guardian_ids", store->getStringForKey(K::KEY_RANKING_GUARDIAN_IDS, ""));

    users()->requestGameServerAsync(
        "dungeon/end", 1, &params,
        [this, callback = std::move(callback)](int status, std::shared_ptr<json_t> answer) {
            // Borrowed from answer, which stays alive until the lambda returns. It may be null,
            // and the readers below then give no ranking, rewards of REWARD_KIND_NONE and a drop
            // id of 0.
            const json_t* a = answer.get();
            auto ranking = getRankingInfo(answer);
            // -1: no usable answer, the server may have ended the run; the flag stays so the
            // dungeon scene ends it again.
            if (status != -1) settings()->setBoolForKey(K::KEY_FORCE_END_ASYNC, false);
            const Reward rankingReward = getClearedReward(a, "ranking");
            const Reward reachedReward = getClearedReward(a, "reached");
            const Reward clearedReward = getClearedReward(a, "cleared");
            const int roofDropItemId = member(a, "roof_drop_item_id");
            std::shared_ptr<EventTowerResultStruct> eventResult;
            std::shared_ptr<ShareEventTicketStruct> ticket;
            // The run's fields are read when the answer arrives, not when the request was sent, so
            // the run must not be reset in between. The analytics record is sent for status 0
            // alone, so an end that fails and is repeated leaves no record for the failed try.
            if (status == 0) {
                if (towerType_ == TOWER_TYPE_EVENT) eventResult = eventTowerResult(a);
                if (towerType_ == TOWER_TYPE_DUEL) {
                    auto* duelManager = DuelManager::getInstance();
                    // The ranking data is handed over before the state changes, so the result
                    // state does not appear without it.
                    duelManager->setBattleEndData(json_object_get(a, "coin_ranking"));
                    duelManager->setState(DuelManager::DUEL_STATE_RESULT);
                }
                ticket = shareTicket(a);
                auto record = TrackingKivoPlayendModel::create(SocialManager::getInstance()->getCachedSocialId());
                // enterTowerDate_ holds the entry timestamp as decimal text. An entry at 1000 and
                // an end at 1600 give 600, and a clock that went back gives 0 instead of a
                // negative time.
                const int playSeconds = std::max(0, users()->getCurrentTimestamp() - Converter::toInt(enterTowerDate_));
                record->setResult(resultType_ == RESULT_TYPE_CLEARED, floorNum_, player_ ? player_->getLevel() : 0,
                                  getTotalCoins(), playSeconds);
                record->setRewards({rankingReward, reachedReward, clearedReward});
                TrackingManager::getInstance()->sendKivoEvent(record);
            }
            // Called whatever the status. eventResult and ticket are null after a failure, and
            // after a success too if the tower is no event tower or the answer has no ticket.
            if (callback) {
                callback(status, ranking, roofDropItemId, rankingReward, reachedReward, clearedReward, eventResult,
                         ticket);
            }
        });
}

}  // namespace tovra
