// tovra::TrackingPartybattleModel: the "partybattle" record, made when a party battle starts and
// sent when it ends: the tower, the result, and the averaged statuses of both parties (player
// plus two guardians each). Main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/tracking/TrackingModelBase.h"

namespace tovra {

class PartyBattleModel;
class PlayerModel;

class TrackingPartybattleModel : public TrackingModelBase {
public:
    static std::shared_ptr<TrackingPartybattleModel> create(const std::string& uid);

    std::string getTableName() const override { return "partybattle"; }

    void setTowerInfo(const std::string& token, int towerType, int floor);
    void setIsWin(bool won);
    // Exactly three players (the player, then the two guardians), else nothing changes.
    void setAllies(const std::vector<std::shared_ptr<PlayerModel>>& allies, int stamina1, int stamina2);
    // A party with a player and exactly two guardians, else nothing changes.
    void setEnemies(const std::shared_ptr<PartyBattleModel>& party);

    static int getAverage(int a, int b, int c) { return (a + b + c) / 3; }
    static engine::Value getValueFromTwoString(const std::string& a, const std::string& b);
    static engine::Value getValueFromThreeString(const std::string& a, const std::string& b, const std::string& c);
    static engine::Value getHealthsValue(int stamina1, int stamina2);

private:
    TrackingPartybattleModel() = default;
    void init(const std::string& uid);
    void setAverages(const char* side, const std::shared_ptr<PlayerModel>& a, const std::shared_ptr<PlayerModel>& b,
                     const std::shared_ptr<PlayerModel>& c);
};

}  // namespace tovra
