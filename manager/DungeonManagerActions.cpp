// The server actions of tovra::DungeonManager: start, the climb and its synchronisation, the
// paid continue, the porter, and the two resumes of actions the server finished while the
// process was killed. Main thread only.
#include <jansson.h>

#include <cstdlib>
#include <set>

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "app/Config.h"
#include "bridge/tracking/TrackingManager.h"
#include "manager/BattleManager.h"
#include "manager/DuelManager.h"
#include "manager/DungeonManager.h"
#include "manager/FloorManager.h"
#include "manager/ServerAction.h"
#include "manager/UserDataManager.h"
#include "master/MasterTowerConfigModel.h"
#include "model/AchievementAggregateModel.h"
#include "model/DecorationModel.h"
#include "model/FloorModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "model/UserItemModel.h"
#include "platform/base/Log.h"
#include "platform/dispatch/Dispatch.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

namespace {

using K = UserDefaultKeys;
using namespace action;

UserDefaultManager* settings() { return UserDefaultManager::getInstance(); }
UserDataManager* users() { return UserDataManager::getInstance(); }

// A missing player counts as level 0, so the tracking calls and the sync request need no null
// check of their own.
int playerLevel(const DungeonManager::PlayerPtr& player) { return player ? player->getLevel() : 0; }

// Delivers a status from a later turn of the main queue instead of calling back at once.
// goUpstairsAsync therefore behaves the same whether the climb was local or needed the server: the
// caller's own code finishes before its callback runs. An empty callback is accepted and dropped.
void postStatus(DungeonManager::StatusCallback callback, int status) {
    dispatch::main().async([callback = std::move(callback), status] {
        if (callback) callback(status);
    });
}

}  // namespace

// --- start ---

