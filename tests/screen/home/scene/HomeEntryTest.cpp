// The home controller's tower entry: every refusal with its text and every entry window with its
// arguments and camera, per tower kind.
#include <gtest/gtest.h>

#include "app/StateManager.h"
#include "manager/DuelManager.h"
#include "manager/GuardianDeckManager.h"
#include "model/PlayerModel.h"
#include "platform/dispatch/DispatchTesting.h"
#include "model/TowerOwnerModel.h"
#include "screen/home/EnterTowerState.h"
#include "screen/home/GoGuardianSummonDialog.h"
#include "screen/shop/ConfirmItemBoxMaxDialog.h"
#include "screen/shop/ShopItemListState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/home/scene/HomeSceneFixture.h"
#include "tests/support/Taps.h"
#include "road/RoadTap.h"
#include "view/FieldScrollNode.h"
#include "view/Tower.h"
#include "tests/support/JsonHelpers.h"
#include "ui/MessageDialog.h"

namespace home_scene_test {
namespace {

using tovra::ConfirmItemBoxMaxDialog;
using tovra::EnterTowerState;
using tovra::HomeScene;

// Drives the home's tower entry from a finger's tap to the screen that answers it. SetUpTestSuite
// installs the masters the entry reads, SetUp puts the player back to a 30-floor tower without a
// duel cool-down, and a test changes what its case needs before it builds a scene and calls
// tapBlock. The answer is then read from the top of the state stack: a message, a question or the
// entry window. A lock count of 0 on the home's root state is checked along the way, as a lock
// left behind would keep the home from answering the next tap.
class HomeEntryTest : public HomeSceneFixture {
protected:
    // Runs once for the suite, so a master that a test replaces stays replaced for the tests after
    // it unless that test puts it back. The tower_config master is the exception: SetUp installs
    // it anew before each test.
    static void SetUpTestSuite() {
        HomeSceneFixture::SetUpTestSuite();
        // The placeholders are filled in by the code under test, so an expected text proves the
        // arguments as well as the message. With #1# as "Duel" and #2# as "1h59m", the duel limit
        // reads "Duel again in 1h59m".
        mastertest::installShared("game_text", R"({
            "txt_entrance_my_tower_alert": {"id": "txt_entrance_my_tower_alert", "text_ja": "Wait #1#"},
            "txt_entrance_alert2": {"id": "txt_entrance_alert2", "text_ja": "#1#: every #2#, #3# times, wait #4#"},
            "txt_not_enough_ticket": {"id": "txt_not_enough_ticket", "text_ja": "No ticket"},
            "txt_battle_tower_visit_again": {"id": "txt_battle_tower_visit_again", "text_ja": "#1# tomorrow"},
            "txt_duel_tower_enter_limit": {"id": "txt_duel_tower_enter_limit", "text_ja": "#1# again in #2#"},
            "txt_event_tower_expired": {"id": "txt_event_tower_expired", "text_ja": "Expired"},
            "txt_event_tower_for_once": {"id": "txt_event_tower_for_once", "text_ja": "Once only"},
            "txt_tower_duel": {"id": "txt_tower_duel", "text_ja": "Duel"}})");
        // The central tower is climbable to floor 20; the own tower's second step (6 floors)
        // shows the entry window.
        mastertest::installShared("scenario", R"({
            "1": {"id": 1, "tower_type": 1, "available_height": 30, "level": 1, "conditions": 1, "conditions_param": 0,
                  "conditions_param2": 1},
            "2": {"id": 2, "tower_type": 1, "available_height": 30, "level": 1, "conditions": 1, "conditions_param": 6,
                  "conditions_param2": 1},
            "3": {"id": 3, "tower_type": 3, "available_height": 20, "level": 1, "conditions": 1, "conditions_param": 0,
                  "conditions_param2": 1}})");
        // Ties the entry window to scenario 2, whose conditions_param is 6: the 30 floors from
        // SetUp are past it, while the 3 floors of the tutorial test fall short and get the window
        // that skips itself.
        installStory(R"("unlock_enter_tower_window": {"id": "unlock_enter_tower_window", "tower_type": 1, "target_scenario_id": 2})");
        // Ticket 7 belongs to the duel tower's type and ticket 8 to the golden tower's, hence the
        // ids the refusal cases pass to setTicket.
        mastertest::installShared("ticket", R"({
            "7": {"id": 7, "tower_type": 10, "tower_id": 0},
            "8": {"id": 8, "tower_type": 100, "tower_id": 0}})");
        // One event per outcome: 2 has no end and can be entered, 3 ended in the past and is
        // refused as expired, and 4 is for one climb of 6 floors, so a visit record cleared to
        // floor 6 uses it up.
        mastertest::installShared("event", R"({
            "2": {"id": 2, "priority": 2, "weekday": 127, "available": true, "ranking_type": 0},
            "3": {"id": 3, "priority": 3, "weekday": 127, "available": true, "ranking_type": 0,
                  "start_time": "2019-01-01 00:00:00", "end_time": "2020-01-01 00:00:00"},
            "4": {"id": 4, "priority": 4, "weekday": 127, "available": true, "ranking_type": 0, "for_once": true,
                  "max_tower_height": 6}})");
        // Entry and potion coins of the rows the towers read (the block of the tower's height).
        mastertest::installShared("floor_enter", R"({
            "1": {"id": 1, "tower_type": 3, "tower_id": 0, "floor_block_index": 5, "enter_coins": 700, "potion_coins": 30},
            "2": {"id": 2, "tower_type": 1, "tower_id": 0, "floor_block_index": 9, "enter_coins": 40, "potion_coins": 15},
            "3": {"id": 3, "tower_type": 1, "tower_id": 0, "floor_block_index": 3, "enter_coins": 60, "potion_coins": 5},
            "4": {"id": 4, "tower_type": 5, "tower_id": 2, "floor_block_index": 0, "enter_coins": 99, "potion_coins": 7},
            "5": {"id": 5, "tower_type": 100, "tower_id": 0, "floor_block_index": 0, "enter_coins": 80, "potion_coins": 9},
            "6": {"id": 6, "tower_type": 2, "tower_id": 0, "floor_block_index": 0, "enter_coins": 20, "potion_coins": 2}})");
        // Leaves item capacity to buy, without which an overfull box is not asked about at all;
        // the item box test empties this master to show that.
        mastertest::installShared("user_quota_purchase", R"({
            "1": {"id": 1, "quota_type": "max_item_count", "unit": 50, "limit": 200}})");
    }

    // Revisits of other players' towers, the duel tower's cool-down, and (when `guardians`) the
    // own tower asking for guardian allies.
    static void installTowerConfig(bool guardians) {
        // Whole hours make the expected texts easy to follow: 3600 seconds read "every 1h" and the
        // count reads "3 times". The optional third row also closes the outer object, so without
        // it the lone brace has to.
        mastertest::installShared("tower_config", std::string(R"({
            "1": {"id": 1, "tower_type": 1, "my_tower": false, "revisit_cool_down_seconds": 3600,
                  "revisit_limit_count": 3},
            "2": {"id": 2, "tower_type": 10, "revisit_cool_down_seconds": 7200})") +
                                                      (guardians ? R"(,
            "3": {"id": 3, "tower_type": 1, "my_tower": true, "ally_type": 1}})" : "}"));
    }

    void SetUp() override {
        HomeSceneFixture::SetUp();
        // The words of periods.
        texts["txt_show_period_time"] = "#1#h";
        // With just the hour and minute words set here, a wait of 90 seconds begins "1m" and one
        // of 7170 seconds begins "1h59m".
        texts["txt_show_period_minute"] = "#1#m";
        // Also takes back the guardian row that an earlier test may have installed.
        installTowerConfig(false);
        setTower(30, 1000);
        // The time of the last duel lives in the user defaults, outside the player's model, so it
        // has to be emptied separately or a cool-down could carry over into the next test.
        tovra::UserDefaultManager::getInstance()->setStringForKey(tovra::DuelManager::KEY_DUEL_LAST_IN_TIME, "");
        // The item count kept in memory follows the emptied store.
        user()->updateUserItemCache();
        // Work already queued for the main thread is run here, so that it does not land in the
        // first frames of the test.
        dispatch::testing::drainMain();
    }

    // `count` unworn items against a box of `capacity` (the tower stays 30 floors tall).
    static void setItems(int count, int capacity) {
        // Ids run from 1 to `count`, so a second call with the same count names the same items
        // again and in effect changes the capacity alone: setItems(3, 2) is over the limit,
        // setItems(3, 50) fits.
        std::string items;
        for (int i = 1; i <= count; ++i) {
            items += (i > 1 ? "," : "") +
                     home_view_test::upd("{\"id\":\"" + std::to_string(i) + "\",\"item_id\":1000100,\"level\":1}");
        }
        // Items and capacity go in with one update, so no state in between is seen with the new
        // items against the old capacity.
        apply("{\"user_items\":[" + items + "],\"user_info\":[" +
              home_view_test::upd("{\"max_item_count\":" + std::to_string(capacity) + ",\"floor_count\":30}") +
              "]}");
    }

    // Writes a record even for a quantity of 0, which is not the same as having none: a record of
    // 0 makes the golden and duel towers refuse, while without a record they let the player in.
    static void setTicket(int ticketId, int quantity) {
        apply("{\"user_tickets\":[" +
              home_view_test::upd("{\"id\":\"t" + std::to_string(ticketId) + "\",\"ticket_id\":" +
                                  std::to_string(ticketId) + ",\"quantity\":" + std::to_string(quantity) + "}") +
              "]}");
    }

    // Taps the tower's block `block` once the home has settled, the field dragged up the tower
    // until the block shows whole, and lets the answer run.
    static void tapBlock(int block) {
        // A failed assertion in here ends this helper but not the calling test, so callers check
        // the type of the top state themselves before they use it.
        frames(10);
        HomeScene* home = dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene());
        ASSERT_NE(home, nullptr);
        // A block that is partly off the screen does not count. The half unit of slack absorbs
        // rounding in the visible height, and a block whose button is not found counts as not
        // shown, so the dragging goes on.
        const auto shownWhole = [&] {
            Button* b = tovra::RoadTap::find(home, tovra::Tower::BLOCK_EVENT, block);
            if (b == nullptr) return false;
            const engine::Rect seen = engine::testing::visibleWorldRect(b);
            return seen.size.height > 0.f && seen.size.height >= b->getCollider().size.height - 0.5f;
        };
        // Twelve drags at most, so a block that never comes into view fails at the tap below
        // instead of looping forever.
        for (int i = 0; i < 12 && !shownWhole(); ++i) {
            ASSERT_TRUE(test_support::drag(home->getFieldScrollNode(), engine::Vec2(0.f, -200.f), 0.4f));
            frames(60);  // the throw's end
        }
        ASSERT_TRUE(test_support::tap(home, tovra::Tower::BLOCK_EVENT, block));
        // Time for the buttons to go out, the camera to move and the answering screen to be
        // pushed.
        frames(40);
    }
};

