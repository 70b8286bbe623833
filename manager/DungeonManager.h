// tovra::DungeonManager: the one tower run (dungeon run) the player is in: which tower, floor
// and room, turns, coins, the carried items, the two allies, the monsters met and beaten, the
// snapshot taken at the start of the current block of floors and the small flags of the run's
// tutorials. The dungeon scene and the battle screen read and change it; after each change
// that matters they call autoSave, which writes the run into the settings store so that a
// killed process resumes where it stood.
//
// One class in files split by concern: the fields, accessors and run operations
// (DungeonManager.cpp); the save and resume, the server actions and the end of a run come in
// files of their own (DungeonManagerSave.cpp, DungeonManagerActions.cpp, DungeonManagerEnd.cpp).
//
// It derives from DataStore but keeps nothing in it: reset (the store's reset) only clears the
// in-run flag. The persistent flags below read and write their settings-store key at once.
// Created on first use, never destroyed. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/GuardianRegularModel.h"
#include "rules/TowerType.h"
#include <jansson.h>
#include "store/DataStore.h"

namespace tovra {

class AchievementAggregateModel;
class DecorationModel;
class EncounteredMonsterModel;
class FloorModel;
class MasterAbilityModel;
class MasterFloorStatusLockModel;
class MasterTowerConfigModel;
class PartyBattleLogModel;
class PlayerModel;
class RankingPlayerModel;
class RoomModel;
class UserItemModel;

class DungeonManager : public DataStore {
public:
    using ItemPtr = std::shared_ptr<UserItemModel>;
    using PlayerPtr = std::shared_ptr<PlayerModel>;
    using GuardiansRegularMap = GuardianRegularModel::Map;
    using Abilities = std::vector<std::pair<int, std::shared_ptr<MasterAbilityModel>>>;

    // How a run ended (sent as "loss_type"); 0 also while the run goes on.
    enum ResultType : int {
        RESULT_TYPE_CLEARED = 0,
        RESULT_TYPE_LOST_BATTLE = 1,
        RESULT_TYPE_OUT_OF_TURNS = 2,
        RESULT_TYPE_RETIRED = 3,
    };

    // Master item ids with a fixed meaning in a run.
    static constexpr int POTION_ITEM_ID = 5000001;
    static constexpr int MAP_ITEM_ID = 5000007;
    // A ticket that is never the run's drop ticket.
    static constexpr int NON_DROP_TICKET_ITEM_ID = 5010000;
    // Most items a run carries.
    static constexpr int MAX_ITEMS = 8;
    // The lowest client version from which a saved run may be resumed.
    static constexpr const char* MIN_RESUMABLE_CLIENT_VERSION = "3.0.0";

    static DungeonManager* getInstance();
    ~DungeonManager() override = default;

    // The store's reset: clears the in-run flag only.
    void reset() override;

