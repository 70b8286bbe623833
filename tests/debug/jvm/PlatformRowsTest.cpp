// The debug menu's platform, ad-tracker, analytics and notification rows on the embedded JVM:
// each row's call reaches the Java stand-in with its arguments.
#include <gtest/gtest.h>

#include <jansson.h>

#include <string>
#include <vector>

#include "app/EventManager.h"
#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "bridge/tracking/TrackingManager.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "debug/KivoTestState.h"
#include "debug/LocalNotificationTestState.h"
#include "debug/PartyTrackTestState.h"
#include "debug/TrackingTestState.h"
#include "manager/UserDataManager.h"
#include "platform/base/LogRecorder.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Scene.h"
#include "store/CipherSettings.h"
#include "store/UserDefaultManager.h"
#include "tests/jvm/StandIns.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/JsonHelpers.h"
#include "tests/screen/home/TestScene.h"
#include "tests/support/MenuRowTaps.h"
#include "tests/support/Taps.h"
#include "ui/MessageDialog.h"

namespace {

using jvmtest::callsOf;

// The calls of `cls` named `method`, each as its argument list.
std::vector<std::shared_ptr<json_t>> argsOf(const std::string& cls, const std::string& method) {
    std::vector<std::shared_ptr<json_t>> out;
    for (const std::string& line : callsOf(cls)) {
        // A recorded line is the method's name, a space and the arguments as a JSON array:
        // "getMyGameFriends [0,20]" splits into the name and an array of 0 and 20. The result
        // keeps the order of the recorded lines.
        const auto space = line.find(' ');
        if (line.substr(0, space) == method) out.push_back(testsupport::parseJson(line.substr(space + 1)));
    }
    return out;
}

std::string textAt(const std::shared_ptr<json_t>& args, size_t i) {
    // Jansson returns null both for an index past the end and for a value that is not a string, so
    // either case ends in the placeholder text and a comparison fails readably, where building a
    // string from null would be undefined.
    const char* v = json_string_value(json_array_get(args.get(), i));
    return v ? v : "<not a text>";
}

class PlatformRowsTest : public jvmtest::BridgeHost {
protected:
    void SetUp() override {
        packagedPictures_ = true;  // the rows and windows at the sizes of their pictures
        BridgeHost::SetUp();
        ASSERT_TRUE(tovra::CipherSettings::configure("0123456789abcdef", "fedcba9876543210"));
        tovra::UserDefaultManager::getInstance()->reset();
        tovra::TrackingManager::getInstance()->resetForTesting();
        jvmtest::clearAnswers();
        // Cleared last, so calls made during the set-up do not count as those of a row.
        jvmtest::clearCalls();
    }
    void TearDown() override {
        tovra::TrackingManager::getInstance()->resetForTesting();
        tovra::CipherSettings::clear();
        BridgeHost::TearDown();
    }
    // The state pushed over a plain root on a running scene's state stack (as the debug menu
    // opens it), its entrance played.
    template <class T>
    T* show(T* state) {
        engine::Scene* scene = engine::Scene::create();
        SceneBase* layer = SceneBase::create(false);
        StateManager::getInstance()->init(layer, tovra::home_test::RootState::create(), 1);
        scene->addChild(tovra::ScreenManager::getInstance()->createLayer(layer));
        // An interval of 0 calls this on every frame, which is how the state manager gets its time
        // while the host steps.
        layer->schedule([](float dt) { StateManager::getInstance()->update(dt); }, 0.f, "drive states");
        engine::testing::setRunningScene(scene);
        StateManager::getInstance()->pushState(state, nullptr);
        // Steps at least 40 frames, so an entrance that has not begun yet is not taken for a
        // finished one, then goes on while the state animates or is locked. At 200 frames it stops
        // regardless, so a state that stays locked cannot hang the test.
        for (int i = 0; i < 40 || (i < 200 && (state->isAnimating() || state->getLockCount() != 0)); ++i) host_->stepFrame();
        return state;
    }
    // The state's row `event` tapped (scrolled into view first), and its answers let arrive.
    template <class T>
    void choose(T* state, int event) {
        // A row that cannot be tapped ends choose but not the calling test, which goes on to its
        // own checks.
        ASSERT_TRUE(test_support::tapMenuRow(state, event)) << "row " << event;
        host_->stepFrame();
        settle();
    }
};

TEST_F(PlatformRowsTest, PlatformRowsReachThePublisherWrapperWithTheirArguments) {
    auto* kivo = show(tovra::KivoTestState::create());
    for (int event = 1; event <= 14; ++event) {
        jvmtest::clearCalls();
        choose(kivo, event);
        std::vector<std::string> calls;
        // Fetching the wrapper's instance is recorded as well; it is left out because it is not
        // part of what the row asks for.
        for (const std::string& line : callsOf("KivoWrapper"))
            if (line != "getInstance []") calls.push_back(line);
        // The backslashes belong to the expected text: the two ids travel as one string that
        // itself holds a JSON array, so their quotes appear escaped inside the recorded argument
        // list.
        const std::string ids = R"(\"u00000000000000000000000000000001\",\"u00000000000000000000000000000002\")";
        const std::vector<std::string> expected = [&]() -> std::vector<std::string> {
            switch (event) {
                case 1: return {"getMyProfile []"};
                case 2: return {"getMyGameFriends [0,20]"};
                case 4: return {"getMyFriends [0,100]"};
                case 5: return {"getProfiles [\"[" + ids + "]\"]"};
                case 6:
                    return {"sendMessage [\"[" + ids +
                            R"(]","add_floor1","{\"floor_num\":\"12\",\"person_name\":\"Test Person\"}","{}","{}","{}"])"};
                case 8: return {R"(showBoard ["help","",""])"};
                case 9: return {R"(showBoard ["notice","",""])"};
                case 10: return {R"(showBoardWithTermId ["terms","KVAPP_term",""])"};
                case 11: return {R"(showBoardWithTermId ["terms","KVAPP_privacy",""])"};
                case 12: return {R"(showBoardWithTermId ["terms","KVAPP_ebiz_rules",""])"};
                case 13: return {R"(showBoardWithTermId ["terms","KVARRO_sikin",""])"};
                case 14: return {R"(showBoardWithTermId ["terms","KVAPP_sales",""])"};
                default: return {};  // the friend cache is local; the login-type row does nothing
            }
        }();
        EXPECT_EQ(calls, expected) << "row " << event;
    }
    // The game token is read from the wrapper and never logged.
    const std::string token = "tok-0123456789abcdef-SECRET";
    jvmtest::setAnswer("KivoWrapper.getGameToken", token.c_str());
    {
        // The recorder exists for this block alone, and is created before the tap so that it hears
        // what the row logs.
        platform::testing::LogRecorder log;
        jvmtest::clearCalls();
        choose(kivo, tovra::KivoTestState::EVENT_GAME_TOKEN);
        // back() is the row's own call, because the record may begin with getInstance.
        EXPECT_EQ(callsOf("KivoWrapper").back(), "getGameToken []");
        EXPECT_FALSE(log.contains("SECRET"));
    }
    // The token's message, tapped away once it has come in.
    for (int i = 0; i < 120 && !(dynamic_cast<tovra::MessageDialog*>(StateManager::getInstance()->getCurrent()) &&
                                 !StateManager::getInstance()->getCurrent()->isAnimating());
         ++i)
        host_->stepFrame();
    ASSERT_NE(dynamic_cast<tovra::MessageDialog*>(StateManager::getInstance()->getCurrent()), nullptr);
    engine::testing::tap(engine::Vec2(320.f, 480.f));
    // The next row needs kivo on top again; the message takes some frames to leave, and 120 bound
    // the wait.
    for (int i = 0; i < 120 && StateManager::getInstance()->getCurrent() != kivo; ++i) host_->stepFrame();
    ASSERT_EQ(StateManager::getInstance()->getCurrent(), kivo);
    jvmtest::clearCalls();
    choose(kivo, tovra::KivoTestState::EVENT_FORCED_RESET);
    EXPECT_EQ(callsOf("KivoWrapper").back(), "reset []");
}

