// tovra::HomeScene: the game layer of the home field, which shows the player's own tower, a
// visited tower or one of the special towers (underground, central, event, duel, bonus). One
// class serves every kind; the kind decides the background, the tower drawn, the field
// placement and the root state (tovra::HomeMainState) its state stack starts with.
//
// This file holds the construction per kind, the node tree with its tags, the wallet widgets,
// the accessors the other screens use, and the camera: the menu buttons' run-out and run-in and
// the tweens of the field node that the home controller and the screens opened over the home
// chain into their own actions. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/SceneBase.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"
#include "rules/TowerType.h"

namespace engine {
class Action;
class Node;
class Scene;
class Sprite;
}  // namespace engine

namespace audio {
class Sound;
}

class CommonButton;

namespace tovra {

class Avatar;
class Balloon;
class DecorationModel;
class FieldScrollNode;
class MoneyPanel;
class NoticeBoard;
class PlayerModel;
class Shop;
class Tower;
class TowerOwnerModel;
class UseGemPanel;
class Warpzone;

class HomeScene : public SceneBase {
public:
    // How the player arrived at the home scene; 0 once the arrival has been handled.
    enum MoveType : int {
        MOVE_TYPE_NONE = 0,
        MOVE_TYPE_LOGIN = 1,         // plain arrival: after the sign-in or the decoration screen
        MOVE_TYPE_DUNGEON = 2,       // back from a dungeon run
        MOVE_TYPE_WARP = 3,          // after a warp
        MOVE_TYPE_PRIOR_NOTICE = 4,  // after the sign-in once the prior notices were shown
    };
    // An extra arrival event chosen by the caller.
    enum MoveEventType : int {
        MOVE_EVENT_NONE = 0,
        MOVE_EVENT_TOWER_GROWN = 1,        // the tower grew during the run: its new block is built on arrival
        MOVE_EVENT_EVENT_TOWER_OPENED = 2, // the event tower was finished and opens a follow-up event
        MOVE_EVENT_DUEL_CLEARED = 3,       // the duel tower was cleared to its top
        MOVE_EVENT_BACK_TO_HOME = 4,       // back in another player's tower after a run there
    };
    // The flying shop's phase.
    enum ShopState : int { SHOP_STATE_PARKED = 0, SHOP_STATE_LANDING = 1, SHOP_STATE_HOVERING = 2 };

    // Tags of the scene's own children.
    enum : int {
        TAG_FIELD = 1,
        TAG_UI = 2,
        TAG_MENU_BUTTON = 13,
        TAG_EVENT_BUTTON = 14,
        TAG_TITLE_PICTURE = 18,
        TAG_BLACK_COVER = 19,
    };
    // Tags of the UI node's children.
    enum : int { TAG_COIN_PANEL = 3, TAG_WALLET_HELP = 4, TAG_GEM_PANEL = 5 };
    // Tags of the field node's children.
    enum : int {
        TAG_BACK_CLOUDS = 6,
        TAG_FOG = 7,
        TAG_FRONT_CLOUDS = 8,
        TAG_CLOUD_SHADOWS = 9,
        TAG_NOTICE_BOARD = 10,
        TAG_BALLOON = 11,
        TAG_ADD_FLOOR = 12,
        TAG_SHOP_BASE = 15,
        TAG_SHOP = 16,
        TAG_WARPZONE = 17,
        TAG_TOWER = 20,
        TAG_NAVI_FINGER = 21,
        TAG_INVITATION_AVATAR = 22,
        TAG_INVITATION_BUTTON = 23,
    };
    // Events the scene's buttons post to the home controller.
    enum : int {
        EVENT_MENU = 1,
        EVENT_SCHEDULE = 2,
        EVENT_ADD_FLOOR = 5,
        EVENT_BOARD = 8,
        EVENT_OWNER_FIGURE = 11,
        EVENT_BOSS_FIGURE = 12,
        EVENT_INVITATION = 13,
        EVENT_WALLET_HELP = 54,  // global
    };

    // Floors of the climbable central tower.
    static constexpr int CENTRAL_TOWER_HEIGHT_MAX = 66;