    // --- fields ---
    virtual bool getIsInExpedition() const { return isInExpedition_; }
    virtual void setIsInExpedition(bool v) { isInExpedition_ = v; }
    virtual TowerType getTowerType() const { return towerType_; }
    virtual void setTowerType(TowerType v) { towerType_ = v; }
    virtual int getTowerLevel() const { return towerLevel_; }
    virtual void setTowerLevel(int v) { towerLevel_ = v; }
    // A user id for player towers, an event id for event towers, "0" when none was stored.
    virtual std::string getTowerId() const { return towerId_; }
    virtual void setTowerId(const std::string& v) { towerId_ = v; }
    virtual std::string getTowerPlayerName() const { return towerPlayerName_; }
    virtual void setTowerPlayerName(const std::string& v) { towerPlayerName_ = v; }
    virtual PlayerPtr getOtherTowerPlayerModel() const { return otherTowerPlayerModel_; }
    virtual void setOtherTowerPlayerModel(PlayerPtr v) { otherTowerPlayerModel_ = std::move(v); }
    virtual void setConsecutiveDefeatCount(int v) { consecutiveDefeatCount_ = v; }
    virtual int getConsecutiveDefeatCount() const { return consecutiveDefeatCount_; }
    virtual void setDefeatCount(int v) { defeatCount_ = v; }
    virtual int getDefeatCount() const { return defeatCount_; }
    virtual void setTurn(int v) { turn_ = v; }
    virtual int getTurn() const { return turn_; }
    virtual void setCoins(int v) { coins_ = v; }
    virtual int getCoins() const { return coins_; }
    virtual int getFloorNum() const { return floorNum_; }
    virtual void setFloorNum(int v) { floorNum_ = v; }
    // First floor of the next block the server will send.
    virtual int getFloorNextSyncNum() const { return floorNextSyncNum_; }
    virtual void setFloorNextSyncNum(int v) { floorNextSyncNum_ = v; }
    virtual int getFloorMaxNum() const { return floorMaxNum_; }
    virtual void setFloorMaxNum(int v) { floorMaxNum_ = v; }
    // Highest floor reached in this tower before the run (at least 1).
    virtual int getReachedFloor() const { return reachedFloor_; }
    virtual PlayerPtr getPlayer() const { return player_; }
    virtual void setPlayer(PlayerPtr v) { player_ = std::move(v); }
    virtual int getAlliesNum() const { return alliesNum_; }
    // Carried items, newest first.
    virtual std::vector<ItemPtr> getItems() const { return items_; }
    virtual void setItems(const std::vector<ItemPtr>& v) { items_ = v; }
    virtual int getTurnZeroCount() const { return turnZeroCount_; }
    virtual void setTurnZeroCount(int v) { turnZeroCount_ = v; }
    // The start time in unix seconds, as decimal text.
    virtual std::string getEnterTowerDate() const { return enterTowerDate_; }
    virtual void setEnterTowerDate(const std::string& v) { enterTowerDate_ = v; }
    virtual std::vector<std::shared_ptr<EncounteredMonsterModel>> getEncounteredMonsters() const
    {
        return encounteredMonsters_;
    }
    virtual void setEncounteredMonsters(const std::vector<std::shared_ptr<EncounteredMonsterModel>>& v)
    {
        encounteredMonsters_ = v;
    }
    virtual std::vector<int> getDefeated() const { return defeated_; }
    virtual void setDefeated(const std::vector<int>& v) { defeated_ = v; }
    // The "next" texts of the continue-event rooms met, joined by ",".
    virtual std::string getNextContinueEvent() const { return nextContinueEvent_; }
    virtual void setNextContinueEvent(const std::string& v) { nextContinueEvent_ = v; }
    virtual WeekDay getWhatDay() const { return whatDay_; }
    virtual void setWhatDay(WeekDay v) { whatDay_ = v; }
    virtual std::shared_ptr<FloorModel> getFloorData() const { return floorData_; }
    virtual void setFloorData(std::shared_ptr<FloorModel> v) { floorData_ = std::move(v); }
    virtual bool getIsInBalcony() const { return isInBalcony_; }
    virtual void setIsInBalcony(bool v) { isInBalcony_ = v; }
    virtual bool getIsInRoof() const { return isInRoof_; }
    virtual void setIsInRoof(bool v) { isInRoof_ = v; }
    virtual std::vector<std::shared_ptr<DecorationModel>> getDecorations() const { return decorations_; }
    virtual void setDecorations(const std::vector<std::shared_ptr<DecorationModel>>& v) { decorations_ = v; }
    virtual int getPlayerX() const { return playerX_; }
    virtual int getPlayerY() const { return playerY_; }
    virtual void setEnterLevel(int v) { enterLevel_ = v; }
    virtual int getEnterLevel() const { return enterLevel_; }
    // The avatar level at the start of the current block (duel fighters are levelled to it).
    virtual void setStartLevel(int v) { startLevel_ = v; }
    virtual int getStartLevel() const { return startLevel_; }
    virtual void setStartTurn(int v) { startTurn_ = v; }
    virtual int getStartTurn() const { return startTurn_; }
    virtual void setStartCoins(int v) { startCoins_ = v; }
    virtual int getStartCoins() const { return startCoins_; }
    virtual std::string getStartEquipments() const { return startEquipments_; }
    virtual void setStartEquipments(const std::string& v) { startEquipments_ = v; }
    virtual std::string getStartItems() const { return startItems_; }
    virtual void setStartItems(const std::string& v) { startItems_ = v; }
    virtual std::string getStartFloors() const { return startFloors_; }
    virtual void setStartFloors(const std::string& v) { startFloors_ = v; }
    virtual std::string getStartBalcony() const { return startBalcony_; }
    virtual void setStartBalcony(const std::string& v) { startBalcony_ = v; }
    virtual std::string getStartRoof() const { return startRoof_; }
    virtual void setStartRoof(const std::string& v) { startRoof_ = v; }
    virtual bool getIsHasRoof() const { return isHasRoof_; }
    virtual void setIsHasRoof(bool v) { isHasRoof_ = v; }
    virtual bool getRequireBossBackground() const { return requireBossBackground_; }
    virtual void setRequireBossBackground(bool v) { requireBossBackground_ = v; }
    virtual bool getIsRoofBossWin() const { return isRoofBossWin_; }
    virtual void setIsRoofBossWin(bool v) { isRoofBossWin_ = v; }
    // Party-battle log entries (JSON objects) joined by ", ".
    virtual std::string getPartyBattleLog() const { return partyBattleLog_; }
    virtual void setPartyBattleLog(const std::string& v) { partyBattleLog_ = v; }
    virtual int getPartyBattleCount() const { return partyBattleCount_; }
    virtual void setPartyBattleCount(int v) { partyBattleCount_ = v; }
    virtual int getPartyBattleWinCount() const { return partyBattleWinCount_; }
    virtual void setPartyBattleWinCount(int v) { partyBattleWinCount_ = v; }
    // The run signature the server returned last.
    virtual std::string getSignature() const { return signature_; }
    virtual void setSignature(const std::string& v) { signature_ = v; }
    // The tower configuration in force for this run (may be empty).
    virtual std::shared_ptr<MasterTowerConfigModel> getTowerConfig() const { return towerConfig_; }
    // Play time of the run in seconds.
    virtual void setDungeonTime(float v) { dungeonTime_ = v; }
    virtual float getDungeonTime() const { return dungeonTime_; }
    // Play time is not counted (while a synchronisation is in flight).
    virtual void setIgnoreDungeonTime(bool v) { ignoreDungeonTime_ = v; }
    virtual bool getIgnoreDungeonTime() const { return ignoreDungeonTime_; }
    virtual GuardiansRegularMap getGuardiansRegularMap() const { return guardiansRegularMap_; }

