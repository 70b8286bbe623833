// tovra::EquipmentState: a character sheet (equipment and status). Least form: it keeps the
// player shown and what it was opened with, and a tap closes it; the sheet itself comes with the
// items and equipment screens. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"

namespace tovra {

class MasterCharactorModel;
class PlayerModel;

class EquipmentState : public State {
public:
    static constexpr int EVENT_CLOSE = 1;

    // A guardian ally's sheet inside a run.
    static EquipmentState* createDungeonGuardian(std::shared_ptr<PlayerModel> player, int stamina,
                                                 const std::string& guardianUniqueId);
    // A duel opponent's sheet.
    static EquipmentState* createDuelFighter(std::shared_ptr<PlayerModel> player,
                                             std::shared_ptr<MasterCharactorModel> character);

    using State::init;
    virtual bool init(std::shared_ptr<PlayerModel> player);
    void update(float dt) override;

    std::shared_ptr<PlayerModel> getPlayer() const { return player; }
    int getStamina() const { return stamina; }
    const std::string& getGuardianUniqueId() const { return guardianUniqueId; }
    std::shared_ptr<MasterCharactorModel> getCharacter() const { return character; }

protected:
    EquipmentState() = default;

private:
    std::shared_ptr<PlayerModel> player;
    int stamina = 0;
    std::string guardianUniqueId;
    std::shared_ptr<MasterCharactorModel> character;
};

}  // namespace tovra
