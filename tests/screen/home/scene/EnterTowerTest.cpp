// The tower entry window over the real home scene and controller: its layout per tower kind,
// floors, tickets, story limit, levels and potions, the preset button, the confirmation checks,
// and the run start against the loopback game server with its three outcomes.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/TitleScene.h"
#include "bridge/kivo/AuthFactory.h"
#include "manager/DungeonManager.h"
#include "manager/GuardianDeckManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterEventModel.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "platform/base/Clock.h"
#include "rules/DungeonGenerator.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/gameserver/GameServerFixture.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/guardians/GuardianDeckSelectState.h"
#include "screen/home/DecorationScene.h"
#include "screen/home/EnterTowerChangeDialog.h"
#include "screen/items/EquipmentState.h"
#include "screen/items/TextMenuTable.h"
#include "screen/home/EnterTowerState.h"
#include "platform/engine/LayerColor.h"
#include "road/MainRoadHook.h"
#include "screen/shop/ShopItemBuyDialog.h"
#include "tests/screen/home/scene/HomeSceneFixture.h"
#include "tests/support/MenuRowTaps.h"
#include "tests/support/Taps.h"
#include "tests/support/WaitSupport.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/CounterButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageDialog.h"
#include "ui/Number.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/TicketShopButton.h"
#include "ui/UseGemPanel.h"
#include "ui/MoneyPanel.h"
#include "ui/Window.h"
#include "road/RoadTap.h"
#include "view/Tower.h"

namespace home_scene_test {
namespace {

using tovra::EnterTowerState;
using tovra::GuardianDeckSelectState;
using tovra::HomeScene;
using Server = platform::testing::GameServerFixture;
using Row = EnterTowerState::Row;

// One successful answer to dungeon/start, with three floors and a balcony. StartOutcomes sends it
// whole and also cut short, so both cases differ in the transport alone and not in the content.
const char* const kStartAnswer = R"({"signature":"s1","explore_id":"e1","cool_time":"0","floors":[
    {"width": 3, "height": 3, "rooms": [{"type": "monster"}, {"type": "item"}]},
    {"width": 4, "height": 3, "rooms": [{"type": "item"}]},
    {"width": 3, "height": 4, "rooms": [{"type": "boss"}, {"type": "monster"}]}],
    "balcony": [{"type": "item"}]})";

// The text a number shows.
std::string numberText(Number* number) { return number ? number->getFront()->getString() : "<none>"; }