    std::vector<std::string> getUsedAlliesIds() const { return usedAllyIds_; }
    bool getIsSocialShared() const { return isSocialShared_; }
    bool getIsRetired() const { return resultType_ == RESULT_TYPE_RETIRED; }
    bool getIsCleared() const { return resultType_ == RESULT_TYPE_CLEARED; }
    int getResultType() const { return resultType_; }
    std::shared_ptr<AchievementAggregateModel> getAchievementAggregator() const { return achievementAggregator_; }
    void setAchievementAggregator(std::shared_ptr<AchievementAggregateModel> v)
    {
        achievementAggregator_ = std::move(v);
    }
    // The tower configuration of the run is chosen when it starts or resumes.
    void setTowerConfig(std::shared_ptr<MasterTowerConfigModel> v) { towerConfig_ = std::move(v); }
    void setReachedFloor(int v) { reachedFloor_ = v; }
    // The last number handed out as a run-local item id.
    int getUserItemIndex() const { return userItemIndex_; }
    void setUserItemIndex(int v) { userItemIndex_ = v; }
    void setGuardiansRegularMap(const GuardiansRegularMap& v) { guardiansRegularMap_ = v; }

    // --- position and floor ---
    void setPosition(int x, int y);
    // The room at (playerX, playerY) of the floor (rooms row by row); none without a floor or
    // outside it.
    std::shared_ptr<RoomModel> getCurrentRoom() const;
    // The room one step in that direction; none outside the floor.
    std::shared_ptr<RoomModel> getNextRoom(Direction direction) const;
    // In the player's own tower the stored decoration of the block, in another player's tower
    // the visited tower's decoration of the block; otherwise none.
    std::shared_ptr<DecorationModel> getCurrentDecoration() const;
    // One step: the new room is marked reached, turns are spent unless on the balcony or on an
    // ending floor, then autoSave.
    void move(Direction direction);
    bool isTopFloor() const;
    // The central tower's floors 67 and 68; 68 alone is the final floor.
    bool isEndingFloor() const;
    static bool isEndingFloor(TowerType towerType, int floor);
    bool isFinalFloor() const;
    static bool isFinalFloor(TowerType towerType, int floor);
    // The block index of three floors: (floorNum - 1) / 3 + 1.
    int getFloorIndex() const;
    // Underground: (floorNum - 1) / 15 + 1; every other tower 1.
    int getTowerLoopCount() const;
    // The floor status lock of the run's tower and block; never none (the record without any
    // lock when no row applies).
    std::shared_ptr<MasterFloorStatusLockModel> loadStatusLockModel() const;
    // Appends the "next" texts of the current floor's continue-event rooms.
    void updateNextShopString();
    // "[" + nextContinueEvent + "]".
    std::string getNextContinueEventJSON() const;