void DungeonManager::startAsync(TowerType towerType, const std::string& towerId, int towerLevel, int startFloor,
                                int maxFloor, int potionCount, int payingCoins, int payingGems, int reachedFloor,
                                const std::string& towerName, const Decorations& decorations, PlayerPtr owner,
                                int enterLevel, StartCallback callback) {
    // The player's own tower, while the cleared height is below 3, is forced to the block of
    // floors 1 to 3 whatever the caller asked for. The parameters themselves are changed before
    // they are cached, sent and captured, so the saved request, the server and initForStart see
    // the same floors. initForStart tests the same condition, so the two must stay in step.
    if (towerType == TOWER_TYPE_PLAYER && towerId == users()->getUid() && users()->getClearedHeight(1, "0") < 3) {
        startFloor = 1;
        maxFloor = 3;
    }
    // What initForStart needs besides the server's answer is written to the settings before the
    // request leaves. If the process dies after the server has started the run,
    // tryResumeFromEnterTowerCache reads these names back, so a key renamed here must be renamed
    // there too. The prices paid are not kept, as the resume pays nothing.
    auto cache = adoptJson(json_object());
    json_object_set_new(cache.get(), "tower_type", json_integer(towerType));
    json_object_set_new(cache.get(), "tower_id", json_string(towerId.c_str()));
    json_object_set_new(cache.get(), "tower_level", json_integer(towerLevel));
    json_object_set_new(cache.get(), "start_floor", json_integer(startFloor));
    json_object_set_new(cache.get(), "max_floor", json_integer(maxFloor));
    json_object_set_new(cache.get(), "potion_count", json_integer(potionCount));
    json_object_set_new(cache.get(), "enter_level", json_integer(enterLevel));
    json_object_set_new(cache.get(), "reached_floor", json_integer(reachedFloor));
    json_object_set_new(cache.get(), "tower_name", json_string(towerName.c_str()));
    json_t* decorationArray = json_array();
    // Null decorations and those whose text does not parse are left out, so the array can be
    // shorter than the list. The jansson calls ending in _new take over the reference they are
    // given, which is why no decref follows.
    for (const auto& decoration : decorations) {
        if (!decoration) continue;
        if (json_t* parsed = json_loads(decoration->convertToString().c_str(), 0, nullptr)) {
            json_array_append_new(decorationArray, parsed);
        }
    }
    json_object_set_new(cache.get(), "decorations", decorationArray);
    // A run without an owner stores an empty text instead of leaving the key out: the resume takes
    // a missing key as an unusable cache, and an empty text as no owner.
    json_object_set_new(cache.get(), "other_player_model",
                        json_string(owner ? owner->putModelToJsonString().c_str() : ""));
    settings()->setStringForKey(K::KEY_ENTER_TOWER_PARAMS, dumpCompactJson(cache.get()));
    // Raised after the parameters are stored and before the request goes out, so a raised flag has
    // its parameters beside it.
    settings()->setBoolForKey(K::KEY_ENTER_TOWER_REQUESTING, true);
    settings()->setBoolForKey(K::KEY_FORCE_END_ASYNC, false);

    auto params = makeParams();
    addInt(params, "tower_type", towerType);
    addString(params, "tower_id", towerId);
    addInt(params, "tower_floor", startFloor);
    addInt(params, "tower_level", towerLevel);
    addInt(params, "potion_count", potionCount);
    addInt(params, "paying_coins", payingCoins);
    addInt(params, "paying_gems", payingGems);
    addInt(params, "enter_level", enterLevel);
    const auto avatar = users()->getPlayerModel(-1);
    addJsonText(params, "equipments", avatar ? avatar->putModelToSimpleEquipmentsJsonString() : "");
    // The callback works on its own copies of the arguments, the forced tutorial floors included,
    // because the caller's references may be gone by the time the answer arrives.
    users()->requestGameServerAsync(
        "dungeon/start", 1, &params,
        [=, this](int status, std::shared_ptr<json_t> answer) {
            if (status == 0) {
                // A status of 0 is not enough, the answer must also build the floors. When it does
                // not, the status becomes -1, the caller hears of a failed start, and neither the
                // enter limit nor the tracking is touched.
                if (initForStart(answer, towerType, towerId, towerLevel, startFloor, maxFloor, potionCount,
                                 reachedFloor, towerName, decorations, owner, enterLevel)) {
                    users()->updateEnterTowerLimit(
                        towerType, towerId,
                        static_cast<std::uint64_t>(Converter::toInt(LazyJSON::getStringByPath(answer.get(), "cool_time"))),
                        LazyJSON::getIntegerByPath(answer.get(), "visit_chain_count"));
                    auto* tracking = TrackingManager::getInstance();
                    tracking->trackStartTower(users()->getUid(), towerType, towerId, startFloor, maxFloor);
                    tracking->trackStartFloor(floorNum_, playerLevel(player_), turn_);
                } else {
                    status = -1;
                }
            }
            // With -1 the server may have started the run although nothing usable arrived, so the
            // flag and the cached parameters stay for a resume. Another status, an error included,
            // is a definite answer and closes the request.
            if (status != -1) settings()->setBoolForKey(K::KEY_ENTER_TOWER_REQUESTING, false);
            if (callback) callback(status, floorNum_);
        });
}

