// The story rules over their own scenario and scenario-event rows on the real player-data store
// and settings file: previous numbers, messages, tower heights, floor-entry blocks, the
// threshold checks as one table, local story mail, invitation features, balloon guides,
// dramas, earthquakes, and the story source the master records read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "manager/DungeonManager.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterFloorEnterModel.h"
#include "master/MasterFloorStatusLockModel.h"
#include "master/MasterTowerConfigModel.h"
#include "model/MailModel.h"
#include "platform/dispatch/DispatchTesting.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/JsonHelpers.h"

namespace tovra {
namespace {

// Wraps one row in the update envelope that updateInfos reads. The data goes in as raw JSON text,
// so callers pass a complete object, braces included.
std::string upd(const std::string& data) { return "{\"operation\":\"update\",\"data\":" + data + "}"; }

// Builds one keyed member of the scenario_event table, without a comma or outer braces, so the
// caller joins the members itself. Both arguments are written as JSON strings even when they hold
// numbers, and nothing is escaped.
std::string event(const std::string& id, int type, int target, const std::string& arg1 = "",
                  const std::string& arg2 = "") {
    return "\"" + id + "\":{\"id\":\"" + id + "\",\"tower_type\":" + std::to_string(type) +
           ",\"target_scenario_id\":" + std::to_string(target) + ",\"event_arg1\":\"" + arg1 +
           "\",\"event_arg2\":\"" + arg2 + "\"}";
}

// Every test starts from the same tables and an empty player, then moves the story by changing
// tower heights. The managers are process-wide singletons, so whatever a test leaves in them must
// be cleared here or in TearDown.
class ScenarioRules : public ::testing::Test {
protected:
    void SetUp() override {
        // Main story: step 1 at once, step 2 at own tower 3 built, step 3 at own tower cleared 3.
        // Central: steps 10 and 11 at central cleared 0 and 5.
        mastertest::installShared("scenario", R"({
            "1": {"id": 1, "tower_type": 1, "available_height": 3, "level": 1, "conditions": 1, "conditions_param": 0, "conditions_param2": 1},
            "2": {"id": 2, "tower_type": 1, "available_height": 6, "level": 2, "conditions": 1, "conditions_param": 3, "conditions_param2": 1},
            "3": {"id": 3, "tower_type": 1, "available_height": 9, "level": 3, "conditions": 1, "conditions_param": 3},
            "10": {"id": 10, "tower_type": 3, "available_height": 30, "level": 4, "conditions": 3, "conditions_param": 0},
            "11": {"id": 11, "tower_type": 3, "available_height": 40, "level": 5, "conditions": 3, "conditions_param": 5}})");
        // The raw string keeps its backslashes, so JSON decoding leaves a literal backslash and n
        // after "a", and two backslashes and n after "b". The message code turns each backslash-n
        // pair into a line break, which leaves one backslash after "b".
        mastertest::installShared("scenario_text", R"({
            "2": {"id": 2, "message_ja": "a\\nb\\\\nc\\n", "message_en": "a\\nb\\\\nc\\n"}})");
        // A row's target is the scenario number its check compares with. Some checks have no row
        // here on purpose, because ThresholdChecks also covers what happens when the row is
        // absent.
        std::string events = "{" + event("unlock_gems", 1, 2) + "," + event("unlock_shop_main", 1, 3) + "," +
                             event("tutorial_force_add_tower", 1, 2) + "," + event("tutorial_free_turn", 1, 3) + "," +
                             event("unlock_shop_guardian", 1, 2) + "," + event("unlock_invitation", 1, 1) + "," +
                             event("unlock_review_request", 1, 2) + "," + event("tutorial_unlock_deal_status", 1, 2) + "," +
                             event("event_attention_central_board", 3, 11) + "," +
                             event("event_earthquake_1", 3, 11) + "," + event("event_invitation_feature_1", 1, 1, "", "7") +
                             "," + event("event_invitation_feature_2", 1, 2, "", "8") + "," +
                             event("tutorial_force_balloon_tap_1", 1, 1) + "," +
                             event("tutorial_force_balloon_tap_2", 1, 2) + "," + event("tower_drama_9", 1, 2, "42") +
                             "," + event("tower_drama_10", 1, 2, "43");
        // Ids 6 to 15 are left out to make a gap of exactly ten, which is what
        // StoryMailStopsAfterTenMisses relies on. Mail 3 targets step 9, beyond the last main
        // step, so its row exists but is never due.
        for (int i : {1, 2, 3, 4, 5, 16, 17, 18, 19, 20}) {
            events += "," + event("mail_local_" + std::to_string(i), 1, i == 3 ? 9 : 1, std::to_string(i));
        }
        mastertest::installShared("scenario_event", events + "}");
        // All twenty mails exist, including those without an event row. A mail that does not
        // arrive is therefore held back by its event, not by a lack of content.
        std::string mails = "{";
        for (int i = 1; i <= 20; ++i) {
            mails += (i > 1 ? "," : "") + std::string("\"") + std::to_string(i) + "\":{\"id\":" + std::to_string(i) +
                     ",\"album_id\":0,\"title\":\"t\"}";
        }
        mastertest::installShared("local_mail", mails + "}");
        testing::useUserDataFolder();
        // The settings hold the previous scenario numbers and the one-off flags. Left over from an
        // earlier test, they would make a step look already seen.
        UserDefaultManager::getInstance()->reset();
        m()->init(524288);
        m()->reset();
        // The same id is used by apply() and as the tower_id of the own-tower visit row in
        // heights(). All three must agree for the cleared height to count as the player's own.
        m()->setUid("u1");
    }
    void TearDown() override {
        // Sources installed into the master records are static and outlive the test. The last test
        // first expects a read without a source, so it would fail on a repeated run if they
        // stayed.
        MasterFloorStatusLockModel::setTowerLevelSource(nullptr);
        MasterTowerConfigModel::setScenarioSource({});
        m()->resetLocalMail({});
    }
    static UserDataManager* m() { return UserDataManager::getInstance(); }
    static ScenarioManager* story() { return ScenarioManager::getInstance(); }
    // ASSERT_TRUE needs a void function and leaves only this helper on failure, so the calling
    // test carries on. The main queue is drained so that work posted there by the update has run
    // before the caller checks anything.
    static void apply(const std::string& answer) {
        ASSERT_TRUE(m()->updateInfos("u1", testsupport::parseJson(answer)));
        dispatch::testing::drainMain();
    }
    // Own tower built to `built`, own tower cleared to `cleared`, central cleared to `central`.
    static void heights(int built, int cleared, int central) {
        // All three heights are sent on every call, so a call fully replaces the last one and can
        // also move the story back. For the main story, built/cleared 0/0 gives step 1, 3/0 gives
        // step 2 and 3/3 gives step 3.
        apply("{\"user_info\":[" + upd("{\"id\":\"u1\",\"floor_count\":" + std::to_string(built) + "}") +
              "],\"user_tower_visits\":[" +
              upd("{\"tower_type\":1,\"tower_id\":\"u1\",\"max_cleared_floor\":" + std::to_string(cleared) + "}") +
              "," + upd("{\"tower_type\":3,\"tower_id\":\"0\",\"max_cleared_floor\":" + std::to_string(central) + "}") +
              "]}");
    }
    static UserDefaultManager* settings() { return UserDefaultManager::getInstance(); }
};

