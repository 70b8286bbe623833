// tovra::DungeonScene: the game layer of the scene that shows one floor of a dungeon run. The
// tower entry screen makes it with createScene, the title flow with resumeScene; one scene
// serves the whole run (a new floor rebuilds the room view inside it). Every dialog, the
// battle screen and the NPC screens are States pushed on this scene's stack, whose root is the
// explorer state.
//
// It shows the room the player stands in (one room view), the header (turns, coins, floor
// minimap) and the footer (floor number, item count, inventory and equipment buttons). A swipe
// is one step on the floor grid; the arriving room view posts global event 23 when its slide
// ends, and the per-frame step runs the room's event from there. Taps on the footer and the
// room's objects reach the scene as global events, read once per frame.
//
// One class in files split by concern: set-up, header and footer (DungeonScene.cpp); rooms,
// moves and ally figures (DungeonSceneRooms.cpp); floor warp and NPC screens
// (DungeonSceneWarp.cpp); entering the stage and resuming a run (DungeonSceneEntry.cpp); the
// per-frame step, its table of global events and room arrival (DungeonSceneLoop.cpp); room
// events, the battle screen and the tutorial guides (DungeonSceneEvents.cpp); the goal and the
// end of a run (DungeonSceneEnd.cpp); the duel tower floor (DungeonSceneDuel.cpp).
//
// Easily missed:
//   - Input is gated twice: the screen lock (LayerBase) and isInputEnabled. Every flow that
//     clears isInputEnabled gives it back in its last callback.
//   - The mailbox has one slot: codes the scene does not handle stay there untouched.
//   - A gate that leads off the floor grid (a corrupt stored floor) bumps like a wall.
//   - Dialogs never stop the step: an event posted under a dialog is handled at once.
//   - An end request that keeps failing is asked again twice; the third failure in a row
//     leaves for the title with the end still owed (sent on the next start).
//   - One tutorial guide holds one screen lock; a guide that replaces another takes it over.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/SceneBase.h"
#include "app/State.h"
#include "manager/DungeonManager.h"
#include "platform/engine/EventListener.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Types.h"
#include "rules/TowerType.h"

namespace engine {
class Action;
class Node;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

namespace tovra {

class Avatar;
class BalconyOutside;
class FloorMap;
class FogEffect;
class MoneyPanel;
class PlayerModel;
class Room;
class ScreenButton;

class DungeonScene : public SceneBase {
public:
    // Tags of the scene's children (and of the header's and footer's).
    enum Tag : int {
        TAG_HEADER = 0,
        TAG_FOOTER = 1,
        TAG_MINIMAP = 2,        // in the header
        TAG_COIN_PANEL = 3,     // in the header
        TAG_TURN_TEXT = 4,      // in the header
        TAG_TURN_LABEL = 5,     // in the header
        TAG_FLOOR_NUMBER = 6,   // in the footer
        TAG_COVER = 7,
        TAG_ALLY_AREA = 8,
        TAG_ITEM_COUNT = 9,     // in the footer
        TAG_INVENTORY = 10,     // in the footer
        TAG_ZOOM_CLOSE = 13,
        TAG_ZOOM_CATCHER = 14,
        TAG_DUEL_TIME = 15,
        TAG_BLACK_LAYER = 16,
        TAG_LAST_FLOOR_BG = 17,
        TAG_FINAL_BATTLE_BG = 18,
        TAG_PLAYER = 50,
        TAG_ALLY_LEFT = 51,
        TAG_ALLY_RIGHT = 52,
        TAG_BAND_TOP = 53,
        TAG_BAND_BOTTOM = 54,
        TAG_STRIP = 55,
    };
    // How addAlly places a new figure.
    enum GuardianAddMode : int {
        GUARDIAN_ADD_MODE_FLOOR = 0,
        GUARDIAN_ADD_MODE_BATTLE = 1,
        GUARDIAN_ADD_MODE_DIALOG = 2,
    };
    // Local z-order of overlays that cover everything.
    static constexpr int OVERLAY_Z = 2147483642;
    static constexpr int COVER_Z = 89;
    // Strictly more than this many design pixels from the finger's start make a swipe.
    static constexpr float SWIPE_DISTANCE = 40.f;
    // Where the room view sits on the scene.
    static constexpr float ROOM_X = -64.f;
    static constexpr float ROOM_Y = 200.f;