// Goes through the reasons for which an entry is turned down, one scene per reason, and reads the
// message shown in place of the entry window.
TEST_F(HomeEntryTest, RefusalsPushTheirTexts) {
    struct Case {
        const char* name;
        // A function and not a finished scene, because the scene must be built after `prepare` has
        // run and after the scene of the case before it.
        std::function<engine::Scene*()> make;
        std::function<void()> prepare;
        // The start of the expected message, not the whole of it: seconds still running on the
        // clock may follow "1m" or "1h59m", and for the own tower the time is left out altogether.
        std::string text;
    };
    const std::vector<Case> cases = {
        {"own tower during its visit limit", [] { return HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON); },
         [] {
             // An hour from now, so the limit is still in force when the block is tapped.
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
        {"event tower for once, already climbed",
         [] { return HomeScene::createEventTowerScene(4, HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE); },
         [] {
             // Floor 6 equals the max_tower_height of event 4, which makes the single climb a
             // finished one.
             apply("{\"user_tower_visits\":[" +
                   home_view_test::upd("{\"tower_type\":5,\"tower_id\":\"4\",\"max_cleared_floor\":6}") + "]}");
         },
         "Once only"},
        {"visit during the owner's cool-down",
         [] {
             // The time given to the owner's model lies 90 seconds ahead, which the message shows
             // as "wait 1m"; the hour and the 3 times come from the tower_config row for towers
             // that are not the player's own.
             return HomeScene::createOtherTowerScene(
                 "77", HomeScene::MOVE_TYPE_DUNGEON,
                 tovra::TowerOwnerModel::create(12, tovra::PlayerModel::createWithParams("Bo", "77", 0),
                                                user()->getCurrentTimestamp() + 90, 0, 0, 0),
                 {}, HomeScene::MOVE_EVENT_NONE);
         },
         [] {}, "Bo: every 1h, 3 times, wait 1m"},
        {"duel tower within its cool-down",
         [] { return HomeScene::createDuelTowerScene(HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE); },
         [] {
             // Entered 30 seconds ago with a cool-down of 7200 leaves 7170 seconds, that is 1h 59m
             // 30s, and the text is compared up to the minutes.
             tovra::UserDefaultManager::getInstance()->setStringForKey(
                 tovra::DuelManager::KEY_DUEL_LAST_IN_TIME, std::to_string(user()->getCurrentTimestamp() - 30));
         },
         "Duel again in 1h59m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        HomeScene* home = run(c.make());
        ASSERT_NE(home, nullptr);
        tapBlock(1);  // the golden and duel towers show one block
        auto* dialog = dynamic_cast<tovra::MessageDialog*>(top());
        ASSERT_NE(dialog, nullptr);
        // Cuts the message to the length of the expected start, so a shorter or different message
        // still fails.
        EXPECT_EQ(dialog->getText().substr(0, c.text.size()), c.text);
        EXPECT_EQ(root()->getLockCount(), 0);
        // The visit limit and the duel time outlive the scene, so they are cleared before the next
        // case, which must be refused for its own reason.
        user()->setMyTowerVisitLimitTime(0);
        tovra::UserDefaultManager::getInstance()->setStringForKey(tovra::DuelManager::KEY_DUEL_LAST_IN_TIME, "");
    }
}

// Checks what the window is handed for each kind of tower. The floor_enter rows hold entry coins
// even for towers that charge none (40 for the own tower, 99 for the event, 80 for the golden
// one), so an expected 0 shows that the charge was dropped and not that the row was missing.
TEST_F(HomeEntryTest, EntriesPushTheWindowWithTheirArguments) {
    struct Case {
        const char* name;
        std::function<engine::Scene*()> make;
        // Counted from 1, with three floors to a block: block 2 starts at floor 4 and block 4 at
        // floor 10.
        int block;
        tovra::TowerType type;
        // The height also picks the floor_enter row, by its last whole block counted from 0: 30
        // floors read index 9, 12 floors index 3, and the central tower's 20 floors index 5.
        int height;
        int enterCoins;
        int potionCoins;
        // For the central tower, block 9 would start at floor 25, above its 20 floors, so the
        // start falls back to the last whole block, at floor 16.
        int startFloor;
        std::string towerId;
        // Whether the home remembers its scroll position on entry; the underground tower is the
        // one case here that does not.
        bool memorized;
    };
    // Towers without a record of their own count one block (the default record); the duel,
    // golden and underground towers show one block to tap. The own tower
    // and the event, golden and duel towers charge no entry.
    const std::vector<Case> cases = {
        {"central, clamped to its climbable height",
         [] { return HomeScene::createCentralTowerScene(HomeScene::MOVE_TYPE_DUNGEON); }, 9, tovra::TOWER_TYPE_CENTRAL,
         20, 700, 30, 16, "0", true},
        {"own tower", [] { return HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON); }, 4, tovra::TOWER_TYPE_PLAYER,
         30, 0, 15, 10, "u1", true},
        {"visit",
         [] {
             return visitScene();
         },
         2, tovra::TOWER_TYPE_PLAYER, 12, 60, 5, 4, "p7", true},
        {"duel without a ticket record",
         [] { return HomeScene::createDuelTowerScene(HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE); }, 1,
         tovra::TOWER_TYPE_DUEL, 3, 0, 0, 1, "0", true},
        {"event tower without an end",
         [] { return HomeScene::createEventTowerScene(2, HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE); }, 1,
         tovra::TOWER_TYPE_EVENT, 3, 0, 7, 1, "2", true},
        {"golden without a ticket record",
         [] {
             return HomeScene::createBonusTowerScene(tovra::TOWER_TYPE_GOLDEN, HomeScene::MOVE_TYPE_DUNGEON,
                                                     HomeScene::MOVE_EVENT_NONE);
         },
         1, tovra::TOWER_TYPE_GOLDEN, 3, 0, 9, 1, "0", true},
        {"underground, from its first block",
         [] { return HomeScene::createUndergroundScene(HomeScene::MOVE_TYPE_DUNGEON); }, 1, tovra::TOWER_TYPE_UNDERGROUND,
         3, 20, 2, 1, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HomeScene* home = run(c.make());
        ASSERT_NE(home, nullptr);
        // The window of the case before is left open on purpose of nothing else: the new scene
        // from `run` brings its own stack, so the tap reaches the home.
        tapBlock(c.block);
        auto* window = dynamic_cast<EnterTowerState*>(top());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getTowerType(), c.type);
        EXPECT_EQ(window->getTowerHeight(), c.height);
        EXPECT_EQ(window->getEnterCoins(), c.enterCoins);
        EXPECT_EQ(window->getPotionCoins(), c.potionCoins);
        EXPECT_EQ(window->getStartFloor(), c.startFloor);
        EXPECT_EQ(window->getTowerId(), c.towerId);
        EXPECT_FALSE(window->getSkipWindow());
        ASSERT_NE(window->getPlayerModel(), nullptr);
        // The camera zooms in on the tapped block before the window shows; the window that skips
        // itself leaves the scale at 1.
        EXPECT_EQ(home->getFieldNode()->getScale(), 2.f);
        EXPECT_EQ(home->getIsScrollMemorized(), c.memorized);
        EXPECT_EQ(root()->getLockCount(), 0);
        // On a visit the window carries the owner and shows the owner's player; in the other cases
        // it shows the user's own, "u1".
        if (c.towerId == "p7") {
            EXPECT_NE(window->getTowerOwner(), nullptr);
            EXPECT_EQ(window->getPlayerModel()->getId(), "p7");
        } else {
            EXPECT_EQ(window->getPlayerModel()->getId(), "u1");
        }
    }
}

TEST_F(HomeEntryTest, OwnTowerInTheTutorialAndWithoutItsWindow) {
    // In the tutorial the visit limit does not hold.
    user()->setMyTowerVisitLimitTime(user()->getCurrentTimestamp() + 3600);
    // No visit record is applied here, unlike in the refusal case, so the player still counts as
    // being in the tutorial and the same one-hour limit lets the entry through.
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    tapBlock(1);
    ASSERT_NE(dynamic_cast<EnterTowerState*>(top()), nullptr);
    closeTop(0, 0);
    user()->setMyTowerVisitLimitTime(0);

    // Before the story shows the entry window, the window is pushed to skip itself, without a zoom
    // (from its own first frame on it starts the run).
    setTower(3, 1000);
    // A new scene, so that the home is built with the tower of 3 floors.
    home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    frames(10);
    // Tapped directly and not through tapBlock, whose 40 frames afterwards would let the window
    // start the run before it could be looked at.
    ASSERT_TRUE(test_support::tap(home, tovra::Tower::BLOCK_EVENT, 1));
    auto* window = dynamic_cast<EnterTowerState*>(top());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->getSkipWindow());
    EXPECT_EQ(window->getTowerHeight(), 3);
    EXPECT_EQ(home->getFieldNode()->getScale(), 1.f);
    EXPECT_FALSE(home->getIsScrollMemorized());
    EXPECT_EQ(root()->getLockCount(), 0);
}

