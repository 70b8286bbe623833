// The dungeon scene entering the stage: the music, the cover or the resume intro, the events
// posted on entry (end of run, out of turns, game over), the starting level, finished rooms,
// a run resumed from the settings file, and the settling of an interrupted continue purchase.
#include "app/BGM.h"
#include "app/BgmManager.h"
#include "manager/BattleManager.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "net/HttpHeaderUtil.h"
#include "platform/audio/AudioTesting.h"
#include "screen/dungeon/DungeonShopState.h"
#include "screen/dungeon/GameOverState.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/StatusUpState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "store/UserSettingManager.h"
#include "tests/screen/dungeon/DungeonSceneFixture.h"
#include "ui/DefaultLabel.h"
#include "ui/FloorMap.h"
#include "ui/MessageDialog.h"
#include "view/NoticeBoard.h"
#include "view/Room.h"
#include "tests/support/Taps.h"

namespace dungeon_scene_test {
namespace {

using tovra::DungeonScene;
using K = tovra::UserDefaultKeys;

tovra::UserDefaultManager* store() { return tovra::UserDefaultManager::getInstance(); }

// A test starts in a central tower run with the player at 2, 2 of a 5 by 5 floor, 30 turns left
// and neither forced end pending. This base state posts no event on entry, so whatever a test
// finds in the mailbox comes from what it changed itself.
class DungeonSceneEntry : public DungeonSceneFixture {
protected:
    void SetUp() override {
        DungeonSceneFixture::SetUp();
        // ASSERT is used because a fatal failure in SetUp makes GoogleTest skip the test body, so
        // no test goes on with a run that did not start.
        ASSERT_EQ(startRun(tovra::TOWER_TYPE_CENTRAL, "0", 1, 9), 0);
        openFloor(5, 5, 2, 2);
        // Zero turns would make a resumed run post the out-of-turns event, 4; any count above zero
        // keeps it away.
        d()->setTurn(30);
        // This flag is a stored setting, not part of the scene. Left at true it would make the
        // next entry post event 13.
        store()->setBoolForKey(K::KEY_FORCE_END_ASYNC, false);
        d()->saveForceGameover(false);
    }
    // The music manager and the audio script are reset before the base fixture comes down, so no
    // track chosen by one test is still current in the next.
    void TearDown() override {
        tovra::BgmManager::getInstance()->resetForTesting();
        audio::testing::Script::reset();
        DungeonSceneFixture::TearDown();
    }
    // Gives the current track as a bare file name, with no folder and no extension: the stream
    // sound/bgm_central.ogg reads here as bgm_central.
    static std::string music() {
        return tovra::BgmManager::getBgmFileName(tovra::BgmManager::getInstance()->getCurrentSoundName());
    }
    engine::Node* cover() const { return scene->getChildByTag(DungeonScene::TAG_COVER); }
    template <class T>
    static T* current() {
        // Gives null when the state on top is of another class, so one call serves both the checks
        // that a screen has opened and the checks that it has not.
        return dynamic_cast<T*>(StateManager::getInstance()->getCurrent());
    }
    // The half second after the tap lets a caller look at the next state at once, as the starting
    // level test does when the message gives way to the status screen.
    static void tapAway() {
        seconds(0.5f);
        engine::testing::tap(engine::Vec2(320.f, 480.f));
        seconds(0.5f);
    }
};

TEST_F(DungeonSceneEntry, AFirstEntryPlaysTheIntroAndARunResumedDoesNot) {
    // Both tracks are scripted, so either choice could be played and the check on the name alone
    // tells which one the scene picked.
    for (const char* track : {"sound/bgm_central.ogg", "sound/bgm_central_intro.ogg"}) audio::testing::Script::stream(track);
    tovra::UserSettingManager::getInstance()->setBGM(true);
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(music(), "bgm_central_intro");
    // Without this reset the second name could be left over from the first entry instead of being
    // the choice made for the resumed run.
    tovra::BgmManager::getInstance()->resetForTesting();
    ASSERT_NE(enter(true), nullptr);
    EXPECT_EQ(music(), "bgm_central");
}

TEST_F(DungeonSceneEntry, AResumedRunPlaysItsIntroOverTheCover) {
    ASSERT_NE(enter(true), nullptr);
    EXPECT_TRUE(scene->getIsResumed());
    ASSERT_NE(cover(), nullptr);
    EXPECT_EQ(cover()->getLocalZOrder(), DungeonScene::OVERLAY_Z);
    EXPECT_EQ(cover()->getOpacity(), 255);
    EXPECT_EQ(cover()->getChildrenCount(), 1u);  // the button that swallows taps
    // Dungeon time is ignored for as long as the intro covers the floor; the check near the end
    // expects it to count again.
    EXPECT_TRUE(d()->getIgnoreDungeonTime());
    tovra::DefaultLabel* title = nullptr;
    // The title has no tag to look it up by, so it is found by class among the direct children. If
    // there were several labels, the last one would win.
    for (engine::Node* child : scene->getChildren())
        if (auto* label = dynamic_cast<tovra::DefaultLabel*>(child)) title = label;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "txt_tower_central");
    EXPECT_EQ(title->getLocalZOrder(), DungeonScene::OVERLAY_Z);
    // The two waits bracket the end of the intro: after 1.0 s the title is still fully opaque,
    // after 2.1 s in total title and cover are both at 0.
    seconds(1.0f);
    EXPECT_EQ(title->getOpacity(), 255);
    seconds(1.1f);
    // The cover stays in the scene after the intro. It drops back to its resting depth, turns
    // transparent and loses its button, because an invisible cover that kept the button would go
    // on swallowing taps.
    EXPECT_EQ(cover()->getLocalZOrder(), DungeonScene::COVER_Z);
    EXPECT_EQ(cover()->getOpacity(), 0);
    EXPECT_EQ(cover()->getChildrenCount(), 0u);
    EXPECT_EQ(title->getOpacity(), 0);
    EXPECT_FALSE(d()->getIgnoreDungeonTime());
    expectLocksReturned();
}

// Walks a table of entry conditions and checks which single event waits in the mailbox right after
// the scene is entered, before a frame has run.
TEST_F(DungeonSceneEntry, EventsPostedOnEntry) {
    struct Case {
        const char* name;
        bool resume, forcedEnd, forcedGameOver;
        int turn;
        tovra::RoomType room;
        bool balcony;
        // Code expected in the mailbox straight after entry; 0 means that nothing was posted.
        int posted;
    };
    // The rows also fix the precedence. The first has a pending end and 0 turns, which alone would
    // give 4, yet 13 is expected; the forced game over likewise gives 3 with 0 turns. Code 4 needs
    // a resumed run, 0 turns, no balcony and no room whose own event goes first, such as a monster
    // room.
    const Case cases[] = {
        {"unfinished end of run", true, true, false, 0, tovra::ROOM_TYPE_NONE, false, 13},
        {"unfinished end, first entry", false, true, false, 30, tovra::ROOM_TYPE_NONE, false, 13},
        {"forced game over", true, false, true, 0, tovra::ROOM_TYPE_NONE, false, 3},
        {"no turns", true, false, false, 0, tovra::ROOM_TYPE_NONE, false, 4},
        {"no turns, priority room", true, false, false, 0, tovra::ROOM_TYPE_MONSTER, false, 0},
        {"no turns, balcony", true, false, false, 0, tovra::ROOM_TYPE_NONE, true, 0},
        {"no turns, first entry", false, false, false, 0, tovra::ROOM_TYPE_NONE, false, 0},
        {"turns left", true, false, false, 3, tovra::ROOM_TYPE_NONE, false, 0},
    };
    for (const Case& c : cases) {
        // The rows share one mailbox, so a code left by the row before would pass for one posted
        // by this entry.
        tovra::EventManager::getInstance()->clear();
        store()->setBoolForKey(K::KEY_FORCE_END_ASYNC, c.forcedEnd);
        d()->saveForceGameover(c.forcedGameOver);
        d()->setTurn(c.turn);
        d()->setIsInBalcony(c.balcony);
        // A new floor for each row, since the room type set below would otherwise carry over. Type
        // and flags must stand before enter, which is where the scene reads them.
        openFloor(5, 5, 2, 2);
        roomAt(2, 2)->setType(c.room);
        ASSERT_NE(enter(c.resume), nullptr) << c.name;
        EXPECT_EQ(mailbox().event, c.posted) << c.name;
        // A resumed run plays its intro whatever was posted.
        EXPECT_EQ(cover()->getLocalZOrder(), c.resume ? DungeonScene::OVERLAY_Z : DungeonScene::COVER_Z) << c.name;
        // Posted once: the scene leaves these codes for their handlers.
        tovra::EventManager::getInstance()->clear();
        // If the scene posted its event again on a later frame, the emptied mailbox would fill up
        // once more within these frames.
        frames(3);
        EXPECT_EQ(mailbox().event, 0) << c.name;
    }
}

// In this tower a forced game over opens its screen directly during entry. The empty mailbox shows
// that event 3, which the central tower gets in the same situation, is not used here.
TEST_F(DungeonSceneEntry, TheDuelTowerShowsItsGameOverAtOnce) {
    d()->setTowerType(tovra::TOWER_TYPE_DUEL);
    d()->saveForceGameover(true);
    ASSERT_NE(enter(true), nullptr);
    auto* gameOver = current<tovra::GameOverState>();
    ASSERT_NE(gameOver, nullptr);
    EXPECT_EQ(gameOver->getType(), tovra::GameOverState::GAME_OVER_TYPE_DEFEAT);
    EXPECT_EQ(mailbox().event, 0);
    seconds(2.0f);  // the resume intro swallows taps
    // The answer is queued before the tap, because the tap is what sends the request.
    server.queueAnswer("dungeon/end", Answer::json("{}"));
    tapAway();
    // The screen has run: the end of the run is asked for at once.
    pump([&] { return lastAction() == "dungeon/end"; });
    EXPECT_EQ(lastAction(), "dungeon/end");
}

TEST_F(DungeonSceneEntry, AStartingLevelAboveOneShowsTheMessageThenTheStatusScreen) {
    // While this flag is false the starting level is still to be handed out. It turns true at the
    // end of the sequence, so that the points are not dealt twice.
    d()->setIsEnterLevelAlreadySet(false);
    d()->setStartLevel(1);
    ASSERT_NE(enter(), nullptr);
    // Longer than the 1.1 s after which the message is up in the second half, so an empty stack
    // here means that no message comes, not that it is late.
    seconds(1.5f);
    EXPECT_EQ(StateManager::getInstance()->getDepth(), 0);  // level 1: nothing
    EXPECT_FALSE(d()->getIsEnterLevelAlreadySet());

    d()->setStartLevel(5);
    ASSERT_NE(enter(), nullptr);
    // Entry takes one lock and holds it until the message appears, so the player cannot act in the
    // gap. The level itself is already raised at this point.
    EXPECT_EQ(scene->getLockCount(), 1);
    EXPECT_EQ(d()->getPlayer()->getLevel(), 5);
    seconds(1.1f);
    EXPECT_EQ(scene->getLockCount(), 0);
    ASSERT_NE(current<tovra::MessageDialog>(), nullptr);
    tapAway();
    auto* status = current<tovra::StatusUpState>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->getDealPoint(), 20);  // 5 points for each of four levels
    // Compares pointers: the screen works on the player's own status and not on a copy, so the
    // points spent there reach the run.
    EXPECT_EQ(status->getBattleStatus(), d()->getPlayer()->getBattleStatus());
    EXPECT_NE(status->getStatusLock(), nullptr);
    EXPECT_FALSE(d()->getIsEnterLevelAlreadySet());  // only once the screen has closed
    pump([&] { return !status->isAnimating(); });  // its entrance locks the screen
    ASSERT_TRUE(test_support::tap(status, tovra::StatusUpState::EVENT_AUTO));
    // Closing through OK is what completes the sequence; the flag, still false while the screen
    // was open, is expected to be true afterwards.
    ASSERT_TRUE(test_support::tap(status, tovra::StatusUpState::EVENT_OK));
    seconds(1.f);
    EXPECT_TRUE(d()->getIsEnterLevelAlreadySet());
    EXPECT_EQ(StateManager::getInstance()->getDepth(), 0);
    expectLocksReturned();
}