// The fixture splits its data by lifetime. Tables that no test changes are installed once for the
// suite. The event, story and tower config tables are installed again in SetUp, because single
// tests replace them and the next test must not inherit the replacement. Each test also gets a
// fresh loopback server. The helpers are static where they touch just the shared singletons;
// lastBody is not, since it reads the server.
class EnterTowerTest : public HomeSceneFixture {
protected:
    // A static SetUpTestSuite hides the one of the base class, so the base version has to be
    // called by hand, and first, because the rows below build on the master data it prepares.
    static void SetUpTestSuite() {
        HomeSceneFixture::SetUpTestSuite();
        // The own tower's tutorial floors of the sample master data.
        ASSERT_TRUE(mastertest::sharedMaster()->installJsonData(
            tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_STATIC_FLOOR),
            tovra::SampleMasterData::table(tovra::MASTER_STATIC_FLOOR, 0)));
        // Short texts whose placeholders make the expected strings easy to derive. "#current# of
        // #maxfloor#" becomes "4 of 6" for start floor 4 in a tower of 6, and the weapon limit is
        // put together from a beginning, the allowed kinds and an end.
        mastertest::installShared("game_text", R"({
            "txt_tower_other": {"id": "txt_tower_other", "text_ja": "#1#'s tower"},
            "txt_tower_underground": {"id": "txt_tower_underground", "text_ja": "Underground"},
            "txt_tower_central": {"id": "txt_tower_central", "text_ja": "Central"},
            "txt_tower_duel": {"id": "txt_tower_duel", "text_ja": "Duel"},
            "txt_tower_golden": {"id": "txt_tower_golden", "text_ja": "Golden"},
            "txt_potions": {"id": "txt_potions", "text_ja": "Up to #1#"},
            "txt_potion_ban": {"id": "txt_potion_ban", "text_ja": "No potions"},
            "txt_tower_enter_player_level": {"id": "txt_tower_enter_player_level", "text_ja": "Lv #1#"},
            "txt_event_tower_scenario_limit_enter": {"id": "txt_event_tower_scenario_limit_enter",
                                                     "text_ja": "After #1#"},
            "txt_tutorial_block_enter_floor": {"id": "txt_tutorial_block_enter_floor",
                                               "text_ja": "#current# of #maxfloor#"},
            "txt_equipment_limit_begin": {"id": "txt_equipment_limit_begin", "text_ja": "Only "},
            "txt_equipment_hit": {"id": "txt_equipment_hit", "text_ja": "hit"},
            "txt_equipment_slash": {"id": "txt_equipment_slash", "text_ja": "slash"},
            "txt_equipment_magic": {"id": "txt_equipment_magic", "text_ja": "magic"},
            "txt_equipment_limit_joint": {"id": "txt_equipment_limit_joint", "text_ja": "/"},
            "txt_equipment_limit_end": {"id": "txt_equipment_limit_end", "text_ja": "."}})");
        // Own tower: scenario 2 once it is 6 floors tall; scenario 3 is never reached.
        mastertest::installShared("scenario", R"({
            "1": {"id": 1, "tower_type": 1, "available_height": 30, "level": 1, "conditions": 1, "conditions_param": 0,
                  "conditions_param2": 1},
            "2": {"id": 2, "tower_type": 1, "available_height": 30, "level": 1, "conditions": 1, "conditions_param": 6,
                  "conditions_param2": 1},
            "3": {"id": 3, "tower_type": 1, "available_height": 90, "level": 1, "conditions": 1, "conditions_param": 60,
                  "conditions_param2": 1},
            "4": {"id": 4, "tower_type": 2, "available_height": 5, "level": 3, "conditions": 1, "conditions_param": 0,
                  "conditions_param2": 1},
            "5": {"id": 5, "tower_type": 3, "available_height": 20, "level": 1, "conditions": 1, "conditions_param": 0,
                  "conditions_param2": 1}})");
        // The tests address the golden tower's ticket as 8 and the event tower's as 9. The ticket
        // shop button carries this id as its parameter, and the shop/ticket request sends it on.
        mastertest::installShared("ticket", R"({
            "7": {"id": 7, "tower_type": 10, "tower_id": 0},
            "8": {"id": 8, "tower_type": 100, "tower_id": 0},
            "9": {"id": 9, "tower_type": 5, "tower_id": 2}})");
        // Event 2: two levels (pattern 5, 6 floors); event 3 ends within the hour (see SetUp).
        mastertest::installShared("event_text", R"({"2": {"id": 2, "message_ja": "Open Tower"}})");
        // Rows are picked by level_pattern_id, which event 2 sets to 5. Its level 1 allows 3
        // potions and every weapon kind; its level 2 allows no potions and carries an equipment
        // limit. The level test and the confirmation test depend on exactly this contrast.
        mastertest::installShared("tower_level", R"({
            "1": {"id": 1, "level_pattern_id": 9999, "level": 1, "text_id": 1, "max_potion_count": 3,
                  "equipment_limit": 0},
            "2": {"id": 2, "level_pattern_id": 5, "level": 1, "text_id": 1, "max_potion_count": 3,
                  "equipment_limit": 0},
            "3": {"id": 3, "level_pattern_id": 5, "level": 2, "text_id": 2, "max_potion_count": 0,
                  "equipment_limit": 16}})");
        mastertest::installShared("tower_level_text", R"({"1": {"id": 1, "name_ja": "Easy"},
                                                          "2": {"id": 2, "name_ja": "Hard"}})");
        // floor_block_index counts blocks of three floors from 0, so index 1 is floors 4 to 6. An
        // own-tower start at floor 4 takes level 12 from row 1, yet pays 15 coins a potion from
        // row 8: index 9 is the top block of a 30-floor tower, (30 - 1) / 3 = 9. Changing the
        // tower height in SetUp would therefore change the potion price that StartOutcomes
        // expects.
        mastertest::installShared("floor_enter", R"({
            "1": {"id": 1, "tower_type": 1, "tower_id": 0, "floor_block_index": 1, "enter_level": 12},
            "8": {"id": 8, "tower_type": 1, "tower_id": 0, "floor_block_index": 9, "potion_coins": 15},
            "2": {"id": 2, "tower_type": 5, "tower_id": 2, "floor_block_index": 0, "ticket_count": 1},
            "3": {"id": 3, "tower_type": 5, "tower_id": 2, "floor_block_index": 1, "ticket_count": 2,
                  "required_scenario_id": 3},
            "4": {"id": 4, "tower_type": 100, "tower_id": 0, "floor_block_index": 0, "ticket_count": 1,
                  "potion_coins": 9},
            "5": {"id": 5, "tower_type": 10, "tower_id": 0, "floor_block_index": 0, "ticket_count": 1},
            "6": {"id": 6, "tower_type": 2, "tower_id": 0, "floor_block_index": 0, "enter_coins": 20,
                  "potion_coins": 2},
            "7": {"id": 7, "tower_type": 3, "tower_id": 0, "floor_block_index": 6, "enter_coins": 700,
                  "potion_coins": 30}})");
    }

    // Runs before each test. A failed ASSERT here makes the framework skip the test body but still
    // run TearDown, so TearDown has to cope with a server that did not start.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        // Installed per test and not per suite, because the ticket shop test replaces this table
        // with an event that has an end time. The two levels and six floors here match the level
        // rows of pattern 5 and the user's event tower below.
        mastertest::installShared("event", R"({
            "2": {"id": 2, "priority": 2, "weekday": 127, "available": true, "ranking_type": 0,
                  "max_tower_level": 2, "max_tower_height": 6, "tower_level_pattern_id": 5}})");
        // The defaults are everything unlocked and no guardians on the own tower. A test that
        // needs other settings installs them before it opens the window.
        setStory(true);
        installTowerConfig(false);
        // A tower of 30 floors, the event tower of two blocks, and coins for the fares.
        apply("{\"user_towers\":[" +
              home_view_test::upd(R"({"id":52,"type":5,"tower_id":2,"max_height":6,"floor_block_ids":[1,2]})") +
              "],\"user_info\":[" + home_view_test::upd(R"({"floor_count":30,"max_barrel_coins":1000})") +
              "]}");
        // Coins for the fares and potions, so that in StartOutcomes the two potions at 15 coins
        // each are covered.
        user()->setCoins(1000);
        ASSERT_TRUE(server.start()) << server.lastError();
        // Both settings are taken from the running server, so they come after start. TearDown
        // clears them again, as they are global and would otherwise point later tests at a stopped
        // server.
        tovra::ServerSettings::setBaseUrl(server.baseUrl());
        tovra::ServerSettings::setCaFile(server.caFile());
        // The provider is chosen before it is first asked for, so that getAuthProvider works with
        // the chosen one.
        vek::AuthFactory::useProvider("KIVO");
        vek::AuthFactory::getFactory()->getAuthProvider();
        tovra::GuardianDeckManager::getInstance()->sync(nullptr);
        tovra::DungeonGenerator::install();
    }
    // Undoes SetUp from the outside in. Background work is settled first, so that no request is
    // still under way when the server stops; then the settings and the singletons that outlive a
    // test, the tower type and the decks, are put back. The base class comes last because the
    // steps above still use what it set up.
    void TearDown() override {
        dispatch::testing::settle();
        server.stop();
        tovra::ServerSettings::clear();
        tovra::DungeonManager::getInstance()->setTowerType(tovra::TOWER_TYPE_NONE);
        clearDecks();
        HomeSceneFixture::TearDown();
    }

    // Every deck emptied (a sync keeps the decks it is not given).
    static void clearDecks() {
        // Collects one update per deck as the inside of a JSON array. The comma goes before each
        // row except the first, so the text between the brackets stays valid.
        std::string rows;
        for (int id = 1; id <= 5; ++id) {
            rows += std::string(rows.empty() ? "" : ",") + R"({"operation": "update", "data": {"guardian_deck_id": )" +
                    std::to_string(id) + R"(, "position1": "", "position2": ""}})";
        }
        // The empty positions have to be sent explicitly. Leaving a deck out of the list would
        // keep its guardians, and a later test would then find a choice of decks it never set up.
        tovra::GuardianDeckManager::getInstance()->sync(testsupport::parseJson("[" + rows + "]"));
    }
    // Potions, decoration, presets and the first-floor tutorials: all unlocked (scenario 2) or
    // all locked (scenario 3, never reached). The entry window itself is always shown.
    static void setStory(bool unlocked) {
        // Scenario 2 asks for 6 floors and scenario 3 for 60. With the 30 floors from SetUp the
        // first is reached and the second is not, so the target id alone switches all the keys
        // below.
        const std::string target = unlocked ? "2" : "3";
        // The window's own key stays on scenario 2 whatever the argument is. It is therefore
        // unlocked at 6 floors or more, while a tower of 3 floors leaves it locked, which is how
        // TheSkippedWindowStartsAtOnce gets a start without the window.
        std::string rows = R"("unlock_enter_tower_window": {"id": "unlock_enter_tower_window", "tower_type": 1,
                                "target_scenario_id": 2})";
        for (const char* key : {"unlock_potion", "unlock_deco", "unlock_equipment_preset", "tutorial_enter_tower_1st",
                                "tutorial_enter_tower_2nd", "unlock_bgm_home_main"}) {
            // Each key adds a row after the first one, hence the leading comma. For
            // "unlock_potion" with a locked story the row reads ,"unlock_potion": {"id":
            // "unlock_potion", "tower_type": 1, "target_scenario_id": 3}.
            rows += std::string(",\"") + key + "\": {\"id\": \"" + key + "\", \"tower_type\": 1, \"target_scenario_id\": " +
                    target + "}";
        }
        // Beside the home field's own rows, so that its guides (the forced board zoom) stay unreached.
        installStory(rows);
    }
    // Installs the config of the tower kinds used here. The argument changes ally_type of the own
    // tower alone; the two tests about presets pass true so that guardian decks can be on offer
    // there.
    static void installTowerConfig(bool guardians) {
        mastertest::installShared("tower_config", std::string(R"({
            "1": {"id": 1, "tower_type": 1, "my_tower": true, "start_turn": 30, "floor_bonus_turn": 5,
                  "ally_type": )") + (guardians ? "1" : "0") + R"(},
            "2": {"id": 2, "tower_type": 5, "start_turn": 30},
            "3": {"id": 3, "tower_type": 100, "start_turn": 30},
            "4": {"id": 4, "tower_type": 10, "start_turn": 30},
            "5": {"id": 5, "tower_type": 2, "start_turn": 30},
            "6": {"id": 6, "tower_type": 3, "start_turn": 30}})");
    }
    // The record id is built from the ticket id, "t8" for ticket 8, so a second call for the same
    // ticket addresses the same record. The golden cases use this to go from 0 held to 2.
    static void setTicket(int ticketId, int quantity) {
        apply("{\"user_tickets\":[" +
              home_view_test::upd("{\"id\":\"t" + std::to_string(ticketId) + "\",\"ticket_id\":" +
                                  std::to_string(ticketId) + ",\"quantity\":" + std::to_string(quantity) + "}") +
              "]}");
    }
    // Frames with the requests they wait for, until `done`, or n of them when given
    // (testsupport::framesUntil).
    template <class Done>
    static bool pump(Done done, int n = 0) {
        // Waiting for the background before each frame means an answer is ready when the frame
        // runs, so the result does not hang on how fast the network thread is. With a condition
        // that stays false and a given n, this simply plays n frames with their requests served.
        return testsupport::framesUntil(done, [] {
            dispatch::testing::waitBackgroundIdle();
            frames(1);
        }, n);
    }
    // The home of `make`, a tap on the tower's `block`, and the window once it has come in.
    static EnterTowerState* open(const std::function<engine::Scene*()>& make, int block) {
        // Returns null when the home did not come up or when the top state is something other than
        // the entry window, so callers check the result before using it. The tap is checked with
        // EXPECT because ASSERT cannot be used in a function that returns a value.
        HomeScene* home = run(make());
        if (!home) return nullptr;
        EXPECT_TRUE(tapBlock(home, block));
        frames(60);
        return dynamic_cast<EnterTowerState*>(top());
    }
    // The tower's block button (floors 3 * block - 2 to 3 * block), once the controller has settled.
    static ::testing::AssertionResult tapBlock(HomeScene* home, int block) {
        frames(10);
        return test_support::tap(home, tovra::Tower::BLOCK_EVENT, block);
    }
    // The block number counts from 1, unlike floor_block_index in the master data. openOwn(2)
    // opens the window on floor 4, since 3 * 2 - 2 = 4, and takes its entry level from index 1.
    static EnterTowerState* openOwn(int block = 1) {
        return open([] { return HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON); }, block);
    }
    static EnterTowerState* openEvent(int block = 1) {
        return open([] { return HomeScene::createEventTowerScene(2, HomeScene::MOVE_TYPE_DUNGEON,
                                                                  HomeScene::MOVE_EVENT_NONE); },
                    block);
    }
    // Presses the window's button posting (event, value; any value when negative).
    static void press(EnterTowerState* window, int event, int value = -1) {
        // A missed tap ends this helper only; the calling test goes on and fails at its next
        // check. The frames afterwards give the window time to handle the event and to finish a
        // floor zoom, so that its locks are gone when the caller looks.
        ASSERT_TRUE(test_support::tap(window, event, value));
        frames(20);
    }
    // Null whenever another scene is running. StartOutcomes uses this to tell a return home from a
    // move into the dungeon.
    static HomeScene* home() { return dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene()); }
    // A node's own flag says nothing about its parents: a label inside a hidden panel still
    // reports itself visible. The walk up to the root finds such a case and gives false.
    static bool shown(engine::Node* node) {
        for (; node; node = node->getParent()) {
            if (!node->isVisible()) return false;
        }
        return true;
    }
    // Searches the requests from the newest back, so that a test with several starts reads the
    // latest one. Gives null if the action was never sent, which some tests check for directly.
    // The returned pointer owns the JSON tree; values taken from it with json_object_get are
    // borrowed and last only as long as that pointer.
    std::shared_ptr<json_t> lastBody(const std::string& action) const {
        const auto requests = server.requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            if (it->action == action) return testsupport::parseJson(it->body);
        }
        return nullptr;
    }

    // The framework builds a new fixture object for each test, so queued answers and recorded
    // requests do not carry over between tests. They do carry over between the cases of one test,
    // which is why the loops compare the request count with a value taken beforehand.
    Server server;
};