TEST_F(PlatformRowsTest, AdTrackerRowsSendTheUidAndTheSamplePayment) {
    tovra::UserDataManager::getInstance()->setUid("u-debug-7");
    auto* party = show(tovra::PartyTrackTestState::create());
    choose(party, tovra::PartyTrackTestState::EVENT_SET_USER_ID);
    choose(party, tovra::PartyTrackTestState::EVENT_SEND_PAYMENT);
    const auto ids = argsOf("TovraActivity", "setUserId");
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(textAt(ids[0], 0), "u-debug-7");
    const auto payment = argsOf("TovraActivity", "sendPayment");
    ASSERT_EQ(payment.size(), 1u);
    // json_number_value reads integers and reals alike, so 105 and 105.0 both pass.
    EXPECT_DOUBLE_EQ(json_number_value(json_array_get(payment[0].get(), 0)), 105.0);
    EXPECT_EQ(textAt(payment[0], 1), "JPN");
    EXPECT_EQ(textAt(payment[0], 2), "test");
}

TEST_F(PlatformRowsTest, NotificationSetsAndResetsReachThePendingSetWithTheirIdsAndTexts) {
    mastertest::installShared("game_text", R"({"txt_barrel_is_full": {"id": "txt_barrel_is_full", "text_ja": "Barrel full"},
        "txt_unlock_mytower_admission_limit": {"id": "txt_unlock_mytower_admission_limit", "text_ja": "Tower open"}})");
    auto* test = show(tovra::LocalNotificationTestState::create());
    // The set and reset buttons (they post to the mailbox).
    auto post = [&](int event) {
        EXPECT_TRUE(test_support::tap(test, event));
        host_->stepFrame();
        settle();
    };
    post(99);  // delay 0
    // The first notification was set with delay 0; the 45 holds for the one set next, as its
    // recorded call shows.
    test->setDelay(45);
    post(101);
    post(100);
    post(102);
    // Compares the whole record in order: 99 sets notification 1 and 100 cancels it, 101 sets 2
    // and 102 cancels it. Another call to the activity would fail the test as well.
    EXPECT_EQ(callsOf("TovraActivity"), (std::vector<std::string>{
                                            R"(showLocalNotification ["Barrel full",0,1])",
                                            R"(showLocalNotification ["Tower open",45,2])",
                                            "cancelLocalNotification [1]",
                                            "cancelLocalNotification [2]",
                                        }));
}

