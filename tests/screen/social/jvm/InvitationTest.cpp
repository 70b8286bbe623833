// The invitation screen over the stored non-game friends that the social manager fills from the
// platform: the spinner until the list is complete, pages of twenty, how many friends may be
// ticked, the invitation and its message, and the reward dialog of a tier crossed.
#include <string>
#include <vector>

#include "model/FriendModel.h"
#include "screen/social/FriendListCell.h"
#include "screen/social/FriendListTable.h"
#include "screen/social/InvitationGemDialog.h"
#include "screen/social/InvitationGuardianDialog.h"
#include "screen/social/InvitationItemDialog.h"
#include "screen/social/InvitationListState.h"
#include "screen/social/SharingConfirmState.h"
#include "tests/screen/social/jvm/SocialScreenHost.h"
#include "tests/support/Taps.h"
#include "master/MasterCharactorModel.h"
#include "model/PlayerModel.h"
#include "screen/items/EquipmentState.h"
#include "ui/ScreenButton.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/LoadingSpinner.h"
#include "ui/MessageButton.h"
#include "ui/Window.h"

namespace social_test {
namespace {

using tovra::FriendListCell;
using tovra::InvitationListState;
using tovra::SharingConfirmState;

// Runs the invitation screen from loading to closing, with the platform's friend list and the
// server's reply both set by the test. Stored invitations decide how many ticks remain and which
// reward tier comes next, so tests fix them before the screen opens. From there control goes from
// ticks to OK, the confirmation, the request, the platform message and perhaps a reward dialog,
// and ends at the opener's callback, which raises the closed counter. The helpers wait for each
// transition to settle, because a tap sent during an animation or before the last event is taken
// may be lost.
class Invitations : public SocialScreenHost {
protected:
    void SetUp() override {
        SocialScreenHost::SetUp();
        // Starts from an empty friend cache. Tests that loop over several friend lists call it
        // again before each, so that one case's friends do not serve the next.
        social()->initMyNonGameFriendsCache();
        mastertest::installShared("shared_setting",
                                  R"({"invite_limit_count": {"id": "invite_limit_count", "value": 200}})");
        // Three tiers with different kinds of reward: gems at 10, an item at 20, and both gems and
        // a guardian at 30. The last one lets a test see which of two rewards is shown.
        mastertest::installShared("invitation_reward", R"({
            "1": {"id": 1, "norm": 10, "reward_gems": 50, "guardian_id": "", "item_id": 0},
            "2": {"id": 2, "norm": 20, "reward_gems": 0, "guardian_id": "", "item_id": 701},
            "3": {"id": 3, "norm": 30, "reward_gems": 100, "guardian_id": "7", "item_id": 0}})");
        mastertest::installShared("character", R"({"7": {"id": 7, "name": "Knight", "type": 2}})");
        mastertest::installShared("item", R"({"701": {"id": 701}})");
        mastertest::installShared("item_text", R"({"701": {"id": 701, "name_ja": "Lamp"}})");
    }
    // `count` invitations of one friend each, ids "n<i>", plus `extra` counted on one more record.
    void invited(int count, int extra = 0) {
        std::string rows;
        // The ids n0, n1 and so on match those of the friend page, so the first `count` friends in
        // the list are the ones already invited.
        for (int i = 0; i < count; ++i) {
            rows += (i ? "," : "") + upd("{\"id\":\"i" + std::to_string(i) + "\",\"social_id\":\"n" + std::to_string(i) +
                                         "\",\"invite_count\":1,\"expired\":false}");
        }
        // One record can stand for many invitations through its invite_count. Its social id "old"
        // is not in the friend list, so it uses up the limit without marking a row: invited(3,
        // 192) makes 195 with three rows served.
        if (extra > 0) {
            rows += (rows.empty() ? "" : ",") +
                    upd("{\"id\":\"bulk\",\"social_id\":\"old\",\"invite_count\":" + std::to_string(extra) + "}");
        }
        apply("{\"user_invitations\":[" + rows + "]}");
    }
    // The platform's friends who do not play: one page with all of them.
    void nonGameFriends(int total) {
        jvmtest::setAnswer("KivoWrapper.getMyFriends", ("ok:" + page(0, total, total, "n", 0)).c_str());
    }
    InvitationListState* open(InvitationListState* screen) {
        // The callback runs when the screen is done, so `closed` tells how often the opener was
        // told.
        StateManager::getInstance()->pushState(screen, [this](State::StateEvent) { ++closed; });
        // The screen is pushed before its list exists. Waiting for isBuilt() as well as for the
        // animation keeps callers from reaching for a table or header that is not there yet.
        pump([&] { return current() == screen && screen->isBuilt() && !screen->isAnimating(); });
        frames(2);
        return screen;
    }
    // An ASSERT in a helper leaves the helper, not the test; a failed tap is reported and the test
    // goes on.
    void tick(InvitationListState* screen, int row, bool on = true) {
        ASSERT_TRUE(test_support::tap(screen, on ? FriendListCell::EVENT_TICKED : FriendListCell::EVENT_UNTICKED, row));
        // An event of 0 means the screen has taken the tap. Without this wait the next tick could
        // arrive while this one is still pending.
        pump([&] { return screen->getEvent().event == 0; });
        frames(2);
    }
    static int dimmed(InvitationListState* screen, int rows) {
        int n = 0;
        for (int i = 0; i < rows; ++i) {
            // A row out of view has no cell and is not counted, so `rows` is an upper bound for
            // the search rather than the number of cells examined.
            auto* row = dynamic_cast<FriendListCell*>(screen->getTable()->getVisibleCell(i));
            n += row != nullptr && !row->isEnabled();
        }
        return n;
    }
    // Returns once the confirmation has gone. The request may not have left by then, so callers
    // wait for it themselves.
    void inviteAndConfirm(InvitationListState* screen) {
        ASSERT_TRUE(test_support::tap(screen, InvitationListState::EVENT_OK));
        pump([] { return dynamic_cast<SharingConfirmState*>(current()) != nullptr && !current()->isAnimating(); });
        ASSERT_NE(dynamic_cast<SharingConfirmState*>(current()), nullptr);
        ASSERT_TRUE(test_support::tap(current(), SharingConfirmState::EVENT_YES));
        pump([] { return dynamic_cast<SharingConfirmState*>(current()) == nullptr; });
    }
    // The reply of "invitation/send": the player's whole list, the earlier `before` invitations
    // and one for each id.
    static Answer invitationReply(const std::vector<std::string>& ids, int before) {
        // Uses the same "bulk" id as invited(), so the earlier count is restated, not added twice.
        // With 29 before and two ids the stored sum becomes 31.
        std::string rows = upd("{\"id\":\"bulk\",\"social_id\":\"old\",\"invite_count\":" + std::to_string(before) + "}");
        for (size_t i = 0; i < ids.size(); ++i) {
            rows += "," + upd("{\"id\":\"new" + std::to_string(i) + "\",\"social_id\":\"" + ids[i] +
                                         "\",\"invite_count\":1,\"expired\":false}");
        }
        return Answer::json("{\"user_invitations\":[" + rows + "]}");
    }