// Replaces the state of the previous run with a new one and saves it. Both the live answer in
// startAsync and the cached one in the resume come through here, so it may rely on its arguments
// and the user data but not on a request being open. It returns false, with the old tower type and
// id restored, when the floors cannot be built.
bool DungeonManager::initForStart(const std::shared_ptr<json_t>& answer, TowerType towerType,
                                  const std::string& towerId, int towerLevel, int startFloor, int maxFloor,
                                  int potionCount, int reachedFloor, const std::string& towerName,
                                  const Decorations& decorations, PlayerPtr owner, int enterLevel) {
    const bool ownTutorialBlock = towerType == TOWER_TYPE_PLAYER && towerId == users()->getUid() &&
                                  users()->getClearedHeight(1, "0") < 3;
    const int firstFloor = ownTutorialBlock ? 1 : startFloor;
    // The floors first: an answer they cannot be built from sets up no run.
    const TowerType previousType = towerType_;
    const std::string previousId = towerId_;
    // The new type and id are in place while generateFloor runs, and the old pair is put back if
    // it fails. The assignments further down wait until this check has passed.
    towerType_ = towerType;
    towerId_ = towerId;
    auto* floors = FloorManager::getInstance();
    if (!floors->generateFloor(firstFloor, json_object_get(answer.get(), "floors")) || !floors->getFloor(firstFloor)) {
        towerType_ = previousType;
        towerId_ = previousId;
        return false;
    }

    const auto enterTimestamp = users()->getCurrentTimestamp();
    decorations_ = decorations;
    towerLevel_ = towerLevel;
    turnZeroCount_ = 0;
    towerConfig_ = MasterTowerConfigModel::get(Converter::toInt(users()->getUid()), towerType, Converter::toInt(towerId));
    // Without a master config the run starts from 0 turns; the tutorial bonus below is added on
    // top in either case.
    turn_ = towerConfig_ ? towerConfig_->getStartTurn() : 0;
    otherTowerPlayerModel_ = std::move(owner);
    if (ownTutorialBlock) {
        turn_ += Config::TUTORIAL_BONUS_TURN;
        floorNum_ = 1;
        floorMaxNum_ = 3;
    } else {
        floorNum_ = startFloor;
        floorMaxNum_ = maxFloor;
    }
    coins_ = defeatCount_ = consecutiveDefeatCount_ = 0;
    // The first floor of the next block, which nextAsync sends as tower_floor. A run that starts
    // on floor 1 gets 1 + 3 = 4, requested when the player leaves floor 3.
    floorNextSyncNum_ = floorNum_ + 3;
    allies_[0].reset();
    allies_[1].reset();
    alliesNum_ = 0;
    usedAllyIds_.clear();
    player_ = users()->getPlayerModel(-1);
    playerX_ = playerY_ = 0;
    signature_.clear();
    // The two levels part ways later: nextAsync moves startLevel_ to the current level and leaves
    // enterLevel_ alone. Entering at level 1, syncing at 4 and ending at 5 reports enter_level 1,
    // before_level 4 and after_level 5.
    enterLevel_ = startLevel_ = enterLevel;
    startTurn_ = turn_;
    startCoins_ = coins_;
    encounteredMonsters_.clear();
    defeated_.clear();
    items_.clear();
    startFloors_.clear();
    startBalcony_.clear();
    startRoof_.clear();
    isHasRoof_ = isInRoof_ = isInBalcony_ = isRoofBossWin_ = requireBossBackground_ = false;
    resultType_ = RESULT_TYPE_CLEARED;
    for (int i = 0; i < potionCount; ++i) {
        items_.push_back(UserItemModel::create(getNewUserItemID(), POTION_ITEM_ID, 1, false, "", false));
        userItemIndex_ = nextUserItemIndex(userItemIndex_);
    }
    // Taken after the potions are added, so they count among the items the run began with. Taken
    // earlier, before_items would lack them and the first sync would show them as gained.
    startItems_ = putItemModelArrayToSimpleString();
    partyBattleLog_.clear();
    partyBattleCount_ = partyBattleWinCount_ = 0;
    if (towerType == TOWER_TYPE_DUEL) DuelManager::getInstance()->loadDuelData(answer.get(), true);
    gatherItemCount_ = gatherWeaponCount_ = gatherShieldCount_ = gatherArmorCount_ = gatherAccessoryCount_ = 0;
    reachedFloor_ = std::max(reachedFloor, 1);
    towerPlayerName_ = towerType == TOWER_TYPE_PLAYER ? towerName : "";
    achievementAggregator_ = AchievementAggregateModel::create();
    setupAllyGuardian();
    isSocialShared_ = false;
    nextContinueEvent_.clear();
    userItemIndex_ = 0;
    const bool tutorial = users()->isTutorial() && isMyTower();
    floors->generateBalcony(answer.get());
    floors->generateBossRoof(answer.get());
    floorData_ = floors->getFloor(floorNum_);
    updateNextShopString();
    // floorData_ is not null here: floorNum_ equals the firstFloor whose floor was tested above,
    // in the tutorial block as well as elsewhere. Choosing one of the two differently would break
    // that.
    playerX_ = floorData_->getStartX();
    playerY_ = floorData_->getStartY();
    signature_ = LazyJSON::getStringByPath(answer.get(), "signature");
    TrackingManager::getInstance()->updateExploreId(LazyJSON::getStringByPath(answer.get(), "explore_id"));
    startEquipments_ = player_ ? player_->putModelToSimpleEquipmentsJsonString() : "[]";
    // Snapshots of the block as it was generated, before play changes a room. The next sync or the
    // end sends them back with the signature from the same answer, so snapshots and signature have
    // to be replaced together.
    startFloors_ = floors->getFloorJson();
    startBalcony_ = floors->getBalconyJson();
    startRoof_ = floors->getRoofJson();
    isHasRoof_ = floors->getHasRoof();
    whatDay_ = Converter::getWeekDayValue();
    enterTowerDate_ = std::to_string(users()->getCurrentTimestamp());
    ignoreDungeonTime_ = false;
    dungeonTime_ = 0.0f;
    isInExpedition_ = true;
    {
        // Every entry of the start in one atomic replace of the settings file (a crash leaves the
        // run before the start or the whole new one), written once instead of once per entry.
        // Only settings work inside: the batch holds the settings lock, and the store reads
        // above could wait for a thread that needs it.
        UserDefaultManager::Batch batch;
        settings()->setIntegerForKey(K::KEY_DUNGEON_ENTER_TIMESTAMP, enterTimestamp);
        settings()->setIntegerForKey(K::KEY_RANKING_BOSS_BATTLE_COMMAND_COUNT, 0);
        // True for an entry below level 2: level 1 gives true, level 2 gives false.
        setIsEnterLevelAlreadySet(enterLevel < 2);
        setIsSocialShared(false);
        saveForceGameover(false);
        if (tutorial) {
            setIsTutorialForceEquip(true);
            setIsTutorialBoardReach(true);
            setIsTutorialTreasureOpen(true);
        }
        // Saves the run from the fields of this object, so it has to follow the assignments above.
        autoSave();
        BattleManager::getInstance()->clearBattleExpendition();
        BattleManager::getInstance()->clearSequentialBattleExpendition();
        // A failed write is logged and nothing more. The run is complete in memory and the server
        // has answered its start, so the function still returns true.
        if (!batch.commit()) platform::log(platform::Priority::Warn, "DungeonManager", "the new run could not be saved");
    }
    getAvatarImages();
    return true;
}

