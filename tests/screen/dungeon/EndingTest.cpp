// The ending over a central-tower run started against the loopback server: its phase waits
// and story dialogs, the SKIP button, the equipment flying off, the end request's outcomes
// (success, a run the server already ended, lasting refusals, an answer routed to the title),
// the staff roll's pacing, the clouds and music schedule, and the finale's nodes.
#include <gtest/gtest.h>

#include <chrono>

#include "app/EndingScene.h"
#include "app/TitleScene.h"
#include "model/PlayerModel.h"
#include "screen/dungeon/EndingState.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/screen/dungeon/DungeonSceneFixture.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Sprite.h"
#include "ui/QuestDialog.h"
#include "tests/support/EndsWithin.h"
#include "tests/support/JsonHelpers.h"
#include "tests/support/Taps.h"

namespace dungeon_scene_test {
namespace {

using tovra::EndingState;
using K = tovra::UserDefaultKeys;

// Each test starts from a saved ending: a central-tower run is under way, the in-ending flag and
// boss id 7 are stored, and the ending counts as not yet seen. A test then opens the scene at the
// phase it needs through open() and steps frames by hand, so timing is measured in simulated
// seconds and not in real ones.
class EndingTest : public DungeonSceneFixture {
protected:
    void SetUp() override {
        DungeonSceneFixture::SetUp();
        ASSERT_EQ(startRun(tovra::TOWER_TYPE_CENTRAL, "0", 1, 3), 0);
        settings()->setBoolForKey(K::KEY_IS_IN_ENDING_SCENE, true);
        settings()->setIntegerForKey(K::KEY_ENDING_BOSS_ID, 7);
        settings()->setBoolForKey(K::KEY_IS_SEE_ENDING, false);
        // Three rows of size 40 are the default roll. A test that needs another roll installs it
        // before it calls open().
        staffRows(3, 40, 0);
    }
    static tovra::UserDefaultManager* settings() { return tovra::UserDefaultManager::getInstance(); }
    // n staff-roll rows of that font size and padding.
    static void staffRows(int n, int fontSize, int padding) {
        std::string rows = "{";
        for (int i = 1; i <= n; ++i) {
            // The opening brace alone has size 1, so the comma goes in front of the second and
            // later rows. With n = 0 the string stays "{" and the brace added at the end makes an
            // empty object.
            if (rows.size() > 1) rows += ",";
            rows += "\"" + std::to_string(i) + "\": {\"id\": " + std::to_string(i) + ", \"message\": \"name " +
                    std::to_string(i) + "\", \"font_size\": " + std::to_string(fontSize) +
                    ", \"padding\": " + std::to_string(padding) + "}";
        }
        mastertest::installShared(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_STAFF_ROLL), rows + "}");
    }
    // Runs a fresh ending scene for the run's player with both ally places empty. The boss id 7 is
    // the one SetUp stored. The result is null if the scene holds no EndingState as a direct
    // child, so callers assert on it before use.
    EndingState* open(int startPhase, bool seen, bool endRequest = true) {
        std::vector<std::shared_ptr<tovra::PlayerModel>> party{d()->getPlayer(), nullptr, nullptr};
        engine::testing::setRunningScene(tovra::EndingScene::createScene(party, 7, seen, startPhase, endRequest));
        for (engine::Node* child : StateManager::getInstance()->getScene()->getChildren())
            if (auto* state = dynamic_cast<EndingState*>(child)) return state;
        return nullptr;
    }
    static bool atTitle() { return dynamic_cast<tovra::TitleScene*>(StateManager::getInstance()->getScene()) != nullptr; }
    // Counts over the whole life of the server, so a test with several endings has to compare
    // against the count it took before each of them.
    int endRequests() const {
        int n = 0;
        for (const auto& request : server.requests()) n += request.action == "dungeon/end";
        return n;
    }
    // Frames until the title, tapping away the request sender's error dialogs.
    void untilTitle(int budget = 1800) {
        // The budget counts loop turns, not frames: a turn that meets a dialog spends 30 frames on
        // it before the tap and one more after it. Running out of budget is not reported here;
        // callers check atTitle() themselves.
        for (int i = 0; i < budget && !atTitle(); ++i) {
            if (dialogShown()) {
                pump([] { return false; }, 30);
                engine::testing::tap(engine::Vec2(320, 480));
            }
            pump([] { return false; }, 1);
        }
    }
    // Held weakly: once the dialog is freed, the next one may be made at its address.
    static void tapUntilGone(State* dialog) {
        const engine::Weak<State> shown(dialog);
        // At most 20 taps half a second apart, so about 10 s. The null test matters: with the
        // dialog freed and no current state, the comparison alone would be null against null and
        // the tapping would go on.
        for (int i = 0; i < 20 && shown.get() != nullptr && StateManager::getInstance()->getCurrent() == shown.get(); ++i) {
            engine::testing::tap(engine::Vec2(320, 480));
            seconds(0.5f);
        }
    }
    // Icons and clouds are recognised by their depth, so this looks at the direct children of the
    // ending and compares the local z order.
    static int countAtDepth(EndingState* ending, int z) {
        int n = 0;
        for (engine::Node* child : ending->getChildren()) n += child->getLocalZOrder() == z;
        return n;
    }
    // The button exists from the start and is merely hidden, which is why its tag is looked up
    // without a null check.
    static bool skipShown(EndingState* ending) { return ending->getChildByTag(EndingState::TAG_SKIP)->isVisible(); }
};

TEST_F(EndingTest, ThePhasesWaitTheirTimesAndSkipAppearsAtNineOnlyWhenSeenBefore) {
    auto player = d()->getPlayer();
    player->setRightHand(item("r", 5));
    player->setBody(item("b", 5));
    player->setAccessoryCount(2);
    player->setAccessoryAt(2, item("a", 5));  // hand, body, one accessory: three icons
    // The second pass opens a new ending for the same player, so the equipment must still be there
    // after the first one has scattered its icons.
    for (bool seen : {false, true}) {
        SCOPED_TRACE(seen);
        EndingState* ending = open(0, seen);
        ASSERT_NE(ending, nullptr);
        EXPECT_EQ(ending->getPhase(), 1) << "phase 0 acts on creation";
        EXPECT_FALSE(skipShown(ending)) << "hidden from frame one";
        // 5.9 s and then 0.2 s bracket the first wait of 6 s: nothing may cover the ending before
        // it, and the first story dialog must be up just after it.
        seconds(5.9f);
        EXPECT_EQ(StateManager::getInstance()->getCurrent(), ending);
        seconds(0.2f);
        State* first = StateManager::getInstance()->getCurrent();
        ASSERT_NE(dynamic_cast<tovra::QuestDialog*>(first), nullptr);
        tapUntilGone(first);
        // The second dialog comes when the first has closed; one frame lets the ending react.
        frames(1);
        State* second = StateManager::getInstance()->getCurrent();
        ASSERT_NE(dynamic_cast<tovra::QuestDialog*>(second), nullptr);
        tapUntilGone(second);
        // The flying icons and the clouds are only drawn: the rules' stream stays where it was.
        const uint64_t rulesDraws = tovra::RandomManager::getInstance()->rules().getDrawCount();
        // 3: 1 s + the 6.01 s rise; 4: 1 s; 5: 0.15 s + the 1.725 s flight; 6: 0.5 s + the death effect.
        std::string seenPhases;
        // The waits listed above add up to 7.01 + 1 + 1.875 + 0.5 = 10.385 s before the death
        // effect. The 1200 frames allow 20 s, and the loop stops on the first frame of phase 8.
        for (int i = 0; i < 1200 && ending->getPhase() != 8; ++i) {
            frames(1);
            seenPhases += std::to_string(ending->getPhase()) + " ";
        }
        // Keeps the last 300 characters for the failure text. The size is unsigned, so subtracting
        // 300 from a shorter string would wrap round and substr would throw.
        SCOPED_TRACE(seenPhases.substr(seenPhases.size() > 300 ? seenPhases.size() - 300 : 0));
        ASSERT_EQ(ending->getPhase(), 8);
        EXPECT_EQ(countAtDepth(ending, EndingState::Z_ITEM_ICON), 3) << "empty slots skipped";
        EXPECT_NE(ending->getChildByTag(EndingState::TAG_SOUL), nullptr);
        // 7.9 s and 0.2 s bracket phase 8's wait of 8 s.
        seconds(7.9f);
        EXPECT_EQ(ending->getPhase(), 8);
        seconds(0.2f);
        EXPECT_EQ(ending->getPhase(), 9);
        EXPECT_EQ(countAtDepth(ending, EndingState::Z_ITEM_ICON), 0) << "icons gone after their flight";
        EXPECT_EQ(tovra::RandomManager::getInstance()->rules().getDrawCount(), rulesDraws);
        EXPECT_FALSE(skipShown(ending));
        seconds(4.0f);
        EXPECT_EQ(ending->getPhase(), EndingState::PHASE_STAFF_ROLL);
        // Reaching the staff roll is what reveals the button, and then only in the pass where the
        // ending was seen before.
        EXPECT_EQ(skipShown(ending), seen);
        EXPECT_EQ(ending->getBgmState(), 1);
    }
}

// A resumed save whose player claims 2147483647 accessory slots: the equipment held flies off
// (the hand and the one accessory), no more. The ending opens in a child process with a
// deadline, so that a walk over the claimed slots fails the test instead of hanging it.
TEST_F(EndingTest, AResumedSaveClaimingBillionsOfSlotsScattersOnlyTheEquipmentHeld) {
    auto player = d()->getPlayer();
    player->setRightHand(item("r", 5));
    player->setAccessoryCount(2);
    player->setAccessoryAt(2, item("a", 5));
    // The player as the save stores it, its count damaged, read back as a resume reads it.
    auto stored = testsupport::parseJson(player->putModelToJsonString());
    ASSERT_TRUE(stored);
    // Replaces the stored count; jansson takes over the reference to the new integer. The value is
    // the largest 32-bit int, so the accessories present and the slots claimed differ as far as
    // they can.
    json_object_set_new(stored.get(), "slot", json_integer(2147483647));
    d()->setPlayer(tovra::PlayerModel::createFromJsonString(testsupport::dumpJson(stored.get())));
    ASSERT_TRUE(d()->getPlayer());
    // A precondition: the reader hands the damaged count on unchanged, so the ending really does
    // meet it.
    ASSERT_EQ(d()->getPlayer()->getAccessoryCount(), 2147483647);
    const auto scatters = [&] {
        EndingState* ending = open(7, false);
        if (ending == nullptr) return false;
        frames(1);
        EXPECT_EQ(countAtDepth(ending, EndingState::Z_ITEM_ICON), 2);
        // Expectations that fail in the child process do not reach the parent's test result, so
        // they are folded into the returned value.
        return !::testing::Test::HasFailure();
    };
    EXPECT_TRUE(testsupport::endsWithin(std::chrono::seconds(10), scatters));
}

TEST_F(EndingTest, TheEndRequestsOutcomes) {
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        int requests;
        bool runKept;   // still in expedition, ending keys kept for the next sign-in
    };
    // The second case is an error that still counts as an ended run. The third is retried until
    // its three queued refusals are used up, while the malformed answer gets a single request. In
    // the last two the run is kept.
    const Case cases[] = {
        {"success", {Answer::json("{}")}, 1, false},
        {"the server had ended it", {Answer::errorList("20310001")}, 1, false},
        {"refused three times", {Answer::errorList("30001"), Answer::errorList("30001"), Answer::errorList("30001")}, 3, true},
        {"a malformed answer", {Answer::json("{not json")}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An ending that succeeds clears these keys and the expedition flag, so they are set again
        // for each case.
        settings()->setBoolForKey(K::KEY_IS_IN_ENDING_SCENE, true);
        settings()->setIntegerForKey(K::KEY_ENDING_BOSS_ID, 7);
        d()->setIsInExpedition(true);
        const int before = endRequests();
        for (const Answer& a : c.answers) server.queueAnswer("dungeon/end", a);
        // Phase 9 leads to the staff roll after 4 s, and having seen the ending brings up the skip
        // button there; 4.1 s is therefore enough to tap it.
        EndingState* ending = open(9, true);
        ASSERT_NE(ending, nullptr);
        seconds(4.1f);
        ASSERT_TRUE(skipShown(ending));
        ASSERT_TRUE(test_support::tap(ending, EndingState::EVENT_SKIP));
        EXPECT_EQ(ending->getBgmState(), 0);
        // The skip button is gone from phase 21 on: a second skip still in flight is ignored,
        // with no second request.
        ending->setEvent(EndingState::EVENT_SKIP, 0);
        frames(1);
        EXPECT_FALSE(skipShown(ending));
        untilTitle();
        ASSERT_TRUE(atTitle());
        EXPECT_EQ(endRequests() - before, c.requests);
        EXPECT_TRUE(settings()->getBoolForKey(K::KEY_IS_SEE_ENDING, false));
        EXPECT_EQ(d()->getIsInExpedition(), c.runKept);
        EXPECT_EQ(settings()->getBoolForKey(K::KEY_IS_IN_ENDING_SCENE, false), c.runKept);
        // A kept run still names boss 7 for the next sign-in. Otherwise the read gives 0, which is
        // also the default passed in.
        EXPECT_EQ(settings()->getIntegerForKey(K::KEY_ENDING_BOSS_ID, 0), c.runKept ? 7 : 0);
    }
}

TEST_F(EndingTest, TheStaffRollPacesNamesByHeightAndPadding) {
    struct Case {
        int rows, padding;
    };
    for (const Case& c : {Case{3, 0}, Case{3, 30}}) {
        SCOPED_TRACE(c.padding);
        staffRows(c.rows, 40, c.padding);
        EndingState* ending = open(EndingState::PHASE_STAFF_ROLL, false, false);
        ASSERT_NE(ending, nullptr);
        seconds(17.f);
        frames(1);
        // The index is that of the next name to start, so 1 means that the first row is rising and
        // the second still waits.
        ASSERT_EQ(ending->getNextIndex(), 1u) << "the first name starts with the roll";
        const engine::Node* first = ending->getStaffRollNames()[0].label;
        ASSERT_NE(first, nullptr);
        const float start = first->getPositionY();
        const float height = first->getContentSize().height;
        float risen = 0.f;
        for (int i = 0; i < 600 && ending->getNextIndex() < 2; ++i) {
            frames(1);
            // Recorded only while the second name has not started, so it ends as the rise on the
            // last frame before that.
            if (ending->getNextIndex() < 2) risen = first->getPositionY() - start;
        }
        ASSERT_EQ(ending->getNextIndex(), 2u);
        // The two bounds pin the threshold to within 5 units, the slack for one frame's movement.
        // With a height of 50 and padding 30, say, the threshold is 130 and the recorded rise must
        // be above 125 and no more than 130.
        EXPECT_LE(risen, 2.f * height + c.padding);
        EXPECT_GT(risen + 5.f, 2.f * height + c.padding) << "starts once the previous rose twice its height plus padding";
    }
}

TEST_F(EndingTest, OneOrNoStaffRowLeavesTheRollPhaseAtOnce) {
    // With one row there is no following name to wait for, and with none there is nothing to show;
    // both must pass straight through.
    for (int rows : {1, 0}) {
        SCOPED_TRACE(rows);
        staffRows(rows, 40, 0);
        EndingState* ending = open(EndingState::PHASE_STAFF_ROLL, false, false);
        ASSERT_NE(ending, nullptr);
        seconds(17.f);
        frames(2);
        EXPECT_GE(ending->getPhase(), 12) << "phase 11 ends on its first frame";
    }
}

TEST_F(EndingTest, CloudsComeOncePerIntervalAndTheAmbientFollowsTheThemeUnlessSkipped) {
    staffRows(40, 40, 0);
    EndingState* ending = open(9, false, false);
    ASSERT_NE(ending, nullptr);
    // One cloud every 0.7 s, each drifting for 11.5 s: 11.5 / 0.7 is 16.4, so 16 and the newest
    // one make at most 17 at a time.
    ending->setCloudRollOn(0.7f);
    size_t most = 0;
    int born = 0;
    size_t before = 0;
    const uint64_t rulesDraws = tovra::RandomManager::getInstance()->rules().getDrawCount();
    for (int i = 0; i < 60 * 30; ++i) {
        before = static_cast<size_t>(countAtDepth(ending, EndingState::Z_CLOUD));
        frames(1);
        const size_t now = static_cast<size_t>(countAtDepth(ending, EndingState::Z_CLOUD));
        // Counts frames on which the number grew. A birth on the same frame as a removal is
        // missed, so the total can fall below the 42 births that 30 s / 0.7 s gives; the bound of
        // 30 leaves room for that.
        born += now > before;
        most = std::max(most, now);
    }
    EXPECT_LE(most, 17u) << "11.5 s / 0.7 + 1";
    EXPECT_GT(born, 30);
    EXPECT_EQ(tovra::RandomManager::getInstance()->rules().getDrawCount(), rulesDraws) << "clouds are only drawn";
    // The 30 s already played and up to 70 s here reach 100 s, past the 92 s after which the theme
    // gives way.
    for (int i = 0; i < 70 * 60 && ending->getBgmState() == 1; ++i) frames(1);
    EXPECT_EQ(ending->getBgmState(), 2) << "the ambient after 92 s of the theme";

    EndingState* skipped = open(9, true, false);  // seen before: its skip button shows
    ASSERT_NE(skipped, nullptr);
    seconds(4.1f);
    ASSERT_EQ(skipped->getBgmState(), 1);
    ASSERT_TRUE(test_support::tap(skipped, EndingState::EVENT_SKIP));
    EXPECT_EQ(skipped->getBgmState(), 0);
}

TEST_F(EndingTest, TheFinaleBuildsItsNodesAtTheirDepthsAndItsCloseButtonLeaves) {
    EndingState* ending = open(12, false, false);
    ASSERT_NE(ending, nullptr);
    const struct {
        int tag, z;
    } nodes[] = {{19, 110}, {20, 111}, {21, 112}, {22, 113}, {23, 115}, {24, 117},
                 {25, 120}, {26, 121}, {27, 122}, {28, 123}};
    // Checked before the test steps a frame, so a finale opened directly at phase 12 must have
    // these nodes from the start. The fallen tower, tag 29, is not in the table: it is looked for
    // at the closing wait, at depth 114 between tags 22 and 23.
    for (const auto& n : nodes) {
        engine::Node* node = ending->getChildByTag(n.tag);
        ASSERT_NE(node, nullptr) << n.tag;
        EXPECT_EQ(node->getLocalZOrder(), n.z) << n.tag;
    }
    EXPECT_TRUE(ending->isCloudRollOn());
    seconds(11.1f);
    EXPECT_FALSE(ending->isCloudRollOn());
    for (int i = 0; i < 60 * 60 && ending->getPhase() != EndingState::PHASE_WAIT_CLOSE; ++i) frames(1);
    ASSERT_EQ(ending->getPhase(), EndingState::PHASE_WAIT_CLOSE);
    ASSERT_NE(ending->getChildByTag(29), nullptr) << "the fallen tower";
    EXPECT_EQ(ending->getChildByTag(29)->getLocalZOrder(), 114);
    // The close button hangs on the board and not on the ending itself, so it takes two lookups.
    engine::Node* close = ending->getChildByTag(EndingState::TAG_BOARD)->getChildByTag(EndingState::TAG_CLOSE);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getLocalZOrder(), 126);
    EXPECT_FLOAT_EQ(ending->getScale(), 4.5f) << "zoomed onto the board";
    ASSERT_TRUE(test_support::tap(ending, EndingState::EVENT_CLOSE));
    untilTitle(120);
    EXPECT_TRUE(atTitle());
    EXPECT_FALSE(d()->getIsInExpedition());
    // The default here is true, so a missing key would fail too: the flag has to be stored as
    // false. This ending was opened without the end request, and closing it still ends the
    // expedition locally.
    EXPECT_FALSE(settings()->getBoolForKey(K::KEY_IS_IN_ENDING_SCENE, true));
}

}  // namespace
}  // namespace dungeon_scene_test
