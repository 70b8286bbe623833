// The power-stone sharing screen over the platform's friend pages and the game server's sharing
// action: its counts as friends are ticked and after sends that work or fail, the rows it
// disables, the messages to the friends chosen, paging, unreadable pages and the guests' login.
#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Util/Converter.h"
#include "app/LoadingState.h"
#include "app/TitleScene.h"
#include "model/StoneSharingContainerModel.h"
#include "model/FriendModel.h"
#include "screen/social/FriendListCell.h"
#include "screen/social/FriendListTable.h"
#include "screen/social/SharingConfirmState.h"
#include "screen/social/StoneSharingListState.h"
#include "tests/screen/social/jvm/SocialScreenHost.h"
#include "tests/support/Taps.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EdgeLabel.h"
#include "ui/FastScrollView.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"

namespace social_test {
namespace {

using tovra::FriendListCell;
using tovra::SharingConfirmState;
using tovra::StoneSharingContainerModel;
using tovra::StoneSharingListState;

class StoneSharing : public SocialScreenHost {
protected:
    // The campaign's multiplier around the pinned clock and the player's power stones.
    void environment(int multiplier, int stones) {
        // The campaign window runs from 60 seconds before the pinned clock to 60 seconds after it,
        // so the multiplier applies at kNow. Both times are sent as strings, while the multiplier
        // and the stones are numbers.
        apply("{\"game_environment\":{\"stone_supply\":{\"multiplier\":" + std::to_string(multiplier) +
              ",\"start_time\":\"" + std::to_string(kNow - 60) + "\",\"end_time\":\"" + std::to_string(kNow + 60) +
              "\"}},\"user_wallet\":[" + upd("{\"power_stones\":" + std::to_string(stones) + "}") + "]}");
    }
    // Builds a model last shared one hour before the pinned clock, with recipients "r0", "r1" and
    // so on; sharing(2) gives "r0","r1". These ids never match the "f" contacts of page(), so they
    // use up the period without marking a row of the page as served. The extra text goes in after
    // the recipients array and must start with its own comma.
    static std::shared_ptr<StoneSharingContainerModel> sharing(int recipients, const std::string& extra = "") {
        std::string ids;
        for (int i = 0; i < recipients; ++i) ids += (i ? ",\"r" : "\"r") + std::to_string(i) + "\"";
        return StoneSharingContainerModel::createFromJsonString("{\"last_shared_at\":\"" + std::to_string(kNow - 3600) +
                                                               "\",\"recipients\":[" + ids + "]" + extra + "}");
    }
    // Opens the screen on that sharing state with the given first page, and waits for the page.
    StoneSharingListState* open(std::shared_ptr<StoneSharingContainerModel> model, const std::string& firstPage) {
        // The answer is set before the screen exists, so its first request for friends already
        // finds this page.
        jvmtest::setAnswer("KivoWrapper.getMyGameFriends", ("ok:" + firstPage).c_str());
        StoneSharingListState* screen = StoneSharingListState::create(std::move(model));
        EXPECT_NE(screen, nullptr);
        // The callback counts closings in the fixture, which lets a test tell a screen that closed
        // from one that stayed and reloaded.
        StateManager::getInstance()->pushState(screen, [this](State::StateEvent) { ++closed; });
        pumpUntilShown(screen);
        return screen;
    }
    // A failed or unreadable load also ends with a friend page that is not null, so this wait
    // covers those cases too. It does not prove that a reload has finished, because a page from an
    // earlier load can satisfy it; tests that reload add a condition of their own.
    void pumpUntilShown(StoneSharingListState* screen) {
        pump([&] { return current() == screen && !screen->isAnimating() && screen->getFriendPage() != nullptr; });
    }
    // Ticks once the screen is on top and idle, and lets the rows follow.
    void tick(StoneSharingListState* screen, int row, bool on = true) {
        pump([&] { return current() == screen && !screen->isAnimating(); });
        // A failed assertion here leaves this helper but not the calling test, which goes on with
        // its next line.
        ASSERT_TRUE(test_support::tap(screen, on ? FriendListCell::EVENT_TICKED : FriendListCell::EVENT_UNTICKED, row));
        // The event goes back to 0 once the state has handled it; reading the counts earlier could
        // still give the values from before the tick.
        pump([&] { return screen->getEvent().event == 0; });
        frames(2);
    }
    // A row without a visible cell is reported as not dimmed, so count should stay within the rows
    // on screen.
    std::vector<bool> dimmedRows(StoneSharingListState* screen, int count) {
        std::vector<bool> out;
        for (int i = 0; i < count; ++i) {
            auto* row = dynamic_cast<FriendListCell*>(screen->getTable()->getVisibleCell(i));
            out.push_back(row != nullptr && !row->isEnabled());
        }
        return out;
    }
    // Confirms the send (yes) and waits until the confirmation has gone.
    void confirm() {
        SharingConfirmState* dialog = waitFor<SharingConfirmState>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(test_support::tap(dialog, SharingConfirmState::EVENT_YES));
        // Waits for the dialog to go, not for the sharing screen to return, since an error notice,
        // a loading state or the root may come next.
        pump([&] { return dynamic_cast<SharingConfirmState*>(current()) == nullptr; });
    }
    std::string nextShareText() const {
        // The next share opens six hours (21600 seconds) after the last one. With the last share
        // at kNow - 3600 that is kNow + 18000, five hours after the pinned clock.
        return "Next at " + tovra::Converter::getFormattedDateStringForLimit(kNow - 3600 + 21600);
    }