    // Times the opener's callback ran. Tests that loop set it back to 0 for each case.
    int closed = 0;
};

TEST_F(Invitations, TheSpinnerWaitsForTheWholeListWithOneRequestAtATime) {
    jvmtest::setAnswer("KivoWrapper.getMyFriends", ("ok:" + page(0, 30, 45, "n", 0)).c_str());
    InvitationListState* screen = InvitationListState::create();
    // Pushed directly, not through open(), which would return only after the loading phase this
    // test wants to watch.
    StateManager::getInstance()->pushState(screen, nullptr);
    // The first request has to go out before the platform's answer is replaced below; otherwise it
    // would be given the second page.
    frames(1);
    ASSERT_EQ(wrapperCalls("getMyFriends").size(), 1u);
    jvmtest::setAnswer("KivoWrapper.getMyFriends", ("ok:" + page(30, 15, 45, "n", 0)).c_str());
    // Bounded at 20 frames, so a list that never completes fails the check after the loop instead
    // of hanging. While loading, neither the built flag nor the list window may appear.
    for (int i = 0; i < 20 && !screen->isReady(); ++i) {
        EXPECT_FALSE(screen->isBuilt());
        EXPECT_EQ(screen->getListWindow(), nullptr);
        frames(1);
    }
    EXPECT_TRUE(screen->isReady());
    // Ready means that the list is complete. Building the window and fading the spinner take
    // further frames.
    frames(30);
    EXPECT_TRUE(screen->isBuilt());
    EXPECT_EQ(screen->getSpinner()->getOpacity(), 0);
    EXPECT_EQ(screen->getTotal(), 45);
    // Every frame polled, yet each page was asked once.
    EXPECT_EQ(wrapperCalls("getMyFriends").front(), "[0,30]");
    // The second request starts at 30, the number already received, and still asks for 30 although
    // 15 remain.
    EXPECT_EQ(wrapperCalls("getMyFriends").at(1), "[30,30]");
    // Opening the screen also stores the time of the visit.
    EXPECT_EQ(tovra::UserDefaultManager::getInstance()->getIntegerForKey("key_last_view_invitation", 0), int(kNow));
}

TEST_F(Invitations, FriendsComeInPagesOfTwenty) {
    struct Case {
        int total;
        int lastPage;
    };
    // The totals sit on both sides of a page edge: 20 friends still fit page 0, while 21 need page
    // 1 with a single friend on it. No friends at all also gives last page 0, not -1.
    for (const Case& c : std::vector<Case>{{0, 0}, {19, 0}, {20, 0}, {21, 1}}) {
        SCOPED_TRACE(c.total);
        social()->initMyNonGameFriendsCache();
        nonGameFriends(c.total);
        InvitationListState* screen = open(InvitationListState::create());
        EXPECT_EQ(screen->getLastPageIndex(), c.lastPage);
        EXPECT_EQ(screen->getRightArrow()->getActive(), c.lastPage > 0);
        EXPECT_FALSE(screen->getLeftArrow()->getActive());
        EXPECT_EQ(screen->getContacts().size(), size_t(std::min(c.total, 20)));
        // The empty label exists just for a total of 0, and the scroll view is then hidden instead
        // of showing an empty list.
        EXPECT_EQ(screen->getEmptyLabel() != nullptr, c.total == 0);
        EXPECT_EQ(screen->getScrollView()->isVisible(), c.total > 0);
        if (c.lastPage > 0) {
            ASSERT_TRUE(test_support::tap(screen, InvitationListState::EVENT_NEXT));
            frames(2);
            EXPECT_EQ(screen->getPageIndex(), 1);
            EXPECT_EQ(screen->getContacts().size(), 1u);
            // Ids count from zero, so the 21st friend is n20.
            EXPECT_EQ(screen->getContacts().front()->getSocialId(), "n20");
            EXPECT_TRUE(screen->getLeftArrow()->getActive());
            EXPECT_FALSE(screen->getRightArrow()->getActive());
            // A finger on the grey arrow past the last page: nothing.
            ASSERT_TRUE(test_support::tapButton(screen->getRightArrow(), "the last page"));
            frames(2);
            EXPECT_EQ(screen->getPageIndex(), 1);
        }
        // The screen is closed before the next case, which has to start from the root state.
        ASSERT_TRUE(test_support::tap(screen, InvitationListState::EVENT_CLOSE));
        pump([&] { return current() == root; });
    }
}

TEST_F(Invitations, TheLimitLeavesFiveAndAnInvitedFriendIgnoresTicks) {
    invited(3, 192);  // 195 of 200
    nonGameFriends(8);
    InvitationListState* screen = open(InvitationListState::create());
    // 195 is past the highest norm of 30, so no tier is left to show.
    EXPECT_FALSE(screen->isRewardRendering());
    // 200 allowed less 3 + 192 used leaves 5.
    EXPECT_EQ(screen->getRestInviteCount(), 5);
    EXPECT_EQ(labelText(screen->getListWindow()->getHeader()), "Gifts left 5");
    EXPECT_EQ(labelText(screen->getSubtitleLabel()), "Pick 5");
    // n1 was invited already: its row has no tick box for a finger.
    EXPECT_FALSE(test_support::tap(screen, FriendListCell::EVENT_TICKED, 1));
    EXPECT_TRUE(screen->getSelectedSocialIds().empty());
    auto* served = dynamic_cast<FriendListCell*>(screen->getTable()->getVisibleCell(1));
    ASSERT_NE(served, nullptr);
    EXPECT_FALSE(served->getChildByTag(FriendListCell::TAG_CONTAINER)->getChildByTag(FriendListCell::TAG_BUTTON)->isVisible());
    // Rows 0 to 2 belong to the invited friends, so these are the five free ones. They use up the
    // whole rest.
    for (int row : {3, 4, 5, 6, 7}) tick(screen, row);
    EXPECT_EQ(screen->getRestInviteCount(), 0);
    EXPECT_EQ(labelText(screen->getListWindow()->getHeader()), "Gifts left 0");
    // Ticked rows stay enabled so that they can be unticked. The three dimmed ones are the friends
    // invited before.
    EXPECT_EQ(dimmed(screen, 8), 3);
}

TEST_F(Invitations, CrossingATierShowsItsDialogAndTheScreenClosesAfterIt) {
    struct Case {
        const char* name;
        int before;
        bool feature;
        int norm;
        int ticks;
        const char* dialog;  // "" for none
        std::string texts;   // the panel's rows
    };
    // A tier counts as crossed when the sum before is below its norm and the sum after reaches it:
    // 29 + 2 = 31 passes 30, 9 + 2 = 11 passes 10, and 18 + 2 = 20 just meets 20. The dialog names
    // the norm, not the sum, hence "30 invited" at 31.
    const std::vector<Case> cases = {
        {"29 and two more cross 30: the guardian wins over the gems", 29, false, 0, 2, "guardian", "30 invited|Knight joins"},
        {"9 and two more cross 10: the gems", 9, false, 0, 2, "gem", "10 invited|You get gems"},
        {"from 30 on there is no reward", 30, false, 0, 2, "", ""},
        {"the feature screen's item of norm 20", 18, true, 20, 2, "item", "20 invited|You get Lamp now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        social()->initMyNonGameFriendsCache();
        // The reply of the case before stored n0 and n1 as invited. Left in place, those rows
        // would have no tick box here, and their counts would add to `before`.
        users()->deleteByType(tovra::UserDataManager::BLOCK_USER_INVITATIONS);
        invited(0, c.before);
        nonGameFriends(6);
        jvmtest::clearCalls();
        server.clearRequests();
        closed = 0;
        // The first argument of createFeature is the serial and the second the norm; the test of
        // the feature screen reads both back.
        InvitationListState* screen =
            open(c.feature ? InvitationListState::createFeature(4, c.norm) : InvitationListState::create());
        // Rewards are drawn while the count is below 30, the highest norm in the table. At exactly
        // 30 they are gone.
        EXPECT_EQ(screen->isRewardRendering(), c.before < 30);
        for (int row = 0; row < c.ticks; ++row) tick(screen, row);
        // Queued before the tap, since the request leaves during or right after the confirmation.
        server.queueAnswer("invitation/send", invitationReply({"n0", "n1"}, c.before));
        inviteAndConfirm(screen);
        pump([&] { return !server.requests().empty(); });
        EXPECT_EQ(bodyOf("invitation/send"), sorted(R"({"social_ids":["n0","n1"]})")) << testing::PrintToString(actions());
        // Without a reward the screen closes by itself, so there is no dialog to wait for.
        if (std::string(c.dialog).empty()) {
            pump([&] { return current() == root; });
        } else {
            pump([] { return dynamic_cast<tovra::InvitationRewardDialog*>(current()) != nullptr; });
            auto* dialog = dynamic_cast<tovra::InvitationRewardDialog*>(current());
            ASSERT_NE(dialog, nullptr);
            // Comparing two booleans checks presence and absence at once: the expected type has to
            // match and the other two must not.
            EXPECT_EQ(std::string(c.dialog) == "guardian", dynamic_cast<tovra::InvitationGuardianDialog*>(dialog) != nullptr);
            EXPECT_EQ(std::string(c.dialog) == "item", dynamic_cast<tovra::InvitationItemDialog*>(dialog) != nullptr);
            EXPECT_EQ(std::string(c.dialog) == "gem", dynamic_cast<tovra::InvitationGemDialog*>(dialog) != nullptr);
            // Only the gem panel plays the window animations.
            EXPECT_EQ(dialog->getWindow() == dialog->getPanel(), std::string(c.dialog) == "gem");
            std::string texts;
            for (engine::Node* row : dialog->getPanel()->getRows()) texts += (texts.empty() ? "" : "|") + labelText(row);
            EXPECT_EQ(texts, c.texts);
            // The entrance locks the screen: a tap then does nothing, one once it is in closes it.
            ASSERT_TRUE(dialog->isAnimating());
            EXPECT_FALSE(test_support::tap(dialog, tovra::InvitationRewardDialog::EVENT_CLOSE));
            pump([&] { return !dialog->isAnimating(); });
            frames(2);
            EXPECT_EQ(current(), dialog);
            ASSERT_TRUE(test_support::tap(dialog, tovra::InvitationRewardDialog::EVENT_CLOSE));  // the tap catcher
            pump([&] { return current() == root; });
        }
        // One call, whether or not a dialog came between the request and the end.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(messageTemplates(), std::vector<std::string>{"invite1"});
        EXPECT_EQ(messageRecipients(0), R"(["n0","n1"])");
    }
}

TEST_F(Invitations, TheFeatureScreenAllowsTicksUpToItsNorm) {
    invited(3);
    nonGameFriends(6);
    InvitationListState* screen = open(InvitationListState::createFeature(2, 5));
    EXPECT_EQ(screen->getTargetRewardModel(), nullptr);  // no tier of norm 5 or less: the normal counts
    // 200 - 3 would leave 197, yet 10 is expected: a smaller cap applies on the normal path.
    EXPECT_EQ(screen->getRestInviteCount(), 10);
    ASSERT_TRUE(test_support::tap(screen, InvitationListState::EVENT_CLOSE));
    pump([&] { return current() == root; });

    // Replaces the reward table with a single tier whose norm equals the screen's. The screen
    // reads it when created, so a new one is opened.
    mastertest::installShared("invitation_reward", R"({
        "1": {"id": 1, "norm": 5, "reward_gems": 0, "guardian_id": "abc", "item_id": 701}})");
    screen = open(InvitationListState::createFeature(2, 5));
    ASSERT_NE(screen->getTargetRewardModel(), nullptr);
    EXPECT_EQ(screen->getTargetNorm(), 5);
    EXPECT_EQ(screen->getTargetSerial(), 2);
    // With a target tier the norm is the limit: 5 less the 3 already invited leaves 2.
    EXPECT_EQ(screen->getRestInviteCount(), 2);
    // Rows 0 to 2 are taken by the invited friends, so 3 and 4 are the first that accept a tick.
    tick(screen, 3);
    tick(screen, 4);
    // The five rows in view: all but the two ticked are dimmed, the invited ones too.
    EXPECT_EQ(dimmed(screen, 5), 3);
}

// The buttons under a node that post `event`.
void findButtons(engine::Node* node, int event, std::vector<tovra::ScreenButton*>& out) {
    if (auto* button = dynamic_cast<tovra::ScreenButton*>(node); button && button->getEvent() == event) {
        out.push_back(button);
    }
    // Goes through the whole subtree and keeps all matches instead of stopping at the first, so
    // that the caller can require exactly one.
    for (auto* child : node->getChildren()) findButtons(child, event, out);
}

TEST_F(Invitations, AnEmptyPageSaysSoAndTheGuardianTierOpensItsSheet) {
    nonGameFriends(0);
    InvitationListState* screen = open(InvitationListState::create());
    ASSERT_TRUE(screen->isRewardRendering());
    ASSERT_NE(screen->getEmptyLabel(), nullptr);
    EXPECT_EQ(screen->getEmptyLabel()->getPosition(), engine::Vec2(306.f, 292.f));

    // The guardian tier (norm 30, character 7) tapped through the touch dispatch.
    std::vector<tovra::ScreenButton*> tiers;
    findButtons(screen->getListWindow(), InvitationListState::EVENT_GUARDIAN, tiers);
    // Of the three tiers only the one of norm 30 names a guardian, so one button is expected.
    ASSERT_EQ(tiers.size(), 1u);
    // The node's own zero point, taken relative to its anchor and turned into world coordinates,
    // is where the finger goes down.
    const engine::Vec2 at = tiers.front()->convertToWorldSpaceAR(engine::Vec2::Zero);
    engine::testing::touchDown(0, at);
    // A frame between down and up lets the button see the press before its release.
    frames(1);
    engine::testing::touchUp(0, at);
    auto* sheet = waitFor<tovra::EquipmentState>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->getCharacter(), nullptr);
    EXPECT_EQ(sheet->getCharacter()->getCharactorId(), 7);
    // The sheet wants a player as well as a character. Here that player bears the character's
    // name.
    EXPECT_EQ(sheet->getPlayer()->getName(), "Knight");
    // The sheet is popped directly, as its own way of closing is not under test.
    StateManager::getInstance()->popState();
    pump([&] { return current() == screen; });
    ASSERT_TRUE(test_support::tap(screen, InvitationListState::EVENT_CLOSE));
    pump([&] { return current() == root; });
}

}  // namespace
}  // namespace social_test
