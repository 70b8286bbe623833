// tovra::EnterTowerState: the window between the home scene and a dungeon run, pushed by the
// home controller when the player taps a tower block. This form keeps the entry values it was
// made with and the visited tower's owner, and closes on a tap as the window's cancel does
// (5001); the window's rows and its confirmation are built over it. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/State.h"
#include "rules/TowerType.h"

namespace tovra {

class PlayerModel;
class TowerOwnerModel;

class EnterTowerState : public State {
public:
    static constexpr int EVENT_CANCEL = 5001;

    static EnterTowerState* create(std::shared_ptr<PlayerModel> player, TowerType towerType, int towerHeight,
                                   int enterCoins, int potionCoins, int startFloor, bool skipWindow,
                                   const std::string& towerId);
    virtual std::shared_ptr<PlayerModel> getPlayerModel() const { return player_; }
    virtual std::shared_ptr<TowerOwnerModel> getTowerOwner() const { return towerOwner_; }
    virtual void setTowerOwner(std::shared_ptr<TowerOwnerModel> owner) { towerOwner_ = std::move(owner); }
    using State::init;
    virtual bool init(std::shared_ptr<PlayerModel> player, TowerType towerType, int towerHeight, int enterCoins,
                      int potionCoins, int startFloor, bool skipWindow, const std::string& towerId);
    void update(float dt) override;

    TowerType getTowerType() const { return towerType_; }
    int getTowerHeight() const { return towerHeight_; }
    int getEnterCoins() const { return enterCoins_; }
    int getPotionCoins() const { return potionCoins_; }
    int getStartFloor() const { return startFloor_; }
    bool getSkipWindow() const { return skipWindow_; }
    const std::string& getTowerId() const { return towerId_; }

protected:
    EnterTowerState() = default;

private:
    std::shared_ptr<PlayerModel> player_;
    std::shared_ptr<TowerOwnerModel> towerOwner_;
    TowerType towerType_ = TOWER_TYPE_PLAYER;
    int towerHeight_ = 0;
    int enterCoins_ = 0;
    int potionCoins_ = 0;
    int startFloor_ = 1;
    bool skipWindow_ = false;
    std::string towerId_;
};

}  // namespace tovra
