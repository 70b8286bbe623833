// tovra::Room: one room of a tower floor seen from inside: the room picture with its gates
// (far wall, near wall, left, right), the doors and key marks on them, an optional wallpaper,
// and the room's one event object (the art's child tagged 2: enemies, a boss, a treasure box,
// another player, a board, a shop keeper, a spa, a mural, a grave, a party of opponents). The
// dungeon scene makes one per room it shows, fills it with setModel and drives its doors and
// moves; the battle screen rearranges and replaces its enemies.
//
// Node tree: the room holds the view (tag 1, the layer side moves slide) with a black bar and
// the room art; every part of the room below is on the art. A move direction is a
// tovra::Direction (0 through the far wall, 1 right, 2 through the near wall, 3 left);
// gateFor maps it to a Gate::Direction. Door operations on a gate that is missing or has no
// door log one line and call `done` on the next frame. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Types.h"
#include "rules/TowerType.h"

namespace engine {
class Action;
class Node;
class Sprite;
}  // namespace engine

namespace tovra {

class Avatar;
class EdgeLabel;
class DuelFighterInfoModel;
class Gate;
class PartyBattleModel;
class PlayerModel;
class RoomModel;

class Room : public ViewBase {
public:
    // The room picture: the tower type (1 own or visited, 2 underground, 3 central, 5 event), 4
    // for the duel tower, 10 the lucky box, 11 the guardian summon screen.
    using RoomImageType = int;

    static constexpr int VIEW_TAG = 1;
    static constexpr int EVENT_TAG = 2;
    static constexpr int MAGIC_CIRCLE_TAG = 3;
    static constexpr int DETAIL_BUTTON_TAG = 4;
    static constexpr int BALLOON_TAG = 5;
    static constexpr int NAVI_FINGER_TAG = 6;
    static constexpr int EVENT_Z = 2;
    static constexpr int TREASURE_Z = 51;
    static constexpr int GUIDE_Z = 53;
    static constexpr int COIN_Z = 3;
    // Global events the room's objects post (value 0).
    static constexpr int EVENT_MAGIC_CIRCLE = 12;
    static constexpr int EVENT_ARRIVED = 23;
    static constexpr int EVENT_DETAIL = 24;
    static constexpr int EVENT_BOARD = 25;
    static constexpr int EVENT_TREASURE = 27;
    static constexpr int EVENT_SHOP = 42;
    static constexpr int EVENT_PORTER = 43;
    static constexpr int EVENT_GRAVE = 55;
    // The room art's centre in the view.
    static constexpr float ART_X = 384.f;
    static constexpr float ART_Y = 372.f;

    static Room* create(RoomImageType image, bool bigTower, bool balcony, bool raidRoof, bool lastFloor);

    using ViewBase::init;
    virtual bool init(RoomImageType image, bool bigTower, bool balcony, bool raidRoof, bool lastFloor);

    // The gate a move direction goes through: 0 far (0), 1 right (3), 2 near (1), 3 left (2);
    // -1 for any other value.
    static int gateFor(int direction);

    // Gates, doors and the event object of the room.
    void setModel(std::shared_ptr<RoomModel> model);

    void enableTouch();
    void disableTouch();

    // --- decoration ---
    void setDecoration(int presetId);
    void setDecorationByPath(const std::string& path, bool translucent);
    void removeDecoration();
    void addDeco(int pictureAt);
    void setDecorationEditMode();
    void hideAllGates();
    void remove();

    // --- doors and moves ---
    void openSesame(int direction, std::function<void()> done);
    void closeDoor(int direction, std::function<void()> done);
    void updateDoor(bool open, int direction, std::function<void()> done);
    void animIn(int direction);
    void animOut(int direction, std::function<void()> done);
    void animCollide(int direction, bool door);
    void animInFront();
    void animInRight();
    void animInBack();
    void animInLeft();
    void animOutFront(std::function<void()> done);
    void animOutRight(std::function<void()> done);
    void animOutBack(std::function<void()> done);
    void animOutLeft(std::function<void()> done);
    void animCollideFront();
    void animCollideRight();
    void animCollideBack();
    void animCollideLeft();

    // --- event objects ---
    void addMagicCircle();
    void addAvatarEvent(std::shared_ptr<PlayerModel> player, bool boss);
    void addTreasureEvent();
    void addTreasureEmptyEvent();
    void addEnemyEvent(std::shared_ptr<RoomModel> model);
    void addSequentialEnemyEvent(std::shared_ptr<RoomModel> model, int wave);
    void addFinalBattleEvent(std::shared_ptr<RoomModel> model);
    void addNoticeBoard(int boardTextId);
    void addPartyBattle(std::shared_ptr<PartyBattleModel> party);
    void addPartyBattleBoard(std::shared_ptr<PartyBattleModel> party);
    void addFlickView(int direction, bool withText);
    void addShopEvent(std::shared_ptr<RoomModel> model);
    void addBuyerEvent(std::shared_ptr<RoomModel> model);
    void addSpaEvent();
    void addMural(int muralId);
    void addPorterEvent(std::shared_ptr<RoomModel> model);
    void addDuelAvatarEvent(std::shared_ptr<DuelFighterInfoModel> fighter);
    void addGraveEvent(std::shared_ptr<RoomModel> model);

