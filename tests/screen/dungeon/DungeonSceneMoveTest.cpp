// Swipes and steps of the dungeon scene on an open floor: the threshold and the order of the
// checks, one step per finger, walls, gates off the grid, doors with and without keys, the
// duel tower, and what a step leaves (turn, save, minimap, one lock, one arrival). A hundred
// steps leave no nodes, actions or listeners behind.
#include "app/LayerBase.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/TextureCache.h"
#include "model/PlayerModel.h"
#include "screen/dungeon/KeyDetailDialog.h"
#include "screen/dungeon/MeetsAvatarState.h"
#include "screen/items/EquipmentState.h"
#include "ui/CommonButton.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "screen/dungeon/ContinueDialog.h"
#include "tests/screen/dungeon/DungeonSceneFixture.h"
#include "ui/FloorMap.h"
#include "view/Room.h"

namespace dungeon_scene_test {
namespace {

using tovra::DungeonScene;

// Counts, each frame before the scene's own step, whether a room arrival waits in the mailbox.
class ArrivalProbe : public engine::Node {
public:
    // The raw pointer is not kept alive by the caller, so enterAndSettle adds the probe to the
    // scene as soon as it has it.
    static ArrivalProbe* create() {
        auto* probe = new ArrivalProbe();
        probe->init();
        probe->releaseLater();
        return probe;
    }
    // Peeks without clearing, so the scene still finds the event in the same frame. The count goes
    // up per frame, not per event: an arrival left lying for two frames would count twice, so the
    // exact totals in the tests also show that it is taken at once.
    void update(float) override {
        if (tovra::EventManager::getInstance()->getEvent().event == tovra::Room::EVENT_ARRIVED) ++arrivals;
    }
    int arrivals = 0;
};

// Starts from a central tower run on an open 5 x 5 floor, the player in the middle at (2, 2) with
// 20 turns. SetUp does not make the scene, so a test can still change gates, items, turns or the
// tower type before it calls enterAndSettle.
class DungeonSceneMove : public DungeonSceneFixture {
protected:
    void SetUp() override {
        DungeonSceneFixture::SetUp();
        // The run has to exist first: openFloor and setTurn then overwrite the floor, position and
        // turns it was started with.
        ASSERT_EQ(startRun(tovra::TOWER_TYPE_CENTRAL, "0", 1, 9), 0);
        openFloor(5, 5, 2, 2);
        d()->setTurn(20);
    }
    void enterAndSettle() {
        ASSERT_NE(enter(), nullptr);
        // The probe joins after this wait, so that whatever the entry itself posts stays out of
        // the count.
        seconds(0.3f);
        probe = ArrivalProbe::create();
        scene->addChild(probe);
        // The low priority puts the probe ahead of the scene's update, which would otherwise empty
        // the mailbox before the probe looked.
        probe->scheduleUpdateWithPriority(-100);
    }
    static std::pair<int, int> at() { return {d()->getPlayerX(), d()->getPlayerY()}; }
    // Counts the node itself too, so a leaf gives 1.
    static size_t subtreeSize(const engine::Node* node) {
        size_t n = 1;
        for (const engine::Node* child : node->getChildren()) n += subtreeSize(child);
        return n;
    }
    // Running actions of the node and of its descendants at any depth; 0 when the whole subtree is
    // at rest.
    static size_t subtreeActions(const engine::Node* node) {
        size_t n = node->numberOfRunningActions();
        for (const engine::Node* child : node->getChildren()) n += subtreeActions(child);
        return n;
    }

