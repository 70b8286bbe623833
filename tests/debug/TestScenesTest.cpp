// The developer test scenes as a developer build reaches them: pushed over the running scene,
// each with its wrapper layer, its room view and its close control, and the desktop host's
// entry that pushes them.
#include <functional>
#include <set>

#include "app/RandomManager.h"
#include "debug/AvatarTestScene.h"
#include "debug/BattleTestScene.h"
#include "debug/BattleTestState.h"
#include "debug/DungeonTestScene.h"
#include "debug/DungeonTestState.h"
#include "debug/EffectsTestScene.h"
#include "debug/EffectsTestState.h"
#include "debug/EnemyTestScene.h"
#include "debug/LocalNotificationTestScene.h"
#include "road/debug/DebugHostHooks.h"
#include "debug/RoomTestScene.h"
#include "debug/RoomTestState.h"
#include "debug/StateTestScene.h"
#include "debug/StateTestState.h"
#include "debug/UserInfoSyncTestScene.h"
#include "tests/debug/DebugFixture.h"
#include "view/CoinCrowd.h"
#include "view/Room.h"

namespace debug_test {
namespace {

// The first room view under `node`, depth first.
tovra::Room* findRoom(engine::Node* node) {
    if (node == nullptr) return nullptr;
    // The node itself is tested before its children, so with nested rooms the outer one is found.
    // A null node, or a tree without a room, gives null.
    if (auto* room = dynamic_cast<tovra::Room*>(node)) return room;
    for (engine::Node* child : node->getChildren())
        if (tovra::Room* room = findRoom(child)) return room;
    return nullptr;
}

// Looks at the direct children of the room's art alone; each comparison adds 1 for a CoinCrowd and
// 0 for another node. The room must not be null.
int coinCrowds(tovra::Room* room) {
    int n = 0;
    for (engine::Node* child : room->getArt()->getChildren()) n += dynamic_cast<tovra::CoinCrowd*>(child) != nullptr;
    return n;
}

class TestScenesTest : public DebugFixture {};

TEST_F(TestScenesTest, EachSceneWrapsItsLayerShowsItsRoomAndClosesToTheSceneBelow) {
    // How a scene is closed: by an event sent to its current state, by one sent to the scene
    // itself, or not by a control at all, in which case the test pops it.
    enum class Close { StateEvent, GlobalEvent, None };
    struct Case {
        const char* name;
        std::function<engine::Scene*()> factory;
        const char* root;  // the root state, "" for the scene without a stack
        bool roomView;
        Close close;
        int closeEvent;
    };
    const Case cases[] = {
        {"menu", StateTestScene::createScene, "tovra::StateTestState", false, Close::StateEvent, 999},
        {"battle", tovra::BattleTestScene::createScene, "tovra::BattleTestState", true, Close::StateEvent, 99},
        {"effects", EffectsTestScene::createScene, "tovra::EffectsTestState", false, Close::StateEvent, 99},
        {"dungeon", DungeonTestScene::createScene, "tovra::DungeonTestState", true, Close::GlobalEvent, 57},
        {"room", tovra::RoomTestScene::createScene, "", true, Close::None, 0},
        {"avatar", AvatarTestScene::createScene, "", true, Close::GlobalEvent, 57},
        {"enemy", EnemyTestScene::createScene, "", true, Close::GlobalEvent, 57},
        {"notification", LocalNotificationTestScene::createScene, "tovra::LocalNotificationTestState", true,
         Close::GlobalEvent, 57},
        {"sync", UserInfoSyncTestScene::createScene, "tovra::UserInfoSyncTestState", false, Close::GlobalEvent, 57},
    };
    // Every case has to end on this scene at depth 1, because the next one expects its own push to
    // bring the depth to exactly 2.
    engine::Scene* below = director()->runningScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State* root = push(c.factory());
        settle();
        engine::Scene* scene = director()->runningScene();
        ASSERT_NE(scene, below);
        EXPECT_EQ(director()->sceneStackDepth(), 2u);
        // The wrapper layer at the design screen's origin holds the test layer.
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        ASSERT_EQ(scene->getChildren().front()->getChildrenCount(), 1u);
        tovra::Room* room = findRoom(scene);
        EXPECT_EQ(room != nullptr, c.roomView);
        if (room != nullptr) {
            EXPECT_EQ(room->getPosition(), engine::Vec2(-64, 220));
            EXPECT_EQ(room->getImageType(), 1);
        }
        if (*c.root != '\0') {
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(root->getName(), c.root);
        }
        switch (c.close) {
            case Close::StateEvent:
                send(StateManager::getInstance()->getCurrent(), c.closeEvent);
                break;
            case Close::GlobalEvent:
                sendTo(scene, c.closeEvent);
                EXPECT_EQ(mailbox().event, 0) << "the close clears the mailbox";
                break;
            case Close::None:
                // Five frames without an event show that the scene does not leave by itself; it is
                // then popped by hand to restore the depth for the next case.
                frames(5);
                EXPECT_EQ(director()->runningScene(), scene) << "no close control";
                director()->popScene();
                frames(1);
                break;
        }
        EXPECT_EQ(director()->runningScene(), below);
        EXPECT_EQ(director()->sceneStackDepth(), 1u);
    }
}

TEST_F(TestScenesTest, DungeonSceneLeavesOtherGlobalEventsForItsState) {
    push(DungeonTestScene::createScene());
    tovra::EventManager::getInstance()->setEvent(10, 3);  // no button of the scene posts 10
    // Several frames pass, so an event taken out late would show too; 10 and its value 3 must
    // still be there for the state to read.
    frames(3);
    EXPECT_EQ(mailbox().event, 10);
    EXPECT_EQ(mailbox().value, 3);
    EXPECT_EQ(director()->sceneStackDepth(), 2u);
    // The global close button posts 57 from (576, 896).
    tap(engine::Vec2(576, 896));
    EXPECT_EQ(director()->sceneStackDepth(), 1u);
    EXPECT_EQ(mailbox().event, 0);
}

TEST_F(TestScenesTest, RoomSceneDropsCoinsAndEmptiesTheMailboxEveryFrame) {
    push(tovra::RoomTestScene::createScene());
    tovra::Room* room = findRoom(director()->runningScene());
    ASSERT_NE(room, nullptr);
    tovra::EventManager::getInstance()->setEvent(4321, 1);  // no button posts 4321
    frames(1);
    EXPECT_EQ(mailbox().event, 0) << "an event it does not know is removed too";

    tap(engine::Vec2(80, 80));  // "$10", a global button
    EXPECT_EQ(mailbox().event, 0);
    // The count adds up over the test: the first crowd is still in the art when the second tap
    // drops another, hence 1 and then 2.
    EXPECT_EQ(coinCrowds(room), 1);
    tap(engine::Vec2(560, 80));  // "10-200"
    EXPECT_EQ(coinCrowds(room), 2);

    EXPECT_EQ(tovra::RoomTestScene::coinsFor(tovra::RoomTestScene::EVENT_10), 10);
    EXPECT_EQ(tovra::RoomTestScene::coinsFor(tovra::RoomTestScene::EVENT_100), 100);
    EXPECT_EQ(tovra::RoomTestScene::coinsFor(tovra::RoomTestScene::EVENT_1000), 1000);
    // 57 is not one of the drop events, and an unknown event is worth 0 coins.
    EXPECT_EQ(tovra::RoomTestScene::coinsFor(57), 0);
    // A fixed seed makes the 5000 draws the same on each run. The range 10 to 199 has 190 values,
    // so that many draws can be expected to reach both ends; the ordered set then has the smallest
    // value first and the largest last.
    tovra::RandomManager::getInstance()->rules().seed(7);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) seen.insert(tovra::RoomTestScene::coinsFor(tovra::RoomTestScene::EVENT_RANDOM));
    EXPECT_EQ(*seen.begin(), 10);
    EXPECT_EQ(*seen.rbegin(), 199) << "the random drop never reaches 200";
}

