// tovra::UserTowerHistoryModel: one entry of the local history of visited towers: the owner's
// user id (the tower's id), when it was visited and the owner's figure. Stored as {"id",
// "time", "player"} with the figure's stored form as a JSON string. Held by shared pointer;
// main thread.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>

namespace tovra {

class PlayerModel;

class UserTowerHistoryModel final {
public:
    // Empty for an empty player; the tower id is the player's id.
    static std::shared_ptr<UserTowerHistoryModel> create(std::shared_ptr<PlayerModel> player, int time);
    // The stored form; missing members read as 0 or empty, and the figure, when there is one,
    // is marked as read. Empty for a missing JSON value.
    static std::shared_ptr<UserTowerHistoryModel> create(json_t* stored);

    // Other code calls these through the virtual table in this order, from its first slot: no
    // virtual destructor (the class is final and made as itself).
    virtual std::string getTowerId() const { return towerId_; }
    virtual int getVisitDatetime() const { return visitDatetime_; }
    virtual std::shared_ptr<PlayerModel> getPlayer() const { return player_; }

    // A new stored-form object; releasing the handle releases it.
    std::shared_ptr<json_t> convertToJsonT() const;

private:
    UserTowerHistoryModel() = default;

    std::string towerId_;
    int visitDatetime_ = 0;
    std::shared_ptr<PlayerModel> player_;
};

}  // namespace tovra
