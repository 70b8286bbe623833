// Each screen of the schedule, achievements, coin barrel, coupons and spa opened and closed a
// hundred times (a schedule of 50 entries, 200 achievements): the live objects, the touch
// listeners and the screen locks come back to where they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "manager/EventScheduleManager.h"
#include "model/EventScheduleModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/RefCounted.h"
#include "screen/home/AchievementListState.h"
#include "screen/home/CoinBarrelItemListDialog.h"
#include "screen/home/CoinBarrelResultState.h"
#include "screen/home/CouponCodeInputDialog.h"
#include "screen/home/CouponListState.h"
#include "screen/shop/CouponListTable.h"
#include "screen/home/EventNotifyDialog.h"
#include "screen/home/EventScheduleListState.h"
#include "screen/home/SpaDialog.h"
#include "tests/screen/home/events/EventsFixture.h"
#include "tests/support/Taps.h"

namespace tovra::home_test {
namespace {

// Builds a table of named rounds, where a round opens one screen through the real screen stack and
// closes it again by touch. The test plays the whole table once, records the numbers of live
// objects and listeners, then plays each round a hundred times and compares against that one
// record. closeWith() is the shared way out for screens with a close button; the spa round taps a
// point instead. A round has to start and end with the root state on top, since the next one opens
// over it.
class EventScreensRepeatTest : public EventsFixture {
protected:
    // Keeps the game texts of the base fixture and adds the tables these screens read. The
    // achievement ids run from 1 to 200, the same ids the player records of the test refer to.
    void installMaster() override {
        EventsFixture::installMaster();
        std::string achievements = "{";
        for (int id = 1; id <= 200; ++id) {
            if (id > 1) achievements += ",";
            achievements += "\"" + std::to_string(id) + "\":{\"id\":" + std::to_string(id) + ",\"album_id\":" +
                            std::to_string(id) + ",\"norm\":10,\"reward_gems\":5,\"visible_in_progress\":true}";
        }
        mastertest::installShared("achievement", achievements + "}");
        mastertest::installShared("coin_barrel_item", R"({"1": {"id": 1, "coin_barrel_lv": 2, "item_id": 5100001}})");
        mastertest::installShared("coupon", R"({"1": {"id": 1, "start_time": "2023-01-01 00:00:00"}})");
    }
    void TearDown() override {
        EventScheduleManager::getInstance()->parseResponse(nullptr);
        EventsFixture::TearDown();
    }
    // Returns void because the fatal gtest assertions need it. Such a failure leaves this helper
    // alone and not the calling round, so the test checks after each round that the root is
    // current.
    void closeWith(State* state, int event, int value = 0) {
        // Once it has come in: a locked screen's blocker takes every touch.
        ASSERT_TRUE(pump([state] { return inputOn() && state->getLockCount() == 0; }));
        // The default value 0 is passed on as -1, as is anything below 0; a positive value goes
        // through unchanged.
        ASSERT_TRUE(test_support::tap(state, event, value > 0 ? value : -1));
        // Compares pointers without reading through `state`, because the screen may already be
        // released once it has left the stack.
        ASSERT_TRUE(pump([state] { return current() != state; }));
    }
};

TEST_F(EventScreensRepeatTest, EachScreenOpensAndClosesWithoutLeaks) {
    std::string schedule = "{\"event_schedules\":{";
    for (int id = 1; id <= 50; ++id) {
        if (id > 1) schedule += ",";
        // The window from 1704000000 to 1705000000 contains the pinned clock, 1704243600, so all
        // 50 entries are running. Entry 7 is the one that carries a popup flag.
        schedule += "\"e" + std::to_string(id) + "\":{\"id\":" + std::to_string(id) + ",\"priority\":" +
                    std::to_string(id) + ",\"weekday\":127,\"list_start_time\":\"1704000000\",\"list_end_time\":"
                    "\"1705000000\",\"event_start_time\":\"1704000000\",\"event_end_time\":\"1705000000\"" +
                    (id == 7 ? ",\"popup\":true" : "") + "}";
    }
    schedule += "},\"has_enable_package\":true}";
    // The handler holds its own copy of the text, as the server is a fixture member and outlives
    // this function's locals. Other actions still get the standard answer.
    server.setHandler([schedule](const Server::Request& r) {
        return r.action == "event_schedule/get" ? Answer::json(schedule) : Server::standardAnswer(r);
    });
    std::string records;
    for (int id = 1; id <= 200; ++id) {
        // The count is id % 12 against a norm of 10: id 9 stays below it with 9, id 10 reaches it,
        // id 11 passes it and id 12 is back at 0. Progress is 3 for ids divisible by three and 1
        // otherwise. The leading std::string is needed because two character pointers cannot be
        // added.
        records += std::string(id > 1 ? "," : "") + "{\"operation\":\"update\",\"data\":{\"id\":\"" +
                   std::to_string(id) + "\",\"achievement_id\":" + std::to_string(id) + ",\"count\":\"" +
                   std::to_string(id % 12) + "\",\"progress\":" + (id % 3 == 0 ? "3" : "1") + "}}";
    }
    ASSERT_TRUE(apply("{\"user_achievements\":[" + records + "]}"));
    // Made once, before the baseline, and shared by the notice rounds, so it counts the same on
    // both sides of the comparison.
    auto entry = EventScheduleModel::create(testsupport::parseJson(R"({"id":5,"name":"Harvest"})").get());

    // The rounds capture by reference and so must run while `entry` is in scope. An ASSERT inside
    // a round returns from that lambda alone.
    const std::vector<std::pair<std::string, std::function<void()>>> screens = {
        {"schedule",
         [&] {
             auto* list = EventScheduleListState::create(7);
             open(list);
             ASSERT_TRUE(pump([list] { return list->getWindowNode() != nullptr && !list->isAnimating(); }));
             ASSERT_EQ(list->getRows().size(), 50u);
             closeWith(list, EventScheduleListState::EVENT_CLOSE);
         }},
        {"notice",
         [&] {
             auto* notice = EventNotifyDialog::create(entry);
             open(notice);
             closeWith(notice, EventNotifyDialog::EVENT_CLOSE);
         }},
        {"achievements",
         [&] {
             auto* list = AchievementListState::create();
             open(list);
             ASSERT_TRUE(pump([list] { return list->getFetched() && !list->isLock(); }));
             closeWith(list, AchievementListState::EVENT_CLOSE);
         }},
        {"coin barrel",
         [&] {
             auto* summary = CoinBarrelResultState::create(2, 10, 5, 3, 1, 0);
             open(summary);
             ASSERT_TRUE(pump([summary] { return inputOn() && summary->getLockCount() == 0; }));
             ASSERT_TRUE(test_support::tap(summary, CoinBarrelResultState::EVENT_LIST));
             ASSERT_TRUE(pump([] { return currentAs<CoinBarrelItemListDialog>() != nullptr; }));
             // The item list lies over the summary, so it is closed first. current() is evaluated
             // once, as the argument, and closeWith() then waits for that very dialog to go.
             closeWith(current(), CoinBarrelItemListDialog::EVENT_CLOSE);
             closeWith(summary, CoinBarrelResultState::EVENT_CLOSE);
         }},
        {"coupons",
         [&] {
             auto* list = CouponListState::create();
             open(list);
             ASSERT_TRUE(pump([list] { return inputOn() && list->getLockCount() == 0; }));
             engine::Node* row = list->getTable()->getVisibleCell(0);
             ASSERT_NE(row, nullptr);
             // The point lies in the row's own coordinates and is converted, since the tap takes a
             // world position.
             engine::testing::tap(row->convertToWorldSpace(engine::Vec2(300, 64)));
             ASSERT_TRUE(pump([] { return currentAs<CouponCodeInputDialog>() != nullptr; }));
             closeWith(current(), YesNoDialog::EVENT_NO);
             closeWith(list, CouponListState::EVENT_CLOSE);
         }},
        {"spa",
         [&] {
             auto* spa = SpaDialog::create();
             open(spa);
             // The spa closes on a tap anywhere.
             ASSERT_TRUE(pump([spa] { return inputOn() && spa->getLockCount() == 0; }));
             engine::testing::tap(engine::Vec2(320, 480));
             ASSERT_TRUE(pump([spa] { return current() != spa; }));
         }},
    };
    engine::EventDispatcher* dispatcher = engine::Director::instance()->eventDispatcher();
    // One round first, so that pictures and pooled objects made once are in the baseline.
    for (const auto& [name, round] : screens) {
        SCOPED_TRACE(name);
        round();
        ASSERT_EQ(current(), root);
    }
    // Objects waiting in the release pool still count as live; without draining it here and before
    // the comparison the two counts would not be comparable.
    engine::testing::drainReleasePool();
    const size_t objects = engine::testing::liveObjectCount();
    const size_t listeners = dispatcher->listenerCount();
    for (const auto& [name, round] : screens) {
        SCOPED_TRACE(name);
        // A hundred rounds make a small leak plain: one object lost per round ends 100 above the
        // baseline.
        for (int i = 0; i < 100; ++i) {
            round();
            // Stops the test when a round failed halfway and left its screen open, instead of
            // stacking further screens on it.
            ASSERT_EQ(current(), root);
        }
        engine::testing::drainReleasePool();
        // The baseline is not taken anew for each screen, so a leak in an early one also shows in
        // the traces of those after it.
        EXPECT_EQ(engine::testing::liveObjectCount(), objects);
        EXPECT_EQ(dispatcher->listenerCount(), listeners);
        expectSettled(root);
    }
}

}  // namespace
}  // namespace tovra::home_test
