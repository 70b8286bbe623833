// tovra::StatusUpState: the screen on which the player deals status points (after a level-up in
// battle, or when a run's starting level is reached), within the locks of the floor block.
// Least form: it keeps the points, the lock row and the battle status it was given, and a tap
// closes it. Main thread only.
#pragma once

#include <memory>

#include "app/State.h"

class StatusModel;

namespace tovra {

class MasterFloorStatusLockModel;

class StatusUpState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;

    static StatusUpState* create(std::shared_ptr<MasterFloorStatusLockModel> statusLock);

    using State::init;
    virtual bool init(std::shared_ptr<MasterFloorStatusLockModel> statusLock);
    void update(float dt) override;

    void setDealPoint(int points) { dealPoint = points; }
    int getDealPoint() const { return dealPoint; }
    void setBattleStatus(std::shared_ptr<StatusModel> status) { battleStatus = std::move(status); }
    std::shared_ptr<StatusModel> getBattleStatus() const { return battleStatus; }
    std::shared_ptr<MasterFloorStatusLockModel> getStatusLock() const { return statusLock; }

protected:
    StatusUpState() = default;

private:
    std::shared_ptr<MasterFloorStatusLockModel> statusLock;
    std::shared_ptr<StatusModel> battleStatus;
    int dealPoint = 0;
};

}  // namespace tovra
