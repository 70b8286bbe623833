// The event schedule record (listing, opening, guerrilla windows, the end to show and the
// phase), the prior notice with its steps and the block that keeps them, and the error answer.
#include "model/ErrorJsonResponseModel.h"
#include "model/EventScheduleModel.h"
#include "model/PriorNoticeModel.h"
#include "store/UserDefaultKeys.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/manager/playerdata/PlayerDataFixture.h"

namespace tovra::playerdata {
namespace {

// Checks the time rules of event schedules and prior notices by building records from small JSON
// texts and asking them about chosen seconds. Some questions take the time as an argument, while
// the phase, the end to show and the new-notice flag read the wall clock, so those tests pin the
// clock first and the fixture releases it afterwards. Guerrilla windows are read from master rows
// that the fixture installs before the preload runs, and their hours are UTC, while weekday runs
// end at local midnight. The prior notice block goes the whole way through updateInfos and is read
// back from the manager.
constexpr std::int64_t kMonNoonNewYork = 1704128400;  // 2024-01-01 12:00 in New York, a Monday
constexpr std::int64_t kWed0100Utc = 1704243600;      // 2024-01-03 01:00:00 UTC

class ScheduleAndNotices : public PlayerData {
protected:
    // Called by openBare before initPreloadModels, so the spans are in place when the preloaded
    // lists are built. Group 7 runs over midnight, and group 8 lists its later window first, so a
    // result cannot come right just by taking rows in order.
    void installMaster() override {
        mastertest::installShared("event_span", R"({
            "1": {"id": 1, "group_id": 7, "start_time": "22:00:00", "end_time": "02:00:00"},
            "2": {"id": 2, "group_id": 8, "start_time": "03:00:00", "end_time": "04:00:00"},
            "3": {"id": 3, "group_id": 8, "start_time": "00:30:00", "end_time": "00:40:00"}})");
    }
    // The pinned clock is global and outlives the fixture object, so without this a later test
    // would still run in January 2024.
    void TearDown() override { platform::testing::clearWallClock(); }
    static std::shared_ptr<EventScheduleModel> entry(const std::string& json) {
        return EventScheduleModel::create(testsupport::parseJson(json).get());
    }
};

// The weekday value is a bit mask: 127 has the seven day bits set and means every day, whereas 255
// has an extra bit and does not count as every day.
TEST_F(ScheduleAndNotices, ScheduleFieldsAndWindows) {
    const auto e = entry(R"({"id":4,"name":"Fair","priority":3,"weekday":127,"popup":true,"campaign_counter_id":2,
        "action_type":5,"action_param":9,"notification_target":2,"button_text_id":"txt_go","url":"u",
        "list_start_time":"1704067200"})");
    EXPECT_EQ(e->getId(), 4);
    EXPECT_EQ(e->getName(), "Fair");
    EXPECT_TRUE(e->isPopup());
    EXPECT_TRUE(e->hasCampaignPage());
    EXPECT_EQ(e->getActionType(), 5);
    EXPECT_EQ(e->getNotificationTarget(), EventScheduleModel::NOTIFICATION_POWER_STONE);
    EXPECT_EQ(e->getListStartTime(), 1704067200u);  // the server sends unix seconds as text
    EXPECT_TRUE(e->isEveryDay());
    EXPECT_FALSE(entry(R"({"weekday":255})")->isEveryDay());
    EXPECT_FALSE(entry("{}")->isGuerrilla());

    // The list period is half open: with 1000 to 2000, second 1000 is listed and 2000 no longer
    // is.
    e->setListStartTime(1000);
    e->setListEndTime(2000);
    struct Case {
        long t;
        bool listed;
    };
    for (const Case& c : {Case{999, false}, Case{1000, true}, Case{1999, true}, Case{2000, false}}) {
        EXPECT_EQ(e->isListed(c.t), c.listed) << c.t;
    }
    // isListedAfter asks whether the listing starts strictly later than the given time, so the
    // start second 1000 itself gives false.
    EXPECT_TRUE(e->isListedAfter(999));
    EXPECT_FALSE(e->isListedAfter(1000));
    e->setListEndTime(0);
    EXPECT_FALSE(e->isListed(1500));  // a list end of 0 is never listed