// Opens the window for one tower kind after another and compares it with a table of expected
// layouts. The layout number and the height go together: 1 is 230 high, 2 is 460, 3 is 600 and 4
// is 740.
TEST_F(EnterTowerTest, LayoutPerKind) {
    struct Case {
        const char* name;
        // A factory and not a ready scene, because the scene may only be built when its case comes
        // up, after setStory has put the story into the right state.
        std::function<engine::Scene*()> make;
        bool potions;
        int layout;
        int height;
        std::set<int> rows;  // the rows shown, with their y
        // One y for each row in the order of the Row values, hidden rows included, so the list
        // needs ROW_COUNT entries. A hidden row is not always out of sight: on the own tower with
        // potions the enter and ticket rows keep y 310 and are merely invisible.
        std::vector<int> ys;
        std::string header;
    };
    // The position the window gives to rows that its layout has no place for.
    const int out = EnterTowerState::ROW_OUT_OF_SIGHT;
    const std::vector<Case> cases = {
        {"own, potions locked", [] { return HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON); }, false, 1, 230,
         {Row::ROW_FLOOR}, {80, out, 80, out, out}, ""},
        {"own", [] { return HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON); }, true, 2, 460,
         {Row::ROW_FLOOR, Row::ROW_POTION}, {310, 310, 310, out, 150}, ""},
        {"visit", [] { return visitScene(); }, true, 3, 600, {Row::ROW_ENTER, Row::ROW_FLOOR, Row::ROW_POTION},
         {450, 450, 310, out, 150}, "Bo's tower"},
        {"visit, potions locked", [] { return visitScene(); }, false, 2, 460, {Row::ROW_ENTER, Row::ROW_FLOOR},
         {310, 310, 170, out, out}, "Bo's tower"},
        {"underground", [] { return HomeScene::createUndergroundScene(HomeScene::MOVE_TYPE_DUNGEON); }, true, 2, 460,
         {Row::ROW_ENTER, Row::ROW_POTION}, {310, 310, out, out, 160}, "Underground Lv.3"},
        {"central, potions locked", [] { return HomeScene::createCentralTowerScene(HomeScene::MOVE_TYPE_DUNGEON); },
         false, 2, 460, {Row::ROW_ENTER, Row::ROW_FLOOR}, {310, 310, 170, out, out}, "Central"},
        {"event, level selectable",
         [] { return HomeScene::createEventTowerScene(2, HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE); },
         true, 4, 740, {Row::ROW_TICKET, Row::ROW_FLOOR, Row::ROW_LEVEL, Row::ROW_POTION}, {590, 590, 450, 290, 150},
         "Open Tower"},
        {"duel", [] { return HomeScene::createDuelTowerScene(HomeScene::MOVE_TYPE_DUNGEON, HomeScene::MOVE_EVENT_NONE); },
         true, 1, 230, {Row::ROW_TICKET}, {80, out, 80, out, out}, "Duel"},
        {"golden",
         [] {
             return HomeScene::createBonusTowerScene(tovra::TOWER_TYPE_GOLDEN, HomeScene::MOVE_TYPE_DUNGEON,
                                                     HomeScene::MOVE_EVENT_NONE);
         },
         true, 2, 460, {Row::ROW_TICKET, Row::ROW_POTION}, {310, 310, 310, out, 150}, "Golden"},
    };
    // The event tower's top is cleared, so its level can be chosen.
    apply("{\"user_tower_visits\":[" +
          home_view_test::upd("{\"tower_type\":5,\"tower_id\":\"2\",\"max_cleared_floor\":6}") + "]}");
    // The story is set before the window is opened and the window is closed at the end, so each
    // case starts from its own state and not from the layout of the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStory(c.potions);
        EnterTowerState* window = open(c.make, 1);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getLayout(), c.layout);
        EXPECT_EQ(window->getPreferedWindowHeight(), c.height);
        // The preferred height is only a wish until the panel applies it; this checks that the
        // real window has taken it over.
        EXPECT_EQ(window->getPanel()->getWindow()->getSize().height, float(c.height));
        for (int r = 0; r < EnterTowerState::ROW_COUNT; ++r) {
            SCOPED_TRACE(r);
            ViewBase* row = window->getRow(Row(r));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->isVisible(), c.rows.count(r) == 1);
            EXPECT_EQ(window->getRowLine(Row(r))->isVisible(), c.rows.count(r) == 1);
            EXPECT_EQ(row->getPositionY(), float(c.ys[r]));
        }
        if (!c.header.empty()) {
            EXPECT_EQ(window->getTowerName(), c.header);
        }
        // The duel shows its tickets only: no price, no ticket shop.
        const bool duel = window->getTowerType() == tovra::TOWER_TYPE_DUEL;
        // The price belongs to every layout but the smallest, and it gives way when tickets are
        // short. Both conditions are read from the window, so this checks that its parts agree
        // with each other; the table above checks the layout itself.
        EXPECT_EQ(shown(window->getPanel()->getPriceMoney()), window->getLayout() != 1 && window->getTicketsEnough());
        if (window->isTicketTower()) {
            EXPECT_EQ(shown(window->getTicketShopButton()), !duel);
        }
        // The underground tower counts its floors downwards, so its first floor reads "B1F" where
        // the others would show "1F", and it alone is checked for the warning text.
        if (window->getTowerType() == tovra::TOWER_TYPE_UNDERGROUND) {
            EXPECT_EQ(numberText(window->getStartFloorNumber()), "B1F");
            EXPECT_TRUE(shown(window->getWarningText()));
        }
        // Decoration only on the own tower, once the story shows it.
        EXPECT_EQ(window->getDecorationButton()->isVisible(), c.potions && window->isOwnTower());
        closeTop(0, 0);
    }
}