TEST_F(HomeEntryTest, ItemBoxOverItsLimitAsksFirst) {
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    setItems(3, 2);
    // Guards the set-up: 3 items against 2 places must count as over, or the dialog expected below
    // would have no reason to come.
    ASSERT_TRUE(user()->isOverItemPossession());
    // Declined, or bought while the box is still over: no entry.
    for (int closing : {ConfirmItemBoxMaxDialog::EVENT_DECLINED, ConfirmItemBoxMaxDialog::EVENT_EXPANDED}) {
        SCOPED_TRACE(closing);
        tapBlock(2);
        ASSERT_NE(dynamic_cast<ConfirmItemBoxMaxDialog*>(top()), nullptr);
        closeTop(closing, 0);
        EXPECT_EQ(top(), root());
        EXPECT_EQ(root()->getLockCount(), 0);
    }
    // Bought until the items fit: the entry runs again and the buttons go out once more.
    tapBlock(2);
    ASSERT_NE(dynamic_cast<ConfirmItemBoxMaxDialog*>(top()), nullptr);
    // Changed while the dialog is still open, as a purchase made in it would do, so the check on
    // closing finds 3 items against 50 places.
    setItems(3, 50);
    closeTop(ConfirmItemBoxMaxDialog::EVENT_EXPANDED, 0);
    auto* window = dynamic_cast<EnterTowerState*>(top());
    ASSERT_NE(window, nullptr);
    // Block 2 again: the repeated entry keeps the block that was tapped before the question came
    // up.
    EXPECT_EQ(window->getStartFloor(), 4);
    EXPECT_FALSE(home->getIsUIShown());
    EXPECT_EQ(root()->getLockCount(), 0);
    closeTop(0, 0);

    // Over the limit with no capacity left to buy: the entry goes on.
    setItems(3, 2);
    // With no purchase on offer the question would lead nowhere, so the same 3 items against 2
    // places no longer hold up the entry.
    mastertest::installShared("user_quota_purchase", "{}");
    tapBlock(2);
    EXPECT_NE(dynamic_cast<EnterTowerState*>(top()), nullptr);
    // Put back for the tests that follow. The check above is an EXPECT, which lets this line run
    // even when it fails.
    mastertest::installShared("user_quota_purchase", R"({
        "1": {"id": 1, "quota_type": "max_item_count", "unit": 50, "limit": 200}})");
}