TEST_F(TestScenesTest, RoomTestSwapsTheRoomsEventObject) {
    push(StateTestScene::createScene());
    settle();
    send(StateManager::getInstance()->getCurrent(), 19);  // the "Room" row
    auto* roomTest = top<tovra::RoomTestState>();
    ASSERT_NE(roomTest, nullptr);
    engine::Node* art = roomTest->getRoom()->getArt();
    // Looks the child up by its tag on each call. The taps remove and replace the object, so a
    // pointer kept from an earlier tap would be stale; null means that the room has none.
    auto eventObject = [art] { return art->getChildByTag(tovra::Room::EVENT_TAG); };
    tap(engine::Vec2(320, 180));  // "spa"
    ASSERT_NE(eventObject(), nullptr);
    EXPECT_EQ(art->getChildByTag(tovra::Room::MAGIC_CIRCLE_TAG), nullptr);
    tap(engine::Vec2(520, 180));  // "circle": the spa goes, the circle comes
    EXPECT_EQ(eventObject(), nullptr);
    EXPECT_NE(art->getChildByTag(tovra::Room::MAGIC_CIRCLE_TAG), nullptr);
    tap(engine::Vec2(320, 180));
    // The spa is put back so that the reset has something to remove.
    ASSERT_NE(eventObject(), nullptr);
    tap(engine::Vec2(120, 180));  // "reset"
    EXPECT_EQ(eventObject(), nullptr);
}