// Counts, each frame before the scene's own step, whether the board zoom waits in the mailbox.
class BoardZoomProbe : public engine::Node {
public:
    // The probe is marked for release on creation, so the caller has to add it to the scene
    // straight away to keep it alive.
    static BoardZoomProbe* create() {
        auto* probe = new BoardZoomProbe();
        probe->init();
        probe->releaseLater();
        return probe;
    }
    // Counts frames, not posts: a code that stayed in the mailbox for two frames would count
    // twice. A result of 1 therefore says that the event came and was gone by the next frame.
    void update(float) override {
        if (tovra::EventManager::getInstance()->getEvent().event == 25) ++posted;
    }
    int posted = 0;
};

TEST_F(DungeonSceneEntry, TheTutorialBoardStandsInTheFirstStartRoomAndZoomsOnTheFirstArrival) {
    // The deal-status tutorial is at its step in another player's tower.
    const int step = tovra::ScenarioManager::getInstance()->getCurrentScenarioNumber(tovra::TOWER_TYPE_PLAYER, false);
    // The target step is taken from the scenario manager instead of being written as a fixed
    // number, so the tutorial matches whatever step the player is at.
    mastertest::installShared("scenario_event", R"({"tutorial_unlock_deal_status": {"id": "tutorial_unlock_deal_status",
        "tower_type": 1, "target_scenario_id": )" + std::to_string(step) + "}}");
    struct Case {
        const char* name;
        tovra::TowerType tower;
        int floor;
        tovra::RoomType room;
        bool resume, reached;
        bool board, zoom;
    };
    // The board needs the tutorial tower, floor 1 and the start room. The zoom needs two things
    // more, a run that is not resumed and a room not reached before, so the second and third rows
    // expect the board without the zoom.
    const Case cases[] = {
        {"first arrival", tovra::TOWER_TYPE_PLAYER, 1, tovra::ROOM_TYPE_START, false, false, true, true},
        {"resumed run", tovra::TOWER_TYPE_PLAYER, 1, tovra::ROOM_TYPE_START, true, false, true, false},
        {"reached before", tovra::TOWER_TYPE_PLAYER, 1, tovra::ROOM_TYPE_START, false, true, true, false},
        {"second floor", tovra::TOWER_TYPE_PLAYER, 2, tovra::ROOM_TYPE_START, false, false, false, false},
        {"not the start room", tovra::TOWER_TYPE_PLAYER, 1, tovra::ROOM_TYPE_NONE, false, false, false, false},
        {"no tutorial", tovra::TOWER_TYPE_CENTRAL, 1, tovra::ROOM_TYPE_START, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tovra::EventManager::getInstance()->clear();
        d()->setTowerType(c.tower);
        d()->setTowerId(c.tower == tovra::TOWER_TYPE_PLAYER ? "u2" : "0");
        // Checks the setup itself: if the tutorial were not active in the player tower, the rows
        // that expect no board would pass for the wrong reason.
        ASSERT_EQ(d()->isDazideveTutorial(), c.tower == tovra::TOWER_TYPE_PLAYER);
        d()->setFloorNum(c.floor);
        // With the starting level marked as dealt, its message does not take a lock of its own,
        // which would disturb the lock count below.
        d()->setIsEnterLevelAlreadySet(true);
        openFloor(5, 5, 2, 2);
        roomAt(2, 2)->setType(c.room);
        // Has to be set before enter, because arriving marks the room as reached.
        roomAt(2, 2)->setReached(c.reached);
        ASSERT_NE(enter(c.resume), nullptr);
        auto* probe = BoardZoomProbe::create();
        scene->addChild(probe);
        // The early priority lets the probe look before the scene handles the mailbox; run after
        // it, the probe could find the code already taken.
        probe->scheduleUpdateWithPriority(-100);
        auto* board = scene->getCurrentRoom()->getArt()->getChildByTag(tovra::Room::EVENT_TAG);
        // The cast turns both a missing child and a child of another class into false, so one
        // comparison covers rows with and without a board.
        EXPECT_EQ(dynamic_cast<tovra::NoticeBoard*>(board) != nullptr, c.board);
        // The checks at 0.9 s and 1.1 s bracket the zoom at about one second. The further 2 s show
        // that it is not posted again.
        seconds(0.9f);
        EXPECT_EQ(probe->posted, 0);
        EXPECT_EQ(scene->getLockCount(), c.zoom ? 1 : 0) << "locked until the zoom";
        seconds(0.2f);
        EXPECT_EQ(probe->posted, c.zoom ? 1 : 0);
        seconds(2.f);
        EXPECT_EQ(probe->posted, c.zoom ? 1 : 0);
    }
}