    ArrivalProbe* probe = nullptr;
};

TEST_F(DungeonSceneMove, SwipesMoveBeyondFortyPixelsVerticalChecksFirst) {
    enterAndSettle();
    struct Case {
        engine::Vec2 finger;
        std::pair<int, int> after;
    };
    // The cases build on one another, so their order matters: `after` is the position reached from
    // the previous case's. From (2, 2) the player goes to (2, 1), (2, 0), (2, 1), (1, 1) and back
    // to (2, 1).
    const Case cases[] = {
        {{0.f, -40.f}, {2, 2}},    // exactly 40: no step
        {{0.f, 40.f}, {2, 2}},
        {{40.f, 0.f}, {2, 2}},
        {{0.f, -41.f}, {2, 1}},    // finger down: through the far wall (y - 1)
        {{-50.f, -50.f}, {2, 0}},  // left and down: the vertical check wins
        {{0.f, 41.f}, {2, 1}},     // finger up: y + 1
        {{41.f, 0.f}, {1, 1}},     // finger right: x - 1
        {{-41.f, 0.f}, {2, 1}},    // finger left: x + 1
    };
    for (const Case& c : cases) {
        swipe(engine::Vec2(320.f, 600.f), c.finger);
        // Lets the slide end and input come back, or the next case's swipe would fall into the
        // running step.
        seconds(0.5f);
        EXPECT_EQ(at(), c.after) << c.finger.x << "," << c.finger.y;
        expectLocksReturned();
    }
    // Eight swipes less the three of exactly 40 pixels.
    EXPECT_EQ(probe->arrivals, 5);
}

TEST_F(DungeonSceneMove, OneFingerMakesOneStepUntilItIsLifted) {
    enterAndSettle();
    engine::testing::touchDown(0, engine::Vec2(320.f, 600.f));
    frames(1);
    // 60 pixels down, past the threshold: this is the step to (2, 1), and it disarms the swipe.
    engine::testing::touchMove(0, engine::Vec2(320.f, 540.f));
    frames(1);
    EXPECT_FALSE(scene->getIsSwipeArmed());
    EXPECT_EQ(scene->getLockCount(), 1);  // one lock while the rooms slide
    seconds(0.5f);
    // The first slide is over by now, so no lock holds these longer moves back (140 pixels down,
    // then 220 left). What stops them is that the finger has not been lifted since its step.
    engine::testing::touchMove(0, engine::Vec2(320.f, 400.f));
    frames(1);
    engine::testing::touchMove(0, engine::Vec2(100.f, 400.f));
    seconds(0.5f);
    engine::testing::touchUp(0, engine::Vec2(100.f, 400.f));
    frames(1);
    EXPECT_EQ(at(), std::make_pair(2, 1));
    EXPECT_EQ(probe->arrivals, 1);
    // A second finger never swipes.
    engine::testing::touchDown(0, engine::Vec2(320.f, 600.f));
    // Finger 0 rests unmoved while finger 1 goes 100 pixels, far enough for a step if it were the
    // first.
    engine::testing::touchDown(1, engine::Vec2(320.f, 600.f));
    frames(1);
    engine::testing::touchMove(1, engine::Vec2(320.f, 500.f));
    seconds(0.5f);
    EXPECT_EQ(at(), std::make_pair(2, 1));
    expectLocksReturned();
}

TEST_F(DungeonSceneMove, AStepSpendsItsTurnSavesAndMovesTheMarker) {
    enterAndSettle();
    const int turns = d()->getTurn();
    swipe(engine::Vec2(320.f, 600.f), fingerFor(tovra::DIRECTION_RIGHT));
    // swipe() runs just three frames, so the rooms are still sliding here: input is off and the
    // view of the room being left still exists.
    EXPECT_FALSE(scene->getIsInputEnabled());
    EXPECT_NE(scene->getPreviousRoom(), nullptr);
    seconds(0.5f);
    EXPECT_EQ(at(), std::make_pair(3, 2));
    EXPECT_LT(d()->getTurn(), turns);
    auto* store = tovra::UserDefaultManager::getInstance();
    // The default of -1 is no valid position, so a key that was never written cannot pass for a
    // saved one.
    EXPECT_EQ(store->getIntegerForKey(tovra::UserDefaultKeys::KEY_POSITION_X, -1), 3);
    EXPECT_EQ(store->getIntegerForKey(tovra::UserDefaultKeys::KEY_POSITION_Y, -1), 2);
    EXPECT_EQ(scene->getFloorMap()->getPlayerX(), 3);
    EXPECT_EQ(scene->getFloorMap()->getPlayerY(), 2);
    EXPECT_TRUE(roomAt(3, 2)->getReached());
    EXPECT_EQ(scene->getPreviousRoom(), nullptr);  // the old view is gone
    EXPECT_EQ(scene->getCurrentRoom()->getLocalZOrder(), 2);
    EXPECT_TRUE(scene->getIsInputEnabled());
    EXPECT_EQ(probe->arrivals, 1);
    EXPECT_EQ(mailbox().event, 0);
    expectLocksReturned();
}

TEST_F(DungeonSceneMove, AnArrivalAtZeroTurnsInAnOrdinaryRoomPostsOutOfTurns) {
    // Set before the scene enters: one turn is enough to enter normally, and the step then spends
    // it, 1 - 1 = 0.
    d()->setTurn(1);
    enterAndSettle();
    step(tovra::DIRECTION_UP);
    EXPECT_EQ(d()->getTurn(), 0);
    // Out of turns, handled in the same step: the continue offer.
    EXPECT_EQ(mailbox().event, 0);
    EXPECT_NE(dynamic_cast<tovra::ContinueDialog*>(StateManager::getInstance()->getCurrent()), nullptr);
    // Input stays off under the dialog although the lock count is back at 0; the two are separate
    // states.
    EXPECT_FALSE(scene->getIsInputEnabled());
    expectLocksReturned();
}

TEST_F(DungeonSceneMove, WallsAndGatesOffTheGridBumpWithoutSpendingATurn) {
    // (0, 0): walls up and left; a corrupt stored floor opens its left gate off the grid.
    openFloor(5, 5, 0, 0);
    // openFloor made both of these walls. Opened, left would lead to x = -1 and up to y = -1,
    // where there is no room to enter or to read a key id from.
    roomAt(0, 0)->setGate(tovra::DIRECTION_LEFT, tovra::RoomModel::GATE_OPEN);
    roomAt(0, 0)->setGate(tovra::DIRECTION_UP, tovra::RoomModel::GATE_DOOR);
    enterAndSettle();
    for (int direction : {tovra::DIRECTION_LEFT, tovra::DIRECTION_UP}) {
        step(direction);
        EXPECT_EQ(at(), std::make_pair(0, 0)) << direction;
        EXPECT_EQ(d()->getTurn(), 20) << direction;
        EXPECT_TRUE(scene->getIsInputEnabled());
    }
    EXPECT_EQ(probe->arrivals, 0);
    expectLocksReturned();
}

TEST_F(DungeonSceneMove, AKeyDoorTakesOneKeyPostsTheCountThenSteps) {
    constexpr int kKey = 5000002;
    // Two keys with one master id, so that taking one (1 left) can be told from taking every match
    // (0 left).
    d()->setItems({item("k1", kKey), item("k2", kKey)});
    roomAt(2, 2)->setGate(tovra::DIRECTION_UP, tovra::RoomModel::GATE_DOOR);
    // The key id belongs to the room behind the door, (2, 1), while the door itself is a gate of
    // the room the player stands in, (2, 2).
    roomAt(2, 1)->setData(R"({"key_id": 5000002})");
    enterAndSettle();
    swipe(engine::Vec2(320.f, 600.f), fingerFor(tovra::DIRECTION_UP));
    EXPECT_EQ(d()->getItems().size(), 1u);
    EXPECT_EQ(roomAt(2, 2)->getGate(tovra::DIRECTION_UP), tovra::RoomModel::GATE_OPEN);
    EXPECT_EQ(at(), std::make_pair(2, 2));  // the door opens first
    EXPECT_EQ(mailbox().event, 0);  // the item count change was taken by the scene
    EXPECT_FALSE(scene->getIsInputEnabled());
    // Long enough for the door to open and for the step that follows it; the step must not take a
    // second key.
    seconds(2.5f);
    EXPECT_EQ(at(), std::make_pair(2, 1));
    EXPECT_EQ(d()->getItems().size(), 1u);
    EXPECT_EQ(probe->arrivals, 1);
    EXPECT_TRUE(scene->getIsInputEnabled());
    expectLocksReturned();
}

TEST_F(DungeonSceneMove, AMeetingOnShowKeepsItsDetailButtonOffWhileADoorOpens) {
    // The room behind has no key id, so the door opens without an item.
    roomAt(2, 2)->setGate(tovra::DIRECTION_UP, tovra::RoomModel::GATE_DOOR);
    enterAndSettle();
    auto met = tovra::PlayerModel::createWithInit();
    met->setId("u9");
    met->setName("Mia");
    auto* meeting = tovra::MeetsAvatarState::createMap(met);
    ASSERT_NE(meeting, nullptr);
    StateManager::getInstance()->pushState(meeting, nullptr);
    seconds(0.5f);
    auto* detail = dynamic_cast<CommonButton*>(meeting->getChildByTag(tovra::MeetsAvatarState::TAG_DETAIL));
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->getEnabled());
    // Taken once and used for both taps: as the second tap opens the sheet at this very point, the
    // first one failed because the button was off, not because it missed.
    const engine::Vec2 detailAt = detail->convertToWorldSpaceAR(engine::Vec2::Zero);