    // A new engine scene holding a fresh run's scene layer (create(false, true)).
    static engine::Scene* createScene();
    // A new engine scene holding the layer of a resumed run (create(true, false)).
    static engine::Scene* resumeScene();
    // Constructs and initialises; null when initialisation fails.
    static DungeonScene* create(bool resume, bool firstEntry);

    ~DungeonScene() override;

    using SceneBase::init;
    // Builds the header, footer, bands and root state; false only when the base fails.
    virtual bool init(bool resume, bool firstEntry);

    virtual bool getIsBlackIn() const { return isBlackIn; }
    virtual void setIsBlackIn(bool v) { isBlackIn = v; }
    virtual bool getIsGameoverBgmPlaying() const { return isGameoverBgmPlaying; }
    virtual void setIsGameoverBgmPlaying(bool v) { isGameoverBgmPlaying = v; }
    virtual bool getSuppressUpdateTurnView() const { return suppressUpdateTurnView; }
    virtual void setSuppressUpdateTurnView(bool v) { suppressUpdateTurnView = v; }
    virtual bool getShowForceEscapeGuide() const { return showForceEscapeGuide; }
    virtual void setShowForceEscapeGuide(bool v) { showForceEscapeGuide = v; }
    virtual float getTimer() const { return timer; }
    virtual void setTimer(float v) { timer = v; }

    // --- engine callbacks ---
    void onEnter() override;
    void onExit() override;
    // The per-frame step (clocks, state stack, counters, then the pending global event).
    void update(float dt) override;
    void onForeground() override;
    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);

    // --- header and footer (DungeonScene.cpp) ---
    Room* getCurrentRoom() const { return currentRoom; }
    void updateTurn();
    void showTurn(bool show);
    void updateItemCount();
    void updateFloorCount();
    void hideHeader();
    void showHeader();
    void hideFooter();
    void showFooter();
    void blackIn();
    void blackOut(std::function<void()> callback);
    void setMenuBoardZoomMode(bool on);
    engine::Action* getZoomInBoardAction();
    engine::Action* getZoomOutAction();
    void setMuralZoomMode(bool on);
    engine::Action* getZoomInMuralAction();
    void removeTimer();

    // --- rooms, moves and allies (DungeonSceneRooms.cpp) ---
    // A new room view of the player's room at (-64, 200); the caller adds it.
    Room* createRoom();
    void move(Direction direction);
    void walkAllies();
    void addAlly(AllyIndex index, GuardianAddMode mode);
    Avatar* getAvatar(int index) const;
    void allyRemoveLeft();
    void allyRemoveRight();
    void allyDeadLeft();
    void allyDeadRight();
    void allyGetupLeft();
    void allyGetupRight();
    void allyGetup(int index);
    void allyHopLeft();
    void allyHopRight();
    void allyLeftStandby();
    void allyRightStandby();
    void changeAlliesZOrder(int z);
    void changeAlliesGlobalZOrder(int z);
    void setAllyDungeonMode(bool animated);
    void setAllyBattleMode();
    void setAllyDialogMode(bool animated);
    void setAllyHideMode();
    void playGuardianChangeEffect(AllyIndex index);

    // --- floor warp and NPC screens (DungeonSceneWarp.cpp) ---
    void eventWarp();
    void setShopScene();
    void setBuyerScene();
    void setPorterScene();

    // --- the event loop (DungeonSceneLoop.cpp) ---
    bool isPriorityRoomEvent() const;
    static bool isPriorityRoomType(int roomType);
    void checkTurn();
    void tryGameOver();
    void eventBackFloorStart();

    // --- room events (DungeonSceneEvents.cpp) ---
    void triggerRoomEvent();
    void setBattleScene();
    void setFinalBattleScene();
    void addForceEquipGuideButton();
    void addForceTreasureOpenButton();
    ScreenButton* getForceGuideButton() const { return forceGuideButton; }
    engine::Sprite* getForceGuideFinger() const { return forceGuideFinger; }

