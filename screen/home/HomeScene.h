// tovra::HomeScene: the game layer of the home field, which shows the player's own tower, a
// visited tower or one of the special towers. Least form: the climbable height of the central
// tower, the two answers the field's views ask of the scene that shows them (the event of an
// event tower, the owner of a visited tower), over fields the scene's factories set, and the
// home scene the title hands over to (createScene with the way the player arrived; no state on
// its stack yet) with its event-popup flag. Main thread only.
#pragma once

#include <memory>

#include "app/SceneBase.h"

namespace engine {
class Scene;
}

namespace tovra {

class TowerOwnerModel;

class HomeScene : public SceneBase {
public:
    // How the player arrived at the home scene.
    enum MoveType : int {
        MOVE_TYPE_LOGIN = 1,         // after the sign-in or the decoration screen
        MOVE_TYPE_WARP = 3,          // after a warp
        MOVE_TYPE_PRIOR_NOTICE = 4,  // after the prior notices
    };

    // A new engine scene holding the home scene's layer (which the state manager drives from
    // now on), wrapped at the design-screen origin; null when it cannot be made.
    static engine::Scene* createScene(MoveType moveType);
    static HomeScene* create(MoveType moveType);
    using SceneBase::init;
    bool init(MoveType moveType);
    // StateManager::update(dt).
    void update(float dt) override;

    MoveType getMoveType() const { return moveType_; }
    // Whether the event popup was already shown on this visit.
    void setAlreadyShownEventPopup(bool shown) { alreadyShownEventPopup_ = shown; }
    bool getAlreadyShownEventPopup() const { return alreadyShownEventPopup_; }

    // Floors of the climbable central tower.
    static constexpr int CENTRAL_TOWER_HEIGHT_MAX = 66;

    // The event id of the event tower shown (0 for other towers).
    int getEventTowerId() const { return eventTowerId_; }
    // The owner of the tower shown; empty when the scene shows no visited tower.
    std::shared_ptr<TowerOwnerModel> getTowerOwnerInfo() const { return towerOwnerInfo_; }

protected:
    HomeScene() = default;

    MoveType moveType_ = MOVE_TYPE_LOGIN;
    bool alreadyShownEventPopup_ = false;
    int eventTowerId_ = 0;
    std::shared_ptr<TowerOwnerModel> towerOwnerInfo_;
};

}  // namespace tovra