    // An event end of 0 means open without end, the opposite of a list end of 0. The phase agrees:
    // with no end there is no last day, so it stays 2 even at a clock far past the start.
    e->setEventStartTime(1000);
    e->setEventEndTime(0);
    EXPECT_TRUE(e->isOpened(5000));
    EXPECT_FALSE(e->isOpened(999));
    platform::testing::setWallClock(kWed0100Utc);
    EXPECT_EQ(e->getSchedulePhase(), 2);
}

TEST_F(ScheduleAndNotices, PhasesAroundTheLastDay) {
    platform::testing::setWallClock(kWed0100Utc);
    const auto e = entry("{}");
    e->setEventStartTime(kWed0100Utc - 10);
    struct Case {
        std::int64_t end;
        int phase;
    };
    // The last day begins exactly 86400 seconds before the end: one second more is still phase 2,
    // and the end second itself is already phase 4.
    for (const Case& c : {Case{kWed0100Utc + 86401, 2}, Case{kWed0100Utc + 86400, 3}, Case{kWed0100Utc + 1, 3},
                          Case{kWed0100Utc, 4}, Case{1000, 4}}) {
        e->setEventEndTime(static_cast<std::uint64_t>(c.end));
        EXPECT_EQ(e->getSchedulePhase(), c.phase) << c.end;
    }
    // The end is still 1000 from the last case, long past, yet the answer is 1: a start in the
    // future outweighs an end in the past.
    e->setEventStartTime(kWed0100Utc + 1);
    EXPECT_EQ(e->getSchedulePhase(), 1);
}

TEST_F(ScheduleAndNotices, GuerrillaWindowsOnTheUtcDay) {
    utiltest::ScopedTimeZone zone("Asia/Tokyo");  // windows do not follow the local zone
    const auto e = entry(R"({"event_span_group_id":7})");
    EXPECT_TRUE(e->isGuerrilla());
    EXPECT_TRUE(e->isGuerrillaOnTime(kWed0100Utc));                  // inside the window of the previous day
    EXPECT_FALSE(e->isGuerrillaOnTime(kWed0100Utc + 21 * 3600));     // 22:00:00 exactly
    EXPECT_TRUE(e->isGuerrillaOnTime(kWed0100Utc + 21 * 3600 + 1));
    // A group without span rows has no window at all, so it is never on time.
    EXPECT_FALSE(entry(R"({"event_span_group_id":99})")->isGuerrillaOnTime(kWed0100Utc));

    // The end to show: the window holding now, else the latest window already ended.
    platform::testing::setWallClock(kWed0100Utc);
    // At 01:00 the 22:00 to 02:00 window of Tuesday still holds, so the end to show is 02:00
    // today, one hour on.
    e->setEventStartTime(1);
    EXPECT_EQ(e->getActualEndTime(), kWed0100Utc + 3600);
    // At 01:00 neither window of group 8 holds. Today's 03:00 window has not begun, and 00:40
    // today is later than 04:00 yesterday, so 00:40 wins, and not the event end ten days ahead.
    const auto two = entry(R"({"event_span_group_id":8,"weekday":127})");
    two->setEventStartTime(1);
    two->setEventEndTime(kWed0100Utc + 10 * 86400);
    EXPECT_EQ(two->getActualEndTime(), kWed0100Utc - 3600 + 2400);  // 00:40 today
}

TEST_F(ScheduleAndNotices, WeekdayRunEndsAtItsLastLocalDay) {
    utiltest::ScopedTimeZone zone("America/New_York");
    // Bit 0 is Sunday, so Monday is 2 and Tuesday is 4, which add up to 6.
    const auto e = entry(R"({"weekday":6})");  // Monday and Tuesday
    e->setEventStartTime(1);
    e->setEventEndTime(static_cast<std::uint64_t>(kMonNoonNewYork + 30 * 86400));
    platform::testing::setWallClock(kMonNoonNewYork);
    EXPECT_EQ(e->getActualEndTime(), 1704257999);  // Tuesday 23:59:59 in New York
    platform::testing::setWallClock(kMonNoonNewYork + 2 * 86400);
    EXPECT_EQ(e->getActualEndTime(), kMonNoonNewYork + 30 * 86400);  // Wednesday: the event end
    e->setEventStartTime(static_cast<std::uint64_t>(kMonNoonNewYork + 3 * 86400));
    EXPECT_EQ(e->getActualEndTime(), kMonNoonNewYork + 30 * 86400);  // not open yet
}