    // Each makes an engine scene holding the home layer of its kind, wrapped at the
    // design-screen origin; null when it cannot be made.
    static engine::Scene* createScene(MoveType moveType);
    static engine::Scene* createOtherTowerScene(const std::string& ownerId, MoveType moveType,
                                                std::shared_ptr<TowerOwnerModel> owner,
                                                std::vector<std::shared_ptr<DecorationModel>> decorations,
                                                MoveEventType moveEvent);
    static engine::Scene* createUndergroundScene(MoveType moveType);
    static engine::Scene* createCentralTowerScene(MoveType moveType);
    static engine::Scene* createEventTowerScene(int eventId, MoveType moveType, MoveEventType moveEvent);
    static engine::Scene* createDuelTowerScene(MoveType moveType, MoveEventType moveEvent);
    static engine::Scene* createBonusTowerScene(TowerType type, MoveType moveType, MoveEventType moveEvent);

    // The layer alone; null when init fails.
    static HomeScene* create(TowerType type, const std::string& ownerId, MoveType moveType,
                             std::shared_ptr<TowerOwnerModel> owner,
                             std::vector<std::shared_ptr<DecorationModel>> decorations, MoveEventType moveEvent,
                             int eventId);
    ~HomeScene() override;

    using SceneBase::init;
    virtual bool init(TowerType type, const std::string& ownerId, MoveType moveType,
                      std::shared_ptr<TowerOwnerModel> owner,
                      std::vector<std::shared_ptr<DecorationModel>> decorations, MoveEventType moveEvent,
                      int eventId);
    virtual void initPersonalTower();
    virtual void initCentralTower();
    virtual bool getIsShowingBackToHome() const { return isShowingBackToHome_; }
    virtual void setIsShowingBackToHome(bool showing) { isShowingBackToHome_ = showing; }
    // Adds 8 field clouds (and in the central tower 8 central ones), spread over the sky or
    // entering from the edge. Each cloud renews itself when it leaves the field.
    virtual void resetClouds(bool spread);

    void onBackground() override {}
    void onForeground() override { verifyKivoAuthAsync(); }
    // The arrival: music, fog, the fade or warp landing, the story events due, login bonus and
    // event popup. It runs once per scene (the move type is 0 afterwards).
    void onEnter() override;
    // Also stops and releases every sound the scene or its flights hold.
    void onExit() override;
    // The top state's step, then the wallet and gem widgets, the wallet-help (54) and buy-gems
    // (49) global events, and the time-of-day sky once a second.
    void update(float dt) override;

    // Story update: marks, props and buttons the story unlocks, then the story screens due; the
    // current story number becomes the previous one as its last step.
    void updateScenario();
    void updateBalloon();
    void updateBlueBalloon();
    void showBalloon(bool show);
    // The forced balloon tap: a finger and a global button (52) over the screen lock, which the
    // guide holds until removeForceBalloonTapGuide (set aside meanwhile while the home
    // controller is covered, see setBalloonGuideCovered).
    void addForceBalloonTapGuide();
    void removeForceBalloonTapGuide();
    // The home controller covered (true) or on top again (false). Only the controller reads the
    // guide's tap, and the guide's lock would keep the covering screen from every tap: a guide
    // shown when the controller is covered is set aside, its lock given back, and shown again,
    // with its lock, once the controller is on top.
    void setBalloonGuideCovered(bool covered);
    bool getIsBalloonGuideWaiting() const { return balloonGuideWaiting_; }
    void addForceAddTowerGuide();
    void removeForceAddTowerGuide();
    void removeBackToHomeGuide();
    void updateInvitationRewardGuardian();
    void walkInGuardian(bool firstTime);
    void walkOutGuardian();
    bool getIsBalloonGuideLocked() const { return balloonGuideLocked_; }
    bool getIsAddTowerGuide() const { return addTowerGuide_; }
    engine::Node* getBalloonGuideButton() const { return balloonGuideButton_.get(); }
    engine::Node* getBalloonGuideFinger() const { return balloonGuideFinger_.get(); }
    engine::Node* getAddTowerGuideFinger() const { return addTowerGuideFinger_.get(); }
    engine::Node* getBackToHomeFinger() const { return backToHomeFinger_.get(); }

    // Field life.
    void createCloud(bool spread, bool central);
    void resetFog();
    void createFog(bool spread, int count, int index);
    void clearFog();
    // The earthquake of the field node; `done` may be empty.
    void quake(std::function<void()> done);
    // The flying shop's first arrival from afar (about 14 s), then `done`.
    void shopFirst(std::function<void()> done);
    void shopStandby(ShopState state);
    ShopState getShopState() const { return shopState_; }
    // The warp gate's first appearance, then `done`.
    void warpzoneFirst(std::function<void()> done);
    // A new floor block grows on the tower of `type` under the camera, then `done` (may be empty).
    void addTower(TowerType type, std::function<void()> done);
    // The propeller sound of the first flight while it runs.
    audio::Sound* getFlightSound() const { return flightSound_; }