TEST_F(PlatformRowsTest, TrackingRowsReachTheReceiversAndTheQuestRunSendsEachFloor) {
    tovra::TrackingManager::getInstance()->init("mid-debug", false, 0, 0, 0, 1);
    settle();
    // Drops whatever init sent, so the counts below cover the rows alone.
    jvmtest::clearCalls();
    auto* tracking = show(tovra::TrackingTestState::create());
    for (int event : {1, 2, 3, 4, 5, 6, 7}) choose(tracking, event);

    std::vector<std::shared_ptr<json_t>> quests, merchants, socials;
    for (const auto& args : argsOf("TovraActivity", "addTDEvent")) {
        const std::string table = textAt(args, 2);
        // The record is JSON text inside the JSON argument list, so it is parsed a second time;
        // argument 2 names its table, and tables other than the three below are passed over.
        auto record = testsupport::parseJson(textAt(args, 0));
        if (table == "quest_floor") quests.push_back(record);
        if (table == "merchant") merchants.push_back(record);
        if (table == "social") socials.push_back(record);
    }
    ASSERT_EQ(merchants.size(), 1u);
    ASSERT_EQ(socials.size(), 1u);
    EXPECT_STREQ(json_string_value(json_object_get(merchants[0].get(), "uid")), "test");
    EXPECT_STREQ(json_string_value(json_object_get(socials[0].get(), "uid")), "test");

    // Fatal, because records 0 to 2 are indexed below.
    ASSERT_EQ(quests.size(), 3u) << "one record per ended floor; the backup sends nothing";
    auto count = [](const std::shared_ptr<json_t>& r, const char* key) {
        // A missing key reads as 0 in Jansson. Every number expected below is above 0, so a match
        // also proves that the key was sent.
        return json_integer_value(json_object_get(r.get(), key));
    };
    struct Expect {
        const char* key;
        json_int_t first;
    };
    for (const Expect& e : {Expect{"floor", 1}, Expect{"start_level", 1}, Expect{"start_turn", 40},
                            Expect{"battle_count", 10}, Expect{"battle_lose_count", 2}, Expect{"treasure_box_count", 4},
                            Expect{"guardian_exchange_count", 6}, Expect{"heal_count", 2},
                            Expect{"retry_turn_count", 3}, Expect{"retry_boss_count", 1},
                            Expect{"retry_partybattle_count", 1}, Expect{"normal_key_count", 2},
                            Expect{"special_key_count", 4}, Expect{"gained_coin", 123}, Expect{"end_turn", 456}})
        EXPECT_EQ(count(quests[0], e.key), e.first) << e.key;
    // The first record is checked key by key, the second and third by two keys each, their floor
    // and one other number.
    EXPECT_EQ(count(quests[1], "floor"), 2);
    EXPECT_EQ(count(quests[1], "gained_coin"), 234);
    EXPECT_EQ(count(quests[2], "floor"), 3);
    EXPECT_EQ(count(quests[2], "end_turn"), 678);

    std::vector<std::string> custom;
    // Just the first argument of each custom event is compared, in the order of the recorded
    // calls.
    for (const auto& args : argsOf("KvarroActivity", "briskoCustomEvent")) custom.push_back(textAt(args, 0));
    EXPECT_EQ(custom, (std::vector<std::string>{"MONEY", "PLAYEND"}));
}

}  // namespace