    // --- tower identity ---
    bool isMyTower() const;
    bool isOtherTower(const std::string& userId) const;
    // The bookmarked player with the tower's id, else the map player, else the owner handed
    // over at the start.
    PlayerPtr getOtherTowerOwner() const;
    // On the top floor of another player's tower with the run not lost or retired.
    bool shouldAddGuardian() const;
    // A carried map to that player's tower, or a received map of that player.
    bool hasMap(const std::string& userId) const;
    // The run's music; with intro the central tower first plays its intro piece.
    void playBGM(float fadeSeconds, bool withIntro) const;

    // --- turns and coins ---
    // 1, or 1 + alliesNum where the tower takes avatar allies; none with free turns; never
    // below 0.
    void decrementTurn();
    void plusTurn(int n);
    void minusTurn(int n);
    void addCoins(int n);
    // Never below 0.
    void subtractCoins(int n);
    // turn x the configuration's bonus for a cleared run, else 0.
    int getTurnBonusCoins() const;
    int getTotalCoins() const;

    // --- monsters, party battles, gather counts ---
    // Met now with that count; an unknown monster (id 0) is not recorded.
    void addEncountered(int monsterId, int count);
    void addDefeated(int monsterId);
    // Appends the log's JSON text, ", " between entries.
    void addPartyBattleLog(const std::shared_ptr<PartyBattleLogModel>& log);
    void addPartyBattleResult(bool won);
    // Weapons, shields, armour and accessories each count, and all of them together.
    void updateGatherCountByItemType(int masterItemId, int n);

    // --- carried items ---
    // At the front while fewer than 8 are carried; false (and nothing changes) otherwise.
    bool addItem(const ItemPtr& item);
    bool changeItem(const ItemPtr& oldItem, const ItemPtr& newItem);
    bool removeItem(const std::string& userItemId);
    bool removeItemByMasterId(int masterId);
    bool hasItemByMasterId(int masterId) const;
    ItemPtr getItem(const std::string& userItemId) const;
    int getPotions() const;
    // The items the porter may send home.
    std::vector<ItemPtr> getItemsWithoutSpecial() const;
    ItemPtr getDropTicket() const;
    // The next run-local item id: above the last one handed out and used by no carried or worn
    // item.
    std::string getNewUserItemID();
    // The counter after `index`, starting again at 1 past the largest int.
    static int nextUserItemIndex(int index);