// Finishes a start whose answer the process did not get to use. startCache takes the place of that
// answer, and the saved parameters take the place of the arguments of startAsync. Nothing is
// rebuilt without a cached answer, without a usable parameter object, or for a duel.
void DungeonManager::tryResumeFromEnterTowerCache(const std::shared_ptr<json_t>& startCache) {
    // Text that does not parse gives null, which json_is_object rejects, so damaged parameters
    // skip the rebuild.
    auto params = adoptJson(json_loads(settings()->getStringForKey(K::KEY_ENTER_TOWER_PARAMS, "").c_str(), 0, nullptr));
    json_t* p = params.get();
    if (startCache && json_is_object(p) && json_object_get(p, "other_player_model")) {
        const auto type = static_cast<TowerType>(LazyJSON::getIntegerByPath(p, "tower_type"));
        Decorations decorations;
        json_t* list = json_object_get(p, "decorations");
        for (size_t i = 0; i < json_array_size(list); ++i) {
            if (auto decoration = DecorationModel::create(json_array_get(list, i))) decorations.push_back(decoration);
        }
        const std::string ownerText = LazyJSON::getStringByPath(p, "other_player_model");
        PlayerPtr owner = ownerText.empty() ? nullptr : PlayerModel::createFromJsonString(ownerText);
        if (type != TOWER_TYPE_DUEL) {
            initForStart(startCache, type, LazyJSON::getStringByPath(p, "tower_id"),
                         LazyJSON::getIntegerByPath(p, "tower_level"), LazyJSON::getIntegerByPath(p, "start_floor"),
                         LazyJSON::getIntegerByPath(p, "max_floor"), LazyJSON::getIntegerByPath(p, "potion_count"),
                         LazyJSON::getIntegerByPath(p, "reached_floor"), LazyJSON::getStringByPath(p, "tower_name"),
                         decorations, owner, LazyJSON::getIntegerByPath(p, "enter_level"));
        }
    }
    // Lowered whatever happened above, so a cache that could not be used is not taken for an open
    // request again.
    settings()->setBoolForKey(K::KEY_ENTER_TOWER_REQUESTING, false);
}

