// The item sharing and support request screens over the platform's friend pages and the game
// server: how many friends may be ticked, what is sent and messaged, and how each closes.
#include <string>
#include <vector>

#include "Classes/Util/Converter.h"
#include "app/LoadingState.h"
#include "master/MasterSharingPatternModel.h"
#include "model/UserTowerSupportContainerModel.h"
#include "screen/social/FriendListCell.h"
#include "screen/social/FriendListTable.h"
#include "screen/social/ItemSharingListState.h"
#include "screen/social/RequestFriendListState.h"
#include "screen/social/SharingConfirmState.h"
#include "tests/screen/social/jvm/SocialScreenHost.h"
#include "tests/support/Taps.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/Window.h"

namespace social_test {
namespace {

using tovra::FriendListCell;
using tovra::ItemSharingListState;
using tovra::RequestFriendListState;
using tovra::SharingConfirmState;

// Follows friend picking on two screens that share a picker base: one gives an item away, the
// other asks for tower support. The sharing pattern or the support list sets how many rows may be
// ticked, and the header and the dimmed rows are read back after ticks. OK leads to a
// confirmation, then to the server request, and a platform message follows only if the server
// accepts. The two part ways on failure: item sharing opens a new screen, while the support
// request simply closes. kEnd, one day after the host's kNow, is the end time handed in with a
// pattern.
constexpr int kEnd = int(kNow) + 86400;

// Holds the master data and the helpers for both screens. The pickers are passed as
// FriendPickerState, so ticking, dimming and header reading are written once.
class PickingScreens : public SocialScreenHost {
protected:
    void SetUp() override {
        SocialScreenHost::SetUp();
        // Pattern 1 shares a ticket of event tower 9 with three friends; 2 an apple with none; 3
        // an apple with two.
        mastertest::installShared("sharing_pattern", R"({
            "1": {"id": 1, "item_id": 501, "item_amount": 1, "friend_count": 3, "kivo_message": "present_ticket"},
            "2": {"id": 2, "item_id": 601, "item_amount": 1, "friend_count": 0, "kivo_message": "present_apple"},
            "3": {"id": 3, "item_id": 601, "item_amount": 1, "friend_count": 2, "kivo_message": "present_apple"}})");
        // Both items have a ticket row for tower 9, but with different tower types. Having a
        // ticket is therefore not enough for the apple to be tied to the event; the type decides.
        mastertest::installShared("ticket", R"({"1": {"id": 1, "item_id": 501, "tower_type": 5, "tower_id": 9},
                                                "2": {"id": 2, "item_id": 601, "tower_type": 3, "tower_id": 9}})");
        mastertest::installShared("event", R"({"9": {"id": 9}})");
        mastertest::installShared("event_text", R"({"9": {"id": 9, "message_ja": "Winter fair"}})");
        mastertest::installShared("item", R"({"501": {"id": 501}, "601": {"id": 601}})");
        mastertest::installShared("item_text", R"({"501": {"id": 501, "name_ja": "Fair key"},
                                                   "601": {"id": 601, "name_ja": "Apple"}})");
        // Twelve friends, f0 to f11: more than the largest request of ten, so that a row is left
        // over to be dimmed.
        jvmtest::setAnswer("KivoWrapper.getMyGameFriends", ("ok:" + page(0, 12, 12)).c_str());
    }
    template <class T>
    T* show(T* screen) {
        StateManager::getInstance()->pushState(screen, [this](State::StateEvent) { ++closed; });
        // The friend page can arrive after the entrance has finished, so both are waited for
        // before a row is touched.
        pump([&] { return current() == screen && !screen->isAnimating() && screen->getFriendPage() != nullptr; });
        frames(2);
        return screen;
    }
    ItemSharingListState* itemScreen(int patternId) {
        ItemSharingListState* screen = ItemSharingListState::create();
        std::shared_ptr<tovra::MasterSharingPatternModel> pattern;
        for (const auto& row : tovra::MasterSharingPatternModel::getAll()) {
            if (row->getId() == patternId) pattern = row;
        }
        // EXPECT, because ASSERT returns without a value and does not compile in a function that
        // has to return the screen.
        EXPECT_NE(pattern, nullptr);
        // Set before the screen is pushed, since the count in its header comes from the pattern.
        screen->setSharingPatternModel(pattern, kEnd);
        return show(screen);
    }
    RequestFriendListState* requestScreen(int asked, bool withList = true, int block = 0) {
        RequestFriendListState* screen = RequestFriendListState::create();
        std::string rows;
        // The ids a0, a1 and so on are not in the friend page. People already asked thus lower the
        // count without making a visible row unavailable. The std::string is needed because two C
        // strings cannot be joined with +.
        for (int i = 0; i < asked; ++i) rows += (i ? "," : "") + std::string("{\"social_id\":\"a") + std::to_string(i) + "\"}";
        // No list and an empty list are different inputs: null leaves nobody to ask, while an
        // empty list leaves all 20.
        screen->setTowerInfo(1, block,
                             withList ? tovra::UserTowerSupportContainerModel::createFromJsonString(
                                            "{\"user_tower_supports\":[" + rows + "]}")
                                      : nullptr);
        return show(screen);
    }
    void tick(tovra::FriendPickerState* screen, int row, bool on = true) {
        const int event = on ? FriendListCell::EVENT_TICKED : FriendListCell::EVENT_UNTICKED;
        // A row below the view comes up under a finger dragging the list, as a player scrolls.
        for (int i = 0; i < 8 && tovra::RoadTap::find(screen, event, row) == nullptr; ++i) {
            // Up to eight drags. If the row has still not come into view, the tap below fails and
            // reports it.
            ASSERT_TRUE(test_support::drag(screen->getScrollView(), engine::Vec2(0.f, 96.f), 0.5f));
            frames(2);
        }
        ASSERT_TRUE(test_support::tap(screen, event, row));
        pump([&] { return screen->getEvent().event == 0; });
        frames(2);
    }
    static int dimmed(tovra::FriendPickerState* screen, int rows) {
        int n = 0;
        for (int i = 0; i < rows; ++i) {
            // Cells out of view come back null and are skipped, so the result covers visible rows
            // only.
            auto* row = dynamic_cast<FriendListCell*>(screen->getTable()->getVisibleCell(i));
            n += row != nullptr && !row->isEnabled();
        }
        return n;
    }
    static std::string header(tovra::FriendPickerState* screen) {
        return labelText(screen->getListWindow()->getHeader());
    }
    // Answers Yes and returns when the confirmation has left. What follows, a notice or the end of
    // the screen, is for the caller to wait for.
    void confirm() {
        pump([] { return dynamic_cast<SharingConfirmState*>(current()) != nullptr && !current()->isAnimating(); });
        ASSERT_NE(dynamic_cast<SharingConfirmState*>(current()), nullptr);
        ASSERT_TRUE(test_support::tap(current(), SharingConfirmState::EVENT_YES));
        pump([] { return dynamic_cast<SharingConfirmState*>(current()) == nullptr; });
    }
    // The screen underneath does not go on until this notice is closed, so the failing paths call
    // it before waiting for their outcome.
    void closeErrorNotice() {
        pump([] { return dynamic_cast<tovra::MessageDialog*>(current()) != nullptr && !current()->isAnimating(); });
        ASSERT_NE(dynamic_cast<tovra::MessageDialog*>(current()), nullptr);
        ASSERT_TRUE(test_support::tap(current(), tovra::MessageDialog::EVENT_CLOSE));
    }

    // Counts the opener's callback; tests that check it set it to 0 first.
    int closed = 0;
};

