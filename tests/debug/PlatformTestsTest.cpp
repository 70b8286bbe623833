// The platform, ad-tracker, analytics and local notification tests without the JVM: their rows,
// the notification delay's bounds and codes, the masked game token, the forced login reset's
// message and title scene, and the quest run's effect on the run record.
#include <jansson.h>

#include <string>
#include <vector>

#include "app/TitleScene.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "bridge/tracking/TrackingManager.h"
#include "bridge/tracking/TrackingQuestFloorModel.h"
#include "debug/KivoTestState.h"
#include "debug/LocalNotificationTestScene.h"
#include "debug/LocalNotificationTestState.h"
#include "debug/PartyTrackTestState.h"
#include "debug/StateTestScene.h"
#include "debug/TrackingTestState.h"
#include "model/SortItemModel.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/engine/Label.h"
#include "screen/items/TextMenuTable.h"
#include "tests/debug/DebugFixture.h"
#include "tests/support/JsonHelpers.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"

namespace debug_test {
namespace {

using tovra::LocalNotificationTestState;

// Checks four debug screens by their rows, labels and the events they consume. The notification
// test pushes its scene itself, and the others reach their screen through a menu row. The helper
// below turns each table row into "text=event", so one comparison covers both the wording and the
// code a row posts, and it returns an empty list when the state's window has no table. The Kivo
// provider and the tracking manager are shared between screens and tests, so a test that changes
// them sets or resets them before it ends.
std::vector<std::string> labels(State* state) {
    std::vector<std::string> out;
    tovra::TextMenuTable* table = tovra::TestMenuWindow::findTable(dynamic_cast<tovra::Window*>(state->getWindow()));
    if (table == nullptr) return out;
    for (const auto& row : table->getModel()) out.push_back(row->getView() + "=" + std::to_string(row->getEvent()));
    return out;
}

class PlatformTestsTest : public DebugFixture {
protected:
    static std::shared_ptr<vek::KivoAuthProvider> provider() { return vek::KivoAuthProvider::getKivoProvider(); }
};

TEST_F(PlatformTestsTest, NotificationDelayStaysWithinADayAndUnknownCodesAreConsumed) {
    struct Case {
        std::uint64_t from;
        int event;
        std::uint64_t to;
    };
    // Event 97 adds the 15 second step and 98 takes it away, within 0 to 86400. 86390 + 15 would
    // be 86405 and is held at 86400. 10 - 15 would fall below zero, which an unsigned delay cannot
    // hold, so it must end at 0 and not wrap to a huge number.
    const Case cases[] = {
        {86390, 97, 86400}, {86400, 97, 86400}, {0, 97, 15}, {10, 98, 0}, {0, 98, 0}, {30, 98, 15},
    };
    State* root = push(LocalNotificationTestScene::createScene());
    auto* test = dynamic_cast<LocalNotificationTestState*>(root);
    ASSERT_NE(test, nullptr);
    auto* label = dynamic_cast<engine::Label*>(test->getChildByTag(LocalNotificationTestState::TAG_LABEL));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Time :0(s)");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.event);
        test->setDelay(c.from);
        sendTo(test, c.event, LocalNotificationTestState::STEP_SECONDS);
        EXPECT_EQ(test->getDelay(), c.to);
        EXPECT_EQ(label->getString(), "Time :" + std::to_string(c.to) + "(s)");
        // An event of 0 means that the state took the message out of the mailbox, even when the
        // delay was already at its bound.
        EXPECT_EQ(mailbox().event, 0);
    }
    // The held buttons themselves: the plus at (460, 690) from one step below the day.
    test->setDelay(86385);
    tap(engine::Vec2(460, 690));
    // 86385 + 15 is exactly 86400, so the last full step reaches the bound without being cut. The
    // tap on the other button then returns to 86385.
    EXPECT_EQ(test->getDelay(), 86400u);
    tap(engine::Vec2(180, 690));
    EXPECT_EQ(test->getDelay(), 86385u);

