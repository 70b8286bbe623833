// tovra::DuelManager: the state of a duel-tower run (tower type 10): the rival parties the
// server offered, the chosen rival, the player's duel rank and the duel ranking, the two allies
// and the status bonus of the duel, the time limit measured on the wall clock (it runs on while
// the game is closed), the avatar's level at entry, a win flag and the run's DuelState. It keeps
// them in the settings store ("DUEL_*" keys) and reads them back when the game returns to the
// foreground; it also builds the duel part of the run's end request.
//
// setState and loadDuelData act only while the run is in the duel tower (they leave the
// settings store alone elsewhere). A stored "DUEL_DATA" that is not a JSON object reads as
// empty; so does a "ranking_list" that is neither an array nor an object.
// Created on first use, never destroyed. Main thread only.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class StatusModel;

namespace tovra {

class DuelPartyModel;
class MasterAbilityModel;
class PlayerModel;
class RankingPlayerModel;

class DuelManager {
public:
    using PartyPtr = std::shared_ptr<DuelPartyModel>;
    using RankingList = std::vector<std::shared_ptr<RankingPlayerModel>>;
    using Abilities = std::vector<std::pair<int, std::shared_ptr<MasterAbilityModel>>>;

    enum DuelState : int {
        DUEL_STATE_NONE = 0,          // no duel run (reset without start)
        DUEL_STATE_LOADED = 1,        // duel data loaded, rival parties available
        DUEL_STATE_SELECTED = 2,      // a rival party was chosen
        DUEL_STATE_FLOOR = 3,         // the duel floor is under way
        DUEL_STATE_WAY_UP = 4,        // the door upward opened
        DUEL_STATE_BATTLE_OVER = 5,   // the duel battle is over
        DUEL_STATE_CLEARED = 6,       // the won floor's door upward opened
        DUEL_STATE_RESULT = 7,        // results and ranking applied
    };

    // The "type" of the start response's rooms that hold rival parties.
    static constexpr const char* SERVER_DUEL_ROOMS_TYPE = "duel";

    // Settings-store keys.
    static constexpr const char* KEY_DUEL_DATA = "DUEL_DATA";
    static constexpr const char* KEY_DUEL_CURRENT_PARTY = "DUEL_CURRENT_PARTY";
    static constexpr const char* KEY_DUEL_STATUS = "DUEL_STATUS";
    static constexpr const char* KEY_DUEL_ALLY1 = "DUEL_ALLY1";
    static constexpr const char* KEY_DUEL_ALLY2 = "DUEL_ALLY2";
    static constexpr const char* KEY_DUEL_WIN = "DUEL_WIN";
    static constexpr const char* KEY_DUEL_TIME_LIMIT = "DUEL_TIME_LIMIT";
    static constexpr const char* KEY_DUEL_LAST_IN_TIME = "DUEL_LAST_IN_TIME";
    static constexpr const char* KEY_DUEL_START_LEVEL = "DUEL_START_LEVEL";
    static constexpr const char* KEY_DUEL_STATE = "DUEL_STATE";

    static DuelManager* getInstance();
    virtual ~DuelManager() = default;