TEST_F(PickingScreens, ThePatternsFriendCountLimitsTheTicks) {
    ItemSharingListState* three = itemScreen(1);
    EXPECT_EQ(header(three), "Gifts left 3");
    EXPECT_EQ(three->getEventName(), "Winter fair");
    for (int row = 0; row < 3; ++row) tick(three, row);
    EXPECT_EQ(header(three), "Gifts left 0");
    // The three ticks use up the count, so the other three of the first six rows are dimmed while
    // the ticked ones stay usable.
    EXPECT_EQ(dimmed(three, 6), 3);
    // Giving one back raises the count from 0 to 1, and all dimmed rows become available again,
    // not just the one unticked.
    tick(three, 1, false);
    EXPECT_EQ(header(three), "Gifts left 1");
    EXPECT_EQ(dimmed(three, 6), 0);
    EXPECT_TRUE(three->getOkButton()->getEnabled());
    ASSERT_TRUE(test_support::tap(current(), ItemSharingListState::EVENT_CANCEL));
    pump([&] { return current() == root; });

    // No friend at all: every row is dimmed as soon as the page is shown.
    ItemSharingListState* none = itemScreen(2);
    // A friend_count of 0 means nobody, not unlimited.
    EXPECT_EQ(header(none), "Gifts left 0");
    EXPECT_EQ(none->getEventName(), "");
    EXPECT_EQ(dimmed(none, 6), 6);
}

