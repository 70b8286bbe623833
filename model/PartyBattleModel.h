// tovra::PartyBattleModel: another player's party met in a room (that player's avatar and
// guardians, as avatar records and as guardian records, and the coins it drops), and the log of
// a battle against it. Held by shared pointer; main thread.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

#include "model/PlayerModel.h"

namespace tovra {

class GuardianInfoModel;
class PartyBattleLogModel;

class PartyBattleModel {
public:
    // No party, coins 0.
    static std::shared_ptr<PartyBattleModel> create();
    // The party of a room's data ("party" with "player" and "guardians", and "drop_coins"),
    // levelled by exp. Without a party or its player there is no player; guardians are read
    // up to the first null element.
    static std::shared_ptr<PartyBattleModel> create(json_t* data, int exp);

    virtual ~PartyBattleModel() = default;
    virtual int getCoins() const { return coins_; }
    virtual std::shared_ptr<PlayerModel> getPlayer() const { return player_; }
    virtual std::vector<std::shared_ptr<PlayerModel>> getGuardians() const { return guardians_; }
    virtual std::vector<std::shared_ptr<GuardianInfoModel>> getGuardianInfos() const { return guardianInfos_; }
    void setPlayer(std::shared_ptr<PlayerModel> v) { player_ = std::move(v); }
    void setGuardians(std::vector<std::shared_ptr<PlayerModel>> v) { guardians_ = std::move(v); }

    // The other player's battle record (0 without a player).
    int getBattleWins() const { return player_ ? player_->getBattleWins() : 0; }
    int getBattleLoses() const { return player_ ? player_->getBattleLoses() : 0; }
    int getBattleCount() const { return getBattleWins() + getBattleLoses(); }

    // A new log of a battle of the two allies against this party; ids the party lacks stay "0".
    std::shared_ptr<PartyBattleLogModel> getLog(const std::string& allyGuardianId0, const std::string& allyGuardianId1,
                                                bool won) const;

private:
    PartyBattleModel() = default;

    int coins_ = 0;
    std::shared_ptr<PlayerModel> player_;
    std::vector<std::shared_ptr<PlayerModel>> guardians_;
    std::vector<std::shared_ptr<GuardianInfoModel>> guardianInfos_;
};

// Who fought whom in a party battle and how it ended; the dungeon run keeps the texts.
class PartyBattleLogModel {
public:
    // Every id "0", wins and loses 0.
    static std::shared_ptr<PartyBattleLogModel> create();

    virtual ~PartyBattleLogModel() = default;
    virtual std::string getAllyGuardianId0() const { return allyGuardianId0_; }
    virtual void setAllyGuardianId0(const std::string& v) { allyGuardianId0_ = v; }
    virtual std::string getAllyGuardianId1() const { return allyGuardianId1_; }
    virtual void setAllyGuardianId1(const std::string& v) { allyGuardianId1_ = v; }
    virtual std::string getEnemyPlayerID() const { return enemyPlayerID_; }
    virtual void setEnemyPlayerID(const std::string& v) { enemyPlayerID_ = v; }
    virtual std::string getEnemyGuardianId0() const { return enemyGuardianId0_; }
    virtual void setEnemyGuardianId0(const std::string& v) { enemyGuardianId0_ = v; }
    virtual std::string getEnemyGuardianId1() const { return enemyGuardianId1_; }
    virtual void setEnemyGuardianId1(const std::string& v) { enemyGuardianId1_ = v; }
    virtual int getWins() const { return wins_; }
    virtual void setWins(int v) { wins_ = v; }
    virtual int getLoses() const { return loses_; }
    virtual void setLoses(int v) { loses_ = v; }

    // {"guardians": [ally0, ally1], "vs": {"player": id, "guardians": [enemy0, enemy1]},
    //  "wins": n, "loses": n}
    std::string putModelToJsonString() const;

private:
    PartyBattleLogModel() = default;

    std::string allyGuardianId0_ = "0", allyGuardianId1_ = "0";
    std::string enemyPlayerID_ = "0";
    std::string enemyGuardianId0_ = "0", enemyGuardianId1_ = "0";
    int wins_ = 0, loses_ = 0;
};

}  // namespace tovra
