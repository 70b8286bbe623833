// The achievements screen and its detail dialog against the loopback game server
// ("achievement/find", "achievement/reward"): locked until the fetch answers, the tabs, the
// medal counter, a claim and its reload, a refused claim, the reward shown for each kind of
// reward, the completed form and events handed on.
#include <gtest/gtest.h>

#include <string>

#include "model/AchievementProgressModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Sprite.h"
#include "screen/home/AchievementDetailDialog.h"
#include "screen/home/AchievementListState.h"
#include "screen/social/AchievementListTable.h"
#include "tests/screen/home/events/EventsFixture.h"
#include "tests/support/Taps.h"
#include "ui/FastScrollView.h"
#include "ui/MoneyPanel.h"
#include "ui/TabBar.h"
#include "ui/Window.h"
#include "view/TwinkleEffect.h"

namespace tovra::home_test {
namespace {

// One update entry as the server sends it, with the same number as record id and achievement id.
// `progress` is the state, not the amount reached, which is fixed at 4: records with 1 or 2 are
// listed as in progress, those with 3 as completed, and 2 is the one whose tap sends a claim.
std::string record(int id, int progress) {
    return "{\"operation\":\"update\",\"data\":{\"id\":\"" + std::to_string(id) + "\",\"achievement_id\":" +
           std::to_string(id) + ",\"count\":\"4\",\"progress\":" + std::to_string(progress) + ",\"reward\":\"\"}}";
}

// Adds small master tables to the events fixture, plus helpers that open a detail dialog for any
// achievement and state without going through the list.
class AchievementTest : public EventsFixture {
protected:
    // The tables refer to each other by id and have to be changed together. Achievement 3 rewards
    // recipe 1, which makes item 1000001, so it reads "Recipe of Sword"; achievement 8 rewards
    // lottery ticket 8, which is item 5010001 and gives the name "Ticket".
    void installMaster() override {
        EventsFixture::installMaster();
        // One achievement per kind of reward; album ids give the list order.
        mastertest::installShared("achievement", R"({
            "1": {"id": 1, "album_id": 1, "norm": 10, "reward_gems": 50, "reward_coins": 100, "visible_in_progress": true},
            "2": {"id": 2, "album_id": 2, "norm": 10, "reward_coins": 300, "visible_in_progress": true},
            "3": {"id": 3, "album_id": 3, "norm": 10, "reward_recipe": 1, "visible_in_progress": true},
            "4": {"id": 4, "album_id": 4, "norm": 10, "reward_item": 6000001, "visible_in_progress": true},
            "5": {"id": 5, "album_id": 5, "norm": 10, "reward_item": 5100001, "reward_item_amount": 3,
                  "visible_in_progress": true},
            "6": {"id": 6, "album_id": 6, "norm": 10, "reward_item": 1000001, "visible_in_progress": true},
            "7": {"id": 7, "album_id": 7, "norm": 10, "reward_ranking_points": 20, "visible_in_progress": true},
            "8": {"id": 8, "album_id": 8, "norm": 10, "reward_lottery_ticket": 8, "reward_lottery_ticket_amount": 2,
                  "visible_in_progress": true},
            "9": {"id": 9, "album_id": 9, "norm": 10, "reward_title": 12, "visible_in_progress": true},
            "10": {"id": 10, "album_id": 10, "norm": 4, "max_item_count": 20, "visible_in_progress": true},
            "11": {"id": 11, "album_id": 11, "norm": 10, "visible_in_progress": true}})");
        mastertest::installShared("achievement_text", R"({"10": {"id": 10, "message_ja": "Collect four"}})");
        mastertest::installShared("item", R"({
            "1000001": {"id": 1000001, "type": 1, "max_level": 1}, "6000001": {"id": 6000001, "type": 6},
            "5100001": {"id": 5100001, "type": 5}, "5010001": {"id": 5010001, "type": 5}})");
        mastertest::installShared("item_text", R"({
            "1000001": {"id": 1000001, "name_ja": "Sword"}, "6000001": {"id": 6000001, "name_ja": "Crown"},
            "5100001": {"id": 5100001, "name_ja": "Ore"}, "5010001": {"id": 5010001, "name_ja": "Ticket"}})");
        mastertest::installShared("recipe", R"({"1": {"id": 1, "product_id": 1000001}})");
        mastertest::installShared("lottery_ticket", R"({"8": {"id": 8, "item_id": 5010001}})");
        mastertest::installShared("title", R"({"12": {"id": 12}})");
        mastertest::installShared("title_text", R"({"12": {"id": 12, "name_ja": "Brave"}})");
    }
    void SetUp() override {
        EventsFixture::SetUp();
        // The player's item limit has to be stored before a claim of achievement 10 can show it
        // next to its bonus.
        ASSERT_TRUE(apply(R"({"user_info":[{"operation":"update","data":{"id":"1234","max_item_count":120}}]})"));
    }
    // Built by hand rather than from an answer, so a detail can also be opened for an id without a
    // master row, such as 42.
    static std::shared_ptr<AchievementProgressModel> progress(int id, int state) {
        auto p = AchievementProgressModel::createMock(id);
        p->setProgress(state);
        return p;
    }
    // Returns after a second of frames, so that the entrance is over when the caller checks sizes
    // and positions.
    AchievementDetailDialog* openDetail(int id, int state) {
        auto* d = AchievementDetailDialog::create(progress(id, state));
        open(d);
        run(1.f);
        return d;
    }
    // After the tap the pointer is compared and no longer dereferenced, as the dialog may be gone
    // by then.
    void closeDetail(AchievementDetailDialog* d) {
        ASSERT_TRUE(test_support::tap(d, AchievementDetailDialog::EVENT_CLOSE));
        ASSERT_TRUE(pump([this, d] { return current() != d; }));
    }
    // A null node or one of another type gives a text of its own, so a wrong node shows up as a
    // failed comparison instead of a crash.
    static std::string labelOf(engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        return label ? label->getString() : "<not a label>";
    }
};

