// tovra::TowerOwnerModel: the owner of a tower the player is about to enter or is visiting, with
// the tower's height and what the tower-information reply reports of it. The owner's figure is
// levelled from the avatar-level master by the tower's height. Held by shared pointer; main
// thread.
#pragma once

#include <cstdint>
#include <memory>

namespace tovra {

class PlayerModel;

class TowerOwnerModel final {
public:
    // Stores the six values, then updatePlayerLevel().
    static std::shared_ptr<TowerOwnerModel> create(int maxHeight, std::shared_ptr<PlayerModel> player,
                                                   std::int32_t availableAt, int guestCount, int clearedFloor,
                                                   int reachedFloor);

    // Other code calls these through the virtual table in this order, from its first slot: no
    // virtual destructor (the class is final and made as itself).
    virtual std::shared_ptr<PlayerModel> getPlayer() const { return player_; }
    virtual void setPlayer(std::shared_ptr<PlayerModel> v) { player_ = std::move(v); }
    virtual int getMaxHeight() const { return maxHeight_; }
    virtual void setMaxHeight(int v) { maxHeight_ = v; }
    virtual std::int32_t getAvailableAt() const { return availableAt_; }
    virtual void setAvailableAt(std::int32_t v) { availableAt_ = v; }
    virtual int getGuestCount() const { return guestCount_; }
    virtual void setGuestCount(int v) { guestCount_ = v; }
    virtual int getClearedFloor() const { return clearedFloor_; }
    virtual void setClearedFloor(int v) { clearedFloor_ = v; }
    virtual int getReachedFloor() const { return reachedFloor_; }
    virtual void setReachedFloor(int v) { reachedFloor_ = v; }

    // From a height of 2 on, the owner's level is that of the avatar-level row of tower type 1
    // at the height (level 1 without such a row), with the status points of those levels.
    void updatePlayerLevel();

private:
    TowerOwnerModel() = default;

    std::shared_ptr<PlayerModel> player_;
    int maxHeight_ = 0;
    std::int32_t availableAt_ = 0;
    int guestCount_ = 0;
    int clearedFloor_ = 0;
    int reachedFloor_ = 0;
};

}  // namespace tovra
