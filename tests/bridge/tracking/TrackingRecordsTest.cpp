// Analytics records: their keys and first values as JSON, the quest counters and restore, the
// party-battle averages and guards, the publisher logs; the recorder's posting, saving and
// restoring through the settings store across a simulated restart.
#include <gtest/gtest.h>

#include <jansson.h>

#include <memory>
#include <string>

#include "app/AppStart.h"
#include "bridge/tracking/TrackingDungeonBuyerModel.h"
#include "bridge/tracking/TrackingKivoMoneyModel.h"
#include "bridge/tracking/TrackingKivoPlayendModel.h"
#include "bridge/tracking/TrackingKivoProfileModel.h"
#include "bridge/tracking/TrackingManager.h"
#include "bridge/tracking/TrackingPartybattleModel.h"
#include "bridge/tracking/TrackingQuestFloorModel.h"
#include "bridge/tracking/TrackingSocialModel.h"
#include "model/PartyBattleModel.h"
#include "model/PlayerModel.h"
#include "platform/engine/Application.h"
#include "platform/files/Settings.h"
#include "platform/host/Host.h"
#include "store/CipherSettings.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace {

using tovra::TrackingQuestFloorModel;

// Checks the analytics records in two layers. The first tests fill single records by hand and
// compare their fields or parsed JSON. The fixture tests then drive the TrackingManager on a
// booted host, where calls are posted and take effect only when a frame is stepped. Saved state
// passes through the settings store, and a simulated restart clears memory so that only the stored
// texts can bring a run back. The recorder is one shared object, so the fixture resets it around
// each test.
std::shared_ptr<json_t> parse(const std::string& text) {
    json_error_t error;
    // The pointer takes over the new reference and releases it with json_decref. A failed parse
    // gives a null pointer, which json_decref accepts.
    return std::shared_ptr<json_t>(json_loads(text.c_str(), 0, &error), json_decref);
}

// The record's JSON, parsed.
std::shared_ptr<json_t> parsed(const tovra::TrackingModelBase& record) { return parse(record.toJsonString()); }

// JSON_ENCODE_ANY is needed because callers pass bare strings and nulls as well as arrays. A
// missing member arrives as a null pointer, cannot be dumped and gives an empty text, which
// differs from the two quote characters of an empty JSON string.
std::string compact(json_t* value) {
    char* text = json_dumps(value, JSON_COMPACT | JSON_ENCODE_ANY);
    std::string out = text ? text : "";
    // json_dumps hands its buffer to the caller, so it is released after the copy is made.
    free(text);
    return out;
}

// Makes a party member with the given level and battle status; the averages tested below are taken
// from these five status values.
std::shared_ptr<tovra::PlayerModel> player(const std::string& id, int level, int hp, int atk, int def, int spd, int luck) {
    auto p = tovra::PlayerModel::createWithParams("n", id, 6);
    p->setLevel(level);
    auto status = StatusModel::create();
    status->setHp(hp);
    status->setAttack(atk);
    status->setDefense(def);
    status->setSpeed(spd);
    status->setLuck(luck);
    p->setBattleStatus(status);
    return p;
}

