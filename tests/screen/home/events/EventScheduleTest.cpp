// The event schedule list against the loopback game server ("event_schedule/get",
// "social/stone/shared_list", "invitation/invited_list"): nothing before the answer, the
// featured first row, the empty list, the stored time of viewing, every action type, the
// ticket and package buttons; and the event notice's term and phase colours.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ColorCode.h"
#include "app/WebViewState.h"
#include "manager/EventScheduleManager.h"
#include "model/EventScheduleModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "screen/home/EventNotifyDialog.h"
#include "screen/home/EventScheduleListState.h"
#include "screen/social/EventScheduleListCell.h"
#include "screen/social/EventScheduleListTable.h"
#include "screen/social/InvitationListState.h"
#include "screen/social/StoneSharingListState.h"
#include "store/UserDefaultKeys.h"
#include "tests/screen/home/events/EventsFixture.h"
#include "tests/support/Taps.h"
#include "ui/CommonButton.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageButton.h"
#include "ui/Window.h"

namespace tovra::home_test {
namespace {

// Seconds, the same unit as kNow, so the two can be added directly.
constexpr long kDay = 86400;

// A schedule entry listed and open now, ending in five days.
std::string entry(int id, int priority, int actionType = 0, int param = 0, const std::string& extra = "") {
    // Times are written as strings of seconds, while ids and action fields are plain numbers.
    // `extra` holds further JSON members without a leading comma; the comma is added here, and
    // only when there is something to add.
    return "\"e" + std::to_string(id) + "\":{\"id\":" + std::to_string(id) + ",\"name\":\"Event " +
           std::to_string(id) + "\",\"priority\":" + std::to_string(priority) +
           ",\"weekday\":127,\"list_start_time\":\"" + std::to_string(kNow - kDay) + "\",\"list_end_time\":\"" +
           std::to_string(kNow + 10 * kDay) + "\",\"event_start_time\":\"" + std::to_string(kNow - 3600) +
           "\",\"event_end_time\":\"" + std::to_string(kNow + 5 * kDay) + "\",\"action_type\":" +
           std::to_string(actionType) + ",\"action_param\":" + std::to_string(param) +
           ",\"url\":\"https://events.example/" + std::to_string(id) + "\"" + (extra.empty() ? "" : "," + extra) + "}";
}

std::string schedule(const std::vector<std::string>& entries, bool package = false) {
    std::string members;
    // The comma goes before each entry except the first, so an empty vector gives an empty
    // `event_schedules` object and still valid JSON.
    for (const auto& e : entries) members += (members.empty() ? "" : ",") + e;
    return "{\"event_schedules\":{" + members + "},\"has_enable_package\":" + (package ? "true" : "false") + "}";
}

std::vector<int> idsOf(const EventScheduleListState::Rows& rows) {
    std::vector<int> ids;
    // The rows are read without a null check, unlike the table data in tapRow, where an element
    // may be null.
    for (const auto& r : rows) ids.push_back(r->getId());
    return ids;
}

class EventScheduleTest : public EventsFixture {
protected:
    void TearDown() override {
        // The manager is a singleton and keeps the last parsed schedule. It is emptied here so
        // that the next test does not start with this one's entries.
        EventScheduleManager::getInstance()->parseResponse(nullptr);
        EventsFixture::TearDown();
    }
    // Opens the list on `answer` and waits until it is built and has come in.
    EventScheduleListState* openList(int featuredId, const std::string& answer) {
        // The answer must be queued before the list opens, because opening it is what sends the
        // request.
        server.queueAnswer("event_schedule/get", Answer::json(answer));
        auto* list = EventScheduleListState::create(featuredId);
        open(list);
        // The window does not exist until the answer has arrived, so both the window and the end
        // of loading are waited for.
        EXPECT_TRUE(pump([list] { return list->getWindowNode() != nullptr && !list->getLoading(); }));
        run(1.f);
        return list;
    }
    // Taps the row of the entry `id`, dragging the list until the row is in view.
    static void tapRow(EventScheduleListState* list, int id) {
        const auto& data = list->getTable()->getData();
        int index = -1;
        for (size_t i = 0; i < data.size(); ++i)
            if (data[i] && data[i]->getId() == id) index = int(i);
        // A failed ASSERT leaves only tapRow, not the test that called it. The caller goes on and
        // its own checks then fail as well.
        ASSERT_GE(index, 0) << "no row of entry " << id;
        // Each round drags by 120 and lets the list come to rest before looking again. All drags
        // go the same way, so a row that has been scrolled past is not found again, and 20 rounds
        // end the search.
        for (int i = 0; i < 20 && !rowInView(list, index); ++i) {
            ASSERT_TRUE(test_support::drag(list->getScrollView(), engine::Vec2(0.f, 120.f), 0.5f));
            run(0.5f);
        }
        ASSERT_TRUE(rowInView(list, index)) << "row " << index;
        // This is the engine helper, not the tapNode of this class, so no time passes after the
        // tap and callers run the frames themselves.
        engine::testing::tapNode(list->getTable()->getVisibleCell(index));
    }
    // Whether enough of the row shows inside the list for a finger.
    static bool rowInView(EventScheduleListState* list, int index) {
        engine::Node* cell = list->getTable()->getVisibleCell(index);
        // A row outside the view may have no cell yet. That counts as not in view, and the
        // dragging continues.
        if (cell == nullptr) return false;
        const engine::Rect seen = engine::testing::visibleWorldRect(cell);
        const engine::Rect inside = engine::testing::visibleWorldRect(list->getScrollView());
        // A row cut off at the edge still counts if 40 units of its height show and the middle of
        // the visible part lies inside the list.
        return seen.size.height >= 40.f && inside.containsPoint(engine::Vec2(seen.midX(), seen.midY()));
    }
    static void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tapOn(node);
        // The second that passes here lets a screen opened by the tap come in, which is why
        // callers look at the current state right away.
        run(1.f);
    }
};

TEST_F(EventScheduleTest, NothingShowsBeforeTheAnswerThenTheFeaturedEntryComesFirstAndOnce) {
    struct Case {
        int featured;
        // Whether entry 3 carries the popup flag; the other two entries never do.
        bool popupEntry;
        std::vector<int> rows;
        bool hasPopup;
    };
    // The priorities are 1, 3 and 2 for entries 1, 2 and 3, so the plain order is 2, 3, 1, highest
    // first. A featured or popup entry moves to the front and the rest keep that order: with 1
    // featured the rows are 1, 2, 3. The first case also shows that a visible featured entry wins
    // over the popup entry.
    const Case cases[] = {
        {1, true, {1, 2, 3}, true},     // the featured id among the visible entries
        {99, true, {3, 2, 1}, true},    // not visible: the manager's popup entry
        {99, false, {2, 3, 1}, false},  // no popup entry either
        {0, false, {2, 3, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.featured);
        // Opening the list stores kNow under this key, so the older time is put back for each
        // case. Without that, the new mark would be compared with the previous case's viewing.
        UserDefaultManager::getInstance()->setIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_EVENT_SCHEDULE,
                                                            int(kNow - 5 * kDay));
        // The answer is held back so that the screen can be examined while its request is still
        // open.
        server.queueAnswer("event_schedule/get",
                           Answer::hold(Answer::json(schedule(
                               {entry(1, 1), entry(2, 3),
                                entry(3, 2, 0, 0, c.popupEntry ? "\"popup\":true" : "\"popup\":false")}))));
        auto* list = EventScheduleListState::create(c.featured);
        open(list);
        stepFrame();
        // Waiting until the server really holds the request makes sure that the frames below run
        // before any answer.
        ASSERT_TRUE(server.waitForHeld(1));
        engine::testing::stepFrames(5, 0.1f);
        EXPECT_TRUE(list->getRequested());
        EXPECT_TRUE(list->getLoading());
        EXPECT_EQ(list->getWindowNode(), nullptr) << "nothing before the answer";
        // From here on the answer can arrive, and the window, the rows and the stored time follow
        // from it.
        server.releaseHeld();
        ASSERT_TRUE(pump([list] { return !list->getLoading(); }));
        run(1.f);
        // The count covers one case only, because the requests are cleared at the end of each
        // round.
        EXPECT_EQ(countOf("event_schedule/get"), 1u) << "fetched once";
        EXPECT_EQ(idsOf(list->getRows()), c.rows);
        EXPECT_EQ(list->getHasPopup(), c.hasPopup);
        EXPECT_EQ(list->getTable()->getHasPopup(), c.hasPopup);
        EXPECT_FALSE(list->getEmptyLabel()->isVisible());
        // The time is stored as soon as the list has been shown, without waiting for the player to
        // close it.
        EXPECT_EQ(UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_EVENT_SCHEDULE, 0),
                  kNow);
        // The rows' new marks still compare with the time stored before this opening.
        auto* first = dynamic_cast<EventScheduleListCell*>(list->getTable()->getVisibleCell(0));
        ASSERT_NE(first, nullptr);
        // Both the listing, a day ago, and the event, an hour ago, began after the stored time of
        // five days ago, so the row counts as new.
        EXPECT_TRUE(first->getNewMark()->isVisible());
        expectSettled(list);
        // The list is popped by hand so that the next case opens over the root and not over this
        // list.
        StateManager::getInstance()->popState();
        run(0.2f);
        server.clearRequests();
    }
}