    // --- allies ---
    // Into the first empty slot: 0 or 1; 2 (nothing added) when both are taken.
    int addAlly(const PlayerPtr& player);
    void removeAllyAt(AllyIndex index);
    PlayerPtr getAlly(AllyIndex index) const;
    bool isExistAlly(AllyIndex index) const;
    bool canAddAlly() const;
    // Where the tower takes guardian allies: the two guardians of the current deck (as players)
    // into the slots, left first, with their stamina records. No empty player is added.
    void setupAllyGuardian();
    // The allies text under KEY_ALLIES and the slots' ids under the battle-tower guardian keys
    // (an empty id for an empty slot).
    void saveGuardianChange() const;
    void addUsedAllyIds();
    // The allies as stored: always two entries, each the player's stored text or "" for an
    // empty slot.
    std::string putAllyPlayerModelArrayToString() const;
    // Clears both slots, then adds the stored players in order (an empty or unreadable entry is
    // skipped, so a lone second ally comes back in slot 0).
    void createAllyPlayerModelArrayFromString(const std::string& text);
    // The stamina record of a guardian, or none.
    std::shared_ptr<GuardianRegularModel> getGuardianRegular(const std::string& guardianId) const;
    // With guardian allies the record of the slot's guardian (none without one); in every other
    // case a new default record.
    std::shared_ptr<GuardianRegularModel> getGuardianParty(AllyIndex index) const;
    // Spends the slot's guardian's stamina; false without guardian allies or its record.
    bool useStamina(AllyIndex index, int n);
    // Refills every record; false without guardian allies or records.
    bool recoveryAllStamina();
    // For each taken slot, left first, whose guardian has an ability: (its level, its row).
    Abilities getAbilities() const;
    // Asks the image cache ahead for the photo faces of the floor's other players.
    void getAvatarImages() const;

    // --- persistent flags ---
    void setIsEnterLevelAlreadySet(bool v);
    bool getIsEnterLevelAlreadySet() const;
    void setIsSocialShared(bool v);
    void saveForceGameover(bool v);
    bool isForceGameover() const;
    void setIsTutorialForceEquip(bool v);
    bool getIsTutorialForceEquip() const;
    void setIsTutorialBoardReach(bool v);
    bool getIsTutorialBoardReach() const;
    void setIsTutorialTreasureOpen(bool v);
    bool getIsTutorialTreasureOpen() const;
    void saveInContinueRequest(bool inRequest, const std::string& data);
    bool isInContinueRequest() const;
    std::string getContinueRequestData() const;
    void setResultType(int type);
    void saveDungeonResultType() const;
    // Adds delta unless play time is ignored; with save writes the total at once.
    void updateDungeonTime(float deltaSeconds, bool save);