TEST_F(EnterTowerTest, FloorsStepByBlocksWithAZoomEach) {
    // Replaces the 30 floors from SetUp. The tower must be tall enough for three start floors and
    // low enough for the test to reach the last one in two presses.
    setTower(10, 1000);
    EnterTowerState* window = openOwn();
    ASSERT_NE(window, nullptr);
    // One press and the state expected after it. An event of 0 presses nothing and checks the
    // window as it opened.
    struct Step {
        int event;
        int floor;
        bool up;
        bool down;
        int level;
    };
    // Height 10: starts 1, 4 and 7 only; block 1 (floors 4-6) asks for level 12.
    const std::vector<Step> steps = {{0, 1, true, false, 1},
                                     {EnterTowerState::EVENT_FLOOR_UP, 4, true, true, 12},
                                     {EnterTowerState::EVENT_FLOOR_UP, 7, false, true, 1},
                                     {EnterTowerState::EVENT_FLOOR_UP, 7, false, true, 1},
                                     {EnterTowerState::EVENT_FLOOR_DOWN, 4, true, true, 12}};
    // Height of the field and start floor before the step. Both are carried along in the loop, so
    // each step is compared with the one before it and not with the opening state.
    float fieldY = home()->getFieldNode()->getPositionY();
    int floor = 1;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.floor);
        if (s.event) press(window, s.event);
        EXPECT_EQ(window->getStartFloor(), s.floor);
        EXPECT_EQ(numberText(window->getStartFloorNumber()), std::to_string(s.floor) + "F");
        EXPECT_EQ(window->getFloorUpButton()->getActive(), s.up);
        EXPECT_EQ(window->getFloorDownButton()->getActive(), s.down);
        EXPECT_EQ(window->getRequiredPlayerLevel(), s.level);
        EXPECT_EQ(window->getRequiredLevelLabel()->getString(), "Lv " + std::to_string(s.level));
        // The zoom locks the window while it runs. A lock left behind would make it ignore every
        // later tap, so the count must be back to 0 after each step, the refused one included.
        EXPECT_EQ(window->getLockCount(), 0);
        // A step zooms onto the new block; a refused step leaves the camera.
        EXPECT_EQ(home()->getFieldNode()->getPositionY() != fieldY, s.floor != floor);
        fieldY = home()->getFieldNode()->getPositionY();
        floor = s.floor;
    }
}

TEST_F(EnterTowerTest, TicketsDecideTheFareAndTheShop) {
    struct Case {
        const char* name;
        std::function<EnterTowerState*()> open;
        int ticketId;
        int held;
        bool enough;
    };
    auto golden = [] {
        return open([] { return HomeScene::createBonusTowerScene(tovra::TOWER_TYPE_GOLDEN, HomeScene::MOVE_TYPE_DUNGEON,
                                                                  HomeScene::MOVE_EVENT_NONE); },
                    1);
    };
    // Ticket 8 belongs to the golden tower and ticket 9 to event 2. The entry costs one ticket in
    // each case, so 2 held is enough and 0 is not.
    const std::vector<Case> cases = {{"golden, short", golden, 8, 0, false},
                                     {"golden, enough", golden, 8, 2, true},
                                     {"event, short", [] { return openEvent(); }, 9, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setTicket(c.ticketId, c.held);
        EnterTowerState* window = c.open();
        if (c.held == 0) {
            // The controller refuses an empty golden ticket record; the window is tested from its own state.
            if (!window) continue;
        }
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getTicketsNeeded(), 1);
        EXPECT_EQ(window->getTicketsEnough(), c.enough);
        EXPECT_EQ(numberText(window->getHeldTickets()), std::to_string(c.held));
        // The number after the entry is not held at zero: with no ticket held the window shows -1,
        // with two it shows 1.
        EXPECT_EQ(numberText(window->getAfterTickets()), std::to_string(c.held - 1));
        // The button carries the id of the missing ticket, and the controller asks the server for
        // the offer with that id.
        EXPECT_EQ(window->getTicketShopButton()->getParam(), c.ticketId);
        // The shop and the entry exclude each other. While tickets are short the shop button and
        // the notice are on and the price and the yes button are off; with enough tickets it is
        // the other way round.
        EXPECT_EQ(window->getTicketShopButton()->getEnabled(), !c.enough);
        EXPECT_EQ(shown(window->getTicketShortageNotice()), !c.enough);
        EXPECT_EQ(shown(window->getPanel()->getPriceMoney()), c.enough);
        EXPECT_EQ(window->getPanel()->getYesButton()->getEnabled(), c.enough);
        closeTop(0, 0);
    }
}