// The count of 32 guards against added or lost keys, and the lines after it pin down the first
// values of list and text members.
TEST(TrackingRecordsTest, NewRecordsWriteEveryKeyWithItsFirstValue) {
    auto quest = parsed(*TrackingQuestFloorModel::create());
    ASSERT_TRUE(json_is_object(quest.get()));
    EXPECT_EQ(json_object_size(quest.get()), 32u);
    // An absent key would give a null pointer, for which json_is_null is false. These two lines
    // therefore prove that the key is written, with a JSON null as its value.
    EXPECT_TRUE(json_is_null(json_object_get(quest.get(), "item_master_ids")));
    EXPECT_TRUE(json_is_null(json_object_get(quest.get(), "accessory_ids")));
    EXPECT_EQ(compact(json_object_get(quest.get(), "play_time")), "\"\"");

    auto battle = parsed(*tovra::TrackingPartybattleModel::create("u1"));
    for (const char* key : {"ally_guardian_ids", "enemy_guardian_ids", "ally_guardian_healths"})
        EXPECT_EQ(compact(json_object_get(battle.get(), key)), "[\"\"]") << key;
    // json_object_get only borrows from the parsed record. The temporary owner lives to the end of
    // the full expression, so the value is still alive while it is dumped.
    EXPECT_EQ(compact(json_object_get(parsed(*tovra::TrackingDungeonBuyerModel::create("u"))
                                          .get(), "master_item_ids")), "[\"\"]");

    auto profile = parsed(*tovra::TrackingKivoProfileModel::create("mid-1"));
    const auto expected = parse("{\"K_MID\":\"mid-1\",\"K_FRN\":0,\"K_ULV\":\"1\",\"K_PCASH\":0,\"K_FCASH\":0,"
                                "\"K_PGOLD\":0,\"K_FGOLD\":0,\"K_TUTORIAL\":\"Y\",\"K_CDT\":\"\"}");
    // json_equal ignores the order of keys but not kinds, so K_ULV has to be the text "1" and not
    // the number.
    EXPECT_TRUE(json_equal(profile.get(), expected.get())) << compact(profile.get());
}

// One record is used throughout, so the expected counts build up from step to step until
// startFloor clears them.
TEST(TrackingRecordsTest, QuestCountersKeysRetriesAndResets) {
    auto quest = TrackingQuestFloorModel::create();
    struct KeyCase {
        int itemId;
        int normal, special;
    };
    // Ids 0 and -3 count nothing. 5000002 raises the normal count to 1, and 5000003 raises the
    // special count while the normal one stays at 1.
    for (const KeyCase& c : {KeyCase{0, 0, 0}, KeyCase{-3, 0, 0}, KeyCase{5000002, 1, 0}, KeyCase{5000003, 1, 1}}) {
        quest->trackUseKey(c.itemId);
        EXPECT_EQ(quest->get("normal_key_count").asInt(), c.normal) << c.itemId;
        EXPECT_EQ(quest->get("special_key_count").asInt(), c.special) << c.itemId;
    }
    // The counts 1, 1 and 2 add up to the four calls, so no type is dropped, not even 5.
    for (int type : {0, 2, 1, 5}) quest->trackRetry(type);
    EXPECT_EQ(quest->get("retry_turn_count").asInt(), 1);
    EXPECT_EQ(quest->get("retry_partybattle_count").asInt(), 1);
    EXPECT_EQ(quest->get("retry_boss_count").asInt(), 2);
    // Both outcomes count as a battle, but only one of the two calls raises the lose count.
    quest->trackBattle(true);
    quest->trackBattle(false);
    EXPECT_EQ(quest->get("battle_count").asInt(), 2);
    EXPECT_EQ(quest->get("battle_lose_count").asInt(), 1);

    auto p = player("me", 12, 1, 1, 1, 1, 1);
    p->setRightHand(tovra::UserItemModel::create("1", 1000001, 3, true, "0", false));
    p->setAccessoryAt(2, tovra::UserItemModel::create("2", 4000002, 1, true, "0", false));
    // The item list holds a null entry on purpose; it must be written as 0 and keep its place.
    quest->endFloor("run-7", p, {tovra::UserItemModel::create("3", 42, 1, true, "0", false), nullptr}, 50, 31, 0);
    // Starting a floor clears the counters of the one before, while the token and weapon set by
    // endFloor remain readable.
    quest->startFloor(4, 13, 31);
    EXPECT_EQ(quest->get("battle_count").asInt(), 0);
    EXPECT_EQ(quest->get("normal_key_count").asInt(), 0);
    EXPECT_EQ(quest->get("floor").asInt(), 4);
    EXPECT_EQ(quest->get("token").asString(), "run-7");
    EXPECT_EQ(quest->get("end_turn").asInt(), 31);
    EXPECT_EQ(quest->get("weapon_id").asInt(), 1000001);
    EXPECT_EQ(quest->get("weapon_level").asInt(), 3);
    EXPECT_EQ(quest->get("armor_id").asInt(), 0);  // empty slot: unchanged
    auto json = parsed(*quest);
    EXPECT_EQ(compact(json_object_get(json.get(), "item_master_ids")), "[42,0]");
    // Only slot 2 was filled, and the empty slots leave no entry, unlike the null item above.
    EXPECT_EQ(compact(json_object_get(json.get(), "accessory_ids")), "[4000002]");
}