TEST_F(ScenarioRules, NumbersPreviousNumbersMessagesAndHeights) {
    heights(3, 0, 0);
    EXPECT_EQ(story()->getCurrentScenarioNumber(TOWER_TYPE_PLAYER, false), 2);
    EXPECT_TRUE(story()->checkAvailableScenario(TOWER_TYPE_PLAYER, 2));
    EXPECT_FALSE(story()->checkAvailableScenario(TOWER_TYPE_PLAYER, 3));
    EXPECT_EQ(story()->getCurrentScenarioMessage(TOWER_TYPE_PLAYER), "a\nb\\\nc\n");
    EXPECT_EQ(story()->getCurrentScenarioMessage(TOWER_TYPE_CENTRAL), "");  // no text row

    // Nothing has been stored yet, so the previous number reads 0 and step 2 counts as a rise.
    EXPECT_TRUE(story()->isUpScenarioNumFromPrevious(TOWER_TYPE_PLAYER));
    EXPECT_FALSE(story()->checkFirstLaunchFocusOnSenario());  // already at step 2
    story()->updatePreviousScenario(TOWER_TYPE_PLAYER);
    EXPECT_EQ(settings()->getIntegerForKey(UserDefaultKeys::KEY_PREVIOUS_MAIN_SCENARIO_NUM, 0), 2);
    EXPECT_FALSE(story()->isUpScenarioNumFromPrevious(TOWER_TYPE_PLAYER));
    story()->updatePreviousScenario(TOWER_TYPE_DUEL);  // stored, never compared
    // No scenario row has the duel type, so its current number is 0. The default of -1 tells a
    // stored 0 from a key that was never written.
    EXPECT_EQ(settings()->getIntegerForKey(UserDefaultKeys::KEY_PREVIOUS_BATTLE_SCENARIO_NUM, -1), 0);
    EXPECT_FALSE(story()->isUpScenarioNumFromPrevious(TOWER_TYPE_DUEL));
    EXPECT_FALSE(story()->isUpScenarioNumFromPrevious(TOWER_TYPE_UNDERGROUND));

    // Built 3, cleared 0: the tower may not grow until it is cleared.
    EXPECT_FALSE(story()->checkExpandTowerHeight());
    heights(3, 3, 0);
    EXPECT_EQ(story()->getCurrentScenarioNumber(TOWER_TYPE_PLAYER, false), 3);
    EXPECT_TRUE(story()->checkExpandTowerHeight());  // step 3 allows 9
    EXPECT_EQ(story()->getNextTowerHeightFromMyTower(TOWER_TYPE_PLAYER), 9);
    EXPECT_EQ(story()->getCentralTowerHeight(), 30);
    EXPECT_EQ(story()->getBattleTowerHeight(), 0);
    // Central cleared 0 already meets the condition of row 10, which gives both the height 30 and
    // the level 4.
    EXPECT_EQ(story()->getTowerLevel(TOWER_TYPE_CENTRAL), 4);
    heights(3, 3, 5);
    EXPECT_EQ(story()->getCentralTowerHeight(), 40);

    EXPECT_FALSE(story()->checkAlreadyEntryCentralTowers());
    story()->updateAlreadyEntryCentralTowers();
    EXPECT_TRUE(story()->checkAlreadyEntryCentralTowers());
}