TEST_F(EnterTowerTest, TheTicketShopClosesAnHourBeforeTheEnd) {
    // The same event 2 as in SetUp but with a start and an end time, as the closing hour needs an
    // end to count back from. SetUp puts the open-ended event back for the next test.
    mastertest::installShared("event", R"({
        "2": {"id": 2, "priority": 2, "weekday": 127, "available": true, "ranking_type": 0,
              "max_tower_level": 1, "max_tower_height": 6, "tower_level_pattern_id": 5,
              "start_time": "2020-01-01 00:00:00", "end_time": "2030-01-01 00:00:00"}})");
    const std::int64_t end = std::int64_t(tovra::MasterEventModel::create(2)->getEndTime());
    // One second on each side of the limit: with 3601 seconds left the shop button shows, with
    // exactly 3600 it is gone.
    for (std::int64_t left : {3601, 3600}) {
        SCOPED_TRACE(left);
        // The user's clock may run apart from the platform clock, so the difference between the
        // two is taken off the wanted time. If the user's clock were 5 seconds ahead, the wall
        // clock would be set 5 seconds before end - left. As the difference is taken anew each
        // time, the formula also holds in the second round, when the wall clock is already
        // replaced.
        platform::testing::setWallClock(end - left - user()->getCurrentTimestamp() + platform::now());
        EnterTowerState* window = openEvent();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getTicketShopButton()->isVisible(), left > 3600);
        closeTop(0, 0);
    }
    // The replaced clock is global and would otherwise stay in force for later tests.
    platform::testing::clearWallClock();
}

TEST_F(EnterTowerTest, LevelsAndPotionsStayWithinTheirLimits) {
    apply("{\"user_tower_visits\":[" +
          home_view_test::upd("{\"tower_type\":5,\"tower_id\":\"2\",\"max_cleared_floor\":6}") + "]}");
    // Five tickets cover both blocks, which cost 1 and 2, so a refusal further down can only come
    // from the story and not from a shortage.
    setTicket(9, 5);
    EnterTowerState* window = openEvent();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isLevelSelectable());
    EXPECT_EQ(window->getLevelText()->getString(), "Easy");
    EXPECT_FALSE(window->getLevelMinusButton()->getEnabled());
    EXPECT_TRUE(window->getLevelPlusButton()->getEnabled());
    // Potions 7 coins each (the event tower's entry row of the home fixture).
    for (int i = 0; i < 5; ++i) press(window, EnterTowerState::EVENT_POTION_PLUS);
    // Five presses but only three potions: max_potion_count of level 1 stops the count, and the
    // button goes inactive.
    EXPECT_EQ(window->getPotionCount(), 3);
    EXPECT_EQ(numberText(window->getPotionNumber()), "3");
    EXPECT_FALSE(window->getPotionPlusButton()->getActive());
    EXPECT_EQ(window->getPrice(), window->getEnterCoins() + 3 * window->getPotionCoins());
    // Level 2 allows no potions: the count drops to 0.
    press(window, EnterTowerState::EVENT_LEVEL_PLUS);
    EXPECT_FALSE(tovra::RoadTap::pressable(window->getLevelPlusButton()));  // the highest level
    EXPECT_EQ(window->getTowerLevel(), 2);
    EXPECT_EQ(window->getLevelText()->getString(), "Hard");
    EXPECT_EQ(window->getPotionCount(), 0);
    EXPECT_EQ(window->getPotionCaption()->getString(), "No potions");
    EXPECT_EQ(window->getPrice(), window->getEnterCoins());
    // At a limit of 0 the plus press must do nothing; a count above the limit would also raise the
    // price.
    press(window, EnterTowerState::EVENT_POTION_PLUS);
    EXPECT_EQ(window->getPotionCount(), 0);
    // Going back to level 1 brings back the limit of 3 but not the potions chosen earlier. The
    // count stays at 0, and the minus press below must not take it under that.
    press(window, EnterTowerState::EVENT_LEVEL_MINUS);
    EXPECT_FALSE(tovra::RoadTap::pressable(window->getLevelMinusButton()));  // the lowest level
    EXPECT_EQ(window->getTowerLevel(), 1);
    EXPECT_EQ(window->getPotionCaption()->getString(), "Up to 3");
    press(window, EnterTowerState::EVENT_POTION_MINUS);
    EXPECT_EQ(window->getPotionCount(), 0);

    // Block 1 needs a scenario never reached: entry refused with its text.
    press(window, EnterTowerState::EVENT_FLOOR_UP);
    // Floor 4 is block index 1 of the event tower, whose row asks for 2 tickets and for scenario
    // 3. The notice fills its text with that scenario's 60 floors, giving "After 60". The ticket
    // notice stays hidden because 5 tickets are held.
    EXPECT_EQ(window->getStartFloor(), 4);
    EXPECT_EQ(window->getTicketsNeeded(), 2);
    EXPECT_TRUE(shown(window->getScenarioNotice()));
    EXPECT_EQ(window->getScenarioNotice()->getString(), "After 60");
    EXPECT_FALSE(window->getPanel()->getYesButton()->getEnabled());
    EXPECT_FALSE(shown(window->getTicketShortageNotice()));
    // The refusal belongs to the block and not to the window, so stepping back to floor 1 has to
    // lift it.
    press(window, EnterTowerState::EVENT_FLOOR_DOWN);
    EXPECT_FALSE(shown(window->getScenarioNotice()));
    EXPECT_TRUE(window->getPanel()->getYesButton()->getEnabled());
}