// --- climbing ---

bool DungeonManager::needsSync() const {
    // A new block is fetched when the player leaves a floor divisible by three: floor 3 needs a
    // sync, 4 and 5 do not. In the balcony floorNum_ is still 3, but that sync was done on the way
    // in. While the current block has a roof, no further block is requested.
    if (isInBalcony_ || FloorManager::getInstance()->getHasRoof() || floorNum_ % 3 != 0) return false;
    // The central tower climbs on from these floors without a request; 66 would otherwise qualify
    // as a multiple of three.
    return !(towerType_ == TOWER_TYPE_CENTRAL && (floorNum_ == 66 || floorNum_ == 67));
}

// Climbs one step, fetching the next block first when needsSync asks for it. The move is made
// before the callback is posted, so a caller that receives 0 finds the new position already set.
// With another status the player stays where he is.
void DungeonManager::goUpstairsAsync(StatusCallback callback) {
    if (!needsSync()) {
        goUpstairsLocal();
        postStatus(std::move(callback), 0);
        return;
    }
    // The lambda is mutable because it moves the callback out of itself, so it can deliver a
    // status just once.
    nextAsync([this, callback = std::move(callback)](int status) mutable {
        if (status == 0) goUpstairsLocal();
        postStatus(std::move(callback), status);
    });
}

// A step leads to the balcony, the roof or the next floor, tested in that order. With a balcony
// after floor 3, the first call enters it with floorNum_ still 3, and the second finds
// isInBalcony_ set and goes on to floor 4. Where needsSync is true, a successful nextAsync has to
// come first, or the floor above has not been generated.
void DungeonManager::goUpstairsLocal() {
    auto* floors = FloorManager::getInstance();
    if (!isInBalcony_ && floorNum_ % 3 == 0 && floors->getHasBalcony()) {
        floorData_ = floors->getBalcony();
        isInBalcony_ = true;
    } else if (!isInRoof_ && floorNum_ == floorMaxNum_ && floors->getHasRoof()) {
        floorData_ = floors->getRoof();
        isInRoof_ = true;
        // endAsync reports this count for the boss battle, so it starts from zero again on the way
        // into the roof.
        settings()->setIntegerForKey(K::KEY_RANKING_BOSS_BATTLE_COMMAND_COUNT, 0);
    } else {
        // The bonus turns are added before the tracking calls, so the end of the old floor and the
        // start of the new one report the same turn count. Entering the balcony or the roof gives
        // no bonus and no floor event.
        if (!freeTurns() && towerConfig_) turn_ += towerConfig_->getFloorBonusTurn();
        auto* tracking = TrackingManager::getInstance();
        tracking->trackEndFloor(player_, items_, coins_, turn_, users()->getCurrentTimestamp());
        floorNum_ += 1;
        floorData_ = floors->getFloor(floorNum_);
        isInBalcony_ = false;
        tracking->trackStartFloor(floorNum_, playerLevel(player_), turn_);
    }
    updateNextShopString();
    if (floorData_) {
        playerX_ = floorData_->getStartX();
        playerY_ = floorData_->getStartY();
    }
    autoSave();
}

