// tovra::WarpzoneState: the warp map, from which the player travels between towers. Its upper
// half is the map picture (stencil-clipped) with one icon per tower kind (own, central, duel,
// underground, event towers); its lower half is a three-tab list: the towers whose maps the
// player holds, the towers visited lately and the bookmarked players. It also opens the
// tower-code dialog and the event tower list.
//
// Choosing a destination plays the warp over the home scene and replaces the running scene (1.0 s
// fade) with the home scene of that tower, entered by warp (move type 3); a warp never pops the
// state. Closing and going to the shop pop it after the home scene's zoom-out. A locked kind
// shows "???" at opacity 120 and takes no tap; a kind's "new" key is cleared the first time the
// map shows it enabled, with one twinkle; the keys one opening clears go to the settings file in
// one write, so a crash while the map is being built loses those clears only (the kinds twinkle
// once more). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/State.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"
#include "rules/TowerType.h"

class CommonButton;
class MessageButton;

namespace engine {
class ClipNode;
class Sprite;
}  // namespace engine

namespace vantor {
class FastScrollView;
}

namespace tovra {

class HomeScene;
class PlayerListTable;
class PlayerMapListTable;
class PlayerModel;
class TabBar;
class Window;
struct PlayerListModelStruct;

class WarpzoneState : public State {
public:
    enum Event : int {
        EVENT_CLOSE = 1,
        EVENT_CENTRAL = 2,
        EVENT_MY_TOWER = 3,
        EVENT_BONUS_TOWER = 4,  // value: tower type (100 golden, 10 duel)
        EVENT_EVENT_TOWER = 5,  // value: event id
        EVENT_UNDERGROUND = 6,
        EVENT_OTHERS_TOWER = 7,  // value: user id
        EVENT_REMOVE_BOOKMARK = 8,  // value: user id
        EVENT_TOWER_CODE = 9,
        EVENT_SHOP = 10,
        EVENT_EVENT_LIST = 11,
        EVENT_DUEL = 12,
    };
    // The window's empty marks.
    enum Tag : int {
        TAG_NO_MAPS_LABEL = 1,
        TAG_NO_MAPS_PICTURE = 2,
        TAG_NO_BOOKMARKS_LABEL = 3,
        TAG_NO_BOOKMARKS_PICTURE = 4,
        TAG_NO_HISTORY_LABEL = 5,
    };
    // Where the map layer sits in the window, and where a hidden list waits.
    static constexpr float MAP_X = 306.f;
    static constexpr float MAP_Y = 764.f;
    static constexpr float HIDDEN_LIST_X = 1000.f;
    // The event posted to the controller below after going to the shop.
    static constexpr int CONTROLLER_SHOP_EVENT = 6;

    static WarpzoneState* create();
    bool init() override;
    virtual bool getJumpToEvent() const { return jumpToEvent_; }
    virtual void setJumpToEvent(bool jump) { jumpToEvent_ = jump; }
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    std::string getName() const override { return "tovra::WarpzoneState"; }

    // Where the own tower stands for a user id: the angle in radians ((id mod 100) + 220 degrees,
    // converted by 3.14 / 180 in double precision, then narrowed) and the point on the 80 x 40
    // ellipse of the map picture. The id is read as a 64-bit decimal (0 when it has no digits).
    static float ownTowerAngle(const std::string& uid);
    static engine::Vec2 ownTowerPosition(const std::string& uid);
    // One row per player in order: the owner's tower height and the highest floor cleared in
    // that tower (-1 without a visit record).
    static std::vector<std::shared_ptr<PlayerListModelStruct>> getPlayerListModels(
        const std::vector<std::shared_ptr<PlayerModel>>& players);
    // The picture of a tower kind's button on the map.
    static std::string iconPicture(TowerType kind);

    void setNoMapsVisible(bool visible);
    void setNoBookMarkVisible(bool visible);
    void setNoTowerHistoryVisible(bool visible);
    void reloadTowerHistory();
    // Sends "bookmark/delete"; on success refills the bookmark tab in edit mode without moving
    // the scroll position.
    void removeFromBookmarkList(const std::string& userId);

    // Accessors for the home controller and the tests.
    bool getMapTabShowing() const { return mapTabShowing_; }
    Window* getWindowNode() const { return window_; }
    vantor::FastScrollView* getScrollView() const { return scrollView_; }
    PlayerListTable* getHistoryList() const { return historyList_; }
    PlayerMapListTable* getMapList() const { return mapList_; }
    TabBar* getTabs() const { return tabs_; }
    engine::ClipNode* getMapLayer() const { return mapLayer_; }
    engine::Sprite* getMapPicture() const { return mapPicture_; }
    // The icon of a tower kind (1, 2, 3, 5, 10), null for others.
    CommonButton* getTowerIcon(TowerType kind) const;
    MessageButton* getTowerCodeButton() const { return towerCodeButton_; }
    MessageButton* getEventButton() const { return eventButton_; }
    engine::Sprite* getNewMark() const { return newMark_.get(); }
    engine::Sprite* getFingerGuide() const { return finger_.get(); }

protected:
    WarpzoneState() = default;

    // Each warps to its destination (lock, warp animation, then the scene replacement).
    virtual void eventMoveMyTower();
    virtual void eventMoveCentralTower();
    virtual void eventMoveDuelTower();
    virtual void eventMoveUnderground();
    virtual void eventMoveEventTower(int eventId);
    virtual void eventMoveBonusTower(int towerType);
    virtual void eventMoveOthersTower(const std::string& userId);
    virtual void eventMoveShop();

private:
    // isNew: the kind's "new" key was cleared by this opening (the icon twinkles once).
    CommonButton* createTowerIcon(TowerType kind, bool enabled, bool isNew);
    void addEmptyMarks();
    void onTabSelected(int index);
    void reloadMapPlayers();
    void fitScrollToMapList();
    void onRowTouched(const std::shared_ptr<PlayerModel>& player);
    void runWarpAction(std::function<void()> destination);
    void close();
    HomeScene* homeScene() const;
    void applyIconClipping();

    bool jumpToEvent_ = false;
    bool mapTabShowing_ = false;
    bool leaving_ = false;
    bool centralVisible_ = false;
    bool undergroundVisible_ = false;
    bool otherVisible_ = false;
    bool eventVisible_ = false;
    bool duelVisible_ = false;
    // The id text of the row last touched, kept so that an id beyond the int range warps by its
    // text rather than by the event's number.
    std::string touchedRowId_;

    Window* window_ = nullptr;  // children below are held by the engine's child references
    vantor::FastScrollView* scrollView_ = nullptr;
    PlayerListTable* historyList_ = nullptr;
    PlayerMapListTable* mapList_ = nullptr;
    TabBar* tabs_ = nullptr;
    engine::ClipNode* mapLayer_ = nullptr;
    engine::Sprite* mapPicture_ = nullptr;
    std::vector<std::pair<TowerType, CommonButton*>> icons_;
    MessageButton* towerCodeButton_ = nullptr;
    MessageButton* eventButton_ = nullptr;
    engine::Weak<engine::Sprite> newMark_;
    engine::Weak<engine::Sprite> finger_;
    engine::Weak<HomeScene> home_;
};

}  // namespace tovra