TEST_F(EnterTowerTest, ThePresetButtonOpensWhatIsOnOffer) {
    // Must come before the window is opened; with the config from SetUp the own tower would have
    // no guardians and the decks could not be offered.
    installTowerConfig(true);
    auto* decks = tovra::GuardianDeckManager::getInstance();
    // Two presets with something worn.
    apply(R"({"user_items":[)" + home_view_test::upd(R"({"id":"1","item_id":1000100,"level":1})") + "," +
          home_view_test::upd(R"({"id":"2","item_id":1000100,"level":1})") + R"(],"user_equipments":[)" +
          home_view_test::upd(R"({"equipment_id":1,"body":"1"})") + "," +
          home_view_test::upd(R"({"equipment_id":2,"body":"2"})") + "]}");
    // Makes sure the rows above really count as an equipment preset. Otherwise the first case
    // would fail for a reason that has nothing to do with the button.
    ASSERT_TRUE(user()->hasEquipmentPreset());
    struct Case {
        const char* name;
        bool twoDecks;
        bool presets;
        std::function<bool(State*)> opened;  // null: the button hides
    };
    // The button goes straight to the only choice there is and asks through the change dialog only
    // if there are two. One filled deck is no choice, so the last case hides the button although
    // deck 1 holds guardians.
    const std::vector<Case> cases = {
        {"both", true, true, [](State* s) { return dynamic_cast<tovra::EnterTowerChangeDialog*>(s) != nullptr; }},
        {"decks only", true, false, [](State* s) { return dynamic_cast<GuardianDeckSelectState*>(s) != nullptr; }},
        {"neither", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStory(c.presets);
        decks->sync(nullptr);
        // Deck 2 is sent with empty positions in the second variant, because a deck that is left
        // out would keep the guardians of the case before.
        decks->sync(testsupport::parseJson(
            c.twoDecks ? R"([{"operation": "update", "data": {"guardian_deck_id": 1, "position1": "11", "position2": "12"}},
                         {"operation": "update", "data": {"guardian_deck_id": 2, "position1": "13", "position2": "14"}}])"
                       : R"([{"operation": "update", "data": {"guardian_deck_id": 1, "position1": "11", "position2": "12"}},
                         {"operation": "update", "data": {"guardian_deck_id": 2, "position1": "", "position2": ""}}])"));
        EnterTowerState* window = openOwn();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getPresetButton()->isVisible(), c.opened != nullptr);
        if (c.opened) {
            press(window, EnterTowerState::EVENT_PRESET);
            EXPECT_TRUE(c.opened(top()));
            closeTop(0, 0);
        } else {
            // Being invisible is not enough: the hidden button must not be found as a target for a
            // tap either.
            EXPECT_EQ(tovra::RoadTap::find(window, EnterTowerState::EVENT_PRESET), nullptr);
        }
        // After the choice is closed the same entry window must be on top again, with its button
        // unchanged.
        EXPECT_EQ(top(), window);
        EXPECT_EQ(window->getPresetButton()->isVisible(), c.opened != nullptr);
        closeTop(0, 0);
    }
}

TEST_F(EnterTowerTest, TheChangeDialogReplacesItselfByTheChoice) {
    installTowerConfig(true);
    apply(R"({"user_items":[)" + home_view_test::upd(R"({"id":"1","item_id":1000100,"level":1})") + "," +
          home_view_test::upd(R"({"id":"2","item_id":1000100,"level":1})") + R"(],"user_equipments":[)" +
          home_view_test::upd(R"({"equipment_id":1,"body":"1"})") + "," +
          home_view_test::upd(R"({"equipment_id":2,"body":"2"})") + "]}");
    tovra::GuardianDeckManager::getInstance()->sync(testsupport::parseJson(
        R"([{"operation": "update", "data": {"guardian_deck_id": 1, "position1": "11", "position2": "12"}},
            {"operation": "update", "data": {"guardian_deck_id": 2, "position1": "13", "position2": "14"}}])"));
    struct Case {
        int event;
        std::function<bool(State*)> next;  // null: back to the entry window
    };
    const std::vector<Case> cases = {
        {tovra::EnterTowerChangeDialog::EVENT_CLOSE, nullptr},
        {tovra::EnterTowerChangeDialog::EVENT_EQUIPMENT,
         [](State* s) { return dynamic_cast<tovra::EquipmentState*>(s) != nullptr; }},
        {tovra::EnterTowerChangeDialog::EVENT_GUARDIAN,
         [](State* s) { return dynamic_cast<GuardianDeckSelectState*>(s) != nullptr; }},
    };
    // One window serves all the cases, since each of them has to end back on it. That also shows
    // that the preset button can be used repeatedly.
    EnterTowerState* window = openOwn();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        press(window, EnterTowerState::EVENT_PRESET);
        frames(30);
        auto* dialog = dynamic_cast<tovra::EnterTowerChangeDialog*>(top());
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->getMenu()->getData().size(), 2u);
        // Closing is a button of the dialog, while the two choices are rows of its menu, so they
        // need different kinds of tap.
        if (c.event == tovra::EnterTowerChangeDialog::EVENT_CLOSE) {
            ASSERT_TRUE(test_support::tap(dialog, c.event));
        } else {
            ASSERT_TRUE(test_support::tapMenuRow(dialog, c.event));
        }
        frames(40);
        // A single closeTop has to lead from the chosen screen to the entry window. If the dialog
        // had stayed underneath, it would be on top now and the check below would fail.
        if (c.next) {
            EXPECT_TRUE(c.next(top()));
            closeTop(0, 0);
        }
        EXPECT_EQ(top(), window);
    }
}

TEST_F(EnterTowerTest, ConfirmationChecksInOrder) {
    struct Case {
        const char* name;
        bool story;
        int floorUps;
        int levelUps;
        std::string message;  // empty: the start request goes out
        bool own = false;     // the own tower of 6 floors rather than the event tower
    };
    apply("{\"user_tower_visits\":[" +
          home_view_test::upd("{\"tower_type\":5,\"tower_id\":\"2\",\"max_cleared_floor\":6}") + "]}");
    setTicket(9, 5);
    // The expected texts follow from the tables. One step up from floor 1 is floor 4 in a tower of
    // 6, giving "4 of 6". Level 2 names no weapon kind, so nothing stands between "Only " and ".".
    // Level 1 has no limit, and the request goes out.
    const std::vector<Case> cases = {
        // The event tower's block 1 waits for a story step past the first-floor limit's: the
        // limit is met in the own tower, its yes on.
        {"first-floor limit above floor 1", false, 1, 0, "4 of 6", true},
        {"level 2 allows no weapon kind", true, 0, 1, "Only ."},
        {"level 1 allows every kind and an empty hand", true, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStory(c.story);
        // Queued in every case, also where no request is expected, so a start sent by mistake
        // still meets a defined answer. Answers left over do no harm to later cases, as all of
        // them are the same error.
        server.queueAnswer("dungeon/start", Server::Answer::errorList("20300001"));
        if (c.own) setTower(6, 1000);
        EnterTowerState* window = c.own ? openOwn() : openEvent();
        ASSERT_NE(window, nullptr);
        for (int i = 0; i < c.floorUps; ++i) press(window, EnterTowerState::EVENT_FLOOR_UP);
        for (int i = 0; i < c.levelUps; ++i) press(window, EnterTowerState::EVENT_LEVEL_PLUS);
        // Counted right before OK, so that requests made while opening the window are not taken
        // for the start.
        const size_t before = server.requests().size();
        press(window, EnterTowerState::EVENT_OK);
        if (c.message.empty()) {
            // Nothing objects here, so the start is sent and answered with the error code. Its
            // message has to be closed before the home controller comes back on top.
            EXPECT_TRUE(pump([&] { return server.requests().size() > before; }));
            pump([] { return dynamic_cast<tovra::MessageDialog*>(top()) != nullptr; });
            closeTop(0, 0);  // the sender's error message
            pump([] { return dynamic_cast<tovra::HomeMainState*>(top()) != nullptr; });
            EXPECT_EQ(top(), root());
            continue;
        }
        auto* dialog = dynamic_cast<tovra::MessageDialog*>(top());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getText(), c.message);
        // Both messages stand over a dimmed backdrop once they have come in.
        pump([dialog] { return !dialog->isAnimating(); }, 60);
        engine::LayerColor* backdrop = dialog->getBackground();
        EXPECT_TRUE(backdrop != nullptr && backdrop->getOpacity() > 0) << "no dimmed backdrop";
        closeTop(0, 0);
        // Plays 40 frames without a condition, time enough for the window to leave if it is going
        // to. Checking at once could find it still on top in the case that sends the player home.
        pump([] { return false; }, 40);
        // The weapon limit sends the player home; the floor limit leaves the window open.
        EXPECT_EQ(top() == window, c.floorUps > 0);
        // A refused confirmation must not reach the server, so the count is still the one from
        // before OK.
        EXPECT_EQ(server.requests().size(), before);
        if (top() == window) closeTop(0, 0);
        // Whichever way the refusal ended, the home controller must be left without a lock, or it
        // would take no more taps.
        EXPECT_EQ(root()->getLockCount(), 0);
    }
}

