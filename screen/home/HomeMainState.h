// tovra::HomeMainState: the root state of the home scene for every tower kind. It turns the
// taps on the home scene into the screen, dialog or scene change that answers them, polls the
// global event mailbox for the events the scene's own nodes post, decides whether the player may
// enter a tower, keeps the music volume and the scene's menu buttons in step with the states that
// cover it, and on a visit owns the two bookmark (heart) buttons. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/State.h"
#include "rules/TowerType.h"
#include "screen/home/HomeScene.h"

namespace engine {
class Action;
}

class CommonButton;

namespace tovra {

class PlayerModel;
class TowerOwnerModel;

class HomeMainState : public State {
public:
    // Pending events the home scene's nodes and the screens over it post.
    enum : int {
        EVENT_MENU = 1,
        EVENT_SCHEDULE = 2,
        EVENT_MAIL_BALLOON = 3,
        EVENT_ENTER_TOWER = 4,
        EVENT_ADD_FLOOR = 5,
        EVENT_SHOP = 6,
        EVENT_WARP = 7,
        EVENT_BOARD = 8,
        EVENT_ADD_BOOKMARK = 9,
        EVENT_REMOVE_BOOKMARK = 10,
        EVENT_OWNER_FIGURE = 11,
        EVENT_BOSS_FIGURE = 12,
        EVENT_INVITATION = 13,
        EVENT_ACHIEVEMENT_BALLOON = 14,
        EVENT_TICKET_SHOP = 15,
    };
    // Global mailbox codes consumed here.
    enum : int {
        GLOBAL_FIRST_LAUNCH = 1,
        GLOBAL_REFRESH_BOARD = 2,
        GLOBAL_BALLOON_GUIDE = 52,
        GLOBAL_FORCE_BOARD = 53,
    };
    // The add-floor screen's cancel.
    static constexpr int EVENT_ADD_FLOOR_CANCEL = 1235;
    // The heart buttons' resting and hidden x.
    static constexpr float HEART_X = 60.f;
    static constexpr float HEART_HIDDEN_X = -160.f;

    static HomeMainState* create(LayerBase* layer, TowerType type, std::shared_ptr<TowerOwnerModel> owner,
                                 HomeScene::MoveType moveType, int eventId);
    static HomeMainState* createMyTower(LayerBase* layer, HomeScene::MoveType moveType);
    static HomeMainState* createOthersTower(std::shared_ptr<TowerOwnerModel> owner, HomeScene::MoveType moveType);
    static HomeMainState* createUnderground(HomeScene::MoveType moveType);
    static HomeMainState* createCentralTower(HomeScene::MoveType moveType);
    static HomeMainState* createEventTower(int eventId, HomeScene::MoveType moveType);
    static HomeMainState* createDuelTower(HomeScene::MoveType moveType);
    static HomeMainState* createBonusTower(TowerType type, HomeScene::MoveType moveType);

    using State::init;
    // The layer is not used.
    virtual bool init(LayerBase* layer, TowerType type, std::shared_ptr<TowerOwnerModel> owner,
                      HomeScene::MoveType moveType, int eventId);
    virtual TowerType getType() const { return type_; }
    virtual std::string getUserId() const { return ownerUserId_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onResume() override;
    void onPause(State* coveringState) override;

    // The review page opens only as https or the store's own scheme.
    static bool isStoreUrl(const std::string& url);

    bool isVisiting() const { return visiting_; }
    int getEventId() const { return eventId_; }
    HomeScene::MoveType getMoveType() const { return moveType_; }
    bool isAddFloorPending() const { return addFloorPending_; }
    CommonButton* getAddBookmarkButton() const { return addBookmarkButton_; }
    CommonButton* getRemoveBookmarkButton() const { return removeBookmarkButton_; }

protected:
    HomeMainState() = default;

    // True when the game day changed and the reload dialog was pushed.
    bool reloadOnDateChange();
    void hideBookMarkButton();
    void eventAddBookmark();
    void eventRemoveBookmark();
    // The entry checks of a tapped floor block (counted from 1), then the entry window with the
    // camera on the block; a refusal is a message dialog.
    void eventEnterTower(int floorBlock);
    // Explodes the scene's balloon, then runs `after`.
    void eventBalloon(engine::Action* after);
    // The call-back action that hides the balloon and opens the mail list.
    engine::Action* createMailOpenCallback();
    // True when they pushed their dialog.
    bool tryReviewRequest();
    bool tryIncentiveFeature();

private:
    static HomeScene* homeScene();
    void handleGlobalEvent();
    void handleEvent(StateEvent event);
    void runIn();
    void showBookmarkState();
    // Both hearts tween to `spec`, then `after` runs on each.
    void slideHearts(const char* spec, std::function<void(CommonButton*)> after);
    void refuse(const std::string& text);
    void push(State* state, State::Callback callback);
    void openWarp(bool jumpToEvent);
    void openShop(bool luckyBox, bool guardianBox, int boxId);
    void onScheduleClosed(StateEvent closed);
    void onAddFloorClosed(StateEvent closed);
    void zoomIn(State* window, int block, bool memorize);
    std::shared_ptr<PlayerModel> visitedPlayer() const;

    TowerType type_ = TOWER_TYPE_PLAYER;
    std::string ownerUserId_;
    bool visiting_ = false;
    bool addFloorPending_ = false;
    int eventId_ = 0;
    CommonButton* addBookmarkButton_ = nullptr;     // children of this state
    CommonButton* removeBookmarkButton_ = nullptr;
    HomeScene::MoveType moveType_ = HomeScene::MOVE_TYPE_LOGIN;
    std::shared_ptr<TowerOwnerModel> towerOwner_;
};

}  // namespace tovra