    // --- goal and end of the run (DungeonSceneEnd.cpp) ---
    void eventGoal(TowerType type, bool isLastFloor);
    // The magic-circle escape (the room view rises and fades), then done.
    void eventEscape(std::function<void()> done);
    void eventGoldenTicketSharing();
    void setReturnHomeScene(TowerType type, const std::string& towerId);
    // Leaving through the goal or a magic circle: the run's result type 0, the escape of the
    // running dungeon scene, then the end of the run (global event 13); the goal's dialogs
    // call it (the duel tower's goal escapes by itself and opens none of them).
    static void escapeToEnd();
    // Once the server accepted the end of the run: the end is tracked, the run leaves the
    // expedition and is saved, and a black cover fades in on `host` above the current state.
    static void closeEndedRun(engine::Node* host);
    // Failed end requests in a row after which the scene stops asking.
    static constexpr int MAX_END_FAILURES = 3;

    // --- duel tower floor (DungeonSceneDuel.cpp) ---
    void updateBattleTowerWinFloor();

    // --- for the screens of a run and the tests ---
    bool getIsInputEnabled() const { return isInputEnabled; }
    void setIsInputEnabled(bool v) { isInputEnabled = v; }
    bool getIsSwipeArmed() const { return isSwipeArmed; }
    bool getIsResumed() const { return isResumed; }
    bool getIsFirstEntry() const { return isFirstEntry; }
    int getRoomZOrder() const { return roomZOrder; }
    Room* getPreviousRoom() const { return previousRoom; }
    BalconyOutside* getBalconyOutside() const { return balconyOutside; }
    FogEffect* getFogEffect() const { return fogEffect; }
    int getShownTurn() const { return shownTurn; }
    int getShownCoins() const { return shownCoins; }
    int getShownFloorNum() const { return shownFloorNum; }
    MoneyPanel* getTimerPanel() const { return timerPanel; }
    // The run's coin counter, held by the scene's own reference: the header's child tagged 3,
    // except while a screen above has lifted it (CoinCounterLift); it counts wherever it is.
    MoneyPanel* getCoinPanel() const { return coinPanel.get(); }
    engine::Node* getHeader() const;
    engine::Node* getFooter() const;
    FloorMap* getFloorMap() const;
    // The text the floor number shows for that floor ("B3F" in towers counted downwards).
    static std::string floorText(int floor);

protected:
    DungeonScene() = default;

private:
    // --- the table of global events ---
    struct EventHandler {
        int code;
        void (DungeonScene::*handle)();
    };
    static const EventHandler EVENT_HANDLERS[];
    void handleGlobalEvent();
    void onCoinCountUp();
    void onBuyGems();
    void onGameOver();
    void onItemCountChanged();
    void joinAlly(AllyIndex index);
    void onJoinLeft();
    void onJoinRight();
    void removeAllyFigure(AllyIndex index);
    void onRemoveLeftAlly();
    void onRemoveRightAlly();
    void onNoAction();
    void onRoomEventAgain();
    void onOutOfTurns();
    void onGoUpstairs();
    void onBoardZoom();
    void onSack();
    void onEquipment();
    void onAllyArea();
    void onOtherPlayerSheet();
    void onGraveText();

    // --- room events by type ---
    using RoomEvent = void (DungeonScene::*)();
    static constexpr int ROOM_EVENT_COUNT = 29;
    static const RoomEvent ROOM_EVENTS[ROOM_EVENT_COUNT];
    void roomEventGoal();
    void roomEventMonster();
    void roomEventItem();
    void roomEventSpent();
    void roomEventMeet();
    void roomEventOtherPlayer();
    void roomEventRoofBoss();
    void roomEventSpa();
    void roomEventFinal();
    // The other player of the current room, levelled to its "level".
    std::shared_ptr<PlayerModel> metPlayer() const;
    void setAllyAreaOperable(bool operable);
    void setUpFinalBattleBackground();
    void fadeIntoFinalBattle();
    void onTreasureTapped();
    void revealMimic();
    void onBattleEnd(State::StateEvent result);
    void removeGuideButton();
    void removeGuideFinger();
    void takeGuideLock();
    void releaseGuideLock();
    ScreenButton* makeGuideButton(int event, const engine::Size& collider, const engine::Vec2& at);
    void onEquipGuideTapped();
    void onTreasureGuideTapped();