    // --- server actions (DungeonManagerActions.cpp) ---
    // Each sends one action through the player-data request sender and calls the callback once,
    // on the main thread, with 0 or the sender's status; a failure leaves the run as it was. A
    // status-0 answer that cannot build the floors fails with -1 before anything changes.
    using StatusCallback = std::function<void(int status)>;
    using StartCallback = std::function<void(int status, int floorNum)>;
    using Decorations = std::vector<std::shared_ptr<DecorationModel>>;
    // "dungeon/start". The entry parameters are stored first and the requesting flag kept until
    // the answer is handled (kept also after -1, an answer that never came: the server may
    // have started the run, which the next login's start cache then finishes).
    void startAsync(TowerType towerType, const std::string& towerId, int towerLevel, int startFloor, int maxFloor,
                    int potionCount, int payingCoins, int payingGems, int reachedFloor,
                    const std::string& towerName, const Decorations& decorations, PlayerPtr owner, int enterLevel,
                    StartCallback callback);
    // Sets up the whole run from a start answer; false (nothing changed) when its floors cannot
    // be built.
    bool initForStart(const std::shared_ptr<json_t>& answer, TowerType towerType, const std::string& towerId,
                      int towerLevel, int startFloor, int maxFloor, int potionCount, int reachedFloor,
                      const std::string& towerName, const Decorations& decorations, PlayerPtr owner,
                      int enterLevel);
    // Builds the run from the stored entry parameters and the login answer's start cache (not
    // for the duel tower); clears the requesting flag.
    void tryResumeFromEnterTowerCache(const std::shared_ptr<json_t>& startCache);
    // Next floor, balcony or roof; synchronises through "dungeon/next" when the block is done.
    void goUpstairsAsync(StatusCallback callback);
    void nextAsync(StatusCallback callback);
    // "dungeon/retry": kind 0 out of turns, 1 lost battle, 2 duel tower.
    void retryAsync(int payingGems, int continueKind, StatusCallback callback);
    std::string createTurnContinueData() const;
    std::string createBossContinueData() const;
    std::string createBattleTowerContinueData() const;
    // "dungeon/porter": the items go home, the rest stay carried.
    void porterAsync(int payingGems, const std::vector<ItemPtr>& items, StatusCallback callback);
    // Re-applies a porter visit the server handled (the login answer's session storage), once.
    void tryResumePorter(const std::shared_ptr<json_t>& sessionStorage);

    // --- end of a run (DungeonManagerEnd.cpp) ---
    // The coin ranking of an end answer. Held by a shared pointer.
    class RankingInfo {
    public:
        using RankingList = std::vector<std::shared_ptr<RankingPlayerModel>>;
        virtual ~RankingInfo() = default;
        virtual int getRank() const { return rank_; }
        virtual void setRank(int v) { rank_ = v; }
        virtual bool getIsNewRecord() const { return isNewRecord_; }
        virtual void setIsNewRecord(bool v) { isNewRecord_ = v; }
        // The run's coins are a new maximum.
        virtual bool getIsMaxCoins() const { return isMaxCoins_; }
        virtual void setIsMaxCoins(bool v) { isMaxCoins_ = v; }
        virtual int getPoints() const { return points_; }
        virtual void setPoints(int v) { points_ = v; }
        virtual RankingList getRankingList() const { return rankingList_; }
        virtual void setRankingList(const RankingList& v) { rankingList_ = v; }
        virtual int getAttackScore() const { return attackScore_; }
        virtual void setAttackScore(int v) { attackScore_ = v; }
        virtual int getGuardScore() const { return guardScore_; }
        virtual void setGuardScore(int v) { guardScore_ = v; }
        virtual int getTurnScore() const { return turnScore_; }
        virtual void setTurnScore(int v) { turnScore_ = v; }

    private:
        int rank_ = 0;
        bool isNewRecord_ = false;
        bool isMaxCoins_ = false;
        int points_ = 0;
        RankingList rankingList_;
        int attackScore_ = 0;
        int guardScore_ = 0;
        int turnScore_ = 0;
    };
    // What an event tower run brought. The statuses are the server's values, passed through.
    class EventTowerResultStruct {
    public:
        using EventTowerStatus = int;
        using GuardianGetStatus = int;
        virtual ~EventTowerResultStruct() = default;
        virtual EventTowerStatus getEventTowerStatus() const { return eventTowerStatus_; }
        virtual void setEventTowerStatus(EventTowerStatus v) { eventTowerStatus_ = v; }
        virtual GuardianGetStatus getEventGuardianGetStatus() const { return eventGuardianGetStatus_; }
        virtual void setEventGuardianGetStatus(GuardianGetStatus v) { eventGuardianGetStatus_ = v; }
        virtual int getBonusGuardianId() const { return bonusGuardianId_; }
        virtual void setBonusGuardianId(int v) { bonusGuardianId_ = v; }
        virtual std::string getBonusGuardianTextId() const { return bonusGuardianTextId_; }
        virtual void setBonusGuardianTextId(const std::string& v) { bonusGuardianTextId_ = v; }