// Reports the block just played and takes over the next one. The before_ values and the floors are
// the snapshot from the start or the last sync, the after_ values are the present state. It does
// not move the player; goUpstairsAsync does that once the status is 0.
void DungeonManager::nextAsync(StatusCallback callback) {
    ignoreDungeonTime_ = true;
    // Both texts are also kept for the callback. On success they become the new before_ values, so
    // the next report starts from exactly what the server was told here.
    const std::string afterEquipments = player_ ? player_->putModelToSimpleEquipmentsJsonString() : "[]";
    const std::string afterItems = putItemModelArrayToSimpleString();
    auto params = makeParams();
    addInt(params, "tower_type", towerType_);
    addString(params, "tower_id", towerId_);
    addInt(params, "tower_floor", floorNextSyncNum_);
    addInt(params, "tower_level", towerLevel_);
    addJsonText(params, "floors", startFloors_);
    addJsonText(params, "balcony", startBalcony_);
    addJsonText(params, "roof", startRoof_);
    addInt(params, "before_level", startLevel_);
    addJsonText(params, "before_equipments", startEquipments_);
    addJsonText(params, "before_items", startItems_);
    addInt(params, "before_coins", startCoins_);
    addInt(params, "after_level", playerLevel(player_));
    addJsonText(params, "after_equipments", afterEquipments);
    addJsonText(params, "after_items", afterItems);
    addInt(params, "after_coins", coins_);
    addJsonText(params, "encountered_monsters", putEncounteredMonsterModelArrayToString());
    addJsonText(params, "defeated_monster_ids", putDefeatedEnemiesToString());
    addJsonText(params, "room_events", getNextContinueEventJSON());
    addString(params, "signature", signature_);
    users()->requestGameServerAsync(
        "dungeon/next", 1, &params,
        [this, afterEquipments, afterItems, callback = std::move(callback)](int status, std::shared_ptr<json_t> answer) {
            // Lowered before the status is looked at, so a failed sync does not leave it raised.
            ignoreDungeonTime_ = false;
            auto* floors = FloorManager::getInstance();
            // The player has not climbed yet, so the new block begins at floorNum_ + 1. This test
            // comes before the run's fields are replaced: if it fails, the old signature and
            // snapshots are still there for another try.
            if (status == 0 && !floors->generateFloor(floorNum_ + 1, json_object_get(answer.get(), "floors"))) {
                status = -1;  // the block cannot be built: the run stays on its floor and block
            }
            if (status == 0) {
                floors->generateBalcony(answer.get());
                floors->generateBossRoof(answer.get());
                // One more than the 3 used at the start, because the player still stands one floor
                // below the new block. On floor 3 this gives 7, the first floor after the block of
                // 4 to 6.
                floorNextSyncNum_ = floorNum_ + 4;
                signature_ = LazyJSON::getStringByPath(answer.get(), "signature");
                startEquipments_ = afterEquipments;
                startItems_ = afterItems;
                startFloors_ = floors->getFloorJson();
                startBalcony_ = floors->getBalconyJson();
                startRoof_ = floors->getRoofJson();
                isHasRoof_ = floors->getHasRoof();
                startLevel_ = playerLevel(player_);
                startCoins_ = coins_;
                startTurn_ = turn_;
                // These lists cover the time since the last sync. Left filled, the same monsters
                // would be reported again with the next block.
                encounteredMonsters_.clear();
                defeated_.clear();
                whatDay_ = Converter::getWeekDayValue();
                // Saved once the signature, the snapshots and the emptied lists all belong to the
                // new block, so the saved run does not mix two blocks.
                autoSave();
                BattleManager::getInstance()->clearBattleExpendition();
                saveForceGameover(false);
                getAvatarImages();
            }
            if (callback) callback(status);
        });
}