// Saves one record as JSON and loads the text into a fresh one, then tries members of the wrong
// kind and texts that are no object.
TEST(TrackingRecordsTest, RestoringASavedQuestTakesIntegersAndTextsOnly) {
    auto saved = TrackingQuestFloorModel::create();
    saved->startTower("u9", 3, "central-2", 5, 40);
    // A null player is accepted, so a floor can end without any equipment being recorded.
    saved->endFloor("tok", nullptr, {tovra::UserItemModel::create("1", 7, 1, true, "0", false)}, 0, 0, 0);
    auto fresh = TrackingQuestFloorModel::create();
    ASSERT_TRUE(fresh->loadJSON(saved->toJsonString()));
    EXPECT_EQ(fresh->get("tower_id").asString(), "central-2");
    EXPECT_EQ(fresh->get("max_floor").asInt(), 40);
    // The saved text holds the array [7], but lists are not taken back, so the member keeps its
    // first value.
    EXPECT_TRUE(fresh->get("item_master_ids").isNull());
    // Wrong kinds inside an object do not fail the load: it still returns true, and only the
    // members concerned end up 0 or empty.
    ASSERT_TRUE(fresh->loadJSON("{\"floor\":\"x\",\"uid\":5,\"unknown\":1}"));
    EXPECT_EQ(fresh->get("floor").asInt(), 0);       // not an integer: 0
    EXPECT_EQ(fresh->get("uid").asString(), "");     // not a text: empty
    EXPECT_TRUE(fresh->get("unknown").isNull());     // keys the record lacks are ignored
    const std::string before = fresh->toJsonString();
    // An array, broken text, an empty text and a bare string are all refused. Comparing the whole
    // record afterwards shows that a refused load changes nothing.
    for (const char* bad : {"[1,2]", "not json", "", "\"text\""}) EXPECT_FALSE(fresh->loadJSON(bad)) << bad;
    EXPECT_EQ(fresh->toJsonString(), before);
}

// The full JSON taken before the first call is the reference for the short parties, so writing
// even one field for them would fail.
TEST(TrackingRecordsTest, PartyBattleAveragesNeedWholeParties) {
    auto record = tovra::TrackingPartybattleModel::create("u");
    const std::string untouched = record->toJsonString();
    // Two allies are too few; the call accepted below has the player and two guardians.
    record->setAllies({player("a", 1, 10, 1, 1, 1, 1), player("b", 1, 10, 1, 1, 1, 1)}, 0, 0);
    auto enemies = tovra::PartyBattleModel::create();
    record->setEnemies(enemies);  // no player
    enemies->setPlayer(player("e", 1, 1, 1, 1, 1, 1));
    enemies->setGuardians({player("g", 1, 1, 1, 1, 1, 1)});
    record->setEnemies(enemies);  // one guardian
    EXPECT_EQ(record->toJsonString(), untouched);

    // The player comes first and the guardians follow. That order decides whose level is recorded
    // and which ids go into the guardian list.
    record->setAllies({player("me", 30, 10, 3, 0, 100, 7), player("g1", 5, 10, 3, 0, 100, 7),
                       player("g2", 5, 11, 4, 1, 101, 8)},
                      0, 5);
    EXPECT_EQ(record->get("ally_average_hp").asInt(), 10);  // (10 + 10 + 11) / 3
    // (100 + 100 + 101) / 3 is 100.33, and the fraction is dropped.
    EXPECT_EQ(record->get("ally_average_speed").asInt(), 100);
    EXPECT_EQ(record->get("player_level").asInt(), 30);
    auto json = parsed(*record);
    EXPECT_EQ(compact(json_object_get(json.get(), "ally_guardian_ids")), "[\"g1\",\"g2\"]");
    // The trailing arguments 0 and 5 are not stored as given; the list holds just a 1 and a 0.
    EXPECT_EQ(compact(json_object_get(json.get(), "ally_guardian_healths")), "[1,0]");
    // With a second guardian the same battle object is complete, and the call that was ignored
    // twice now fills the enemy fields.
    enemies->setGuardians({player("x1", 1, 3, 3, 3, 3, 3), player("x2", 1, 3, 3, 3, 3, 3)});
    record->setEnemies(enemies);
    EXPECT_EQ(record->get("enemy_id").asString(), "e");
    EXPECT_EQ(record->get("enemy_average_attack").asInt(), 2);  // (1 + 3 + 3) / 3
}

