// Fixture of the home field view tests: the view fixture's running scene, package folder and
// sound record, plus a real player-data store (SQLite in a temporary folder, fed through
// updateInfos as the server's blocks would), the settings store on a real file, and the
// master rows these views read (texts, story steps and unlocks, floor entries, events).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "manager/UserDataManager.h"
#include "platform/dispatch/Dispatch.h"
#include "screen/home/HomeScene.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/JsonHelpers.h"
#include "tests/view/ViewFixture.h"

namespace home_view_test {

// A home scene as its factories leave it: the event tower shown and the visited tower's owner.
class TestHomeScene : public tovra::HomeScene {
public:
    // The two fields are written after init, so they hold whatever init itself sets up. The owner
    // may be null, which stands for a scene without owner data. The scene is handed to
    // releaseLater before it is returned, so callers do not delete it.
    static TestHomeScene* make(int eventTowerId, std::shared_ptr<tovra::TowerOwnerModel> owner) {
        auto* scene = new TestHomeScene();
        scene->init(false);
        scene->eventTowerId_ = eventTowerId;
        scene->towerOwnerInfo_ = std::move(owner);
        scene->releaseLater();
        return scene;
    }
};

// Wraps one row in the envelope that updateInfos reads. The data is pasted in unescaped, so it
// must already be valid JSON: {"floor_count":6} becomes
// {"operation":"update","data":{"floor_count":6}}.
inline std::string upd(const std::string& data) { return "{\"operation\":\"update\",\"data\":" + data + "}"; }

class HomeViewFixture : public view_test::ViewFixture {
protected:
    // Runs once per suite, not per test, so tests share these rows and must leave them as they
    // are. A static function of this name hides the base one, so the base set-up has to be called
    // by hand, and first.
    static void SetUpTestSuite() {
        ViewFixture::SetUpTestSuite();
        // The #1# and #2# markers are filled in by the views, and one text can go into another:
        // txt_from with txt_tower_name gives "from the tower". The tests compare whole strings, so
        // changing a text here means changing their expectations too.
        mastertest::installShared("game_text", R"({
            "txt_admission": {"id": "txt_admission", "text_ja": "Admission"},
            "txt_ungain": {"id": "txt_ungain", "text_ja": "New items"},
            "txt_visitors_num": {"id": "txt_visitors_num", "text_ja": "Visitors"},
            "txt_max_floor": {"id": "txt_max_floor", "text_ja": "Top floor"},
            "txt_event_schedule": {"id": "txt_event_schedule", "text_ja": "Until"},
            "txt_addable_floor": {"id": "txt_addable_floor", "text_ja": "Floors"},
            "txt_dungeon_level": {"id": "txt_dungeon_level", "text_ja": "Level"},
            "txt_from": {"id": "txt_from", "text_ja": "from #1#"},
            "txt_tower_name": {"id": "txt_tower_name", "text_ja": "the tower"},
            "txt_scenario_add": {"id": "txt_scenario_add", "text_ja": "Build floors #1#-#2#"},
            "txt_scenario_boss": {"id": "txt_scenario_boss", "text_ja": "Boss at #1#"},
            "txt_tower": {"id": "txt_tower", "text_ja": "#1#'s tower"},
            "txt_anonymous": {"id": "txt_anonymous", "text_ja": "Someone"},
            "txt_tower_central": {"id": "txt_tower_central", "text_ja": "Central tower"},
            "txt_tower_golden": {"id": "txt_tower_golden", "text_ja": "Golden tower"},
            "txt_tower_underground": {"id": "txt_tower_underground", "text_ja": "Underground"},
            "txt_enter_tower_ticket": {"id": "txt_enter_tower_ticket", "text_ja": "1 ticket"},
            "txt_board_battle_tower": {"id": "txt_board_battle_tower", "text_ja": "Battle!"},
            "txt_board_duel_tower": {"id": "txt_board_duel_tower", "text_ja": "Duel!"}})");
        // Story: step 1 of the own tower from the start, step 2 once it is 6 floors tall.
        mastertest::installShared("scenario", R"({
            "1": {"id": 1, "tower_type": 1, "available_height": 3, "level": 1, "conditions": 1, "conditions_param": 0,
                  "conditions_param2": 1},
            "2": {"id": 2, "tower_type": 1, "available_height": 9, "level": 1, "conditions": 1, "conditions_param": 6,
                  "conditions_param2": 1},
            "3": {"id": 3, "tower_type": 3, "available_height": 21, "level": 1, "conditions": 1, "conditions_param": 0,
                  "conditions_param2": 1},
            "4": {"id": 4, "tower_type": 2, "available_height": 5, "level": 2, "conditions": 1, "conditions_param": 0,
                  "conditions_param2": 1},
            "5": {"id": 5, "tower_type": 100, "available_height": 12, "level": 1, "conditions": 1, "conditions_param": 0,
                  "conditions_param2": 1},
            "6": {"id": 6, "tower_type": 10, "available_height": 30, "level": 1, "conditions": 1, "conditions_param": 0,
                  "conditions_param2": 1}})");
        // In a raw string the two backslashes reach the JSON parser, which leaves a backslash and
        // an n in the message, not a line break. The board test expects a real line break in the
        // label, so the conversion happens on the way there. The named markers are filled from the
        // tower's height and its story step.
        mastertest::installShared("scenario_text", R"({
            "1": {"id": 1, "message_ja": "Height #current_tower_height#.\\n#add#"},
            "2": {"id": 2, "message_ja": "#boss#, then #add#"}})");
        // Every board unlock needs step 2 of the own tower (a tower of 6 floors or more).
        mastertest::installShared("scenario_event", R"({
            "unlock_coin_barrel": {"id": "unlock_coin_barrel", "tower_type": 1, "target_scenario_id": 2},
            "unlock_board_list": {"id": "unlock_board_list", "tower_type": 1, "target_scenario_id": 2},
            "unlock_warpzone_other": {"id": "unlock_warpzone_other", "tower_type": 1, "target_scenario_id": 2},
            "unlock_power_stone_invite": {"id": "unlock_power_stone_invite", "tower_type": 1, "target_scenario_id": 2}})");
        // The index is a block, not a floor. The tests meet these rows through heights of 21 and
        // 12 floors, which fall in blocks 6 and 3; that agrees with four floors to a block,
        // rounded up (21 / 4 gives 6, 12 / 4 gives 3).
        mastertest::installShared("floor_enter", R"({
            "1": {"id": 1, "tower_type": 3, "tower_id": 0, "floor_block_index": 6, "dungeon_level": 0, "enter_coins": 1250},
            "2": {"id": 2, "tower_type": 1, "tower_id": 0, "floor_block_index": 3, "dungeon_level": 0, "enter_coins": 40}})");
        // The two rows differ on purpose: the first has a ranking and an end time, the second has
        // neither, and the event board shows or drops its list button and schedule accordingly.
        mastertest::installShared("event", R"({
            "1": {"id": 1, "priority": 1, "weekday": 127, "available": true, "ranking_type": 2,
                  "start_time": "2024-01-01 00:00:00", "end_time": "2030-01-01 00:00:00"},
            "2": {"id": 2, "priority": 2, "weekday": 127, "available": true, "ranking_type": 0}})");
        // Keyed by the same ids as the event rows; the Japanese message is the title the event
        // board shows.
        mastertest::installShared("event_text", R"({"1": {"id": 1, "message_ja": "Winter Tower"},
                                                    "2": {"id": 2, "message_ja": "Open Tower"}})");
    }

    // The managers are singletons that outlive a test, so each test starts by clearing them. The
    // temporary folder is chosen before init, so that the store is set up there and not on real
    // player data.
    void SetUp() override {
        ViewFixture::SetUp();
        tovra::testing::useUserDataFolder();
        // With the settings emptied, keys such as the unread marks and the first-show key read as
        // their defaults until a test writes them.
        tovra::UserDefaultManager::getInstance()->reset();
        user()->init(524288);
        user()->reset();
        // Has to match the id that apply passes to updateInfos, and has to be set again after any
        // later reset of the store.
        user()->setUid("u1");
    }

    static tovra::UserDataManager* user() { return tovra::UserDataManager::getInstance(); }
    // Feeds one server answer to the store, then runs the work waiting on the main queue, so that
    // a test sees the finished state when this returns. A fatal assertion leaves this function but
    // not the test that called it; the answer is printed to show which update was refused.
    static void apply(const std::string& answer) {
        ASSERT_TRUE(user()->updateInfos("u1", testsupport::parseJson(answer))) << answer;
        dispatch::testing::drainMain();
    }
    // Sends both values as one row. setTower(6, 1000) is the usual start: six floors reach step 2
    // of the story, which unlocks the barrel and the list. Boards read this when built or
    // refreshed, so call it before either.
    static void setTower(int floors, int maxBarrelCoins) {
        apply("{\"user_info\":[" + upd("{\"floor_count\":" + std::to_string(floors) +
                                       ",\"max_barrel_coins\":" + std::to_string(maxBarrelCoins) + "}") + "]}");
    }
    // A summary with coins also marks the barrel unread, so a test that wants it read must set
    // that flag after this call.
    static void setVisitorCoins(int coins) {
        apply("{\"tower_visitor_summary\":[" + upd("{\"entry_fee_coins\":" + std::to_string(coins) + "}") + "]}");
    }
    // The environment block is a plain object, without the operation envelope the row tables use.
    static void setInvitations(bool available) {
        apply(std::string("{\"game_environment\":{\"activation_setting\":{\"invitation\":") +
              (available ? "true" : "false") + "}}}");
    }
    static void setFade(bool fade) {
        apply(std::string("{\"game_environment\":{\"fade\":") + (fade ? "true" : "false") + "}}");
    }

    // The world point at a node's local point.
    static engine::Vec2 world(const engine::Node* node, const engine::Vec2& local) {
        // The point is in the node's own space. A child's position is given in its parent's space,
        // so to aim at a child pass the parent here together with the child's position.
        return node->convertToWorldSpace(local);
    }
};

}  // namespace home_view_test