TEST_F(ScenarioRules, ANewScenarioTableCountsAtOnce) {
    // This first read matters: it loads the old rows, so the checks after the second install would
    // catch any that were kept.
    heights(3, 3, 0);
    EXPECT_EQ(story()->getCurrentScenarioNumber(TOWER_TYPE_PLAYER, false), 3);
    // Step 3 now needs the own tower cleared to 6: the rows read before are not used again.
    mastertest::installShared("scenario", R"({
        "1": {"id": 1, "tower_type": 1, "available_height": 3, "level": 1, "conditions": 1, "conditions_param": 0, "conditions_param2": 1},
        "2": {"id": 2, "tower_type": 1, "available_height": 6, "level": 2, "conditions": 1, "conditions_param": 3, "conditions_param2": 1},
        "3": {"id": 3, "tower_type": 1, "available_height": 9, "level": 3, "conditions": 1, "conditions_param": 6}})");
    // Cleared 3 no longer reaches the new limit of 6, while built 3 still satisfies step 2.
    // Installing replaces the whole table, so the central rows are gone as well.
    EXPECT_EQ(story()->getCurrentScenarioNumber(TOWER_TYPE_PLAYER, false), 2);
    EXPECT_EQ(story()->getCurrentScenarioNumber(TOWER_TYPE_CENTRAL, false), 0);  // no rows of the kind now
}

TEST_F(ScenarioRules, FirstLaunchAndFloorEntryBlocks) {
    heights(0, 0, 0);
    EXPECT_TRUE(story()->checkFirstLaunchFocusOnSenario());  // previous 0, now 1
    story()->updatePreviousScenario(TOWER_TYPE_PLAYER);
    EXPECT_FALSE(story()->checkFirstLaunchFocusOnSenario());

    mastertest::installShared("floor_enter", R"({
        "1": {"id": 1, "tower_type": 1, "tower_id": 0, "floor_block_index": 1, "dungeon_level": 0},
        "2": {"id": 2, "tower_type": 1, "tower_id": 0, "floor_block_index": -1, "dungeon_level": 0}})");
    // The block is the floor divided by 3 in whole numbers, minus 1. Floor 7 gives 2 - 1 = 1,
    // which is row 1.
    EXPECT_EQ(story()->getCurrentFloorEnterModel(TOWER_TYPE_PLAYER, "0", 7)->getId(), 1);
    EXPECT_EQ(story()->getCurrentFloorEnterModel(TOWER_TYPE_PLAYER, "0", 2)->getId(), 2);  // 2 / 3 - 1
    EXPECT_EQ(story()->getCurrentFloorEnterModel(TOWER_TYPE_PLAYER, "0", 3), nullptr);      // block 0
}