TEST_F(EventScheduleTest, NoRowsOrAFailedFetchShowTheEmptyText) {
    auto* list = openList(0, schedule({}));
    EXPECT_TRUE(list->getEmptyLabel()->isVisible());
    // The empty label exists in both cases and is only shown or hidden, unlike the coupon list's
    // label and table.
    EXPECT_EQ(list->getEmptyLabel()->getString(), "txt_no_event_message");
    EXPECT_TRUE(list->getTable()->getData().empty());
    StateManager::getInstance()->popState();
    run(0.2f);

    // A failed request still builds the screen (from what the manager holds: nothing).
    server.queueAnswer("event_schedule/get", Answer::errorList("1"));
    // openList is not used here: the error message has to be closed first, and only then does the
    // wait for the window make sense.
    auto* failed = EventScheduleListState::create(0);
    open(failed);
    closeMessage();
    ASSERT_TRUE(pump([failed] { return failed->getWindowNode() != nullptr && !failed->getLoading(); }));
    run(1.f);
    // The manager still holds the empty schedule from the first half. A schedule with entries
    // parsed before this point would make rows appear instead.
    EXPECT_TRUE(failed->getEmptyLabel()->isVisible());
    expectSettled(failed);
}

TEST_F(EventScheduleTest, ARowTapActsByItsActionType) {
    // One entry for each action type from 0 to 5, with ids 10 to 15 in the same order. The
    // priorities fall from 6 to 1, so the rows appear in id order and the last ones may need
    // dragging.
    const std::string answer = schedule({entry(10, 6, 0), entry(11, 5, 1, 31), entry(12, 4, 2, 32), entry(13, 3, 3),
                                         entry(14, 2, 4), entry(15, 1, 5)});
    struct Case {
        int id;
        std::function<void(EventScheduleListState*)> check;
    };
    // The checks below hold a reference to this list, so it is declared before them and outlives
    // them.
    std::vector<std::string> pushed;  // the screens pushed over the list
    // Types 1 and 2 close the list and hand the entry's parameter to the caller, as event 5 with
    // 31 and event 4 with 32. Types 0, 3 and 4 open a screen over the list, and type 5 closes it
    // and posts a global event.
    const Case cases[] = {
        {10,
         [&](EventScheduleListState* list) {
             auto* page = currentAs<WebViewState>();
             ASSERT_NE(page, nullptr) << "the page opens over the list";
             EXPECT_EQ(page->getUrl(), "https://events.example/10");
             StateManager::getInstance()->popState();
             run(0.2f);
             EXPECT_EQ(current(), list);
         }},
        {11, [&](EventScheduleListState*) { EXPECT_EQ(answers.back(), (State::StateEvent{5, 31})); }},
        {12, [&](EventScheduleListState*) { EXPECT_EQ(answers.back(), (State::StateEvent{4, 32})); }},
        {13,
         [&](EventScheduleListState* list) {
             EXPECT_EQ(countOf("social/stone/shared_list"), 1u);
             // The sharing screen waits for the friend pages over it; closed from here.
             EXPECT_EQ(pushed, std::vector<std::string>{"tovra::StoneSharingListState"});
             while (current() != list && current() != root) StateManager::getInstance()->popState();
             // The loop above also stops at the root, so it ends even if the list has gone; the
             // check after this run tells the two apart.
             run(0.2f);
             EXPECT_EQ(current(), list);
             EXPECT_FALSE(list->getTable()->getData().empty()) << "shown again on resume";
         }},
        {14,
         [&](EventScheduleListState* list) {
             EXPECT_EQ(countOf("invitation/invited_list"), 1u);
             EXPECT_EQ(pushed, std::vector<std::string>{"tovra::InvitationListState"});
             // The fallback is true, so reading false proves that the flag was written when the
             // invitation screen opened.
             EXPECT_FALSE(UserDefaultManager::getInstance()->getBoolForKey(
                 UserDefaultKeys::IS_FIRST_SHOW_INVITATION_WINDOW, true));
             while (current() != list && current() != root) StateManager::getInstance()->popState();
             run(0.2f);
         }},
        {15,
         [&](EventScheduleListState*) {
             EXPECT_EQ(answers.back(), (State::StateEvent{0, 0}));
             // The result handed back is all zeros, as on a plain close, so the request for the
             // gem list travels only through the global event.
             EXPECT_EQ(globalEvent().event, EventScheduleListState::GLOBAL_EVENT_GEM_LIST);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Answers and global events outlast a single case, so both are emptied to keep an earlier
        // case's result from passing for this one's.
        answers.clear();
        EventManager::getInstance()->clear();
        auto* list = openList(0, answer);
        pushed.clear();
        // The listener is set after the list has opened, so the list's own push is not recorded.
        // Loading states are skipped because they come and go with requests and are not what the
        // tap opened.
        StateManager::getInstance()->setListener([&](StateManager::Change change, State* top, int) {
            if (change == StateManager::Change::Push && top->getName() != "tovra::LoadingState") {
                pushed.push_back(top->getName());
            }
        });
        tapRow(list, c.id);
        run(1.5f);
        c.check(list);
        // The listener refers to local variables of this test, so it has to be removed before they
        // go; it also need not see the pops that follow.
        StateManager::getInstance()->setListener(nullptr);
        // Cases that handed back an answer have already left the list. The others are still on it
        // and are popped here, so every case ends at the root.
        if (current() == list) {
            expectSettled(list);
            StateManager::getInstance()->popState();
        }
        run(0.2f);
        EXPECT_EQ(current(), root);
    }
    // An id not among the rows does nothing.
    auto* list = openList(0, answer);
    // The event is set directly, as no row with this id can be tapped; the entries run from 10 to
    // 15.
    list->setEvent(EventScheduleListState::EVENT_ROW, 77);  // no row posts 77: a stale id
    run(1.f);
    EXPECT_EQ(current(), list);
}

TEST_F(EventScheduleTest, FailedSharingOrInvitationRequestsOpenNothing) {
    auto* list = openList(0, schedule({entry(13, 2, 3), entry(14, 1, 4)}));
    // Entry 13 has action type 3 and entry 14 type 4, each paired with the request its row sends.
    // One list serves both rounds, which also shows that it still works after the first failure.
    for (const auto& [id, action] : {std::pair{13, "social/stone/shared_list"}, std::pair{14, "invitation/invited_list"}}) {
        SCOPED_TRACE(action);
        server.queueAnswer(action, Answer::errorList("2"));
        tapRow(list, id);
        closeMessage();
        // Once the message is closed the list must be on top again, with neither the sharing nor
        // the invitation screen pushed.
        ASSERT_TRUE(pump([&] { return current() == list; }));
        run(0.5f);
        // A single request means that the failure is not retried on its own.
        EXPECT_EQ(countOf(action), 1u);
        expectSettled(list);
    }
    // The fallback is true, so this holds as long as nobody wrote false: a failed request must not
    // use up the first showing.
    EXPECT_TRUE(UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::IS_FIRST_SHOW_INVITATION_WINDOW, true));
}

TEST_F(EventScheduleTest, TicketAndPackageButtons) {
    auto* list = openList(0, schedule({entry(1, 1)}, true));
    ASSERT_NE(list->getTicketButton(), nullptr);
    EXPECT_EQ(list->getTicketButton()->getPosition(), engine::Vec2(507, 48));
    ASSERT_NE(list->getPackageButton(), nullptr);
    // A global button posts its event to the EventManager instead of handing it to the list, so
    // the list stays open after the tap.
    EXPECT_TRUE(list->getPackageButton()->getGlobal());
    tapNode(list->getPackageButton());
    EXPECT_EQ(globalEvent().event, EventScheduleListState::GLOBAL_EVENT_GEM_LIST);
    EXPECT_EQ(current(), list) << "the home scene answers the balloon";
    // The balloon's event is cleared so that the check after the ticket button can show that this
    // one posts nothing global.
    EventManager::getInstance()->clear();

    tapNode(list->getTicketButton());
    ASSERT_TRUE(pump([this] { return current() == root; }));
    // The ticket button closes the list and answers event 6; opening the tickets is left to the
    // caller.
    EXPECT_EQ(answers.back(), (State::StateEvent{6, 0}));
    EXPECT_EQ(globalEvent().event, 0);

    // Before the event towers are unlocked: no ticket button; no pack on sale: no balloon.
    mastertest::installShared("scenario_event", R"({"unlock_event_tower": {"id": "unlock_event_tower",
        "tower_type": 1, "target_scenario_id": 999}})");
    // The unlock row has to be installed before this list opens, since the button is left out when
    // the list is built and not merely hidden.
    auto* locked = openList(0, schedule({entry(1, 1)}, false));
    EXPECT_EQ(locked->getTicketButton(), nullptr);
    EXPECT_EQ(locked->getTicketMark(), nullptr);
    EXPECT_EQ(locked->getPackageButton(), nullptr);
    tapNode(locked->getWindowNode()->getCloseButton());
    ASSERT_TRUE(pump([this] { return current() == root; }));
    EXPECT_EQ(answers.back(), (State::StateEvent{0, 0}));
    // The table is emptied again so that the lock does not outlive this test.
    mastertest::installShared("scenario_event", "{}");
}