// Holds the fetch's answer back to look at the screen while it waits, then releases it and goes
// through the lists, the tabs, one completed row and the close.
TEST_F(AchievementTest, LockedUntilTheFetchAnswersThenTabsAndMedalCounter) {
    // Stored before the screen opens, so the empty list checked below means that even known
    // records are kept back until the answer.
    ASSERT_TRUE(apply("{\"user_achievements\":[" + record(1, 1) + "]}"));
    // The held answer keeps the fetch open until releaseHeld, however many frames the test runs in
    // between.
    server.queueAnswer("achievement/find",
                       Answer::hold(Answer::blocks({{"user_achievements", "[" + record(2, 1) + "," + record(7, 3) + "," +
                                                                              record(9, 3) + "]"}})));
    auto* list = AchievementListState::create();
    open(list);
    stepFrame();
    // Already true while the answer is held: it tells that the fetch has been started, not that it
    // was answered. The lock is what tells the two apart.
    EXPECT_TRUE(list->getFetched());
    EXPECT_TRUE(list->isLock()) << "locked from the first frame";
    // Makes sure the request has reached the server, so that the two seconds stepped next really
    // pass with the fetch open.
    ASSERT_TRUE(server.waitForHeld(1));
    engine::testing::stepFrames(20, 0.1f);
    EXPECT_TRUE(list->isLock());
    EXPECT_TRUE(list->getProgressTable()->getData().empty()) << "nothing before the answer";
    server.releaseHeld();
    ASSERT_TRUE(pump([list] { return !list->isLock(); }));
    run(0.5f);
    // The answer is added to what was stored: achievements 1 and 2 are in progress, 7 and 9
    // completed. The medal counter shows the number of completed ones.
    EXPECT_EQ(list->getProgressTable()->getData().size(), 2u);
    EXPECT_EQ(list->getCompletedTable()->getData().size(), 2u);
    MoneyPanel* medal = list->getMedalCounter();
    EXPECT_EQ(medal->getCurrent(), 2);
    EXPECT_EQ(medal->getTag(), AchievementListState::MEDAL_TAG);
    // The right edge stays at x 588, so a wider counter grows to the left.
    EXPECT_FLOAT_EQ(medal->getPositionX(), 588.f - medal->getContentSize().width);
    EXPECT_FLOAT_EQ(medal->getPositionY(), 55.f);

    // The tabs swap the two lists between x 0 and 2048.
    EXPECT_FLOAT_EQ(list->getProgressView()->getPositionX(), 0.f);
    EXPECT_FLOAT_EQ(list->getCompletedView()->getPositionX(), AchievementListState::HIDDEN_X);
    tapOn(list->getTabs()->getTab(1));
    run(0.3f);
    EXPECT_EQ(list->getTabs()->getSelectedIndex(), 1);
    EXPECT_FLOAT_EQ(list->getProgressView()->getPositionX(), AchievementListState::HIDDEN_X);
    EXPECT_FLOAT_EQ(list->getCompletedView()->getPositionX(), 0.f);
    // A completed row opens its detail.
    auto* cell = list->getCompletedTable()->getVisibleCell(0);
    ASSERT_NE(cell, nullptr);
    // The point is given in the cell's own coordinates and converted, so it hits the row wherever
    // the list has put it.
    engine::testing::tap(cell->convertToWorldSpace(engine::Vec2(300, 70)));
    ASSERT_TRUE(pump([] { return currentAs<AchievementDetailDialog>() != nullptr; }));
    EXPECT_EQ(currentAs<AchievementDetailDialog>()->getKind(), AchievementDetailDialog::KIND_COMPLETED);
    run(1.f);
    closeDetail(currentAs<AchievementDetailDialog>());
    EXPECT_EQ(current(), list);
    EXPECT_EQ(countOf("achievement/find"), 1u) << "fetched once";

    ASSERT_TRUE(test_support::tap(list, AchievementListState::EVENT_CLOSE));
    ASSERT_TRUE(pump([this] { return current() == root; }));
    // A plain close hands the opener the pair 0, 0.
    EXPECT_EQ(answers.back(), (State::StateEvent{0, 0}));
    expectSettled(root);
}

