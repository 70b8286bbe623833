// The home controller's tower entry: every refusal with its text and every entry window with its
// arguments and camera, per tower kind.
#include <gtest/gtest.h>

#include "app/StateManager.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "screen/home/EnterTowerState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/home/scene/HomeSceneFixture.h"
#include "ui/MessageDialog.h"

namespace home_scene_test {
namespace {

using tovra::EnterTowerState;
using tovra::HomeScene;

class HomeEntryTest : public HomeSceneFixture {
protected:
    static void SetUpTestSuite() {
        HomeSceneFixture::SetUpTestSuite();
        mastertest::installShared("game_text", R"({
            "txt_entrance_my_tower_alert": {"id": "txt_entrance_my_tower_alert", "text_ja": "Wait #1#"},
            "txt_entrance_alert2": {"id": "txt_entrance_alert2", "text_ja": "#1#: every #2#, #3# times, wait #4#"},
            "txt_not_enough_ticket": {"id": "txt_not_enough_ticket", "text_ja": "No ticket"},
            "txt_battle_tower_visit_again": {"id": "txt_battle_tower_visit_again", "text_ja": "#1# tomorrow"},
            "txt_event_tower_expired": {"id": "txt_event_tower_expired", "text_ja": "Expired"},
            "txt_tower_duel": {"id": "txt_tower_duel", "text_ja": "Duel"}})");
        // The central tower is climbable to floor 20.
        mastertest::installShared("scenario", R"({
            "1": {"id": 1, "tower_type": 1, "available_height": 30, "level": 1, "conditions": 1, "conditions_param": 0,
                  "conditions_param2": 1},
            "3": {"id": 3, "tower_type": 3, "available_height": 20, "level": 1, "conditions": 1, "conditions_param": 0,
                  "conditions_param2": 1}})");
        mastertest::installShared("ticket", R"({
            "7": {"id": 7, "tower_type": 10, "tower_id": 0},
            "8": {"id": 8, "tower_type": 100, "tower_id": 0}})");
        mastertest::installShared("event", R"({
            "2": {"id": 2, "priority": 2, "weekday": 127, "available": true, "ranking_type": 0},
            "3": {"id": 3, "priority": 3, "weekday": 127, "available": true, "ranking_type": 0,
                  "start_time": "2019-01-01 00:00:00", "end_time": "2020-01-01 00:00:00"}})");
    }

    void SetUp() override {
        HomeSceneFixture::SetUp();
        setTower(30, 1000);
    }

    static void setTicket(int ticketId, int quantity) {
        apply("{\"user_tickets\":[" +
              home_view_test::upd("{\"id\":\"t" + std::to_string(ticketId) + "\",\"ticket_id\":" +
                                  std::to_string(ticketId) + ",\"quantity\":" + std::to_string(quantity) + "}") +
              "]}");
    }

    // Taps block `block` as the tower does and lets the answer run.
    static void tapBlock(int block) {
        root()->setEvent(tovra::HomeMainState::EVENT_ENTER_TOWER, block);
        frames(40);
    }
    static State* top() { return StateManager::getInstance()->getCurrent(); }
};

TEST_F(HomeEntryTest, RefusalsPushTheirTexts) {
    struct Case {
        const char* name;
        std::function<engine::Scene*()> make;
        std::function<void()> prepare;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"own tower during its visit limit", [] { return HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON); },
         [] {
             user()->setMyTowerVisitLimitTime(user()->getCurrentTimestamp() + 3600);
             // Out of the tutorial: the own tower's first three floors are cleared.
             apply("{\"user_tower_visits\":[" +
                   home_view_test::upd("{\"tower_type\":1,\"tower_id\":\"u1\",\"max_cleared_floor\":6}") +
                   "]}");
         },
         "Wait "},
        {"golden tower without tickets",
         [] {
             return HomeScene::createBonusTowerScene(tovra::TOWER_TYPE_GOLDEN, HomeScene::MOVE_TYPE_DUNGEON,
                                                     HomeScene::MOVE_EVENT_NONE);
         },
         [] { setTicket(8, 0); }, "No ticket"},
        {"duel tower without tickets",
         [] { return HomeScene::createDuelTowerScene(HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE); },
         [] { setTicket(7, 0); }, "No ticket\n3 tomorrow"},
        {"expired event tower",
         [] { return HomeScene::createEventTowerScene(3, HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE); },
         [] {}, "Expired"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        HomeScene* home = run(c.make());
        ASSERT_NE(home, nullptr);
        tapBlock(2);
        auto* dialog = dynamic_cast<tovra::MessageDialog*>(top());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getText().substr(0, c.text.size()), c.text);
        EXPECT_EQ(root()->getLockCount(), 0);
        user()->setMyTowerVisitLimitTime(0);
    }
}

TEST_F(HomeEntryTest, EntriesPushTheWindowWithTheirArguments) {
    struct Case {
        const char* name;
        std::function<engine::Scene*()> make;
        int block;
        tovra::TowerType type;
        int height;
        int startFloor;
        std::string towerId;
    };
    // Towers without a record of their own count one block (the default record).
    const std::vector<Case> cases = {
        {"central, clamped to its climbable height",
         [] { return HomeScene::createCentralTowerScene(HomeScene::MOVE_TYPE_DUNGEON); }, 9, tovra::TOWER_TYPE_CENTRAL,
         20, 16, "0",},
        {"own tower", [] { return HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON); }, 4, tovra::TOWER_TYPE_PLAYER,
         30, 10, "u1",},
        {"visit",
         [] {
             return HomeScene::createOtherTowerScene(
                 "p7", HomeScene::MOVE_TYPE_DUNGEON,
                 tovra::TowerOwnerModel::create(12, tovra::PlayerModel::createWithParams("Bo", "p7", 0), 0, 0, 0, 0), {},
                 HomeScene::MOVE_EVENT_NONE);
         },
         2, tovra::TOWER_TYPE_PLAYER, 12, 4, "p7",},
        {"duel without a ticket record",
         [] { return HomeScene::createDuelTowerScene(HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE); }, 3,
         tovra::TOWER_TYPE_DUEL, 3, 1, "0",},
        {"event tower without an end",
         [] { return HomeScene::createEventTowerScene(2, HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE); }, 1,
         tovra::TOWER_TYPE_EVENT, 3, 1, "2",},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HomeScene* home = run(c.make());
        ASSERT_NE(home, nullptr);
        tapBlock(c.block);
        auto* window = dynamic_cast<EnterTowerState*>(top());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getTowerType(), c.type);
        EXPECT_EQ(window->getTowerHeight(), c.height);
        EXPECT_EQ(window->getStartFloor(), c.startFloor);
        EXPECT_EQ(window->getTowerId(), c.towerId);
        EXPECT_FALSE(window->getSkipWindow());
        ASSERT_NE(window->getPlayerModel(), nullptr);
        EXPECT_EQ(home->getFieldNode()->getScale(), 2.f);
        EXPECT_TRUE(home->getIsScrollMemorized());
        EXPECT_EQ(root()->getLockCount(), 0);
        if (c.towerId == "p7") {
            EXPECT_NE(window->getTowerOwner(), nullptr);
            EXPECT_EQ(window->getPlayerModel()->getId(), "p7");
        }
    }
}

TEST_F(HomeEntryTest, BonusTowersAboveGoldenHaveNoEntry) {
    run(HomeScene::createBonusTowerScene(tovra::TowerType(101), HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE));
    tapBlock(1);
    EXPECT_EQ(top(), root());
    EXPECT_EQ(root()->getLockCount(), 0);
}

}  // namespace
}  // namespace home_scene_test
