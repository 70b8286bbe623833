// tovra::UserTowerVisitsModel: the player's visit record of a tower from the "user_tower_visits"
// block: visits, coins, the highest cleared and reached floors and the coin ranking. Held by
// shared pointer; main thread.
#pragma once

#include <memory>
#include <string>

namespace tovra {

class UserTowerVisitsModel final {
public:
    // Empty for an empty text; a text that is not JSON gives a record of zeros.
    static std::shared_ptr<UserTowerVisitsModel> createFromJsonString(const std::string& text);

    // Other code calls these through the virtual table in this order, from its first slot: no
    // virtual destructor (the class is final and made as itself).
    virtual std::string getId() const { return id_; }
    virtual int getTowerType() const { return towerType_; }
    virtual std::string getLastVisitedAt() const { return lastVisitedAt_; }
    virtual int getVisitCount() const { return visitCount_; }
    virtual int getMaxCoins() const { return maxCoins_; }
    virtual int getMaxCoinsFloor() const { return maxCoinsFloor_; }
    virtual int getMaxClearedFloor() const { return maxClearedFloor_; }
    virtual int getMaxReachedFloor() const { return maxReachedFloor_; }
    virtual int getCurrentCoinRanking() const { return currentCoinRanking_; }

    // All nine members, "id" and "last_visited_at" as strings.
    std::string putModelToJsonString() const;
    void debug() const {}

private:
    UserTowerVisitsModel() = default;

    std::string id_;
    int towerType_ = 0;
    std::string lastVisitedAt_;
    int visitCount_ = 0;
    int maxCoins_ = 0;
    int maxCoinsFloor_ = 0;
    int maxClearedFloor_ = 0;
    int maxReachedFloor_ = 0;
    int currentCoinRanking_ = 0;
};

}  // namespace tovra