    // --- end of the run ---
    struct EndResult {
        int status = 0;
        std::shared_ptr<DungeonManager::RankingInfo> ranking;
        int roofDropItemId = 0;
        DungeonManager::Reward rankingReward;
        DungeonManager::Reward reachedReward;
        DungeonManager::Reward clearedReward;
        std::shared_ptr<DungeonManager::EventTowerResultStruct> eventResult;
        std::shared_ptr<DungeonManager::ShareEventTicketStruct> shareTicket;
        bool record = false;
    };
    void onEndOfRun();
    void onEndResult(const EndResult& result);
    void showEndResults(const EndResult& result);
    void afterTowerResult(const EndResult& result);
    void afterOtherTowerResult(const EndResult& result);
    void returnHomeWithGuardian(int characterId, const std::string& textId);

    // --- duel tower ---
    void duelStep(float dt, bool tick);
    void resumeDuel(int state);
    void duelLevelStep();
    void duelLevelMessage(bool setsFloorState);
    void duelWalk(bool setsFloorState);
    void openDuelDoor();
    void walkThroughDuelDoor(int nextState);

    // Part of init: the header with its counters, the footer with its buttons.
    void buildHeader();
    void buildFooter();
    void setZoomMode(bool on, int event, bool withHeader);
    // Part of init: settles a continue purchase the process did not see through.
    void recoverContinueRequest();
    // Entering the stage.
    void placeCurrentRoom();
    void placeMinimap();
    void registerListeners();
    void playResumeIntro();
    void applyStartLevel(bool& shownDialog);
    void endOfWarp();
    void roomArrival();
    void showTanuponHint();
    // Shop and buyer share the reading of the room's texts.
    struct NpcTexts {
        int monsterId = 0;
        int groupId = 0;
        std::string arrival;
        std::string leaving;
        int nextFloor = 0;
    };
    NpcTexts readNpcTexts(int defaultMonster, const char* defaultArrival, const char* defaultLeaving);
    // The footer back at (0, 0), input back, the run saved; the closing of every NPC screen.
    void closeNpcScreen(std::function<void()> then);
    void stepAlly(AllyIndex index, int state, bool onlyWhenDown, bool unlessDown);
    void placeAlly(Avatar* avatar, const engine::Vec2& at, float scale, float duration);

    bool isBlackIn = false;
    bool isGameoverBgmPlaying = false;
    bool suppressUpdateTurnView = false;
    bool showForceEscapeGuide = false;
    float timer = 0.f;
    bool isFirstEntry = false;
    engine::Vec2 touchStartPoint;
    Room* currentRoom = nullptr;   // held by the engine's child reference
    Room* previousRoom = nullptr;  // held by the engine's child reference
    bool isSwipeArmed = false;
    int roomZOrder = 0;
    bool isInputEnabled = true;
    bool isResumed = false;
    // The slide of a step holds one screen lock until its room has arrived.
    bool holdsMoveLock = false;
    ScreenButton* forceGuideButton = nullptr;
    bool holdsGuideLock = false;
    bool endRequestPending = false;
    int endFailures = 0;
    engine::Sprite* forceGuideFinger = nullptr;
    BalconyOutside* balconyOutside = nullptr;
    bool isBoardZoomIn = false;
    bool isBoardZooming = false;
    int shownTurn = 0;
    int shownCoins = 0;
    int shownFloorNum = 1;
    float secondTick = 0.f;
    std::shared_ptr<PlayerModel> offeredGuardian;
    FogEffect* fogEffect = nullptr;
    MoneyPanel* timerPanel = nullptr;
    engine::RefPtr<MoneyPanel> coinPanel;

    engine::RefPtr<engine::EventListener> touchListener;
    engine::RefPtr<engine::EventListener> keyListener;
};

}  // namespace tovra