    // Accessors.
    TowerType getType() const { return type_; }
    const std::string& getOwnerId() const { return ownerId_; }
    // The move type still to be handled: 0 once the arrival ran.
    MoveType getMoveType() const { return moveType_; }
    // How the scene was reached, also after the arrival consumed the move type.
    MoveType getEnteredMoveType() const { return arrived_ ? arrival_.moveType : moveType_; }
    MoveEventType getMoveEvent() const { return moveEvent_; }
    // The event id of the event tower shown (0 for other towers).
    int getEventTowerId() const { return eventTowerId_; }
    // The owner of the tower shown; empty when the scene shows no visited tower.
    std::shared_ptr<TowerOwnerModel> getTowerOwnerInfo() const { return towerOwnerInfo_; }
    std::vector<std::shared_ptr<DecorationModel>> getOtherTowerDecorations() const { return decorations_; }
    bool isMyTower() const { return type_ == TOWER_TYPE_PLAYER && !otherTower_; }
    bool isOtherTower() const { return otherTower_; }
    int getTowerHeight() const { return towerHeight_; }
    int getDirection() const { return direction_; }

    engine::Node* getFieldNode() const;
    engine::Node* getUINode() const;
    Tower* getTower() const;
    NoticeBoard* getNoticeBoard() const;
    Shop* getShop() const;
    engine::Node* getShopBase() const;
    Warpzone* getWarpzone() const;
    Balloon* getBalloon() const;
    Avatar* getTowerAvatar() const;
    engine::Node* getNaviFinger() const;
    FieldScrollNode* getFieldScrollNode() const { return fieldScroll_; }
    MoneyPanel* getCoinPanel() const;
    CommonButton* getWalletHelpButton() const;
    UseGemPanel* getGemPanel() const;
    CommonButton* getMenuButton() const;
    engine::Sprite* getMenuUpdateIcon() const { return updateIcon_; }
    // The time-of-day layers: the tint over the sky and the fade at the horizon.
    engine::Node* getSkyTint() const { return skyTint_; }
    engine::Node* getSkyFade() const;

    // Where flying coins aim: the UI node's position plus the coin panel's.
    engine::Vec2 getCoinPosition() const;
    // Counts the coin panel to `coins` (while the coin display is enabled), in the maximum
    // colour with the wallet help button beside it when coins reach `max`.
    void setCoin(int coins, int max);
    void setGem(int gems);
    // While false, setCoin does nothing (coins counted by another screen are not overwritten).
    void setCoinEnabled(bool enabled) { coinEnabled_ = enabled; }
    void setEnableWalletAndGemButton(bool enabled);
    int getShownCoins() const { return coins_; }
    int getShownMaxCoins() const { return maxCoins_; }
    int getShownGems() const { return gems_; }
    // The menu's update icon: shown when invitations are open and a first window, a new event
    // or a new invitation event waits.
    void setMenuUpdateIconVisibility();
    bool getIsUpdateScenario() const { return isUpdateScenario_; }
    void setIsUpdateScenario(bool update) { isUpdateScenario_ = update; }
    void setAlreadyShownEventPopup(bool shown) { alreadyShownEventPopup_ = shown; }
    bool getAlreadyShownEventPopup() const { return alreadyShownEventPopup_; }
    bool getIsFadeHome() const { return isFadeHome_; }
    // The looping propeller sound of the flying shop, when one plays.
    void setPropellerVolume(float volume);
    audio::Sound* getPropellerSound() const { return propellerSound_; }
    // The event tower's boss on top of the tower, with its button (event 12).
    void addEventTowerBossAvatar(bool animate);
    // The balloon (tag 11), hidden, at (-500, 140).
    virtual void createBalloon();