    private:
        EventTowerStatus eventTowerStatus_ = 0;
        GuardianGetStatus eventGuardianGetStatus_ = 0;
        int bonusGuardianId_ = 0;
        std::string bonusGuardianTextId_;
    };
    // A ticket the player may share. The status is the server's value, passed through.
    class ShareEventTicketStruct {
    public:
        using EventStatus = int;
        virtual ~ShareEventTicketStruct() = default;
        virtual int getTicketId() const { return ticketId_; }
        virtual void setTicketId(int v) { ticketId_ = v; }
        virtual EventStatus getEventStatus() const { return eventStatus_; }
        virtual void setEventStatus(EventStatus v) { eventStatus_ = v; }
        // Unix seconds.
        virtual int getEndTime() const { return endTime_; }
        virtual void setEndTime(int v) { endTime_ = v; }

    private:
        int ticketId_ = 0;
        EventStatus eventStatus_ = 0;
        int endTime_ = 0;
    };
    // (kind, amount): kind 1 gems, 2 ranking points, 0 anything else or no reward.
    using Reward = std::pair<int, int>;
    static constexpr int REWARD_KIND_NONE = 0;
    static constexpr int REWARD_KIND_GEMS = 1;
    static constexpr int REWARD_KIND_RANKING_POINTS = 2;
    using EndCallback = std::function<void(int status, std::shared_ptr<RankingInfo> ranking, int roofDropItemId,
                                           Reward rankingReward, Reward reachedReward, Reward clearedReward,
                                           std::shared_ptr<EventTowerResultStruct> eventTowerResult,
                                           std::shared_ptr<ShareEventTicketStruct> shareTicket)>;
    // "dungeon/end" with everything the run gathered; the run stays set up (the screens clear
    // it after the callback). forceEnd is stored under KEY_FORCE_END_ASYNC while the request
    // is out: cleared once an answer or a server code was handled, kept when -1 reaches the
    // callback (no usable answer: the server may have ended the run) and when the sender routes
    // to the title (no callback then). The callback comes once, on the main thread; with a
    // non-zero status it gets what the answer there is gives of the ranking and rewards, and
    // no event tower result, share ticket or analytics record.
    void endAsync(EndCallback callback, bool forceEnd);
    // The answer's "coin_ranking", or none without it.
    static std::shared_ptr<RankingInfo> getRankingInfo(const std::shared_ptr<json_t>& answer);
    // The reward under answer."cleared_rewards".name; (0, 0) without one.
    static Reward getClearedReward(const json_t* answer, const char* name);
    // The scenario stands at the step that unlocks manual status distribution, in another
    // player's tower.
    bool isDazideveTutorial() const;