TEST_F(EventScheduleTest, NoticeShowsTermAndPhase) {
    auto model = [](long start, long end, const std::string& extra = "") {
        // Only the members the notice needs are given. There is no `url` or `button_text_id`
        // unless `extra` brings them, and an end of 0 stands for an event without an end.
        auto json = testsupport::parseJson(
            "{\"id\":5,\"name\":\"Harvest\",\"event_start_time\":\"" + std::to_string(start) +
            "\",\"event_end_time\":\"" + std::to_string(end) + "\",\"popup_image_path\":\"p5.png\"" +
            (extra.empty() ? "" : "," + extra) + "}");
        return EventScheduleModel::create(json.get());
    };
    struct Case {
        long start, end;
        const char* phase;
        engine::Rgb name, phaseColour, term;
        const char* term_text;  // "" when clock and term are hidden
    };
    // Before the start the term names the start: kNow plus a day reads "from 2024/01/04 10:00".
    // After it the term names the end. One hour left already counts as the last days and turns
    // phase and term red, while five days left does not. Only a finished event greys its name.
    const Case cases[] = {
        {kNow + kDay, kNow + 5 * kDay, "txt_event_schedule_soon", ColorCode::WHITE, ColorCode::GRAY_TEXT,
         ColorCode::GRAY_TEXT, "from 2024/01/04 10:00"},
        {kNow - kDay, kNow + 5 * kDay, "txt_event_schedule_now", ColorCode::WHITE, ColorCode::STATUS_PLUS,
         ColorCode::GRAY_TEXT, "to 2024/01/08 10:00"},
        {kNow - kDay, kNow + 3600, "txt_event_schedule_few_days", ColorCode::WHITE, ColorCode::RED, ColorCode::RED,
         "to 2024/01/03 11:00"},
        {kNow - 5 * kDay, kNow - kDay, "txt_event_schedule_finished", ColorCode::GRAY_TEXT, ColorCode::GRAY_TEXT,
         ColorCode::GRAY_TEXT, "to 2024/01/02 10:00"},
        {kNow - kDay, 0, "txt_event_schedule_now", ColorCode::WHITE, ColorCode::STATUS_PLUS, ColorCode::GRAY_TEXT,
         ""},  // no end: no clock, no term
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        auto* notice = EventNotifyDialog::create(model(c.start, c.end));
        open(notice);
        run(1.f);
        EXPECT_EQ(notice->getNameLabel()->getString(), "Harvest");
        EXPECT_EQ(notice->getPhaseLabel()->getString(), c.phase);
        EXPECT_EQ(notice->getNameLabel()->getColor(), c.name);
        EXPECT_EQ(notice->getPhaseLabel()->getColor(), c.phaseColour);
        EXPECT_EQ(notice->getTermLabel()->getColor(), c.term);
        // The clock icon always takes the colour of the term text beside it.
        EXPECT_EQ(notice->getClockIcon()->getColor(), c.term);
        const bool shown = std::string(c.term_text) != "";
        // Clock and term are hidden together when there is no end, but they still get their
        // colours, so the colour checks hold in that case too.
        EXPECT_EQ(notice->getTermLabel()->isVisible(), shown);
        EXPECT_EQ(notice->getClockIcon()->isVisible(), shown);
        if (shown) {
            EXPECT_EQ(notice->getTermLabel()->getString(), c.term_text);
        }
        // These models name no button text, so the link button falls back to its general label;
        // the model after the loop names one.
        EXPECT_EQ(notice->getLinkButton()->getLabel()->getString(), "txt_mail_link_url_label");
        ASSERT_TRUE(test_support::tap(notice, EventNotifyDialog::EVENT_CLOSE));
        ASSERT_TRUE(pump([this] { return current() == root; }));
        // Each case must end at a settled root, or the next notice would open over the remains of
        // this one.
        expectSettled(root);
    }

    // The link opens the page and the notice stays; the list button opens the whole list.
    auto* notice = EventNotifyDialog::create(
        model(kNow - kDay, kNow + 5 * kDay, "\"url\":\"https://events.example/n\",\"button_text_id\":\"txt_open_now\""));
    open(notice);
    run(1.f);
    EXPECT_EQ(notice->getLinkButton()->getLabel()->getString(), "txt_open_now");
    // The page is pushed over the notice, which stays below it and is current again after the pop.
    tapNode(notice->getLinkButton());
    auto* page = currentAs<WebViewState>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getUrl(), "https://events.example/n");
    StateManager::getInstance()->popState();
    run(0.2f);
    EXPECT_EQ(current(), notice);
    // The list sends its request when it opens, so the answer has to be waiting before the button
    // is tapped.
    server.queueAnswer("event_schedule/get", Answer::json(schedule({entry(1, 1)})));
    tapNode(notice->getListButton());
    auto* list = currentAs<EventScheduleListState>();
    ASSERT_NE(list, nullptr);
    // The list opens with no featured entry: the id of the event in the notice, 5, is not passed
    // on.
    EXPECT_EQ(list->getFeaturedId(), 0);
}

}  // namespace
}  // namespace tovra::home_test