    // Camera and menu buttons.
    void runOutAction();
    engine::Action* getRunInAction();
    void hideMenuUI();
    void showUI(bool show);
    bool getIsUIShown() const { return isUIShown_; }
    void initAddButtonPosition();
    void memorizeScrollPosition();
    bool getIsScrollMemorized() const { return scrollMemorized_; }
    float getMemorizedHeight() const { return memorizedHeight_; }
    // Back from a zoom: to the memorised field height when `restore` and one was memorised,
    // else to the resting place; `done` runs when the camera has arrived.
    void zoomOutRunIn(std::function<void()> done, bool restore);
    engine::Action* getZoomOutAction(int offset);
    engine::Action* getZoomInWarpAction();
    engine::Action* getWarpEndAction();
    engine::Action* getZoomInBoardAction();
    engine::Action* getZoomInShopAction();
    engine::Action* getZoomInTowerAction(int block, float duration);
    engine::Action* getZoomInAddFloorAction(int block);
    engine::Action* getWarpStartAction();
    engine::Action* getDungeonInAction(int floor);
    static std::string convertZoomPosition(float scale, float x, float y, float offsetX, float offsetY);

    // The owner id read as a 64-bit integer (leading digits; 0 when none), as the field's
    // placement and direction use it.
    static std::int64_t ownerNumber(const std::string& ownerId);
    // The figure of a master character; the default figure when the row is missing.
    static std::shared_ptr<PlayerModel> characterPlayer(int characterId);
    // k mod m, non-negative; 0 for a modulus below 1.
    static std::int64_t placementOffset(std::int64_t k, std::int64_t modulus);

protected:
    HomeScene() = default;

    TowerType type_ = TOWER_TYPE_PLAYER;
    std::string ownerId_;
    MoveType moveType_ = MOVE_TYPE_LOGIN;
    MoveEventType moveEvent_ = MOVE_EVENT_NONE;
    bool otherTower_ = false;
    std::vector<std::shared_ptr<DecorationModel>> decorations_;
    int eventTowerId_ = 0;
    std::shared_ptr<TowerOwnerModel> towerOwnerInfo_;
    int towerHeight_ = 0;
    int direction_ = 1;
    bool isUIShown_ = true;
    int coins_ = 0;
    int maxCoins_ = 0;
    int gems_ = 0;
    bool coinEnabled_ = true;
    bool isUpdateScenario_ = false;
    bool scrollMemorized_ = false;
    float memorizedHeight_ = 0.f;
    ShopState shopState_ = SHOP_STATE_PARKED;
    bool isShowingBackToHome_ = false;
    bool alreadyShownEventPopup_ = true;
    bool isFadeHome_ = false;
    float skyTimer_ = 1.f;
    audio::Sound* propellerSound_ = nullptr;  // from SE::getSound; stopped and released on exit
    audio::Sound* flightSound_ = nullptr;     // the first flight's; released at its end or on exit

private:
    // What the arrival read of the story before the story update ran.
    struct Arrival {
        MoveType moveType = MOVE_TYPE_NONE;
        bool playHomeMusic = false;
        bool fogClearingDue = false;
        bool earthquakeDue = false;
        bool firstEarthquake = false;
    };
    void arrivalMusicAndFog();
    void arrivalByMoveType();
    void arrivalGuidesAndPopup();
    void afterArrival();
    void fogClearing();
    void openedEvent();
    void finishStoryDialog(const std::string& message);
    std::string towerName() const;
    void tintSky();
    void landing(Shop* shop);
    // Stops and frees a sound taken from the sound-effect facade; the pointer becomes null.
    static void releaseSound(audio::Sound*& sound);
    void bob(engine::Node* finger, float dx, float dy);

    Arrival arrival_;
    bool arrived_ = false;
    bool balloonGuideLocked_ = false;
    bool balloonGuideWaiting_ = false;  // set aside under a screen, shown again when it closes
    bool addTowerGuide_ = false;
    engine::Weak<engine::Node> balloonGuideButton_;
    engine::Weak<engine::Node> balloonGuideFinger_;
    engine::Weak<engine::Node> addTowerGuideFinger_;
    engine::Weak<engine::Node> backToHomeFinger_;

    void buildSky();
    void buildCommonProps();
    void buildInvitationAvatar();
    void buildButtons();
    void buildWallet();
    void startRootState();
    void decorateTower(Tower* tower);
    void addOwnerFigure(Tower* tower);

    FieldScrollNode* fieldScroll_ = nullptr;  // held by the engine's child reference
    engine::Node* skyNode_ = nullptr;
    engine::Node* skyTint_ = nullptr;
    engine::Sprite* skyFade_ = nullptr;
    engine::Sprite* updateIcon_ = nullptr;
};

}  // namespace tovra