    // --- save and resume (DungeonManagerSave.cpp) ---
    // Writes the whole run into the settings store in one batch (one atomic file replace): a
    // process killed mid-save leaves the previous save whole. Nothing for the duel tower.
    void autoSave();
    // Runs autoLoad once per process.
    void init();
    // Restores the stored run when the in-run flag is set, the saved client version allows it,
    // the server did not order the run dropped and the tower is not the duel tower. A stored
    // player, current floor or block of floors that does not read back refuses the run (in-run
    // flag false, one log line, the stored keys untouched); so does a current floor whose rooms
    // do not fill it or a stored place outside it.
    void autoLoad();
    // The saved version text is not empty and, read as a number, at least 3.0.0 read as one.
    static bool canAutoloadByClientVersion(const std::string& savedVersion);
    // The stored texts of the run's lists and their readers (the target is cleared first; an
    // empty or unparsable text leaves it empty; elements that give no model are skipped).
    std::string putItemModelArrayToString() const;
    std::string putItemModelArrayToSimpleString() const;
    std::string putEncounteredMonsterModelArrayToString() const;
    std::string putDefeatedEnemiesToString() const;
    static std::string listToString(const std::vector<int>& values);
    std::string gatherCountToJsonString() const;
    // Carried items; one stored with user item id "0" gets a fresh run-local id and is marked
    // as not owned.
    void createItemModelArrayFromString(const std::string& text);
    void createEncounteredMonsterModelArrayFromString(const std::string& text);
    void createDefeatedEnemiesFromString(const std::string& text);
    void setGatherCountFromJsonString(const std::string& text);

protected:
    // Every field empty; the achievement counters an empty aggregator.
    DungeonManager();

private:
    bool freeTurns() const;
    bool guardianAllies() const;
    // The stored run's player, current floor and block floors read back; false refuses it.
    bool restoreRun();
    std::string putDecorationsToString() const;
    void createDecorationsFromString(const std::string& text);
    // The local step of a climb: balcony, roof or next floor, then autoSave.
    void goUpstairsLocal();
    bool needsSync() const;

    bool isInExpedition_ = false;
    TowerType towerType_ = TOWER_TYPE_NONE;
    int towerLevel_ = 0;
    std::string towerId_ = "0";
    std::string towerPlayerName_;
    PlayerPtr otherTowerPlayerModel_;
    int consecutiveDefeatCount_ = 0;
    int defeatCount_ = 0;
    int turn_ = 0;
    int coins_ = 0;
    int floorNum_ = 0;
    int floorNextSyncNum_ = 0;
    int floorMaxNum_ = 0;
    int reachedFloor_ = 0;
    PlayerPtr player_;
    int alliesNum_ = 0;
    std::vector<ItemPtr> items_;
    int turnZeroCount_ = 0;
    std::string enterTowerDate_;
    std::vector<std::shared_ptr<EncounteredMonsterModel>> encounteredMonsters_;
    std::vector<int> defeated_;
    std::string nextContinueEvent_;
    WeekDay whatDay_ = 0;
    std::shared_ptr<FloorModel> floorData_;
    bool isInBalcony_ = false;
    bool isInRoof_ = false;
    std::vector<std::shared_ptr<DecorationModel>> decorations_;
    int playerX_ = 0;
    int playerY_ = 0;
    int enterLevel_ = 0;
    int startLevel_ = 0;
    int startTurn_ = 0;
    int startCoins_ = 0;
    std::string startEquipments_;
    std::string startItems_;
    std::string startFloors_;
    std::string startBalcony_;
    std::string startRoof_;
    bool isHasRoof_ = false;
    bool requireBossBackground_ = false;
    bool isRoofBossWin_ = false;
    std::string partyBattleLog_;
    int partyBattleCount_ = 0;
    int partyBattleWinCount_ = 0;
    std::string signature_;
    std::shared_ptr<MasterTowerConfigModel> towerConfig_;
    float dungeonTime_ = 0.0f;
    bool ignoreDungeonTime_ = false;
    bool isSocialShared_ = false;
    int resultType_ = RESULT_TYPE_CLEARED;
    int userItemIndex_ = 0;
    PlayerPtr allies_[2];
    std::vector<std::string> usedAllyIds_;
    GuardiansRegularMap guardiansRegularMap_;
    std::shared_ptr<AchievementAggregateModel> achievementAggregator_;
    // Items gathered in the run: all, weapons, shields, armour, accessories.
    int gatherItemCount_ = 0;
    int gatherWeaponCount_ = 0;
    int gatherShieldCount_ = 0;
    int gatherArmorCount_ = 0;
    int gatherAccessoryCount_ = 0;
    bool initialised_ = false;
};

}  // namespace tovra