// --- continue ---

std::string DungeonManager::createTurnContinueData() const {
    auto data = adoptJson(json_object());
    json_object_set_new(data.get(), "type", json_string("turn"));
    // The gem total before the payment, so this data has to be built before the retry request is
    // sent.
    json_object_set_new(data.get(), "before_gem", json_integer(users()->getTotalGems()));
    return dumpCompactJson(data.get());
}

std::string DungeonManager::createBossContinueData() const {
    auto* battle = BattleManager::getInstance();
    auto data = adoptJson(json_object());
    json_t* d = data.get();
    json_object_set_new(d, "type", json_string("boss"));
    json_object_set_new(d, "before_gem", json_integer(users()->getTotalGems()));
    json_object_set_new(d, "my_hp", json_integer(battle->getAllyMaxHp(0)));
    json_object_set_new(d, "guardian_hp_1", json_integer(battle->getAllyMaxHp(1)));
    json_object_set_new(d, "guardian_hp_2", json_integer(battle->getAllyMaxHp(2)));
    json_object_set_new(d, "boss_hp", json_integer(battle->getEnemyCount() > 0 ? battle->getEnemyHp(0) : 0));
    // A follower gets a key only if it exists. With two enemies the data has boss_hp and
    // boss_follower_hp_1 but no boss_follower_hp_2, so a reader must accept missing keys.
    if (battle->getEnemyCount() > 1) json_object_set_new(d, "boss_follower_hp_1", json_integer(battle->getEnemyHp(1)));
    if (battle->getEnemyCount() > 2) json_object_set_new(d, "boss_follower_hp_2", json_integer(battle->getEnemyHp(2)));
    json_object_set_new(d, "cure_count", json_integer(battle->getPotions()));
    json_object_set_new(d, "ally_condition", json_string(battle->getAllyConditionData().c_str()));
    json_object_set_new(d, "enemy_condition", json_string(battle->getEnemyConditionData().c_str()));
    return dumpCompactJson(d);
}

std::string DungeonManager::createBattleTowerContinueData() const {
    auto data = adoptJson(json_object());
    json_object_set_new(data.get(), "type", json_string("battle_tower"));
    json_object_set_new(data.get(), "before_gem", json_integer(users()->getTotalGems()));
    return dumpCompactJson(data.get());
}

// continueKind is 0 for turns, 1 for a boss battle and 2 for the battle tower. The server is told
// just two retry types, with 1 and 2 both sent as RETRY_TYPE_BATTLE; the finer distinction lives
// in the saved data.
void DungeonManager::retryAsync(int payingGems, int continueKind, StatusCallback callback) {
    const std::string data = continueKind == 2   ? createBattleTowerContinueData()
                             : continueKind == 1 ? createBossContinueData()
                                                 : createTurnContinueData();
    // Written before the paid request, so a process killed while waiting still has the record of
    // what was being continued.
    saveInContinueRequest(true, data);
    auto params = makeParams();
    addInt(params, "paying_gems", payingGems);
    addInt(params, "retry_type", continueKind == 0 ? Config::RETRY_TYPE_TURN : Config::RETRY_TYPE_BATTLE);
    addInt(params, "tower_type", towerType_);
    addString(params, "tower_id", towerId_);
    users()->requestGameServerAsync("dungeon/retry", 1, &params,
                                    [this, callback = std::move(callback)](int status, std::shared_ptr<json_t>) {
                                        if (status == 0) {
                                            BattleManager::getInstance()->clearBattleExpendition();
                                            saveForceGameover(false);
                                            autoSave();
                                            // Dropped last, after the run is saved. In the
                                            // opposite order a kill in between would lose the
                                            // record before the continued run was stored. A failed
                                            // status leaves the record in place.
                                            saveInContinueRequest(false, "");
                                        }
                                        if (callback) callback(status);
                                    });
}