TEST_F(TestScenesTest, HostEntryPushesTheMenuOverTheRunningSceneAndItsRoomRowOpensTheRoomTest) {
    engine::Scene* below = director()->runningScene();
    // Without floor data the dungeon scene is refused with its own message, unlike an unknown
    // name, which is answered with the list of accepted ones.
    d()->setFloorData(nullptr);  // no run loaded
    EXPECT_STREQ(tovra_host_open_debug_menu("NoSuchScene"),
                 "debug menu: no test scene 'NoSuchScene' (StateTestScene, BattleTestScene, EffectsTestScene, "
                 "DungeonTestScene, RoomTestScene, AvatarTestScene, EnemyTestScene, LocalNotificationTestScene, "
                 "UserInfoSyncTestScene)");
    EXPECT_STREQ(tovra_host_open_debug_menu("DungeonTestScene"),
                 "debug menu: DungeonTestScene needs a dungeon run (add --dungeon)");
    // A frame passes so that a scene pushed in spite of the refusals would be running by the
    // check.
    frames(1);
    EXPECT_EQ(director()->runningScene(), below);

    // A null name stands for the default, StateTestScene.
    EXPECT_STREQ(tovra_host_open_debug_menu(nullptr), "debug menu: StateTestScene pushed over the running scene");
    frames(1);
    settle();
    ASSERT_NE(top<tovra::StateTestState>(), nullptr);
    // The fourth row, "Room", with the list scrolled to its top.
    tap(engine::Vec2(320, 835 - 96 * 3 - 48));
    // The tap above was at y = 835 - 288 - 48 = 499: from the list's top at 835 down three rows of
    // 96 and half of the fourth.
    ASSERT_NE(top<tovra::RoomTestState>(), nullptr);
    // Pops the state, not the scene, so the menu below it becomes current again and its close
    // button can be tapped.
    StateManager::getInstance()->popState();
    frames(1);
    ASSERT_NE(top<tovra::StateTestState>(), nullptr);
    tap(engine::Vec2(320, 63));  // the window's close button
    EXPECT_EQ(director()->runningScene(), below);
}

}  // namespace
}  // namespace debug_test