    scene->move(tovra::DIRECTION_UP);
    seconds(0.2f);
    EXPECT_EQ(roomAt(2, 2)->getGate(tovra::DIRECTION_UP), tovra::RoomModel::GATE_OPEN);
    EXPECT_FALSE(detail->getEnabled());
    engine::testing::tap(detailAt);  // the sheet does not open while the door opens
    frames(1);
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), meeting);
    seconds(2.5f);
    EXPECT_EQ(at(), std::make_pair(2, 1));
    EXPECT_TRUE(detail->getEnabled());
    engine::testing::tap(detailAt);
    frames(1);
    EXPECT_NE(dynamic_cast<tovra::EquipmentState*>(StateManager::getInstance()->getCurrent()), nullptr);
}

TEST_F(DungeonSceneMove, WithoutTheKeyTheKeyDialogOpensAndNoTurnIsSpent) {
    roomAt(2, 2)->setGate(tovra::DIRECTION_UP, tovra::RoomModel::GATE_DOOR);
    roomAt(2, 1)->setData(R"({"key_id": 5000002})");
    d()->setItems({});
    enterAndSettle();
    swipe(engine::Vec2(320.f, 600.f), fingerFor(tovra::DIRECTION_UP));
    auto* dialog = dynamic_cast<tovra::KeyDetailDialog*>(StateManager::getInstance()->getCurrent());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getKeyItemId(), 5000002);
    EXPECT_EQ(d()->getTurn(), 20);
    EXPECT_EQ(at(), std::make_pair(2, 2));
    EXPECT_EQ(roomAt(2, 2)->getGate(tovra::DIRECTION_UP), tovra::RoomModel::GATE_DOOR);
    // The dialog gets time to finish opening before the tap that closes it, then time to go away.
    seconds(0.6f);
    engine::testing::tap(engine::Vec2(320.f, 480.f));
    seconds(0.8f);
    EXPECT_EQ(StateManager::getInstance()->getDepth(), 0);
    EXPECT_EQ(mailbox().event, 0);
    expectLocksReturned();
}