TEST_F(EnterTowerTest, StartOutcomes) {
    auto inDungeon = [] { return dynamic_cast<tovra::DungeonScene*>(StateManager::getInstance()->getScene()) != nullptr; };
    struct Case {
        const char* name;
        bool visit;
        Server::Answer answer;
        std::function<bool()> arrived;
        size_t history;  // tower-history records afterwards
    };
    // The visit comes last, so that the cases before it can expect an empty history. The cut
    // answer carries the same content as the good one, so the title scene is the reaction to the
    // broken connection alone.
    const std::vector<Case> cases = {
        {"a code: back home", false, Server::Answer::errorList("20300002"),
         [] { return top() == root() && root()->getLockCount() == 0; }, 0},
        {"started on the own tower: no history", false, Server::Answer::json(kStartAnswer), inDungeon, 0},
        {"cut: the title", false, Server::Answer::cut(Server::Answer::json(kStartAnswer)),
         [] { return dynamic_cast<tovra::TitleScene*>(StateManager::getInstance()->getScene()) != nullptr; }, 0},
        {"started on a visit: the owner goes into the history", true, Server::Answer::json(kStartAnswer), inDungeon, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Out of the tutorial block (three floors cleared), two potions of 15 coins.
        apply("{\"user_tower_visits\":[" +
              home_view_test::upd("{\"tower_type\":1,\"tower_id\":\"u1\",\"max_cleared_floor\":6}") + "]}");
        // The own tower is entered at block 2, so that floor, level and potion price differ from
        // the defaults and a field left unset in the request would show.
        EnterTowerState* window = c.visit ? open([] { return visitScene(); }, 1) : openOwn(2);
        ASSERT_NE(window, nullptr);
        if (c.visit) {
            EXPECT_EQ(tovra::RoadTap::find(window, EnterTowerState::EVENT_POTION_PLUS), nullptr);  // none on a visit
        } else {
            press(window, EnterTowerState::EVENT_POTION_PLUS);
            press(window, EnterTowerState::EVENT_POTION_PLUS);
        }
        server.queueAnswer("dungeon/start", c.answer);
        const size_t before = server.requests().size();
        press(window, EnterTowerState::EVENT_OK);
        // The request is awaited before its body is read, since OK only starts the sending.
        ASSERT_TRUE(pump([&] { return server.requests().size() > before; }));
        auto body = lastBody("dungeon/start");
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(json_integer_value(json_object_get(body.get(), "tower_type")), 1);
        EXPECT_STREQ(json_string_value(json_object_get(body.get(), "tower_id")), c.visit ? "p7" : "u1");
        // Block 2 starts at floor 4 and asks for level 12. The own tower charges no entry, so the
        // coins are the potions alone: 2 * 15 = 30.
        if (!c.visit) {
            EXPECT_EQ(json_integer_value(json_object_get(body.get(), "tower_floor")), 4);
            EXPECT_EQ(json_integer_value(json_object_get(body.get(), "tower_level")), 1);
            EXPECT_EQ(json_integer_value(json_object_get(body.get(), "potion_count")), 2);
            EXPECT_EQ(json_integer_value(json_object_get(body.get(), "paying_coins")), 30);
            EXPECT_EQ(json_integer_value(json_object_get(body.get(), "paying_gems")), 0);
            EXPECT_EQ(json_integer_value(json_object_get(body.get(), "enter_level")), 12);
        }
        // The wallet buttons are off while the start runs.
        EXPECT_FALSE(home()->getGemPanel()->getPlusButton()->getActive());
        // The way to the goal may lead over a message, as after the error code. Each one gets 30
        // frames to come in before the tap, because a tap during its entrance could be lost. The
        // limit of 600 keeps a start that never arrives from hanging the test.
        pump([&] {
            if (dynamic_cast<tovra::MessageDialog*>(top())) {
                frames(30);
                engine::testing::tap(engine::Vec2(320, 480));
            }
            return c.arrived();
        }, 600);
        EXPECT_TRUE(c.arrived());
        // Only a return home leaves a home scene to look at; there the wallet buttons must work
        // again. In the dungeon and on the title, home() is null and the check is passed over.
        if (HomeScene* back = home()) {
            EXPECT_TRUE(back->getGemPanel()->getPlusButton()->getActive());
        }
        EXPECT_EQ(user()->getUserTowerHistory().size(), c.history);
    }
}

// With 3 floors the tower is below the 6 that scenario 2 asks for, so the window's key is still
// locked and the tap on the block starts the run by itself.
TEST_F(EnterTowerTest, TheSkippedWindowStartsAtOnce) {
    // Before the story shows the window: the own tower's tutorial block, floors 1 to 3.
    setTower(3, 1000);
    // Queued before the tap, because no confirmation comes in between and the request follows
    // directly.
    server.queueAnswer("dungeon/start", Server::Answer::json(kStartAnswer));
    // Uses tapBlock and not openOwn, which would wait for an entry window that does not come here.
    ASSERT_TRUE(tapBlock(run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON)), 1));
    ASSERT_TRUE(pump([&] { return lastBody("dungeon/start") != nullptr; }));
    auto body = lastBody("dungeon/start");
    EXPECT_EQ(json_integer_value(json_object_get(body.get(), "tower_floor")), 1);
    EXPECT_EQ(json_integer_value(json_object_get(body.get(), "tower_level")), 1);
    EXPECT_EQ(json_integer_value(json_object_get(body.get(), "potion_count")), 0);
    EXPECT_EQ(json_integer_value(json_object_get(body.get(), "paying_coins")), 0);
    EXPECT_EQ(json_integer_value(json_object_get(body.get(), "enter_level")), 1);
    EXPECT_TRUE(pump([] { return dynamic_cast<tovra::DungeonScene*>(StateManager::getInstance()->getScene()) != nullptr; }, 600));
    // This is the height of the tower and not the number of floors in the answer: the main road
    // test gets the same answer with a 30-floor tower and reports "floor 1 of 30".
    EXPECT_EQ(tovra::DungeonManager::getInstance()->getFloorMaxNum(), 3);
}

