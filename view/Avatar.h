// tovra::Avatar: the drawn figure of a person (the player, another player, a guardian): a
// 150 x 300 node (anchor bottom centre) assembled from a shadow and a body container (the
// Fighter's main sprite) that holds, by z, the right arm, left arm, torso, armour, face and the
// items of the right and left hand. setModel dresses it from a PlayerModel; setState starts one
// of its canned animations by number (table in Avatar.cpp). The right hand is on the viewer's
// left: the figure faces the viewer. Item pictures are pixel art shown with nearest filtering.
//
// The photo face of a player is asked for through an AsyncSpriteHandler child (tag 1): a new
// request replaces it, and an answer for a player the figure no longer shows, an empty answer or
// a picture that does not load leaves the grey preset face 1. Colour cascades from the avatar
// node and the body container to every part but the face and headdress, which the health tints
// on their own; opacity cascades to all of them. Random phases and offsets come from the views'
// stream of RandomManager. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Types.h"
#include "view/Fighter.h"

class AvatarFace;

namespace tovra {

class PlayerModel;
class UserItemModel;

// 0 normal; any other value tired (drawn in ColorCode::AVATAR_BODY_TIRED).
using Health = int;

class Avatar : public Fighter {
public:
    // The animation states, by number: 0 pop in, 1 none, 2 pop out, 3 reset, 4 stand-by, 5 walk
    // (then stand-by), 6 and 7 hello with the right or left hand (stand-by after 1.2 s), 8 hop,
    // 9 join, 10 and 11 down, 12 and 13 get up, 14 attack, 15 damaged, 16 hop (stand-by after
    // 0.6 s), 17 walk forever. Other values are only stored.
    using State = int;

    static constexpr int CONTENT_WIDTH = 150;
    static constexpr int CONTENT_HEIGHT = 300;
    static constexpr float STANDBY_ANIM_SEC = 0.8f;
    static constexpr float STANDBY_MAIN_ANIM_ROTATION_RIGHT = 2.0f;
    static constexpr float STANDBY_MAIN_ANIM_ROTATION_LEFT = -2.0f;
    // The pending photo-face request.
    static constexpr int TAG_FACE_REQUEST = 1;
    // Image-cache kind of a photo face (kept 7 days).
    static constexpr int FACE_CACHE_TYPE = 2;

    static Avatar* create();

    bool init() override;

    // Dresses the figure as that player or guardian; with true it then enters the stand-by with
    // a random phase. An empty model changes nothing; empty slots keep their pictures.
    virtual void setModel(const std::shared_ptr<PlayerModel>& model, bool standBy);
    // Stores the state and starts its animation; the bool matters only for state 4.
    virtual void setState(State state, bool randomPhase);
    virtual State getState() const { return state_; }
    // The rest pose; with true it first stops the parts' actions (not those of the avatar node,
    // the torso or the armour).
    void reset(bool stopActions);
    void showShadow(bool show);
    void animIn(float scale);
    void animOut();
    // reset(true), then the body container turned by `angle`.
    void rotateTo(float angle);

    void changeFace(int presetFaceId);
    void changeFace(const std::string& path);
    // Asks the image cache for a picture by name and shows it when it arrives.
    void changeFaceAsync(const std::string& imageKey);
    void changeHeaddress(int itemId);
    void changeFaceMask(bool masked);

    virtual void setHealth(Health health);
    void setHealthWithAction(Health health, float seconds);
    virtual Health getHealth() const { return health_; }
    // Tints the face and the body container to `colour` over `seconds` (not run).
    engine::Action* getUpdateBodyColor(float seconds, const engine::Rgb& colour);

    // The body container's endless sway, started only while the state is 4.
    void startStandByMainLoop();

    // Always 150 x 300.
    engine::Size getContentSize() const override;
    // The figure's own lunge and jolt (these hide the Fighter's).
    engine::Action* getAttackAction();
    engine::Action* getDamagedAction();
    engine::Action* getDeadAction(bool boss, std::function<void()> callback) override;

    std::shared_ptr<PlayerModel> getModel() const { return model_; }
    const std::string& getPlayerId() const { return playerId_; }
    engine::Sprite* getBody() const { return mainSprite; }
    AvatarFace* getFace() const { return face_; }
    engine::Sprite* getRightArm() const { return rightArm_; }
    engine::Sprite* getLeftArm() const { return leftArm_; }
    engine::Sprite* getRightHandItem() const { return rightItem_; }
    engine::Sprite* getLeftHandItem() const { return leftItem_; }
    engine::Sprite* getTorso() const { return torso_; }
    engine::Sprite* getArmour() const { return armour_; }
    bool getRightHandIsWeapon() const { return rightWeapon_; }
    bool getLeftHandIsWeapon() const { return leftWeapon_; }
    int getRightRestRotation() const { return rightRest_; }
    int getLeftRestRotation() const { return leftRest_; }

protected:
    Avatar() = default;

private:
    void dressHand(bool right, const std::shared_ptr<UserItemModel>& item);
    void applyFaceColour();
    void requestFace(const std::string& key, bool forCurrentPlayer);
    void removeFaceRequest();
    void backToStandBy();

    void runStandBy(bool randomPhase);
    void runWalk(bool forever);
    void runHello(float side);
    void runHop();
    void runJoin();
    void runDown(float side);
    void runGetUp(float side);

    // Children of the body container.
    engine::Sprite* rightArm_ = nullptr;
    engine::Sprite* rightItem_ = nullptr;
    engine::Sprite* leftArm_ = nullptr;
    engine::Sprite* leftItem_ = nullptr;
    engine::Sprite* torso_ = nullptr;
    engine::Sprite* armour_ = nullptr;
    AvatarFace* face_ = nullptr;
    State state_ = 0;
    Health health_ = 0;
    std::string playerId_;
    bool rightWeapon_ = false;
    bool leftWeapon_ = false;
    int rightGripX_ = 0, rightGripY_ = 0, leftGripX_ = 0, leftGripY_ = 0;
    int rightRest_ = 0;
    int leftRest_ = 0;
    std::shared_ptr<PlayerModel> model_;
};

}  // namespace tovra
