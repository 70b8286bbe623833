// tovra::EquipmentState: the character sheet of a player (equipment, status, guardians). This
// least form keeps the player it shows, the mode it was opened in and that mode's arguments, and
// a tap closes it (event 1, no callback value); the sheet itself is built over it. Main thread
// only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace tovra {

class MasterCharactorModel;
class PlayerModel;

class EquipmentState : public State {
public:
    // The sheet's modes, numbered as the sheet's mode table numbers them.
    enum Mode : int {
        MODE_OTHER = 3,
        MODE_DUNGEON_GUARDIAN = 5,
        MODE_EVENT_TOWER_BOSS = 9,
        MODE_DUEL_FIGHTER = 10,
    };
    static constexpr int EVENT_CLOSE = 1;

    // Another player's sheet (a visited tower's owner, rankings, boards, meetings in a run).
    static EquipmentState* createOther(std::shared_ptr<PlayerModel> player);
    // A guardian ally's sheet inside a run.
    static EquipmentState* createDungeonGuardian(std::shared_ptr<PlayerModel> player, int stamina,
                                                 const std::string& guardianUniqueId);
    // The sheet of an event tower's boss.
    static EquipmentState* createForEventTowerBoss(std::shared_ptr<PlayerModel> boss);
    // A duel opponent's sheet.
    static EquipmentState* createDuelFighter(std::shared_ptr<PlayerModel> player,
                                             std::shared_ptr<MasterCharactorModel> character);

    using State::init;
    virtual bool init(Mode mode, std::shared_ptr<PlayerModel> player);
    void update(float dt) override;

    Mode getMode() const { return mode_; }
    std::shared_ptr<PlayerModel> getPlayer() const { return player_; }
    int getStamina() const { return stamina_; }
    const std::string& getGuardianUniqueId() const { return guardianUniqueId_; }
    std::shared_ptr<MasterCharactorModel> getCharacter() const { return character_; }

protected:
    EquipmentState() = default;

private:
    Mode mode_ = MODE_OTHER;
    std::shared_ptr<PlayerModel> player_;
    int stamina_ = -1;
    std::string guardianUniqueId_;
    std::shared_ptr<MasterCharactorModel> character_;
};

}  // namespace tovra
