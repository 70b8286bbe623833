// Analytics on the embedded JVM: the recorder's events, the publisher's login, profile and
// custom events, and the ad tracker reach the Java receivers with the records' keys and values;
// a run's record survives a restart; no log line carries a secret.
#include <gtest/gtest.h>

#include <jansson.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/device/ServiceSettings.h"
#include "bridge/tracking/BriskoBridge.h"
#include "bridge/tracking/PartyTrackBridge.h"
#include "bridge/tracking/TrackingKivoPlayendModel.h"
#include "bridge/tracking/TrackingManager.h"
#include "bridge/tracking/TrackingQuestFloorModel.h"
#include "manager/UserDataManager.h"
#include "model/PlayerModel.h"
#include "platform/base/LogRecorder.h"
#include "platform/files/Settings.h"
#include "store/CipherSettings.h"
#include "store/UserDefaultManager.h"
#include "tests/jvm/StandIns.h"

namespace {

using jvmtest::callsOf;

std::shared_ptr<json_t> parse(const std::string& text) {
    return std::shared_ptr<json_t>(json_loads(text.c_str(), JSON_DECODE_ANY, nullptr), json_decref);
}

// A recorded call "method [args]" split into the method and its parsed arguments.
struct Call {
    std::string method;
    std::shared_ptr<json_t> args;
    std::string text(size_t i) const { return json_string_value(json_array_get(args.get(), i)) ?: ""; }
    // Argument i parsed as a JSON object (an event's record).
    std::shared_ptr<json_t> record(size_t i) const { return parse(text(i)); }
};

std::vector<Call> calls(const std::string& cls, const std::string& method) {
    std::vector<Call> out;
    for (const std::string& line : callsOf(cls)) {
        const auto space = line.find(' ');
        if (line.substr(0, space) != method) continue;
        out.push_back(Call{method, parse(line.substr(space + 1))});
    }
    return out;
}

int intOf(const std::shared_ptr<json_t>& object, const char* key) {
    return static_cast<int>(json_integer_value(json_object_get(object.get(), key)));
}

std::string textOf(const std::shared_ptr<json_t>& object, const char* key) {
    const char* v = json_string_value(json_object_get(object.get(), key));
    return v ? v : "<not a text>";
}

class TrackingBridgeTest : public jvmtest::BridgeHost {
protected:
    void SetUp() override {
        BridgeHost::SetUp();
        ASSERT_TRUE(tovra::CipherSettings::configure("0123456789abcdef", "fedcba9876543210"));
        tovra::UserDefaultManager::getInstance()->reset();
        tovra::TrackingManager::getInstance()->resetForTesting();
        tovra::UserDataManager::getInstance()->setUid("u-42");
        jvmtest::clearCalls();
    }
    void TearDown() override {
        tovra::TrackingManager::getInstance()->resetForTesting();
        tovra::CipherSettings::clear();
        BridgeHost::TearDown();
    }
    void startRun() {
        auto* t = tovra::TrackingManager::getInstance();
        t->init("mid-9", true, 120, 30, 4, 12);
        t->updateExploreId("explore-1");
        t->trackStartTower("u-42", 1, "tower-5", 3, 60);
        t->trackStartFloor(3, 20, 0);
    }
};

TEST_F(TrackingBridgeTest, FloorRecordsReachTheEventServiceWithTheirCounts) {
    auto* t = tovra::TrackingManager::getInstance();
    startRun();
    t->trackBattle(false);
    t->trackBattle(false);
    auto me = tovra::PlayerModel::createWithParams("me", "u-42", 6);
    me->setLevel(21);
    me->setBody(tovra::UserItemModel::create("b", 3000004, 2, true, "0", false));
    me->setHead(tovra::UserItemModel::create("h", 3500001, 1, true, "0", false));
    t->trackEndFloor(me, {tovra::UserItemModel::create("i", 77, 1, true, "0", false)}, 340, 18, 1767225600);
    t->trackStartFloor(4, 21, 18);
    settle();

    const auto events = calls("TovraActivity", "addTDEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text(1), "tovra");
    EXPECT_EQ(events[0].text(2), "quest_floor");
    const auto sent = events[0].record(0);
    ASSERT_TRUE(json_is_object(sent.get()));
    EXPECT_EQ(intOf(sent, "battle_count"), 2);
    EXPECT_EQ(intOf(sent, "battle_lose_count"), 2);
    EXPECT_EQ(textOf(sent, "token"), "explore-1");
    EXPECT_EQ(textOf(sent, "tower_id"), "tower-5");
    EXPECT_EQ(intOf(sent, "end_level"), 21);
    EXPECT_EQ(intOf(sent, "armor_id"), 3000004);
    EXPECT_EQ(intOf(sent, "head_id"), 3500001);
    EXPECT_EQ(intOf(sent, "gained_coin"), 340);
    EXPECT_EQ(textOf(sent, "play_time").size(), std::string("2026/01/01 00:00:00").size());

    // The next floor cleared the counters but kept the run's end values, and saved the record.
    auto saved = tovra::TrackingQuestFloorModel::create();
    ASSERT_TRUE(saved->loadJSON(tovra::UserDefaultManager::getInstance()->getStringForKey("key_tr_quest", "")));
    EXPECT_EQ(saved->get("battle_count").asInt(), 0);
    EXPECT_EQ(saved->get("floor").asInt(), 4);
    EXPECT_EQ(saved->get("token").asString(), "explore-1");
    EXPECT_EQ(saved->get("end_turn").asInt(), 18);
    EXPECT_EQ(saved->get("armor_id").asInt(), 3000004);

    // The publisher saw the login with the profile.
    const auto logins = calls("KvarroActivity", "briskoLogin");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].text(0), "mid-9");
    EXPECT_TRUE(json_is_true(json_array_get(logins[0].args.get(), 1)));
    const auto profile = logins[0].record(2);
    EXPECT_EQ(intOf(profile, "K_PCASH"), 120);
    EXPECT_EQ(intOf(profile, "K_FRN"), 4);
    EXPECT_EQ(textOf(profile, "K_ULV"), "12");
}