// The way through a failed fetch must release the lock as well, and it fills the lists from the
// stored records.
TEST_F(AchievementTest, AFailedFetchStillShowsTheStoredListsUnlocked) {
    ASSERT_TRUE(apply("{\"user_achievements\":[" + record(1, 1) + "," + record(2, 3) + "]}"));
    server.queueAnswer("achievement/find", Answer::errorList("9"));
    auto* list = AchievementListState::create();
    open(list);
    // The error message lies over the list and has to be closed before the list is on top again.
    closeMessage();
    ASSERT_TRUE(pump([list] { return current() == list && !list->isLock(); }));
    run(0.5f);
    EXPECT_EQ(list->getProgressTable()->getData().size(), 1u);
    EXPECT_EQ(list->getCompletedTable()->getData().size(), 1u);
    EXPECT_EQ(list->getMedalCounter()->getCurrent(), 1);
    expectSettled(list);
}

// Achievement 10 is ready to claim and 11 is not. The claim is refused first and accepted second,
// so the refusal must leave the row in place and ready for another tap.
TEST_F(AchievementTest, AClaimShowsTheRewardThenReloadsAndARefusalOpensNothing) {
    ASSERT_TRUE(apply("{\"user_achievements\":[" + record(10, 2) + "," + record(11, 1) + "]}"));
    // A successful fetch that brings nothing new: the lists show the two stored records.
    server.queueAnswer("achievement/find", Answer::json("{}"));
    auto* list = AchievementListState::create();
    open(list);
    ASSERT_TRUE(pump([list] { return list->getFetched() && !list->isLock(); }));
    run(1.f);
    ASSERT_EQ(list->getProgressTable()->getData().size(), 2u);
    // A fatal failure in here leaves the lambda alone, not the test.
    auto tapRow = [list](int index) {
        auto* cell = list->getProgressTable()->getVisibleCell(index);
        ASSERT_NE(cell, nullptr);
        engine::testing::tap(cell->convertToWorldSpace(engine::Vec2(200, 90)));
    };

    // Refused: the error is shown, nothing opens.
    server.queueAnswer("achievement/reward", Answer::errorList("7"));
    tapRow(0);
    closeMessage();
    // The count shows that the claim was really sent, so an unopened dialog cannot be put down to
    // a tap that missed.
    ASSERT_TRUE(pump([this, list] { return countOf("achievement/reward") == 1 && current() == list; }));
    run(0.5f);
    expectSettled(list);

    // The accepted claim answers with the achievement in state 3, which is what moves it to the
    // completed list.
    server.queueAnswer("achievement/reward",
                       Answer::blocks({{"user_achievements", "[" + record(10, 3) + "]"}}));
    tapRow(0);
    ASSERT_TRUE(pump([] { return currentAs<AchievementDetailDialog>() != nullptr; }));
    EXPECT_EQ(sorted(bodyOf("achievement/reward")), sorted(R"({"achievement_ids":[10]})"));
    auto* detail = currentAs<AchievementDetailDialog>();
    EXPECT_EQ(detail->getKind(), AchievementDetailDialog::KIND_CLAIMED);
    EXPECT_FLOAT_EQ(detail->getMedal()->getScale(), 0.f) << "the medal pops in after the entrance";
    ASSERT_NE(detail->getMedalSparkles(), nullptr);
    EXPECT_TRUE(detail->getMedalSparkles()->isPlaying());
    EXPECT_EQ(detail->getHeading()->getString(), "txt_achievement_success\ntxt_achievement_reward_item");
    ASSERT_NE(detail->getBonusCounter(), nullptr);
    // 120 is the player's stored limit, and the 20 beside it comes from achievement 10's
    // max_item_count.
    EXPECT_EQ(detail->getBonusCounter()->text(), "120");
    EXPECT_EQ(detail->getBonusLabel()->getString(), "(+20)");
    run(2.f);
    EXPECT_FLOAT_EQ(detail->getMedal()->getScale(), AchievementDetailDialog::MEDAL_SCALE);
    // Taken before the dialog closes, because closing reloads the list and the reload must not
    // move it.
    const float scrolled = list->getProgressView()->getScrollLayer()->getPositionY();
    closeDetail(detail);
    run(0.5f);
    EXPECT_EQ(current(), list);
    EXPECT_EQ(list->getProgressTable()->getData().size(), 1u) << "reloaded: the claimed one has moved";
    EXPECT_EQ(list->getCompletedTable()->getData().size(), 1u);
    EXPECT_EQ(list->getMedalCounter()->getCurrent(), 1);
    EXPECT_FLOAT_EQ(list->getProgressView()->getScrollLayer()->getPositionY(), scrolled);
    expectSettled(list);

    // Any other achievement opens the detail alone.
    tapRow(0);
    ASSERT_TRUE(pump([] { return currentAs<AchievementDetailDialog>() != nullptr; }));
    EXPECT_EQ(currentAs<AchievementDetailDialog>()->getKind(), AchievementDetailDialog::KIND_PROGRESS);
    // The refused and the accepted claim; opening an achievement in state 1 sends none.
    EXPECT_EQ(countOf("achievement/reward"), 2u);
}