TEST(TrackingRecordsTest, PublisherLogsAndShareActions) {
    auto end = tovra::TrackingKivoPlayendModel::create("m");
    end->setResult(false, 12, 30, 900, 61);
    // Rewards of the same kind are added up: the two entries of kind 1 give 5 + 7 = 12 for
    // K_CASH_G, and the 100 of kind 2 stays out of it.
    end->setRewards({{1, 5}, {2, 100}, {1, 7}});
    EXPECT_EQ(end->get("K_TAG").asString(), "2");
    EXPECT_EQ(end->get("K_PWIN").asString(), "2");
    EXPECT_EQ(end->get("K_STG").asString(), "12");
    EXPECT_EQ(end->get("K_CASH_G").asInt(), 12);
    EXPECT_EQ(end->get("K_LOGTYPE").asString(), "PLAYEND");
    // The value depends on the clock, so only its length is compared, 15 characters.
    EXPECT_EQ(end->get("K_CDT").asString().size(), std::string("20260101 000000").size());
    auto money = tovra::TrackingKivoMoneyModel::create("m");
    // The changes are the first pair minus the second: 100 - 70 = 30 and 50 - 55 = -5. A positive
    // change means the amount went down, a negative one that it grew.
    money->setCash(100, 50, 70, 55, "buy", "pack");
    EXPECT_EQ(money->get("K_PMONEY_C").asInt(), 30);
    EXPECT_EQ(money->get("K_FMONEY_C").asInt(), -5);
    const char* actions[] = {"equipment", "game_result", "ranking", "battle_photo", "battle_result", "decoration"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(tovra::TrackingSocialModel::getActionString(i), actions[i]);
    // Indexes just outside 0 to 5, on both sides, give an empty text instead of reading past the
    // list.
    EXPECT_EQ(tovra::TrackingSocialModel::getActionString(6), "");
    EXPECT_EQ(tovra::TrackingSocialModel::getActionString(-1), "");
}

// --- the recorder -----------------------------------------------------------------------------

class TrackingManagerTest : public ::testing::Test {
protected:
    // Settings and recorder are cleared only after the host has booted, so each test begins with
    // no saved run and no record left by the one before. A failed assertion here keeps the test
    // body from running.
    void SetUp() override {
        ASSERT_TRUE(tovra::CipherSettings::configure("0123456789abcdef", "fedcba9876543210"));
        platform::testing::HostOptions options;
        options.startHook = &tovra_app_start;
        host_ = std::make_unique<platform::Host>(options);
        ASSERT_TRUE(host_->boot()) << host_->lastError();
        tovra::UserDefaultManager::getInstance()->reset();
        tovra::TrackingManager::getInstance()->resetForTesting();
    }
    // The recorder is reset while the host still exists. The engine's Application is not deleted
    // along with the host, so it is deleted here, or the next boot would meet the old one.
    void TearDown() override {
        tovra::TrackingManager::getInstance()->resetForTesting();
        host_.reset();
        delete engine::Application::instance();
        tovra::CipherSettings::clear();
    }
    static std::string stored(const std::string& key) {
        return tovra::UserDefaultManager::getInstance()->getStringForKey(key, "<none>");
    }
    // The process ends: records in memory are gone, the settings file is read again.
    void restart() {
        // The host keeps running and only these two lose their state, so whatever a test reads
        // afterwards came from the settings file or was counted anew.
        tovra::TrackingManager::getInstance()->resetForTesting();
        engine::Settings::destroyInstance();
    }
    std::unique_ptr<platform::Host> host_;
};

// Covers both sides of init: an early call leaves no trace in memory or in the settings, and a
// later one is both counted and saved.
TEST_F(TrackingManagerTest, CallsBeforeInitDoNothingAndAfterInitCountAndSave) {
    auto* tracking = tovra::TrackingManager::getInstance();
    tracking->trackUseHeal();
    // Stepping a frame gives a wrongly posted task the chance to run, so the checks below are not
    // passing merely because nothing was due yet.
    host_->stepFrame();
    EXPECT_EQ(tracking->getQuestRecord(), nullptr);
    EXPECT_EQ(stored(tovra::UserDefaultKeys::KEY_TRACKING_QUEST), "<none>");

    tracking->init("mid-1", false, 10, 20, 3, 7);
    tracking->trackUseHeal();
    EXPECT_EQ(tracking->getQuestRecord(), nullptr);  // posted: nothing has run yet
    // One frame runs the work of init and of the heal call, in that order, since the count needs a
    // record to go into.
    host_->stepFrame();
    ASSERT_NE(tracking->getQuestRecord(), nullptr);
    EXPECT_EQ(tracking->getQuestRecord()->get("heal_count").asInt(), 1);
    EXPECT_EQ(tracking->getProfileRecord()->get("K_ULV").asString(), "7");
    // Loading the stored text into a separate record proves that the count was saved without a
    // separate save call.
    auto saved = TrackingQuestFloorModel::create();
    ASSERT_TRUE(saved->loadJSON(stored(tovra::UserDefaultKeys::KEY_TRACKING_QUEST)));
    EXPECT_EQ(saved->get("heal_count").asInt(), 1);
}

// The expected values differ from a fresh record's, so they can only be right if the saved texts
// were read back.
TEST_F(TrackingManagerTest, TheRunsRecordAndExploreIdComeBackAfterARestart) {
    auto* tracking = tovra::TrackingManager::getInstance();
    tracking->init("mid-1", false, 0, 0, 0, 1);
    tracking->trackStartTower("u1", 5, "event-3", 1, 30);
    tracking->trackTreasureBox();
    tracking->updateExploreId("explore-77");
    host_->stepFrames(2);
    EXPECT_EQ(stored(tovra::UserDefaultKeys::KEY_EXPLORE_ID), "explore-77");

    restart();
    // The same recorder pointer stays valid across the restart, only emptied. The id returns after
    // init has run in a frame, not before.
    EXPECT_EQ(tracking->getExploreId(), "");
    tracking->init("mid-1", false, 0, 0, 0, 1);
    tracking->trackTreasureBox();
    host_->stepFrame();
    EXPECT_EQ(tracking->getExploreId(), "explore-77");
    EXPECT_EQ(tracking->getQuestRecord()->get("tower_id").asString(), "event-3");
    // One box was counted before the restart and one after it. The sum of 2 shows that the saved
    // record is restored before the new call is counted.
    EXPECT_EQ(tracking->getQuestRecord()->get("treasure_box_count").asInt(), 2);

    // A saved text that is not an object leaves the fresh record as it is.
    tovra::UserDefaultManager::getInstance()->setStringForKey(tovra::UserDefaultKeys::KEY_TRACKING_QUEST, "[1]");
    // The unusable text is stored first, so the init that follows finds it in place of the saved
    // run. The empty tower id then shows that nothing of "event-3" was left in memory.
    restart();
    tracking->init("mid-1", false, 0, 0, 0, 1);
    host_->stepFrame();
    EXPECT_EQ(tracking->getQuestRecord()->get("tower_id").asString(), "");
}

}  // namespace