    // --- enemies ---
    void setEnemyNode(std::vector<int>& monsterIds, float scale, bool shadowVisible);
    engine::Node* getEnemyEvent() const;
    void marshalEnemyNode(int index);
    void changeEnemyToDropTreasureEvent(std::shared_ptr<RoomModel> model);
    void dropCoins(int amount);

    // --- other event access ---
    void exitEvent();
    Avatar* getAvatarEvent() const;
    void actionAvatar();
    void openTreasureBox();
    void closeTreasureBox();
    void circleOn(bool red);
    void circleOff();

    // --- guides and labels ---
    void addForceTreasureOpenGuide();
    void hideNaviFinger();
    void addDazideveGuideBoard();
    void addDetailGlass();
    void addSocialProfileBalloon(const std::string& userId);
    void removeSocialProfileBalloon();
    void addSuggestEquipLabel();
    void removeSuggestEquipLabel();
    static engine::Node* getBoardScreenButton();

    // --- parts, for the screens and the tests ---
    RoomImageType getImageType() const { return imageType; }
    bool getIsBigTower() const { return bigTower; }
    bool getIsBalcony() const { return balcony; }
    bool getIsRaidRoof() const { return raidRoof; }
    bool getIsLastFloor() const { return lastFloor; }
    engine::Node* getView() const;
    engine::Sprite* getArt() const { return art.get(); }
    engine::Sprite* getFade() const { return fade; }
    // By Gate::Direction; null for a gate the layout does not build.
    Gate* getGate(int gateDirection) const;
    engine::Sprite* getBalconyLeftWall() const { return balconyLeftWall; }
    engine::Sprite* getBalconyRightWall() const { return balconyRightWall; }
    engine::Sprite* getWallpaper() const { return wallpaper; }
    engine::Sprite* getWallpaperLeft() const { return wallpaperLeft; }
    engine::Sprite* getWallpaperRight() const { return wallpaperRight; }
    EdgeLabel* getSuggestEquipLabel() const { return suggestEquipLabel; }
    float getSlideMargin() const { return slideMargin; }
    float getTransitionDuration() const { return transitionDuration; }
    float getArtScale() const { return artScale; }

protected:
    Room() = default;

private:
    bool isBalconyLayout() const;
    void placeEvent(const std::shared_ptr<RoomModel>& model);
    void placeBoss(const std::shared_ptr<RoomModel>& model);
    void placeMeet(const std::shared_ptr<RoomModel>& model);
    void placeDuelParty();
    void addDuelAvatar(const std::shared_ptr<DuelFighterInfoModel>& fighter, std::shared_ptr<PlayerModel> player);
    void addTreasure(int state, bool swallow);
    // A room board (tag 2) at its place with the board tap area beside it.
    engine::Node* addRoomBoard();
    void addFigureEvent(int monsterId, int event);
    void addNaviFinger(const engine::Vec2& at);
    // Runs `done` on the next frame (door operations that have no door to move).
    void doneNextFrame(const char* what, int direction, std::function<void()> done);
    engine::Sprite* doorOf(int direction, Gate** gate);
    // The side exit: the view slides to x `toX` and removes itself, then `done`.
    void animOutSide(float toX, std::function<void()> done);

    EdgeLabel* suggestEquipLabel = nullptr;  // child of art
    RoomImageType imageType = 0;
    bool bigTower = false;
    bool balcony = false;
    bool raidRoof = false;
    bool lastFloor = false;
    // Child of the view; held, so that the gates stay valid after the art has left.
    engine::RefPtr<engine::Sprite> art;
    engine::Sprite* fade = nullptr;  // child of art
    Gate* farGate = nullptr;         // children of art
    Gate* nearGate = nullptr;
    Gate* leftGate = nullptr;
    Gate* rightGate = nullptr;
    engine::Sprite* balconyLeftWall = nullptr;
    engine::Sprite* balconyRightWall = nullptr;
    engine::Sprite* wallpaper = nullptr;
    engine::Sprite* wallpaperLeft = nullptr;
    engine::Sprite* wallpaperRight = nullptr;
    float slideMargin = 160.f;
    float transitionDuration = 0.3f;
    float artScale = 1.f;
};

}  // namespace tovra