    int closed = 0;
};

// A period holds 20 recipients and one send at most 10. The people left are the smaller of 10 and
// 20 less the recipients, minus the ticks; the stones left are the whole period's remaining places
// times the multiplier. With none shared, a multiplier of 3 and one tick, that is 10 - 1 = 9
// people and (20 - 1) * 3 = 57 stones.
TEST_F(StoneSharing, CountsFollowTheTicksFromTheSharingState) {
    struct Step {
        int row;
        bool on;
        int restPeople, restShare, counter;
        bool nextShare;
        int dimmed;  // among the first six rows
    };
    struct Case {
        const char* name;
        int recipients, multiplier, stones;
        bool campaign;
        std::vector<Step> steps;
    };
    // In the capped case the counter starts at 9995: the first tick adds 3 for 9998, the second
    // would reach 10001 and stops at 9999. The untick must lead back to 9998, which shows that the
    // counter is worked out from the ticks and not by subtracting 3 from the capped value.
    const std::vector<Case> cases = {
        {"15 shared, no campaign: five ticks use the period up, one untick gives it back",
         15, 1, 100, false,
         {{0, true, 4, 4, 101, false, 0},
          {1, true, 3, 3, 102, false, 0},
          {2, true, 2, 2, 103, false, 0},
          {3, true, 1, 1, 104, false, 0},
          {4, true, 0, 0, 105, true, 1},
          {4, false, 1, 1, 104, false, 0}}},
        {"none shared, three times the stones, the counter capped",
         0, 3, 9995, true,
         {{0, true, 9, 57, 9998, false, 0}, {1, true, 8, 54, 9999, false, 0}, {1, false, 9, 57, 9998, false, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        environment(c.multiplier, c.stones);
        StoneSharingListState* screen = open(sharing(c.recipients), page(0, 20, 20));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getCampaignLabel()->isVisible(), c.campaign);
        EXPECT_EQ(screen->getPowerStoneCounter()->getTarget(), c.stones);
        // Nothing is ticked yet, so there is nothing to send.
        EXPECT_FALSE(screen->getOkButton()->getEnabled());
        for (const Step& s : c.steps) {
            SCOPED_TRACE(std::to_string(s.row) + (s.on ? " ticked" : " unticked"));
            tick(screen, s.row, s.on);
            EXPECT_EQ(screen->getRestPeople(), s.restPeople);
            EXPECT_EQ(screen->getRestShare(), s.restShare);
            EXPECT_EQ(screen->getRestCounter()->getTarget(), s.restShare);
            EXPECT_EQ(screen->getPowerStoneCounter()->getTarget(), s.counter);
            EXPECT_EQ(labelText(screen->getRestLabel()), s.nextShare ? nextShareText() : "Left");
            EXPECT_EQ(labelText(screen->getSubtitleLabel()), "Pick " + std::to_string(s.restPeople));
            // Once the period is used up the rows already ticked stay enabled so that they can be
            // unticked. With rows 0 to 4 ticked, row 5 is the one dimmed among the first six.
            const auto dims = dimmedRows(screen, 6);
            EXPECT_EQ(std::count(dims.begin(), dims.end(), true), s.dimmed);
        }
        // Both step lists end with at least one friend still ticked, which keeps the button
        // enabled.
        EXPECT_TRUE(screen->getOkButton()->getEnabled());
        ASSERT_TRUE(test_support::tap(screen, StoneSharingListState::EVENT_CANCEL));
        // The next case pushes its own screen, so this one has to be gone first.
        pump([&] { return current() == root; });
    }
    // One closing for each of the two cases.
    EXPECT_EQ(closed, 2);
}

TEST_F(StoneSharing, AFullPeriodDisablesEveryRowAndShowsTheNextShare) {
    environment(1, 0);
    // All 20 places are taken by "r" ids, so f0 to f2 are dimmed because the period is full and
    // not because they were served themselves.
    StoneSharingListState* screen = open(sharing(20), page(0, 3, 3));
    EXPECT_EQ(screen->getRestShare(), 0);
    EXPECT_EQ(screen->getRestPeople(), 0);
    EXPECT_EQ(labelText(screen->getRestLabel()), nextShareText());
    frames(2);
    EXPECT_EQ(dimmedRows(screen, 3), (std::vector<bool>{true, true, true}));
    // Every recipient of the period is marked as served: no tick box.
    EXPECT_EQ(screen->getTable()->getSocialIds().size(), 20u);
}

TEST_F(StoneSharing, SendsMessageTheFriendsAndReloadOrCloseByWhatIsLeft) {
    environment(2, 10);
    // Queued before the screen opens, because the comeback check goes out as soon as the first
    // page has loaded.
    server.queueAnswer("social/friend_info/get",
                       Answer::json(R"({"friend_infos":[{"social_id":"f1","is_dormant":true}]})"));
    StoneSharingListState* screen = open(sharing(15, ",\"is_comeback\":true"), page(0, 4, 4));
    // The comeback check of the page marks f1 as a returning player: a taller row with its heading.
    pump([&] { return screen->getTable()->getComebackSocialIds().size() == 1u; });
    EXPECT_EQ(screen->getTable()->getItemHeight(1), 116.f);
    // Both bodies pass through the same parse and dump, so the comparison does not depend on how
    // the JSON was written.
    EXPECT_EQ(bodyOf("social/friend_info/get"), sorted(R"({"social_ids":["f0","f1","f2","f3"]})"));
    tick(screen, 1);
    tick(screen, 2);
    // Two friends at a multiplier of 2 make 4 stones.
    EXPECT_EQ(screen->getSelectedStones(), 4);

    // The server's new period: 17 recipients, f1 to be welcomed back.
    server.queueAnswer("social/stone/share",
                       Answer::json(R"({"last_shared_at":")" + std::to_string(kNow) +
                                    R"(","recipients":["r0","r1","r2","r3","r4","r5","r6","r7","r8","r9","r10","r11",
                                       "r12","r13","r14","f1","f2"],"is_comeback":true,
                                       "comeback_recipients":["f1"]})"));
    // Forgets the request for the first page, so that the single getMyGameFriends call awaited
    // below can only be the reload after the send.
    jvmtest::clearCalls();
    ASSERT_TRUE(test_support::tap(screen, StoneSharingListState::EVENT_OK));
    confirm();
    pumpUntilShown(screen);
    pump([&] { return wrapperCalls("getMyGameFriends").size() == 1u; });
    EXPECT_EQ(bodyOf("social/stone/share"), sorted(R"({"social_ids":["f1","f2"]})"));
    // The recipients are split by the server's comeback_recipients: f1 gets the comeback message
    // and f2 the ordinary one, each in a message of its own.
    EXPECT_EQ(messageTemplates(), (std::vector<std::string>{"comeback1", "power2"}));
    EXPECT_EQ(messageRecipients(0), R"(["f1"])");
    EXPECT_EQ(messageRecipients(1), R"(["f2"])");
    EXPECT_EQ(messageParams(1), R"({"person_name":"Me"})");
    // Reloaded with the new recipients marked; nothing ticked, room for three more.
    EXPECT_EQ(screen->getTable()->getSocialIds().size(), 17u);
    EXPECT_TRUE(screen->getSelectedSocialIds().empty());
    // 20 places less 17 recipients leave 3 people, and at a multiplier of 2 that makes 6 stones.
    EXPECT_EQ(screen->getRestPeople(), 3);
    EXPECT_EQ(screen->getRestShare(), 6);
    EXPECT_FALSE(screen->getOkButton()->getEnabled());
    EXPECT_EQ(current(), screen);

    // A send that fills the period closes the screen.
    pump([&] { return screen->getFriendPage() != nullptr && !dynamic_cast<tovra::LoadingState*>(current()); });
    tick(screen, 0);
    // The 17 earlier recipients with f0, x1 and x2 make 20, so the answer itself fills the period
    // although one friend was ticked. This shows that the server's list decides whether the screen
    // closes, not the local count of ticks.
    server.queueAnswer("social/stone/share", Answer::json(R"({"recipients":["r0","r1","r2","r3","r4","r5","r6","r7",
        "r8","r9","r10","r11","r12","r13","r14","f1","f2","f0","x1","x2"]})"));
    jvmtest::clearCalls();
    ASSERT_TRUE(test_support::tap(screen, StoneSharingListState::EVENT_OK));
    confirm();
    pump([&] { return current() == root; });
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(messageTemplates(), (std::vector<std::string>{"power2"}));
    // The closing screen must not ask for its friends again.
    EXPECT_TRUE(wrapperCalls("getMyGameFriends").empty());
}

TEST_F(StoneSharing, AFailedSendKeepsTheTicksAndTheCountsAndSendsNothing) {
    environment(1, 10);
    StoneSharingListState* screen = open(sharing(15), page(0, 6, 6));
    // 15 recipients and five ticks reach 20, so the send is tried with nothing left in the period.
    for (int row = 0; row < 5; ++row) tick(screen, row);
    ASSERT_EQ(screen->getRestShare(), 0);
    server.queueAnswer("social/stone/share", Answer::errorList("40001"));
    jvmtest::clearCalls();
    ASSERT_TRUE(test_support::tap(screen, StoneSharingListState::EVENT_OK));
    confirm();
    // The request layer's error notice, closed as a player would.
    pump([] { return dynamic_cast<tovra::MessageDialog*>(current()) != nullptr && !current()->isAnimating(); });
    ASSERT_TRUE(test_support::tap(current(), tovra::MessageDialog::EVENT_CLOSE));
    pumpUntilShown(screen);
    // The list is asked for again after a failed send as well, so the checks below are made on the
    // reloaded page and show that the ticks outlive a reload.
    pump([&] { return wrapperCalls("getMyGameFriends").size() == 1u && !dynamic_cast<tovra::LoadingState*>(current()); });
    EXPECT_TRUE(messageTemplates().empty());
    EXPECT_EQ(screen->getSelectedSocialIds().size(), 5u);
    // The same table as before the send.
    EXPECT_EQ(screen->getRestPeople(), 0);
    EXPECT_EQ(screen->getRestShare(), 0);
    EXPECT_EQ(screen->getSelectedStones(), 5);
    EXPECT_EQ(labelText(screen->getRestLabel()), nextShareText());
    frames(2);
    EXPECT_EQ(dimmedRows(screen, 6), (std::vector<bool>{false, false, false, false, false, true}));
    // A tick that was kept must still be a working one: taking it back frees one place and brings
    // the ordinary label back.
    tick(screen, 4, false);
    EXPECT_EQ(screen->getRestShare(), 1);
    EXPECT_EQ(labelText(screen->getRestLabel()), "Left");
}

TEST_F(StoneSharing, PagingAsksTheNextTwentyAndNeverGoesBelowTheFirst) {
    environment(1, 0);
    StoneSharingListState* screen = open(sharing(0), page(0, 20, 45));
    EXPECT_FALSE(screen->getLeftArrow()->getActive());
    EXPECT_TRUE(screen->getRightArrow()->getActive());
    jvmtest::setAnswer("KivoWrapper.getMyGameFriends", ("ok:" + page(20, 20, 45)).c_str());
    ASSERT_TRUE(test_support::tap(screen, StoneSharingListState::EVENT_NEXT));
    frames(1);
    EXPECT_FALSE(screen->getRightArrow()->getActive());  // both off while the page loads
    // The page start is counted from 0 here, while the platform's answer for this page carries 21
    // as its start. The arrow is part of the condition because both arrows stay off until the page
    // has loaded.
    pump([&] { return screen->getPageStart() == 20 && screen->getLeftArrow()->getActive(); });
    EXPECT_TRUE(screen->getRightArrow()->getActive());
    EXPECT_EQ(screen->getContacts().front()->getSocialId(), "f20");
    jvmtest::setAnswer("KivoWrapper.getMyGameFriends", ("ok:" + page(0, 20, 45)).c_str());
    pump([&] { return current() == screen; });
    ASSERT_TRUE(test_support::tap(screen, StoneSharingListState::EVENT_PREVIOUS));
    frames(1);
    pump([&] { return current() == screen && screen->getPageStart() == 0 && screen->getRightArrow()->getActive(); });
    // On the first page the left arrow is grey: a finger on it asks for nothing.
    EXPECT_FALSE(screen->getLeftArrow()->getActive());
    ASSERT_TRUE(test_support::tapButton(screen->getLeftArrow(), "the first page"));
    frames(2);
    pump([&] { return current() == screen; });
    EXPECT_EQ(screen->getPageStart(), 0);
    // Three requests in all: the first page, the next one and the way back. The touch on the grey
    // arrow adds no fourth.
    EXPECT_EQ(wrapperCalls("getMyGameFriends"), (std::vector<std::string>{"[0,20]", "[20,20]", "[0,20]"}));
}

TEST_F(StoneSharing, UnreadablePagesShowTheNoDataLabel) {
    struct Case {
        const char* name;
        std::string script;
        size_t rows;
        bool layerShown;
    };
    // A page that arrived keeps the scroll layer visible even when it is broken or empty, whereas
    // a platform failure hides it. The no-data label goes by the rows alone and shows in both
    // situations.
    const std::vector<Case> cases = {
        {"not JSON", "ok:{broken", 0, true},
        {"no contacts", "ok:{\"start\":1,\"count\":0,\"total\":0}", 0, true},
        {"a contact without mid is left out", "ok:{\"start\":1,\"count\":2,\"total\":2,\"contacts\":[{\"displayName\":\"x\"},"
                                              "{\"mid\":\"g1\",\"displayName\":\"G\"}]}",
         1, true},
        {"a platform failure", "fail:7:busy", 0, false},
    };
    environment(1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jvmtest::setAnswer("KivoWrapper.getMyGameFriends", c.script.c_str());
        StoneSharingListState* screen = StoneSharingListState::create(sharing(0));
        StateManager::getInstance()->pushState(screen, nullptr);
        // This wait ends for the failed and the broken page too, since both leave a friend page
        // that is not null.
        pump([&] { return current() == screen && !screen->isAnimating() && screen->getFriendPage() != nullptr; });
        EXPECT_EQ(screen->getContacts().size(), c.rows);
        EXPECT_EQ(screen->getNoDataLabel()->isVisible(), c.rows == 0);
        EXPECT_EQ(screen->getTable()->isVisible(), c.rows > 0);
        EXPECT_EQ(screen->getScrollView()->getScrollLayer()->isVisible(), c.layerShown);
        ASSERT_TRUE(test_support::tap(screen, StoneSharingListState::EVENT_CANCEL));
        pump([&] { return current() == root; });
    }

    // A readable page after a failed one is shown again.
    jvmtest::setAnswer("KivoWrapper.getMyGameFriends", "fail:7:busy");
    StoneSharingListState* screen = StoneSharingListState::create(sharing(0));
    StateManager::getInstance()->pushState(screen, nullptr);
    pump([&] { return current() == screen && screen->getFriendPage() != nullptr; });
    ASSERT_FALSE(screen->getScrollView()->getScrollLayer()->isVisible());
    jvmtest::setAnswer("KivoWrapper.getMyGameFriends", ("ok:" + page(0, 2, 2)).c_str());
    screen->reload();
    // The failed load has already left a page that is not null, so the wait goes by the two
    // contacts of the new one.
    pump([&] { return current() == screen && screen->getContacts().size() == 2u; });
    EXPECT_TRUE(screen->getScrollView()->getScrollLayer()->isVisible());
    EXPECT_TRUE(screen->getTable()->isVisible());
}

TEST_F(StoneSharing, AFailedComebackCheckAddsNoIds) {
    environment(1, 0);
    server.queueAnswer("social/friend_info/get", Answer::errorList("50001"));
    jvmtest::setAnswer("KivoWrapper.getMyGameFriends", ("ok:" + page(0, 2, 2)).c_str());
    auto model = sharing(0, ",\"is_comeback\":true");
    // An id known before the check, so the test can tell a list left as it was from one that was
    // emptied or added to.
    model->setComeBacks({"old"});
    StoneSharingListState* screen = StoneSharingListState::create(model);
    StateManager::getInstance()->pushState(screen, nullptr);
    // The failed check raises an error notice over the screen, which has to be closed before the
    // list can be on top.
    pump([] { return dynamic_cast<tovra::MessageDialog*>(current()) != nullptr && !current()->isAnimating(); });
    ASSERT_TRUE(test_support::tap(current(), tovra::MessageDialog::EVENT_CLOSE));
    pump([&] { return current() == screen && screen->getTable()->isVisible(); });
    EXPECT_EQ(screen->getTable()->getComebackSocialIds(), (std::vector<std::string>{"old"}));
    EXPECT_EQ(screen->getTable()->getData().size(), 2u);
}

// With the comeback campaign open every page that loaded asks which friends come back, an empty
// one too; a page that failed to load asks nothing and shows the empty list.
TEST_F(StoneSharing, AnOpenComebackCampaignAsksForEveryLoadedPageEvenAnEmptyOne) {
    environment(1, 0);
    const struct {
        const char* name;
        std::string script;
        size_t contacts;
        const char* asked;  // the body of the comeback check, or none
    } cases[] = {
        {"two friends", "ok:" + page(0, 2, 2), 2, R"({"social_ids":["f0","f1"]})"},
        {"no friends", "ok:" + page(0, 0, 0), 0, R"({"social_ids":[]})"},
        {"a failed page", "fail:7:busy", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the requests of the case before, so that actions() holds those of this case alone.
        server.clearRequests();
        jvmtest::setAnswer("KivoWrapper.getMyGameFriends", c.script.c_str());
        StoneSharingListState* screen = StoneSharingListState::create(sharing(0, ",\"is_comeback\":true"));
        ASSERT_NE(screen, nullptr);
        StateManager::getInstance()->pushState(screen, nullptr);
        pumpUntilShown(screen);
        ASSERT_EQ(screen->getContacts().size(), c.contacts);
        if (c.asked != nullptr) {
            // The check leaves after the page is shown, so the wait goes on until the server has
            // received a request.
            pump([&] { return !actions().empty(); });
            EXPECT_EQ(actions(), (std::vector<std::string>{"social/friend_info/get"}));
            EXPECT_EQ(bodyOf("social/friend_info/get"), sorted(c.asked));
        } else {
            EXPECT_TRUE(screen->getNoDataLabel()->isVisible());
        }
        ASSERT_TRUE(test_support::tap(screen, StoneSharingListState::EVENT_CANCEL));
        pump([&] { return current() == root; });
        // Looked at after the screen has closed, which gives a late request the frames of the
        // closing to turn up in.
        if (c.asked == nullptr) {
            EXPECT_EQ(actions(), std::vector<std::string>{}) << "asked after a failed page";
        }
    }
}

TEST_F(StoneSharing, GuestsSeeTheLoginPromptAndOnlyALoginStartsAgain) {
    // The login type is set before the screen is created, so it opens as a guest's screen.
    signIn(true);
    environment(1, 0);
    StoneSharingListState* screen = StoneSharingListState::create(sharing(0));
    StateManager::getInstance()->pushState(screen, nullptr);
    // The test expects that no request is made, and there is no event to wait for in that case, so
    // it lets 60 frames pass, one second of play.
    frames(60);
    EXPECT_TRUE(wrapperCalls("getMyGameFriends").empty());
    // No page is loaded, so the counts under the header are never drawn: no subtitle.
    EXPECT_EQ(screen->getSubtitleLabel()->getString(), "");
    EXPECT_FALSE(screen->getLeftArrow()->getActive());
    EXPECT_FALSE(screen->getRightArrow()->getActive());
    // The device's own answer: a notice with the code, and the screen stays.
    ASSERT_TRUE(test_support::tap(screen, StoneSharingListState::EVENT_LOGIN));
    pump([] { return dynamic_cast<tovra::MessageDialog*>(current()) != nullptr; });
    auto* notice = dynamic_cast<tovra::MessageDialog*>(current());
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(notice->getText().find("(-1)"), std::string::npos);
    // One press, one login, one notice: once it is closed the screen is back and stays.
    pump([&] { return !notice->isAnimating(); });
    ASSERT_TRUE(test_support::tap(notice, tovra::MessageDialog::EVENT_CLOSE));
    pump([&] { return current() != notice; });
    // Another second of frames gives a repeated login or a second notice the time to appear.
    frames(60);
    ASSERT_EQ(current(), screen) << "a second notice: " << current()->getName();
    EXPECT_EQ(engine::Director::instance()->getRunningScene(), scene);

    // The marker stands for what the guest left in the settings store. After the login it reads as
    // the default 0 and not 4, which shows that the store was cleared.
    tovra::UserDefaultManager::getInstance()->setIntegerForKey("guest_marker", 4);
    jvmtest::setAnswer("KivoWrapper.leadKivoLogin", "ok");
    ASSERT_TRUE(test_support::tap(screen, StoneSharingListState::EVENT_LOGIN));
    // A login that works replaces the running scene as a whole, so the wait compares scenes and no
    // longer looks at the current state.
    pump([&] { return engine::Director::instance()->getRunningScene() != scene; });
    EXPECT_NE(engine::Director::instance()->getRunningScene(), scene);
    EXPECT_EQ(tovra::UserDefaultManager::getInstance()->getIntegerForKey("guest_marker", 0), 0);
}

}  // namespace
}  // namespace social_test