TEST_F(ScenarioRules, ThresholdChecks) {
    // Each case lists the expected answer at main steps 1, 2 and 3, and its name says which kind
    // of comparison it stands for.
    struct Case {
        const char* name;
        std::function<bool()> check;
        bool atStep1, atStep2, atStep3;
    };
    auto* s = story();
    // With a target of 2, "at least" holds at steps 2 and 3 but "equal" at step 2 alone. An absent
    // row passes both kinds at every step, even though no step equals 0. The invitation row
    // targets step 1, so its three false answers come from the switch and not from the story.
    const std::vector<Case> cases = {
        {"at least", [s] { return s->checkVisibleGems(); }, false, true, true},
        {"at least, step 3", [s] { return s->checkVisibleShop(); }, false, false, true},
        {"missing row: target 0", [s] { return s->checkVisibleDeco(); }, true, true, true},
        {"equal", [s] { return s->checkVisibleForceAddTowerGuide(); }, false, true, false},
        {"missing row, equal", [s] { return s->checkForceZoomBoard(); }, true, true, true},
        {"below", [s] { return s->checkEnableFreeTurnTutorial(); }, true, true, false},
        {"equal and risen", [s] { return s->checkVisibleGuardianSummonSuggestDialog(); }, false, true, false},
        {"invitation switched off", [s] { return s->checkUnlockInvitation(); }, false, false, false},
        {"review switched off", [s] { return s->checkReviewRequest(); }, false, false, false},
    };
    // The two arrays are read in pairs by index. The previous number is not stored inside the
    // loop, so it stays 0 and the "equal and risen" case depends on the step alone.
    const int builds[] = {0, 3, 3}, clears[] = {0, 0, 3};
    for (int step = 0; step < 3; ++step) {
        heights(builds[step], clears[step], 0);
        for (const auto& c : cases) {
            const bool want = step == 0 ? c.atStep1 : step == 1 ? c.atStep2 : c.atStep3;
            EXPECT_EQ(c.check(), want) << c.name << " at step " << step + 1;
        }
    }
    // Risen only until the previous number is stored.
    heights(3, 0, 0);
    // The step is still 2 and still equals the target, so the false answer below can only come
    // from the stored number.
    story()->updatePreviousScenario(TOWER_TYPE_PLAYER);
    EXPECT_FALSE(story()->checkVisibleGuardianSummonSuggestDialog());

    // With the server switches on.
    apply(R"({"game_environment":{"activation_setting":{"invitation":true,"review":true}}})");
    // The update carries no heights, so the story stays at step 2, which reaches both the
    // invitation target 1 and the review target 2.
    EXPECT_TRUE(story()->checkUnlockInvitation());
    EXPECT_TRUE(story()->checkReviewRequest());
    // The stored flag overrides both the switch and the step, so a review is not requested again.
    settings()->setBoolForKey(UserDefaultKeys::IS_REVIEW_REQUESTED, true);
    EXPECT_FALSE(story()->checkReviewRequest());
}

TEST_F(ScenarioRules, TheDealStatusTutorialRunsInAnotherPlayersTowerAtItsStep) {
    auto* run = DungeonManager::getInstance();
    struct Case {
        int built;
        TowerType type;
        const char* towerId;
        bool tutorial;
    };
    // The first row meets every condition: step 2, a player tower and a foreign id. Each later row
    // breaks the match in its own way.
    for (const Case& c : std::vector<Case>{{3, TOWER_TYPE_PLAYER, "u2", true},
                                           {3, TOWER_TYPE_PLAYER, "u1", false},  // own tower
                                           {3, TOWER_TYPE_CENTRAL, "0", false},
                                           {0, TOWER_TYPE_PLAYER, "u2", false}}) {  // step 1, not 2
        heights(c.built, 0, 0);
        run->setTowerType(c.type);
        run->setTowerId(c.towerId);
        EXPECT_EQ(run->isDazideveTutorial(), c.tutorial) << c.type << " " << c.towerId << " " << c.built;
    }
    // TearDown does not touch DungeonManager, so the last tower set in the loop would otherwise
    // carry over into later tests.
    run->setTowerType(TOWER_TYPE_NONE);
    run->setTowerId("0");
}