TEST_F(HomeEntryTest, GuardianAlliesNeedTwoInTheFirstDeck) {
    // Gives the player's own tower an ally_type of 1, which makes the entry look at the guardian
    // decks.
    installTowerConfig(true);
    tovra::GuardianDeckManager* decks = tovra::GuardianDeckManager::getInstance();
    // The deck manager is shared by all tests, so its decks are emptied here and again at the end.
    decks->sync(nullptr);
    run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    // Yes goes to the shop; no leaves the home as it was.
    tapBlock(2);
    ASSERT_NE(dynamic_cast<tovra::GoGuardianSummonDialog*>(top()), nullptr);
    // The dialog holds a lock while it comes in and a tap during that time would be lost; the wait
    // is capped at 120 frames.
    for (int i = 0; i < 120 && top()->getLockCount() > 0; ++i) frames(1);
    ASSERT_TRUE(test_support::tap(top(), tovra::YesNoDialog::EVENT_YES));
    // The shop is checked before its list request (no server here) closes it again.
    for (int i = 0; i < 90 && dynamic_cast<tovra::ShopItemListState*>(top()) == nullptr; ++i) frames(1);
    EXPECT_NE(dynamic_cast<tovra::ShopItemListState*>(top()), nullptr);
    closeTop(0, 0);
    tapBlock(2);
    ASSERT_NE(dynamic_cast<tovra::GoGuardianSummonDialog*>(top()), nullptr);
    for (int i = 0; i < 120 && top()->getLockCount() > 0; ++i) frames(1);
    ASSERT_TRUE(test_support::tap(top(), tovra::YesNoDialog::EVENT_NO));
    // Long enough for the dialog to close and for the home to come back to the top.
    frames(90);
    EXPECT_EQ(top(), root());
    EXPECT_EQ(root()->getLockCount(), 0);
    // Two guardians in the first deck let the player in.
    decks->sync(testsupport::parseJson(
        R"([{"operation": "update", "data": {"guardian_deck_id": 1, "position1": "11", "position2": "12"}}])"));
    // Positions 1 and 2 of deck 1 are now filled, so the same tap that brought up the question
    // twice leads straight to the window.
    tapBlock(2);
    EXPECT_NE(dynamic_cast<EnterTowerState*>(top()), nullptr);
    decks->sync(nullptr);
}

// Type 101 lies one above the golden tower's 100. Its block can be tapped, which tapBlock itself
// asserts, but the tap opens neither a message nor a window and leaves no lock on the home.
TEST_F(HomeEntryTest, BonusTowersAboveGoldenHaveNoEntry) {
    run(HomeScene::createBonusTowerScene(tovra::TowerType(101), HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE));
    tapBlock(1);
    EXPECT_EQ(top(), root());
    EXPECT_EQ(root()->getLockCount(), 0);
}

}  // namespace
}  // namespace home_scene_test