TEST_F(TrackingBridgeTest, ACountedTreasureBoxSurvivesARestartBeforeTheFloorEnds) {
    auto* t = tovra::TrackingManager::getInstance();
    startRun();
    t->trackTreasureBox();
    settle();
    // The process ends and starts again.
    t->resetForTesting();
    engine::Settings::destroyInstance();
    t->init("mid-9", true, 120, 30, 4, 12);
    t->trackEndFloor(tovra::PlayerModel::createWithParams("me", "u-42", 6), {}, 0, 9, 0);
    settle();
    const auto events = calls("TovraActivity", "addTDEvent");
    ASSERT_EQ(events.size(), 1u);
    const auto sent = events[0].record(0);
    EXPECT_EQ(intOf(sent, "treasure_box_count"), 1);
    EXPECT_EQ(textOf(sent, "token"), "explore-1");  // the explore id came back too
}

TEST_F(TrackingBridgeTest, StateDebugPublisherAndAdTrackerCallsCarryTheirValues) {
    auto* t = tovra::TrackingManager::getInstance();
    t->init("mid-9", false, 1, 2, 3, 4);
    t->trackState("DungeonState", "ItemBoxFullDialog");
    t->trackDebug("k", "v");
    auto end = tovra::TrackingKivoPlayendModel::create("mid-9");
    end->setResult(true, 7, 22, 1000, 300);
    t->sendKivoEvent(end);
    t->trackUpdateGem(150, 40);
    t->addEvent(nullptr);
    t->sendKivoEvent(nullptr);
    settle();

    const auto events = calls("TovraActivity", "addTDEvent");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].text(2), "state_track");
    EXPECT_EQ(textOf(events[0].record(0), "uid"), "u-42");
    EXPECT_EQ(textOf(events[0].record(0), "p_state"), "DungeonState");
    EXPECT_EQ(textOf(events[0].record(0), "c_state"), "ItemBoxFullDialog");
    EXPECT_EQ(events[1].text(2), "debug_log_track");
    EXPECT_EQ(textOf(events[1].record(0), "uid"), "/u-42");  // empty debug track id

    const auto custom = calls("KvarroActivity", "briskoCustomEvent");
    ASSERT_EQ(custom.size(), 1u);
    EXPECT_EQ(custom[0].text(0), "PLAYEND");
    EXPECT_EQ(textOf(custom[0].record(1), "K_TAG"), "1");
    const auto profiles = calls("KvarroActivity", "briskoUpdateProfile");
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(intOf(profiles[0].record(0), "K_PCASH"), 150);
    EXPECT_EQ(intOf(profiles[0].record(0), "K_FCASH"), 40);

    BriskoBridge::getInstance()->setIgnorePauseBrisko();
    vek::PartyTrackBridge::setUserId("x-uid-1");
    vek::PartyTrackBridge::sendPayment(4.99f, "USD", "Gem pack");
    EXPECT_EQ(callsOf("KvarroActivity").back(), "setIgnorePauseBrisko []");
    const auto ids = callsOf("TovraActivity");
    ASSERT_GE(ids.size(), 2u);
    EXPECT_EQ(ids[ids.size() - 2], "setUserId [\"x-uid-1\"]");
    const auto payment = calls("TovraActivity", "sendPayment");
    ASSERT_EQ(payment.size(), 1u);
    EXPECT_NEAR(json_number_value(json_array_get(payment[0].args.get(), 0)), 4.99, 1e-5);
    EXPECT_EQ(payment[0].text(1), "USD");
    EXPECT_EQ(payment[0].text(2), "Gem pack");
}

TEST_F(TrackingBridgeTest, NoLogLineCarriesASecret) {
    const std::string writeKey = "4242/ffeeddccbbaa99887766554433221100ffeeddcc";
    tovra::ServiceSettings::set(tovra::ServiceSettings::EVENTS_WRITE_KEY, writeKey);
    tovra::ServiceSettings::set(tovra::ServiceSettings::CRASH_APP_SECRET, "c0ffeec0ffeec0ffeec0ffeec0ffeec0");
    tovra::ServiceSettings::set(tovra::ServiceSettings::PUSH_CLIENT_KEY, "PushKeyPushKeyPushKeyPushKeyPushKey12345");
    tovra::ServiceSettings::set(tovra::ServiceSettings::MODERATION_APP_SECRET, "abcabcabcabcabcabcabcabcabcabc12");
    platform::testing::LogRecorder log;
    log.setEcho(false);
    startRun();
    tovra::TrackingManager::getInstance()->trackEndFloor(nullptr, {}, 0, 0, 0);
    settle();
    // The activity reads everything it is handed at start-up.
    jni_host::callStaticVoid("net.corvane.tovra.DeviceStandIns", "settings", "()[Ljava/lang/String;");
    EXPECT_EQ(jni_host::callStaticString("net.corvane.tovra.TovraActivity", "getApiKey", "()Ljava/lang/String;"), writeKey);
    for (const auto& entry : log.entries()) {
        for (const std::string& secret : {writeKey, std::string("c0ffee"), std::string("PushKey"), std::string("abcabc")})
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.tag << ": " << entry.message;
    }
    tovra::ServiceSettings::clear();
}

}  // namespace