TEST_F(ScenarioRules, StoryMailStopsAfterTenMisses) {
    heights(0, 0, 0);
    // The scan walks the event ids upwards and gives up after ten absent rows in a row. Mail 3 has
    // a row that is not due, which skips that mail without ending the scan, so 4 and 5 still
    // arrive.
    story()->checkFireEventMail();
    std::vector<std::string> ids;
    for (const auto& mail : m()->getLocalMailList()) ids.push_back(mail->getUniqueKey());
    // 1-5 only (mail 3 is not reached yet); 16-20 lie behind ten missing rows.
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "2", "4", "5"}));
}

TEST_F(ScenarioRules, OneOffEventsFireOnce) {
    heights(0, 0, 0);  // main step 1
    // Starting from -1 separates outputs left alone from outputs set to 0. With the switch off
    // they stay as they are, while the later false answer with the switch on does write 0 to the
    // index.
    int index = -1, value = -1;
    EXPECT_FALSE(story()->checkInvitationFeature(index, value));  // switched off: outputs untouched
    EXPECT_EQ(index, -1);
    apply(R"({"game_environment":{"activation_setting":{"invitation":true}}})");
    EXPECT_TRUE(story()->checkInvitationFeature(index, value));
    // The index comes from the number in the event id and the value from event_arg2, here "7".
    EXPECT_EQ(index, 1);
    EXPECT_EQ(value, 7);
    heights(3, 0, 0);  // step 2: feature 2 is due, but feature 1 was shown
    EXPECT_FALSE(story()->checkInvitationFeature(index, value));
    EXPECT_EQ(index, 0);

    // Moving back to step 1 makes guide 1 due by itself. At step 2 it would be passed over in
    // favour of guide 2.
    heights(0, 0, 0);
    EXPECT_TRUE(story()->checkVisibleForceBalloonGuide());  // guide 1
    EXPECT_FALSE(story()->checkVisibleForceBalloonGuide());
    heights(3, 0, 0);
    EXPECT_TRUE(story()->checkVisibleForceBalloonGuide());  // guide 2, guide 1 passed over
    // The default is true, so reading false shows that a value was really stored under the key of
    // guide 2.
    EXPECT_FALSE(settings()->getBoolForKey(UserDefaultKeys::TUTORIAL_BALLOON_TAP_PREFIX + "_2", true));

    // Dramas 0-9 only; 9 fires while the main number has risen.
    EXPECT_EQ(story()->fetchAddTowerDramaId(), 42);
    // The 42 above is event_arg1 of drama 9, not its row number. It was returned because the
    // previous main number was still 0; once 2 is stored there is no rise and the answer becomes
    // -1.
    story()->updatePreviousScenario(TOWER_TYPE_PLAYER);
    EXPECT_EQ(story()->fetchAddTowerDramaId(), -1);

    // Earthquakes follow the central number.
    EXPECT_FALSE(story()->checkFireEventEarthQuake());
    EXPECT_FALSE(story()->isFirstEarthQuake());
    // Central cleared 5 moves that story from step 10 to step 11, the target of both the
    // earthquake and the board event.
    heights(3, 0, 5);
    EXPECT_TRUE(story()->isFirstEarthQuake());
    EXPECT_TRUE(story()->checkFireEventEarthQuake());
    EXPECT_TRUE(story()->checkFireAttentionCentralBoard());
    story()->updatePreviousScenario(TOWER_TYPE_CENTRAL);
    EXPECT_FALSE(story()->checkFireEventEarthQuake());
    // Firing needs a rise over the stored central number, so it stops once that is updated. This
    // check looks at the step reached and keeps its answer.
    EXPECT_TRUE(story()->isFirstEarthQuake());
}

TEST_F(ScenarioRules, TheMasterRecordsReadTheStoryThroughOneSeam) {
    // The main story stands at step 3 and the central one at step 11, so the two cannot be
    // confused below.
    heights(3, 3, 5);
    mastertest::installShared("tower_config", R"({
        "1": {"id": 1, "priority": 1, "tower_type": 3, "scenario_from": 3, "scenario_to": 3, "start_turn": 7},
        "2": {"id": 2, "priority": 0, "tower_type": 3, "start_turn": 3}})");
    EXPECT_EQ(MasterTowerConfigModel::get(1, 3, 0)->getId(), 2);  // step reads 0 without the source
    ScenarioManager::installStorySources();
    // Row 1 is limited to scenario 3, so it matches now that the step is read through the source.
    // The main number is the one used, although the row belongs to tower type 3: the central
    // number 11 would fall outside the range.
    EXPECT_EQ(MasterTowerConfigModel::get(1, 3, 0)->getId(), 1);
}

}  // namespace
}  // namespace tovra
