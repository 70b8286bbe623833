// tovra::EquipmentState: the character sheet of a player (equipment, status, guardians). This
// form keeps the player it shows and how it was opened, and closes on a tap with no event; the
// sheet itself is built over it. Main thread only.
#pragma once

#include <memory>

#include "app/State.h"

namespace tovra {

class PlayerModel;

class EquipmentState : public State {
public:
    enum Mode : int { MODE_OTHER = 1, MODE_EVENT_TOWER_BOSS = 2 };
    static constexpr int EVENT_TAP = 1;

    // The sheet of another player (a visited tower's owner).
    static EquipmentState* createOther(std::shared_ptr<PlayerModel> player);
    // The sheet of an event tower's boss.
    static EquipmentState* createForEventTowerBoss(std::shared_ptr<PlayerModel> boss);
    using State::init;
    virtual bool init(Mode mode, std::shared_ptr<PlayerModel> player);
    void update(float dt) override;

    Mode getMode() const { return mode_; }
    std::shared_ptr<PlayerModel> getPlayer() const { return player_; }

protected:
    EquipmentState() = default;

private:
    Mode mode_ = MODE_OTHER;
    std::shared_ptr<PlayerModel> player_;
};

}  // namespace tovra
