// tovra::VisitorListModel: one visitor of the player's own tower from the visitor-list reply:
// the visitor's id, score, floor, level, how the visit ended and when, and the visitor's
// figure. Held by shared pointer; main thread.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class PlayerModel;

class VisitorListModel final {
public:
    // As the server codes the outcome of a visit: the list marks 1 as cleared and draws 2
    // lying down.
    enum TowerClearStatus : int { CLEAR_STATUS_NONE = 0, CLEAR_STATUS_CLEARED = 1, CLEAR_STATUS_DOWN = 2 };

    // Empty for a missing JSON value. "visited_at" is a text of decimal digits (a JSON number
    // reads as 0); "player" must be an object for a figure.
    static std::shared_ptr<VisitorListModel> create(json_t* visitor);
    static std::shared_ptr<VisitorListModel> createWithData(const std::string& userId, int score, int floor,
                                                            int level, int clearStatus, std::uint64_t visitedAt,
                                                            std::shared_ptr<PlayerModel> player);

    // Other code calls these through the virtual table in this order, from its first slot: no
    // virtual destructor (the class is final and made as itself).
    virtual std::string getUserId() const { return userId_; }
    virtual void setUserId(const std::string& v) { userId_ = v; }
    virtual int getScore() const { return score_; }
    virtual void setScore(int v) { score_ = v; }
    virtual int getFloor() const { return floor_; }
    virtual void setFloor(int v) { floor_ = v; }
    virtual int getLevel() const { return level_; }
    virtual void setLevel(int v) { level_ = v; }
    virtual int getClearStatus() const { return clearStatus_; }
    virtual void setClearStatus(int v) { clearStatus_ = v; }
    virtual std::uint64_t getVisitedAt() const { return visitedAt_; }
    virtual void setVisitedAt(std::uint64_t v) { visitedAt_ = v; }
    virtual std::shared_ptr<PlayerModel> getPlayer() const { return player_; }
    virtual void setPlayer(std::shared_ptr<PlayerModel> v) { player_ = std::move(v); }

private:
    VisitorListModel() = default;

    std::string userId_;
    int score_ = 0;
    int floor_ = 0;
    int level_ = 0;
    int clearStatus_ = 0;
    std::uint64_t visitedAt_ = 0;
    std::shared_ptr<PlayerModel> player_;
};

}  // namespace tovra