TEST_F(DungeonSceneMove, ADoorWithoutAKeyIdOpensWithNoItem) {
    d()->setItems({item("k1", 5000002)});
    roomAt(2, 2)->setGate(tovra::DIRECTION_RIGHT, tovra::RoomModel::GATE_DOOR);
    enterAndSettle();
    step(tovra::DIRECTION_RIGHT);
    // step() waits just half a second, too short for the door to open and the room to change.
    seconds(2.5f);
    EXPECT_EQ(at(), std::make_pair(3, 2));
    EXPECT_EQ(d()->getItems().size(), 1u);
    expectLocksReturned();
}

TEST_F(DungeonSceneMove, InTheDuelTowerSwipesDoNothingAndTheWayBackIsOpen) {
    // Has to come before the entry, since entering is what opens the door behind the player,
    // checked below before any step.
    d()->setTowerType(tovra::TOWER_TYPE_DUEL);
    roomAt(2, 2)->setGate(tovra::DIRECTION_DOWN, tovra::RoomModel::GATE_DOOR);
    roomAt(2, 2)->setGate(tovra::DIRECTION_UP, tovra::RoomModel::GATE_DOOR);
    enterAndSettle();
    EXPECT_EQ(roomAt(2, 2)->getGate(tovra::DIRECTION_DOWN), tovra::RoomModel::GATE_OPEN);
    EXPECT_NE(scene->getTimerPanel(), nullptr);
    // This gate is open, so it is the tower that ignores the swipe; the direct move() calls below
    // still work.
    step(tovra::DIRECTION_RIGHT);
    EXPECT_EQ(at(), std::make_pair(2, 2));
    scene->move(tovra::DIRECTION_UP);  // a door without a key id is a wall here
    seconds(2.5f);
    EXPECT_EQ(at(), std::make_pair(2, 2));
    // Down is the gate opened at the entry, so the step to y = 3 needs no wait for a door.
    scene->move(tovra::DIRECTION_DOWN);
    seconds(0.5f);
    EXPECT_EQ(at(), std::make_pair(2, 3));
    expectLocksReturned();
}