// --- porter ---

void DungeonManager::porterAsync(int payingGems, const std::vector<ItemPtr>& items, StatusCallback callback) {
    // Splits the items by user item id: those passed in go to the porter and the others stay.
    // items_ itself is not changed until the server answers 0.
    std::set<std::string> sent;
    std::string porterItems = "[";
    for (const auto& item : items) {
        if (!item) continue;
        sent.insert(item->getUserItemId());
        // The opening bracket alone has size 1, so the first item gets no comma: no items give []
        // and two give [a,b].
        porterItems += (porterItems.size() > 1 ? "," : "") + item->putModelToJsonString(true);
    }
    porterItems += "]";
    std::vector<ItemPtr> staying;
    for (const auto& item : items_) {
        if (item && !sent.count(item->getUserItemId())) staying.push_back(item);
    }
    std::string current = "[";
    for (const auto& item : staying) current += (current.size() > 1 ? "," : "") + item->putModelToJsonString();
    current += "]";
    const auto room = getCurrentRoom();
    auto params = makeParams();
    addInt(params, "tower_type", towerType_);
    addString(params, "tower_id", towerId_);
    // 0 when there is no current room. tryResumePorter later recognises the handled event by this
    // same id.
    addInt(params, "room_event_id", room ? room->getIntData("room_event_id") : 0);
    addString(params, "explore_id", TrackingManager::getInstance()->getExploreId());
    addInt(params, "paying_gems", payingGems);
    addJsonText(params, "before_equipments", startEquipments_);
    addJsonText(params, "before_items", startItems_);
    addJsonText(params, "floors", startFloors_);
    addJson(params, "current_items", current);
    addJson(params, "porter_items", porterItems);
    users()->requestGameServerAsync(
        "dungeon/porter", 1, &params,
        [this, staying, callback = std::move(callback)](int status, std::shared_ptr<json_t>) {
            if (status == 0) {
                // Restores the list made when the request was sent, so items_ must not gain or
                // lose anything while the request is open.
                items_ = staying;
                // The room stops being a porter's room, which also makes tryResumePorter return
                // early for it.
                if (const auto here = getCurrentRoom()) here->setType(ROOM_TYPE_NONE);
                autoSave();
            }
            if (callback) callback(status);
        });
}

// Catches up with a porter request that the server handled but whose answer was not applied. A
// current room that still has ROOM_TYPE_PORTER is the sign of that, since the callback of
// porterAsync clears the type.
void DungeonManager::tryResumePorter(const std::shared_ptr<json_t>& sessionStorage) {
    const auto room = getCurrentRoom();
    if (!room || room->getType() != ROOM_TYPE_PORTER) return;
    // The jansson getters accept null: without storage or without this list the size is 0 and the
    // loop does not run.
    json_t* events = json_object_get(sessionStorage.get(), "treated_room_events");
    for (size_t i = 0; i < json_array_size(events); ++i) {
        json_t* event = json_array_get(events, i);
        if (!event) break;
        if (FloorModel::convertRoomTypeStringToId(LazyJSON::getStringByPath(event, "room_event_type")) != ROOM_TYPE_PORTER) continue;
        // The id has to match as well as the type, so a porter handled earlier in another room
        // does not change the items here.
        if (LazyJSON::getIntegerByPath(event, "id") != room->getIntData("room_event_id")) continue;
        json_t* data = json_object_get(event, "data");
        // Takes the items from the server's record of the event, under the name porterAsync used
        // for the ones that stay.
        createItemModelArrayFromString(dumpCompactJson(json_object_get(data, "current_items")));
        room->setType(ROOM_TYPE_NONE);
        autoSave();
        return;
    }
}

}  // namespace tovra