// Opens the detail once per kind of reward and checks which node stands for it: a counter for
// gems, coins and ranking points, a label for named things, or nothing. The completed form and an
// unknown event follow.
TEST_F(AchievementTest, TheFirstRewardOfItsKindIsShown) {
    struct Case {
        int id;
        std::string label;    // "" for a counter or nothing
        int counter;          // the counter's amount, 0 for none
        bool picture;
    };
    // The bytes \xC3\x97 are the multiplication sign in UTF-8. The space after them also ends the
    // escape, which would otherwise take in a hex digit that followed directly.
    const Case cases[] = {
        {1, "", 50, false},  // gems over coins
        {2, "", 300, false},
        {3, "Recipe of Sword", 0, true},
        {4, "Crown", 0, true},  // a headdress: its face
        {5, "Ore \xC3\x97 3", 0, true},
        {6, "<none>", 0, false},  // an equipment item draws nothing
        {7, "", 20, false},
        {8, "Ticket \xC3\x97 2", 0, true},
        {9, "Title Brave", 0, true},
        {11, "", 0, false},   // nothing to reward: the reward's (empty) name
        {42, "", 0, false},   // no master row at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* d = openDetail(c.id, 1);
        EXPECT_EQ(d->getKind(), AchievementDetailDialog::KIND_PROGRESS);
        EXPECT_FALSE(d->getMedal()->isVisible());
        EXPECT_EQ(d->getHeading()->getString(), "txt_reward");
        Window* window = d->getWindowNode();
        // The window's top edge stays at 732 whatever its height: 640 puts the centre at 412, the
        // completed form's 540 puts it at 462.
        EXPECT_FLOAT_EQ(window->getPositionY() + window->getSize().height / 2.f, 732.f);
        EXPECT_FLOAT_EQ(window->getSize().height, 640.f);
        if (c.label == "<none>") {
            EXPECT_EQ(d->getRewardNode(), nullptr);
        } else if (c.counter > 0) {
            auto* counter = dynamic_cast<MoneyPanel*>(d->getRewardNode());
            ASSERT_NE(counter, nullptr);
            EXPECT_EQ(counter->getCurrent(), c.counter);
        } else {
            EXPECT_EQ(labelOf(d->getRewardNode()), c.label);
        }
        EXPECT_EQ(d->getRewardPicture() != nullptr, c.picture);
        // Closed in each round, so that the next dialog is opened from the root state again.
        closeDetail(d);
    }

    // Completed: the shorter window, the medal and "txt_goaled", no bar and no reward.
    auto* done = openDetail(3, 3);
    EXPECT_EQ(done->getKind(), AchievementDetailDialog::KIND_COMPLETED);
    EXPECT_FLOAT_EQ(done->getWindowNode()->getSize().height, 540.f);
    EXPECT_FLOAT_EQ(done->getWindowNode()->getPositionY() + 270.f, 732.f);
    EXPECT_TRUE(done->getMedal()->isVisible());
    EXPECT_FALSE(done->getBar()->isVisible());
    EXPECT_FALSE(done->getCount()->isVisible());
    EXPECT_EQ(done->getGoaled()->getString(), "txt_goaled");
    EXPECT_EQ(done->getRewardNode(), nullptr);
    EXPECT_EQ(done->getHeading(), nullptr);

    // Another event is handed to the opener.
    answers.clear();
    done->setEvent(77, 5);  // no button posts 77: a pair the dialog does not know goes to the opener
    ASSERT_TRUE(pump([this] { return current() == root; }));
    // The dialog closes and passes both numbers on unchanged.
    EXPECT_EQ(answers.back(), (State::StateEvent{77, 5}));
    expectSettled(root);
}

}  // namespace
}  // namespace tovra::home_test