TEST_F(DungeonSceneMove, AHundredStepsLeaveTheSceneAsTheFirstRoomDid) {
    // Enough that a hundred steps stay well clear of 0 turns, where the continue dialog would stop
    // the walk.
    d()->setTurn(1000);
    enterAndSettle();
    // The baseline is taken once the entry's own effects have ended; it includes the probe, which
    // stays for the whole test.
    seconds(1.f);
    engine::EventDispatcher* dispatcher = scene->getEventDispatcher();
    const size_t nodes = subtreeSize(scene);
    const size_t actions = subtreeActions(scene);
    const size_t listeners = dispatcher->listenerCount();
    // Goes back and forth between (2, 2) and (2, 1); the even number of steps ends in the starting
    // room, so the counts compare like with like.
    for (int i = 0; i < 100; ++i) step(i % 2 == 0 ? tovra::DIRECTION_UP : tovra::DIRECTION_DOWN);
    seconds(1.f);
    EXPECT_EQ(at(), std::make_pair(2, 2));
    EXPECT_EQ(probe->arrivals, 100);
    EXPECT_EQ(subtreeSize(scene), nodes);
    EXPECT_EQ(subtreeActions(scene), actions);
    EXPECT_EQ(dispatcher->listenerCount(), listeners);
    expectLocksReturned();

    // Entering the stage again rebuilds the room, not the minimap, and loads no new textures.
    engine::TextureCache* textures = engine::Director::instance()->textureCache();
    const size_t textureCount = textures->size();
    tovra::FloorMap* map = scene->getFloorMap();
    scene->onExit();
    scene->onEnter();
    seconds(1.f);
    EXPECT_EQ(scene->getFloorMap(), map);
    // Fewer textures are accepted, more are not.
    EXPECT_LE(textures->size(), textureCount);
    EXPECT_EQ(dispatcher->listenerCount(), listeners);
    EXPECT_EQ(subtreeSize(scene), nodes);
}

}  // namespace
}  // namespace dungeon_scene_test