TEST_F(DungeonSceneEntry, TheForcedEquipGuideWaitsOnEntryOutsideTheDuelTower) {
    struct Case {
        const char* name;
        tovra::TowerType tower;
        bool forceEquip, treasureOpen;
        bool guide;
    };
    // The guide appears when forced equipping is pending, the treasure tutorial is not, and the
    // tower is not the duel tower. Each of the other rows breaks exactly one of these conditions.
    const Case cases[] = {
        {"forced equip pending", tovra::TOWER_TYPE_CENTRAL, true, false, true},
        {"treasure tutorial first", tovra::TOWER_TYPE_CENTRAL, true, true, false},
        {"no forced equip", tovra::TOWER_TYPE_CENTRAL, false, false, false},
        {"duel tower", tovra::TOWER_TYPE_DUEL, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d()->setTowerType(c.tower);
        d()->setIsTutorialForceEquip(c.forceEquip);
        d()->setIsTutorialTreasureOpen(c.treasureOpen);
        openFloor(5, 5, 2, 2);
        ASSERT_NE(enter(), nullptr);
        seconds(0.5f);
        EXPECT_EQ(scene->getForceGuideButton() != nullptr, c.guide);
        if (!c.guide) continue;
        EXPECT_EQ(scene->getLockCount(), 1);
        // Its tap opens the player's sheet and gives the lock back.
        engine::testing::tap(engine::Vec2(570.f, 70.f));
        frames(1);
        EXPECT_NE(current<tovra::EquipmentState>(), nullptr);
        EXPECT_EQ(scene->getForceGuideButton(), nullptr);
        EXPECT_EQ(scene->getLockCount(), 0);
        // Takes the equipment sheet off the stack, so the next row enters with the floor on top.
        StateManager::getInstance()->popState();
        seconds(0.5f);
    }
    // The last row leaves the forced equip flag and the duel tower set in the run's model, which
    // outlives the scenes made here, so both are put back.
    d()->setIsTutorialForceEquip(false);
    d()->setTowerType(tovra::TOWER_TYPE_CENTRAL);
}

TEST_F(DungeonSceneEntry, ARoomFinishedBeforeIsOnlyMarkedReached) {
    // A shop is used because its event opens a screen, which makes it visible whether the event
    // ran.
    roomAt(2, 2)->setType(tovra::ROOM_TYPE_DUNGEON_SHOP);
    roomAt(2, 2)->setFinished(true);
    roomAt(2, 2)->setReached(false);
    ASSERT_NE(enter(true), nullptr);
    frames(2);
    EXPECT_TRUE(roomAt(2, 2)->getReached());
    EXPECT_EQ(current<tovra::DungeonShopState>(), nullptr);
    // The counterpart: the same room, now unfinished, does open the shop. This shows that it was
    // the finished flag that held the event back above.
    roomAt(2, 2)->setFinished(false);
    ASSERT_NE(enter(true), nullptr);
    EXPECT_NE(current<tovra::DungeonShopState>(), nullptr);  // an unfinished one runs its event
}

TEST_F(DungeonSceneEntry, ARunResumedFromTheSettingsFileShowsWhereItStood) {
    tovra::HttpHeaderUtil::setValues("3.1.0", "3.1.0", "13", "TestAgent/1", "client-key");
    ASSERT_EQ(startRun(tovra::TOWER_TYPE_CENTRAL, "0", 1, 9), 0);  // the server's floors, which the save keeps
    const int width = d()->getFloorData()->getWidth();
    // A place and a turn count that differ from the values written over them below, so a load that
    // did nothing could not pass: row 1 against 0, and 12 turns against 99.
    d()->setPosition(width - 1, 1);
    d()->setTurn(12);
    d()->autoSave();
    tovra::HttpHeaderUtil::setValues("", "", "", "", "");
    // What a killed process loses: the run in memory.
    d()->setPosition(0, 0);
    d()->setTurn(99);
    // With the floor data gone from memory, the check after autoLoad can succeed only if the load
    // has rebuilt it.
    d()->setFloorData(nullptr);
    d()->autoLoad();
    ASSERT_NE(d()->getFloorData(), nullptr);
    ASSERT_NE(enter(true), nullptr);
    EXPECT_EQ(d()->getPlayerX(), width - 1);
    EXPECT_EQ(d()->getPlayerY(), 1);
    // The scene's displayed turn and the floor map are checked as well as the model, because each
    // keeps a value of its own that has to be filled on entry.
    EXPECT_EQ(scene->getShownTurn(), 12);
    EXPECT_EQ(scene->getFloorMap()->getPlayerX(), width - 1);
    EXPECT_EQ(scene->getCurrentRoom()->getLocalZOrder(), 1);
}

// --- continue recovery -------------------------------------------------------------------------

TEST_F(DungeonSceneEntry, AnInterruptedContinueIsSettledByItsType) {
    auto* battle = tovra::BattleManager::getInstance();
    auto hpOf = [](const std::shared_ptr<tovra::PlayerModel>& p) { return p->getBattleStatus()->getHp(); };
    struct Case {
        const char* name;
        std::string data;
        bool rightAlly;
        // Runs after the scene has been made. The closures refer to locals of this test by
        // reference, which is sound because the table is used within the same scope.
        std::function<void()> check;
    };
    const int turns = 3;
    const Case cases[] = {
        {"turn", R"({"before_gem": 10, "type": "turn"})", false,
         [&] {
             // The continue is worth ten turns: 3 + 10 = 13. It has to be in the store too, or a
             // process killed right afterwards would lose the purchase.
             EXPECT_EQ(d()->getTurn(), turns + 10);
             EXPECT_EQ(store()->getIntegerForKey(K::KEY_TURN, 0), turns + 10);
         }},
        {"battle tower", R"({"before_gem": 10, "type": "battle_tower"})", false,
         [&] {
             // The player is moved from 2, 2 to 1, 4 and event 21 is posted. The turns are still 3
             // here, since granting them is left to that event.
             EXPECT_EQ(d()->getPlayerX(), 1);
             EXPECT_EQ(d()->getPlayerY(), 4);
             EXPECT_EQ(mailbox().event, 21);
             EXPECT_EQ(d()->getTurn(), turns);
         }},
        {"boss", R"({"before_gem": 10, "type": "boss", "boss_hp": 700, "boss_follower_hp_1": 30,
            "boss_follower_hp_2": 40, "cure_count": 2, "my_hp": 1, "guardian_hp_1": 99999, "guardian_hp_2": 5,
            "ally_condition": "[1]", "enemy_condition": "[2]"})",
         false,
         [&] {
             EXPECT_EQ(store()->getIntegerForKey(K::KEY_BATTLE_IN_EXPENDITION, 0), 1);
             EXPECT_EQ(store()->getIntegerForKey(K::KEY_BATTLE_BOSS_HP, 0), 700);
             EXPECT_EQ(store()->getIntegerForKey(K::KEY_BATTLE_FOLLOWER_HP_1, 0), 30);
             EXPECT_EQ(store()->getIntegerForKey(K::KEY_BATTLE_FOLLOWER_HP_2, 0), 40);
             EXPECT_EQ(store()->getIntegerForKey(K::KEY_BATTLE_CURE_COUNT, 0), 2);
             // The stored value is 1, yet the player's own hit points are expected: the larger of
             // the two is kept, so a continued battle does not start with a beaten player.
             EXPECT_EQ(store()->getIntegerForKey(K::KEY_BATTLE_MY_HP, 0), hpOf(d()->getPlayer()));
             EXPECT_EQ(store()->getIntegerForKey(K::KEY_BATTLE_GUARDIAN_HP_1, 0), 99999);
             // The request says 5, but without an ally on the right the result is 0. The key was
             // preset to -1, so 0 proves that it was written and not merely absent.
             EXPECT_EQ(store()->getIntegerForKey(K::KEY_BATTLE_GUARDIAN_HP_2, -1), 0);  // no right ally
             EXPECT_EQ(store()->getStringForKey(K::KEY_BATTLE_ALLY_CONDITION, ""), "[1]");
             EXPECT_EQ(store()->getStringForKey(K::KEY_BATTLE_ENEMY_CONDITION, ""), "[2]");
         }},
        {"boss with a right ally", R"({"before_gem": 10, "type": "boss", "guardian_hp_1": 1, "guardian_hp_2": 1})", true,
         [&] {
             // The larger of the stored and the ally's own hit points.
             EXPECT_EQ(store()->getIntegerForKey(K::KEY_BATTLE_GUARDIAN_HP_1, 0), 1);
             // The request says 1 and the ally has 50, so 50 is kept; the left ally has no more
             // than the stored 1.
             EXPECT_EQ(store()->getIntegerForKey(K::KEY_BATTLE_GUARDIAN_HP_2, 0), 50);
         }},
        {"other", R"({"before_gem": 10, "type": "duel"})", false,
         [&] {
             // A type with no handling of its own changes neither turns nor place, but the request
             // still counts as paid and the forced game over is lifted.
             EXPECT_EQ(d()->getTurn(), turns);
             EXPECT_EQ(d()->getPlayerX(), 2);
             EXPECT_FALSE(d()->isForceGameover());
         }},
        {"no gems spent", R"({"before_gem": 0, "type": "turn"})", false,
         [&] {
             // With before_gem at 0 the request counts as unpaid: nothing is granted and the
             // forced game over stays in force.
             EXPECT_EQ(d()->getTurn(), turns);
             EXPECT_TRUE(d()->isForceGameover());  // the run resumes as saved
         }},
        {"unreadable", R"(turn)", false, [&] { EXPECT_EQ(d()->getTurn(), turns); }},
    };
    for (const Case& c : cases) {
        tovra::EventManager::getInstance()->clear();
        // Drops the battle values a boss row has stored, so they cannot satisfy the checks of the
        // next row.
        battle->clearBattleExpendition();
        store()->setIntegerForKey(K::KEY_BATTLE_GUARDIAN_HP_2, -1);
        openFloor(5, 5, 2, 2);
        d()->setTurn(turns);
        // Both places are emptied before the left ally is added, because a right ally from an
        // earlier row would change the expected guardian hit points.
        d()->removeAllyAt(tovra::ALLY_INDEX_LEFT);
        d()->removeAllyAt(tovra::ALLY_INDEX_RIGHT);
        d()->addAlly(tovra::PlayerModel::createWithParams("left", "l1", 0));
        if (c.rightAlly) {
            auto right = tovra::PlayerModel::createWithParams("right", "r1", 0);
            right->getBattleStatus()->setHp(50);
            d()->addAlly(right);
        }
        // Set in each row so that its removal can be seen: a paid continue lifts it, an unpaid or
        // unreadable one leaves it.
        d()->saveForceGameover(true);
        d()->saveInContinueRequest(true, c.data);
        // No scene is shown: the settling happens when the scene is made.
        DungeonScene* layer = DungeonScene::create(true, false);
        ASSERT_NE(layer, nullptr) << c.name;
        // The request is cleared whatever its outcome, even when its data cannot be read;
        // otherwise it would be settled again the next time a scene is made.
        EXPECT_FALSE(d()->isInContinueRequest()) << c.name;
        EXPECT_EQ(d()->getContinueRequestData(), "") << c.name;
        const bool spent = std::string(c.name) != "no gems spent" && std::string(c.name) != "unreadable";
        EXPECT_EQ(d()->isForceGameover(), !spent) << c.name;
        // The checks in the closures do not name their row, so the trace adds the name to their
        // failure messages.
        SCOPED_TRACE(c.name);
        c.check();
    }
}

TEST_F(DungeonSceneEntry, ARecoveredBattleTowerContinueIsNotOverwrittenByOutOfTurns) {
    // On a resumed run 0 turns would post 4, and that code would take the place of the 21 which
    // the recovery has just put in the mailbox.
    d()->setTurn(0);
    d()->saveInContinueRequest(true, R"({"before_gem": 10, "type": "battle_tower"})");
    ASSERT_NE(enter(true), nullptr);
    EXPECT_EQ(mailbox().event, 21);  // the continue grants the turns
    // A forced end still wins.
    d()->saveInContinueRequest(true, R"({"before_gem": 10, "type": "battle_tower"})");
    // The same request again, now with an unfinished end of run: 13 replaces 21, so the end of the
    // run ranks above the continue and the continue above running out of turns.
    store()->setBoolForKey(K::KEY_FORCE_END_ASYNC, true);
    ASSERT_NE(enter(true), nullptr);
    EXPECT_EQ(mailbox().event, 13);
}

}  // namespace
}  // namespace dungeon_scene_test
