// The sharing half of the social manager against the activity's stand-in on the embedded JVM:
// the messenger check present and scripted, the messenger opened with an encoded text, the
// "social" analytics record of every share (also of a service that never answers) and the
// tower code dialog's copy of the own code to the pasteboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/State.h"
#include "app/StateManager.h"
#include "bridge/tracking/TrackingManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "platform/engine/EngineTesting.h"
#include "screen/social/TowerCodeInputDialog.h"
#include "tests/jvm/StandIns.h"
#include "tests/screen/home/TestScene.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/support/JsonHelpers.h"
#include "tests/support/Taps.h"

namespace {

using tovra::SocialManager;

class SocialSharingTest : public jvmtest::BridgeHost {
protected:
    void SetUp() override {
        // The host must boot first: clearing answers and calls goes through JNI and needs the
        // running JVM.
        BridgeHost::SetUp();
        jvmtest::clearAnswers();
        jvmtest::clearCalls();
        tovra::testing::useUserDataFolder();
        users()->init(524288);
        users()->reset();
        users()->setUid("u-58");
        tovra::TrackingManager::getInstance()->resetForTesting();
    }
    void TearDown() override {
        // Late answers are drained while the scripted ones are still in place, and the director is
        // reset before the base class destroys the host.
        settle();
        jvmtest::clearAnswers();
        engine::testing::resetDirector();
        BridgeHost::TearDown();
    }
    static tovra::UserDataManager* users() { return tovra::UserDataManager::getInstance(); }
    // The argument arrays of one method of the activity stand-in.
    static std::vector<std::shared_ptr<json_t>> argsOf(const std::string& method) {
        std::vector<std::shared_ptr<json_t>> out;
        for (const auto& c : jvmtest::callsOf("TovraActivity")) {
            // A record reads "method args-json". The space in the prefix keeps out methods whose
            // names merely begin the same way; for "hasKIVO []" the cut at 7 + 1 leaves "[]".
            if (c.rfind(method + " ", 0) == 0) out.push_back(testsupport::parseJson(c.substr(method.size() + 1)));
        }
        return out;
    }
    static std::string arg(const std::shared_ptr<json_t>& args, size_t i) {
        // jansson gives null for an index out of range or a value that is not a string, so both
        // come back as "" and fail a comparison instead of crashing.
        const char* s = json_string_value(json_array_get(args.get(), i));
        return s ? s : "";
    }
};

TEST_F(SocialSharingTest, MessengerCheckFollowsTheActivity) {
    EXPECT_FALSE(SocialManager::getInstance()->hasKIVO());
    jvmtest::setAnswer("TovraActivity.hasKIVO", "true");
    EXPECT_TRUE(SocialManager::getInstance()->hasKIVO());
    // Two checks make two recorded calls, so the first result is not cached and a changed answer
    // is seen.
    EXPECT_EQ(argsOf("hasKIVO").size(), 2u);
}

TEST_F(SocialSharingTest, EveryShareIsRecordedAndTheMessengerTextIsEncoded) {
    std::vector<int> codes;
    auto record = [&](int code, std::string) { codes.push_back(code); };
    SocialManager::getInstance()->shareMessage(tovra::SHARE_TYPE_RANKING, SocialManager::SERVICE_KIVO,
                                               "3rd & up/#x?q=\xE3\x81\x82~", "", record);
    // No frame has been stepped yet, so the callback must have run with 0 before shareMessage
    // returned.
    EXPECT_EQ(codes, std::vector<int>{0});
    SocialManager::getInstance()->shareMessage(tovra::SHARE_TYPE_DECORATION, static_cast<SocialManager::Service>(5),
                                               "t", "", record);
    // Gives a late answer for service 5 its chance to arrive; without this the check below would
    // pass too early.
    settle();
    EXPECT_EQ(codes, std::vector<int>{0}) << "service 5 never answers";

    const auto opened = argsOf("openUrlScheme");
    ASSERT_EQ(opened.size(), 1u);
    // The text goes as it is; the activity encodes it into the address it opens.
    EXPECT_EQ(arg(opened[0], 0), "kivo://msg/text/");
    EXPECT_EQ(arg(opened[0], 1), "3rd & up/#x?q=\xE3\x81\x82~");
    // A space becomes %20 rather than a plus, the three UTF-8 bytes are escaped one by one, and
    // the tilde stays.
    EXPECT_EQ(arg(opened[0], 2), "kivo://msg/text/3rd%20%26%20up%2F%23x%3Fq%3D%E3%81%82~");

    const auto events = argsOf("addTDEvent");
    ASSERT_EQ(events.size(), 2u);
    // Rows follow the order of the two shares, since events are matched by index.
    const struct {
        int service;
        const char* action;
    } want[] = {{3, "ranking"}, {5, "decoration"}};
    for (size_t i = 0; i < 2; ++i) {
        // Argument 2 holds the event name, argument 0 its JSON body as a string.
        EXPECT_EQ(arg(events[i], 2), "social");
        const auto body = testsupport::parseJson(arg(events[i], 0));
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(json_integer_value(json_object_get(body.get(), "service")), want[i].service);
        EXPECT_STREQ(json_string_value(json_object_get(body.get(), "action")), want[i].action);
        EXPECT_EQ(json_integer_value(json_object_get(body.get(), "cnt")), 1);
    }
}

TEST_F(SocialSharingTest, TheOwnTowerCodeIsCopiedToThePasteboard) {
    ASSERT_TRUE(users()->updateInfos(
        "u-58", testsupport::parseJson(
                    R"({"user_info":[{"operation":"update","data":{"id":"u-58","tower_code":"OWN7"}}]})")));
    settle();
    tovra::home_test::TestScene::start();

    auto* dialog = tovra::TowerCodeInputDialog::create(tovra::TowerCodeInputDialog::INPUT_TYPE_REGISTER);
    ASSERT_NE(dialog, nullptr);
    StateManager::getInstance()->pushState(dialog, nullptr);
    // Sixty steps of 1/60 s give the dialog one second before the tap.
    for (int i = 0; i < 60; ++i) {
        host_->stepFrame();
        StateManager::getInstance()->update(1.f / 60.f);
    }
    ASSERT_TRUE(test_support::tap(dialog, tovra::TowerCodeInputDialog::EVENT_COPY));  // the own code's button
    StateManager::getInstance()->update(1.f / 60.f);
    const auto copies = argsOf("copyToPasteboard");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(arg(copies[0], 0), "OWN7");
    EXPECT_EQ(StateManager::getInstance()->getCurrent(), dialog) << "the dialog stays open";
}

}  // namespace