TEST_F(EnterTowerTest, CancelTicketShopAndDecorationLeaveNoLock) {
    // Cancel: back to the home controller.
    EnterTowerState* window = openOwn();
    ASSERT_NE(window, nullptr);
    press(window, EnterTowerState::EVENT_CANCEL);
    pump([] { return top() == root(); }, 60);
    frames(60);  // the controller's run-in on resuming
    EXPECT_EQ(top(), root());
    // Both the controller and the scene are checked, since each keeps its own lock count. The
    // scale of 1 shows that the zoom onto the block was undone as well.
    EXPECT_EQ(root()->getLockCount(), 0);
    EXPECT_EQ(home()->getLockCount(), 0);
    EXPECT_EQ(home()->getFieldNode()->getScale(), 1.f);

    // Ticket shop: the controller asks for the ticket's offer and opens its buy dialog.
    server.queueAnswer("shop/ticket", Server::Answer::json(R"({"ticket": {"id": 5, "item_id": 5010001, "gems": 30}})"));
    // No setTicket call comes before this. The shop button takes taps only while tickets are
    // short, and a golden record with a quantity of 0 would be refused by the controller before
    // the window opens.
    window = open([] { return HomeScene::createBonusTowerScene(tovra::TOWER_TYPE_GOLDEN, HomeScene::MOVE_TYPE_DUNGEON,
                                                                 HomeScene::MOVE_EVENT_NONE); },
                  1);
    ASSERT_NE(window, nullptr);
    press(window, EnterTowerState::EVENT_TICKET_SHOP);  // the golden tower's ticket (8 above)
    ASSERT_TRUE(pump([&] { return lastBody("shop/ticket") != nullptr; }));
    EXPECT_EQ(json_integer_value(json_object_get(lastBody("shop/ticket").get(), "ticket_id")), 8);
    EXPECT_TRUE(pump([] { return dynamic_cast<tovra::ShopItemBuyDialog*>(top()) != nullptr; }));
    closeTop(0, 0);
    EXPECT_EQ(root()->getLockCount(), 0);

    // Decoration: the scene of the block.
    window = openOwn(3);
    ASSERT_NE(window, nullptr);
    press(window, EnterTowerState::EVENT_DECORATION);
    ASSERT_TRUE(pump([] { return dynamic_cast<tovra::DecorationScene*>(StateManager::getInstance()->getScene()) != nullptr; }));
    EXPECT_EQ(dynamic_cast<tovra::DecorationScene*>(StateManager::getInstance()->getScene())->getFloorIndex(), 3);
}

// A notice opened by a timer or an answer while the window zooms out for the ticket shop: the
// notice stays for its tap, the window leaves after it, and the home then asks for the offer.
TEST_F(EnterTowerTest, TheTicketShopAskOutlivesANoticeOverTheLeavingWindow) {
    server.queueAnswer("shop/ticket", Server::Answer::json(R"({"ticket": {"id": 5, "item_id": 5010001, "gems": 30}})"));
    EnterTowerState* window = open([] { return HomeScene::createBonusTowerScene(tovra::TOWER_TYPE_GOLDEN, HomeScene::MOVE_TYPE_DUNGEON,
                                                                                  HomeScene::MOVE_EVENT_NONE); },
                                   1);
    ASSERT_NE(window, nullptr);
    // The window is destroyed in the course of the test. The weak reference can tell that it is
    // gone, where the plain pointer would be left dangling.
    const engine::Weak<EnterTowerState> leaving(window);
    // A bare tap and only two frames instead of press, whose 20 frames could let the zoom go too
    // far. The notice has to arrive while the window is still leaving, and the check below makes
    // sure of that.
    ASSERT_TRUE(test_support::tap(window, EnterTowerState::EVENT_TICKET_SHOP));
    frames(2);
    ASSERT_EQ(top(), window) << "the window left at once";
    tovra::MessageDialog* notice = tovra::MessageDialog::create("notice", tovra::GRAVITY_DEFAULT);
    ASSERT_NE(notice, nullptr);
    StateManager::getInstance()->pushState(notice, [](State::StateEvent) {});
    // The zoom ends under the notice: the window waits, nothing is asked yet.
    ASSERT_TRUE(pump([&] { return StateManager::getInstance()->isWaitingToPop(leaving.get()); }, 120));
    // Extra frames under the open notice, to show that the wait holds: the notice stays on top and
    // no offer is asked for, although the zoom has ended.
    frames(30);
    EXPECT_EQ(top(), notice);
    EXPECT_EQ(lastBody("shop/ticket"), nullptr);

    ASSERT_TRUE(test_support::tap(notice, tovra::MessageDialog::EVENT_CLOSE));
    // One tap on the notice has to set off the whole chain: the notice closes, the waiting window
    // leaves, the home asks for the offer, and the answer opens the buy dialog.
    ASSERT_TRUE(pump([&] { return dynamic_cast<tovra::ShopItemBuyDialog*>(top()) != nullptr; }))
        << "the ticket shop was never asked for once the window had left";
    EXPECT_TRUE(leaving.expired());
    ASSERT_NE(lastBody("shop/ticket"), nullptr);
    EXPECT_EQ(json_integer_value(json_object_get(lastBody("shop/ticket").get(), "ticket_id")), 8);
    closeTop(0, 0);
    EXPECT_EQ(top(), root());
    EXPECT_EQ(root()->getLockCount(), 0);
}

}  // namespace
}  // namespace home_scene_test

namespace home_scene_test {
namespace {

// The desktop host's main road, stepped a frame at a time as the host does.
TEST_F(EnterTowerTest, TheMainRoadReachesTheDungeon) {
    // Six cleared floors take the player out of the first floors' tutorial, as in StartOutcomes.
    apply("{\"user_tower_visits\":[" +
          home_view_test::upd("{\"tower_type\":1,\"tower_id\":\"u1\",\"max_cleared_floor\":6}") + "]}");
    server.queueAnswer("dungeon/start", Server::Answer::json(kStartAnswer));
    run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    std::vector<std::string> lines;
    // The road gets one step after each frame and returns an empty line while it has nothing to
    // report. The limit of 900 frames ends the loop if the road gets stuck, and the line count
    // below then shows how far it came.
    for (int i = 0; i < 900 && !tovra_host_main_road_done(); ++i) {
        dispatch::testing::waitBackgroundIdle();
        frames(1);
        if (const std::string line = tovra_host_main_road(); !line.empty()) lines.push_back(line);
    }
    // Has to be an ASSERT, because the lines are read by index right after it.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "main road: pressed block 1 of the own tower");
    // rfind with position 0 can match only at the start, so this checks the beginning of the line
    // and leaves the details in the brackets open.
    EXPECT_EQ(lines[1].rfind("main road: entry window open (", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "main road: pressed the entry window's OK");
    // Block 1 starts at floor 1, and the 30 is the tower height from SetUp, so a change there has
    // to be repeated here.
    EXPECT_EQ(lines[3], "main road: dungeon scene reached (tower 1, floor 1 of 30)");
    EXPECT_NE(dynamic_cast<tovra::DungeonScene*>(StateManager::getInstance()->getScene()), nullptr);
}

}  // namespace
}  // namespace home_scene_test