TEST_F(PickingScreens, TheShareMessageNamesTheEventOnlyForAnEventTowerTicket) {
    struct Case {
        int pattern;
        std::string templateId, params;
    };
    // Formatted with the app's own converter, so the test does not depend on how a date is
    // written.
    const std::string date = tovra::Converter::getFormattedDateString(kEnd);
    // For the apple the event_name key is absent, not merely blank.
    const std::vector<Case> cases = {
        {1, "present_ticket",
         R"({"event_end_date":")" + date + R"(","event_name":"Winter fair","item_name":"Fair key","person_name":"Me"})"},
        {3, "present_apple", R"({"event_end_date":")" + date + R"(","item_name":"Apple","person_name":"Me"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        jvmtest::clearCalls();
        server.clearRequests();
        closed = 0;
        ItemSharingListState* screen = itemScreen(c.pattern);
        // Rows 0 and 2 leave a gap, so the ids f0 and f2 below can come only from the ticks and
        // not from the head of the list. Two ticks also just fit the count of pattern 3.
        tick(screen, 0);
        tick(screen, 2);
        ASSERT_TRUE(test_support::tap(current(), ItemSharingListState::EVENT_OK));
        confirm();
        pump([&] { return current() == root; });
        EXPECT_EQ(closed, 1);
        // The body holds the pattern's id and the end time given to the screen, not the item or
        // its amount.
        EXPECT_EQ(bodyOf("social/item/share"), sorted(R"({"social_ids":["f0","f2"],"sharing_pattern_id":)" +
                                                      std::to_string(c.pattern) + R"(,"end_time":)" +
                                                      std::to_string(kEnd) + "}"));
        EXPECT_EQ(messageTemplates(), std::vector<std::string>{c.templateId});
        EXPECT_EQ(messageRecipients(0), R"(["f0","f2"])");
        EXPECT_EQ(sorted(messageParams(0)), sorted(c.params));
    }
}

TEST_F(PickingScreens, AFailedShareOpensAFreshScreenAndNoAnswerMeansNothingSent) {
    ItemSharingListState* first = itemScreen(1);
    tick(first, 0);
    // "No" on the confirmation sends nothing.
    ASSERT_TRUE(test_support::tap(current(), ItemSharingListState::EVENT_OK));
    pump([] { return dynamic_cast<SharingConfirmState*>(current()) != nullptr && !current()->isAnimating(); });
    ASSERT_TRUE(test_support::tap(current(), SharingConfirmState::EVENT_NO));
    // The same screen comes back with its tick kept, which is why OK can be tapped again below
    // without ticking anew.
    pump([&] { return current() == first; });
    EXPECT_EQ(bodyOf("social/item/share"), "<none>");

    server.queueAnswer("social/item/share", Answer::errorList("40002"));
    // Forgets earlier platform calls, so that the check for no messages speaks of the failed share
    // alone.
    jvmtest::clearCalls();
    ASSERT_TRUE(test_support::tap(current(), ItemSharingListState::EVENT_OK));
    confirm();
    closeErrorNotice();
    // Tells the replacement from the first screen by pointer, since both have the same type.
    auto fresh = [&] {
        auto* s = dynamic_cast<ItemSharingListState*>(current());
        return s != nullptr && s != first ? s : nullptr;
    };
    pump([&] { return fresh() != nullptr && fresh()->getFriendPage() != nullptr; });
    ItemSharingListState* again = fresh();
    ASSERT_NE(again, nullptr);
    // The pattern and end time are carried over to the new screen, but the ticks are not, so the
    // count is back at 3.
    EXPECT_EQ(again->getSharingPattern()->getId(), 1);
    EXPECT_EQ(again->getEndTime(), kEnd);
    EXPECT_TRUE(again->getSelectedSocialIds().empty());
    EXPECT_EQ(header(again), "Gifts left 3");
    EXPECT_TRUE(messageTemplates().empty());
    EXPECT_EQ(StateManager::getInstance()->getDepth(), 1);  // it replaced the first, not covered it
}

TEST_F(PickingScreens, SupportCountsComeFromTheFriendsAlreadyAsked) {
    struct Case {
        const char* name;
        int asked;
        bool withList;
        std::string headerAtOpen;
        int restPeople;
        int ticks;
        std::string headerAfter;
        int dimmedAfter;  // of the first six rows
    };
    // Two limits meet here: 20 people in total and 10 in one request. With 14 asked, 20 - 14 = 6
    // is the smaller. With none asked the request stops at 10, and the header then still has 20 -
    // 10 = 10 to offer.
    const std::vector<Case> cases = {
        {"14 asked: six more", 14, true, "Ask 6", 6, 6, "All 20 asked", 0},
        {"none asked: ten in one request", 0, true, "Ask 20", 10, 10, "Ask 10", 0},
        {"no support list: nothing may be asked", 0, false, "All 20 asked", 0, 0, "All 20 asked", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestFriendListState* screen = requestScreen(c.asked, c.withList);
        EXPECT_EQ(header(screen), c.headerAtOpen);
        EXPECT_EQ(labelText(screen->getSubtitleLabel()), "Pick " + std::to_string(c.restPeople));
        // Ticking ten rows scrolls the list, so the early rows may be out of view by the end. The
        // check of the next row below therefore accepts a missing cell.
        for (int row = 0; row < c.ticks; ++row) tick(screen, row);
        EXPECT_EQ(header(screen), c.headerAfter);
        EXPECT_EQ(screen->getRestPeople(), c.restPeople - c.ticks);
        EXPECT_EQ(dimmed(screen, 6), c.dimmedAfter);
        if (c.ticks > 0) {
            // The rows below the sixth are dimmed once the request is full.
            auto* next = dynamic_cast<FriendListCell*>(screen->getTable()->getVisibleCell(c.ticks));
            EXPECT_TRUE(next == nullptr || !next->isEnabled());
        }
        // The table knows the people asked before, not the ones just ticked; without a support
        // list that is nobody.
        EXPECT_EQ(screen->getTable()->getSocialIds().size(), size_t(c.asked));
        ASSERT_TRUE(test_support::tap(current(), RequestFriendListState::EVENT_CANCEL));
        pump([&] { return current() == root; });
    }
}

TEST_F(PickingScreens, ARequestMessagesTheFloorAndTheScreenClosesAfterAnyReply) {
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed" : "accepted");
        jvmtest::clearCalls();
        server.clearRequests();
        closed = 0;
        // With nothing queued the loopback server's own reply counts as accepted.
        if (fails) server.queueAnswer("tower/support/request", Answer::errorList("40003"));
        RequestFriendListState* screen = requestScreen(3, true, 2);
        tick(screen, 1);
        tick(screen, 4);
        ASSERT_TRUE(test_support::tap(current(), RequestFriendListState::EVENT_OK));
        confirm();
        // Here too the notice comes first, but afterwards the screen ends instead of being opened
        // anew, so `closed` is 1 on both paths.
        if (fails) closeErrorNotice();
        pump([&] { return current() == root; });
        EXPECT_EQ(closed, 1);
        // The request is the same on both paths; only the message to the friends depends on the
        // reply.
        EXPECT_EQ(bodyOf("tower/support/request"),
                  sorted(R"({"tower_type":1,"floor_block_index":2,"social_ids":["f1","f4"]})"));
        if (fails) {
            EXPECT_TRUE(messageTemplates().empty());
        } else {
            EXPECT_EQ(messageTemplates(), std::vector<std::string>{"add_floor1"});
            // Block index 2 reaches the friends as floor 9, so the message carries a floor number
            // and not the raw index that the server gets.
            EXPECT_EQ(sorted(messageParams(0)), sorted(R"({"floor_num":"9","person_name":"Me"})"));
        }
    }
}

}  // namespace
}  // namespace social_test