    // The player's duel rank; 0 = none.
    virtual int getMyRank() const { return myRank_; }
    virtual void setMyRank(int v) { myRank_ = v; }
    // The rival parties offered for this run.
    virtual std::vector<PartyPtr> getParty() const { return party_; }
    virtual void setParty(const std::vector<PartyPtr>& v) { party_ = v; }
    virtual PartyPtr getCurrentDuelParty() const { return currentDuelParty_; }
    // The status bonus of the duel run.
    virtual std::shared_ptr<StatusModel> getStatus() const { return status_; }
    virtual void setStatus(std::shared_ptr<StatusModel> v) { status_ = std::move(v); }
    virtual std::shared_ptr<PlayerModel> getAlly1() const { return ally1_; }
    virtual void setAlly1(std::shared_ptr<PlayerModel> v) { ally1_ = std::move(v); }
    virtual std::shared_ptr<PlayerModel> getAlly2() const { return ally2_; }
    virtual void setAlly2(std::shared_ptr<PlayerModel> v) { ally2_ = std::move(v); }
    // The ranking after the last duel, and the current duel ranking.
    virtual RankingList getBattleEndRanking() const { return battleEndRanking_; }
    virtual void setBattleEndRanking(const RankingList& v) { battleEndRanking_ = v; }
    virtual RankingList getCurrentRanking() const { return currentRanking_; }
    virtual void setCurrentRanking(const RankingList& v) { currentRanking_ = v; }
    virtual bool getIsWin() const { return isWin_; }
    virtual void setIsWin(bool v) { isWin_ = v; }
    // Remaining time and the run's time limit, seconds.
    virtual float getTime() const { return time_; }
    virtual void setTime(float v) { time_ = v; }
    virtual float getTimeLimit() const { return timeLimit_; }
    virtual void setTimeLimit(float v) { timeLimit_ = v; }
    // Unix time at which the run's clock started.
    virtual long getLastInTime() const { return lastInTime_; }
    virtual void setLastInTime(long v) { lastInTime_ = v; }
    // Duel data is loaded.
    virtual bool getInDuel() const { return inDuel_; }
    virtual void setInDuel(bool v) { inDuel_ = v; }
    // The dungeon scene has yet to set the avatar back to the entry level.
    virtual bool getReboot() const { return reboot_; }
    virtual void setReboot(bool v) { reboot_ = v; }
    // The avatar's level on entering the tower.
    virtual int getStartLevel() const { return startLevel_; }
    virtual void setStartLevel(int v) { startLevel_ = v; }

    DuelState getState() const { return state_; }
    // The current ranking without a copy (what the ranking action's callers read).
    const RankingList& getCurrentRankingList() const { return currentRanking_; }

    // Drops the offer, the rival, the status, the allies and the win flag. Without start the
    // state becomes 0; with start the clock starts from the tower's time limit and the entry
    // level is kept, both stored.
    void reset(bool start);
    // In the duel tower: the state, stored, then save without a response.
    void setState(DuelState state);
    // In the duel tower: the rival parties of the start response's duel rooms are appended
    // (fromServer starts the run first and stores the response), then state 1.
    void loadDuelData(const json_t* response, bool fromServer);
    // Stores the response (when given), the chosen rival, the status and the allies when set,
    // and the win flag.
    void save(const json_t* response);
    // Reads the stored run back; the stored parties replace the list. The remaining time is the
    // limit less the time since the clock started.
    void load();
    void onForeground() { load(); }
    void onBackground() {}
    void reloadLastInTime();
    // The first offered party of that rival becomes the current one; nothing when none matches.
    void selectDuelParty(const std::string& userId);
    // In the duel tower: the current room is a duel room (type 21, or doors up and down with
    // walls left and right).
    bool isDuel() const;
    // The duel part of the end request (compact JSON). Without a chosen rival the first offered
    // one is taken; without any offer "rival_user_id" and "rival_rank" are null, and an ally
    // not set counts as 0 in "used_guardians".
    std::string getResult();
    // The end response's "coin_ranking": its rows with the start level, the player's and the
    // rival's ranks settled by the duel's outcome; both rankings become this list.
    void setBattleEndData(const json_t* coinRanking);
    // The response's "ranking_list" rows become the current ranking.
    void setCurrentRankingList(const json_t* response);
    // The player's row of the last duel's ranking; 0 without one.
    int getDuelWins() const;
    int getDuelLoses() const;
    // (level, row) of every fighter's ability of the current rival party.
    Abilities getCurrentDuelPartyAbilities() const;

private:
    DuelManager() = default;
    bool inDuelTower() const;
    std::shared_ptr<RankingPlayerModel> ownBattleEndRow() const;

    int myRank_ = 0;
    std::vector<PartyPtr> party_;
    PartyPtr currentDuelParty_;
    std::shared_ptr<StatusModel> status_;
    std::shared_ptr<PlayerModel> ally1_;
    std::shared_ptr<PlayerModel> ally2_;
    RankingList battleEndRanking_;
    RankingList currentRanking_;
    bool isWin_ = false;
    float time_ = -1.0f;
    float timeLimit_ = 0.0f;
    long lastInTime_ = 0;
    bool inDuel_ = false;
    bool reboot_ = false;
    int startLevel_ = 0;
    DuelState state_ = DUEL_STATE_NONE;
};

}  // namespace tovra