TEST_F(ScheduleAndNotices, PriorNoticesAndTheirSteps) {
    const auto notice = PriorNoticeModel::create(testsupport::parseJson(R"({"id":3,"name":"N","active":true,
        "notice_records":[{"id":1,"group_id":2,"notice_id":9,"priority":4,"notice_type":1,"notice_value":"image/n.png"},
                          {"id":2,"notice_type":0,"notice_value":"Hello"}]})").get());
    EXPECT_TRUE(notice->isActivate());
    const auto steps = notice->getPriorNoticeRecords();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]->getNoticeType(), 1);
    EXPECT_EQ(steps[0]->getNoticeValue(), "image/n.png");
    EXPECT_EQ(steps[0]->getNoticeId(), 9);
    // The step has no pattern field of its own in the JSON; the getter gives the same 9 as
    // notice_id.
    EXPECT_EQ(steps[0]->getNoticePattern(), 9);
    EXPECT_EQ(steps[1]->getNoticeValue(), "Hello");
    // A notice_records value that is not an array gives an empty list, and the notice itself is
    // still created.
    EXPECT_TRUE(PriorNoticeModel::create(testsupport::parseJson(R"({"notice_records":"x"})").get())
                    ->getPriorNoticeRecords()
                    .empty());
    notice->setNoticeStartTime(1000);
    notice->setNoticeEndTime(2000);
    EXPECT_TRUE(notice->isListed(1000));
    EXPECT_FALSE(notice->isListed(2000));
    EXPECT_TRUE(notice->isListedAfter(999));
    EXPECT_FALSE(notice->isListedAfter(1000));

    // The block keeps the active notices; one listed now and newer than the last look is new.
    platform::testing::setWallClock(kWed0100Utc);
    // Both notices are listed from 1 January to 1 February 2024, around the pinned clock, so only
    // the active flag tells them apart. The entries stand bare, without the operation and data
    // wrapper that upd adds for other blocks.
    ASSERT_TRUE(apply(R"({"prior_notices":[
        {"id":1,"active":false,"notice_start_time":"1704067200","notice_end_time":"1706745600"},
        {"id":2,"active":true,"notice_start_time":"1704067200","notice_end_time":"1706745600"}]})"));
    ASSERT_EQ(m()->getPriorNotices().size(), 1u);
    EXPECT_EQ(m()->getPriorNotices()[0]->getId(), 2);
    EXPECT_TRUE(m()->hasNewPriorNotice());
    // The last look is now set to 3 January, after the notice's start on 1 January, so it stops
    // being new although it is still listed.
    UserDefaultManager::getInstance()->setIntegerForKey(UserDefaultKeys::KEY_LAST_VIEW_PRIOR_NOTICE,
                                                        static_cast<int>(kWed0100Utc));
    EXPECT_FALSE(m()->hasNewPriorNotice());
    // An object where an array is expected makes the whole update report failure, and the earlier
    // list must survive it.
    EXPECT_FALSE(apply(R"({"prior_notices":{}})"));
    EXPECT_EQ(m()->getPriorNotices().size(), 1u);  // kept
}

TEST_F(ScheduleAndNotices, ErrorAnswer) {
    const auto error = ErrorJsonResponseModel::create(
        testsupport::parseJson(R"({"error_list":[{"code":"1001","message":"Busy"}]})"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->getErrorCode(), 1001);
    EXPECT_EQ(error->getMessage(), "Busy");
    // An entry without fields still makes an error record, with code 0, so code 0 does not mean
    // that there was no error. Only an answer without any entry, or one that is not an object,
    // gives null.
    const auto bare = ErrorJsonResponseModel::create(testsupport::parseJson(R"({"error_list":[{}]})"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->getErrorCode(), 0);
    EXPECT_FALSE(ErrorJsonResponseModel::create(testsupport::parseJson(R"({"error_list":[]})")));
    EXPECT_FALSE(ErrorJsonResponseModel::create(testsupport::parseJson("[]")));
    EXPECT_EQ(ErrorJsonResponseModel::create(7, "m")->getErrorCode(), 7);
}

}  // namespace
}  // namespace tovra::playerdata