    // 96 lies directly below the plus code. Each code carries 15, the value of a real step, so a
    // state that took one of them for a step would show a changed delay.
    for (int code : {96, 103, 4242}) {
        tovra::EventManager::getInstance()->setEvent(code, 15);  // no button posts these codes
        frames(1);
        EXPECT_EQ(mailbox().event, 0) << code;
        EXPECT_EQ(test->getDelay(), 86385u);
    }
    frames(3);  // an empty mailbox leaves it as it is
    EXPECT_EQ(test->getDelay(), 86385u);
    // The depth of 2 shows that none of the unknown codes closed the screen.
    EXPECT_EQ(director()->sceneStackDepth(), 2u);
}

TEST_F(PlatformTestsTest, PlatformRowsBoardsAndLoginTypeLabel) {
    auto* kivo = openFromMenu<tovra::KivoTestState>(25);
    ASSERT_NE(kivo, nullptr);
    const auto rows = labels(kivo);
    ASSERT_EQ(rows.size(), 16u);
    // Rows do not stand in the order of their events: the first posts 7, the eighth posts 8 and
    // the last posts 16. Text and event are therefore checked together.
    EXPECT_EQ(rows.front(), "Login Type:KIVO=7");
    EXPECT_EQ(rows[7], "Show Board(Help)=8");
    EXPECT_EQ(rows.back(), "Forced reset KIVO Login=16");
    for (const auto& [event, board] : std::vector<std::pair<int, std::string>>{
             {10, "KVAPP_term"}, {11, "KVAPP_privacy"}, {12, "KVAPP_ebiz_rules"}, {13, "KVARRO_sikin"},
             {14, "KVAPP_sales"}, {8, ""}, {9, ""}})
        EXPECT_EQ(tovra::KivoTestState::boardFor(event), board) << event;
    for (const std::string& id : tovra::KivoTestState::testUserIds()) {
        // An id is the letter u followed by 32 lowercase hexadecimal digits. The length is
        // asserted first, so that reading id[0] is valid; the search then starts at index 1 and
        // finds nothing when the rest is all hexadecimal.
        ASSERT_EQ(id.size(), 33u);
        EXPECT_EQ(id[0], 'u');
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef", 1), std::string::npos);
    }

    // The row itself and unknown events open nothing.
    send(kivo, 7);
    EXPECT_EQ(top<tovra::KivoTestState>(), kivo);
    post(kivo, 5000);  // no row or button posts 5000
    EXPECT_EQ(top<tovra::KivoTestState>(), kivo);

    // A screen made and never shown (its rows read here) leaves the shown one as it was: the
    // close still takes a finger.
    provider()->parseLoginModel(R"({"loginType": 1})");
    EXPECT_EQ(labels(tovra::KivoTestState::create()).front(), "Login Type:GUEST=7");
    // The provider is shared, so the guest type parsed for the check above must not be carried on.
    provider()->parseLoginModel(R"({"loginType": 0})");
    send(kivo, tovra::KivoTestState::EVENT_CLOSE);
    EXPECT_EQ(director()->sceneStackDepth(), 1u);
}

TEST_F(PlatformTestsTest, GameTokenIsShownMaskedAndResetShowsTheMessageThenTheTitle) {
    // The token has 16 + 6 + 4 = 26 characters, and the masked text gives just the last four and
    // the length. A token shorter than four, such as "abc", is shown whole.
    const std::string token = "0123456789abcdefSECRETtail";
    struct Case {
        std::string token;
        std::string shown;
    } cases[] = {{token, "GameToken: ...tail (26 characters)"}, {"abc", "GameToken: ...abc (3 characters)"},
                 {"", "GameToken: none"}};
    for (const Case& c : cases) {
        EXPECT_EQ(tovra::KivoTestState::maskedToken(c.token), c.shown);
        // This holds whatever the wording of the text: the middle of the token must not appear in
        // it.
        EXPECT_EQ(tovra::KivoTestState::maskedToken(c.token).find("SECRET"), std::string::npos);
    }

    auto* kivo = openFromMenu<tovra::KivoTestState>(25);
    ASSERT_NE(kivo, nullptr);
    send(kivo, tovra::KivoTestState::EVENT_GAME_TOKEN);
    ASSERT_NE(top<tovra::MessageDialog>(), nullptr);
    // The token message is popped by hand so that the test screen is on top again before the next
    // event is sent to it.
    StateManager::getInstance()->popState();
    settle();

    // Kept only to compare addresses. The scene must be the same while the message is up and a
    // different one after the tap.
    engine::Scene* testScene = director()->runningScene();
    send(kivo, tovra::KivoTestState::EVENT_FORCED_RESET);
    auto* message = top<tovra::MessageDialog>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getText(), tovra::KivoTestState::RESET_MESSAGE);
    EXPECT_EQ(director()->runningScene(), testScene) << "the title waits for the message";
    settle();
    engine::testing::tap(engine::Vec2(320, 480));
    seconds(1.f);
    EXPECT_NE(director()->runningScene(), testScene);
    // The running scene wraps the title: TitleScene is the first child of its first child.
    EXPECT_NE(dynamic_cast<tovra::TitleScene*>(director()->runningScene()->getChildren().front()->getChildren().front()),
              nullptr);
}

TEST_F(PlatformTestsTest, QuestRowLeavesTheRunRecordAtItsThirdFloorAndTheBackupReadsBack) {
    auto* tracking = tovra::TrackingManager::getInstance();
    // The manager outlives a single test, so it is reset here and again at the end to keep a run
    // from reaching another test.
    tracking->resetForTesting();
    tracking->init("mid-test", false, 0, 0, 0, 1);
    // Work queued for the main thread has to run before the screen is opened, and again after the
    // quest event, so that the record is complete when it is read.
    dispatch::testing::drainMain();
    auto* test = openFromMenu<tovra::TrackingTestState>(29);
    ASSERT_NE(test, nullptr);
    send(test, tovra::TrackingTestState::EVENT_QUEST);
    dispatch::testing::drainMain();
    auto record = tracking->getQuestRecord();
    ASSERT_NE(record, nullptr);
    auto json = testsupport::parseJson(record->toJsonString());
    // json_integer_value gives 0 for a missing key or a value that is no integer. The expected
    // numbers are all nonzero, so a renamed key fails the check too.
    auto intOf = [&json](const char* key) { return json_integer_value(json_object_get(json.get(), key)); };
    EXPECT_EQ(intOf("floor"), 3);
    EXPECT_EQ(intOf("start_level"), 10);
    EXPECT_EQ(intOf("gained_coin"), 345);
    EXPECT_EQ(intOf("end_turn"), 678);
    EXPECT_EQ(intOf("max_floor"), 30);
    // The array is compared as text, so the order of the two ids counts as well as their values.
    EXPECT_EQ(testsupport::dumpJson(json_object_get(json.get(), "item_master_ids")), "[1000001,2000001]");

    auto restored = tovra::TrackingTestState::questBackup();
    ASSERT_NE(restored, nullptr);
    auto backup = testsupport::parseJson(restored->toJsonString());
    EXPECT_EQ(json_integer_value(json_object_get(backup.get(), "max_floor")), 30);
    // json_string_value returns null for a missing key; EXPECT_STREQ reports that as a failure,
    // where building a std::string from it would be undefined.
    EXPECT_STREQ(json_string_value(json_object_get(backup.get(), "uid")), "test");
    tracking->resetForTesting();
}

}  // namespace
}  // namespace debug_test
