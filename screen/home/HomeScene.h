// tovra::HomeScene: the game layer of the home field, which shows the player's own tower, a
// visited tower or one of the special towers. Least form: the climbable height of the central
// tower and the two answers the field's views ask of the scene that shows them (the event of
// an event tower, the owner of a visited tower), over fields the scene's factories set.
// Main thread only.
#pragma once

#include <memory>

#include "app/SceneBase.h"

namespace tovra {

class TowerOwnerModel;

class HomeScene : public SceneBase {
public:
    // Floors of the climbable central tower.
    static constexpr int CENTRAL_TOWER_HEIGHT_MAX = 66;

    // The event id of the event tower shown (0 for other towers).
    int getEventTowerId() const { return eventTowerId_; }
    // The owner of the tower shown; empty when the scene shows no visited tower.
    std::shared_ptr<TowerOwnerModel> getTowerOwnerInfo() const { return towerOwnerInfo_; }

protected:
    HomeScene() = default;

    int eventTowerId_ = 0;
    std::shared_ptr<TowerOwnerModel> towerOwnerInfo_;
};

}  // namespace tovra
