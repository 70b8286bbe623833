// The event tower list: schedule windows and weekdays, the closed tail, guerrilla windows,
// once-only towers and their follow-ups, the order, tickets, read flags; and the home menu's
// buttons, which follow the story and the recipe book.
#include "model/HomeMenuItemModel.h"
#include "model/UserTicketModel.h"
#include "master/MasterEventModel.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/manager/playerdata/PlayerDataFixture.h"

namespace tovra::playerdata {
namespace {

// Checks which event towers the player-data store lists and in what order, and which home menu
// buttons are active. The fixture installs small master tables; the tower tests pin the wall clock
// before they ask for the list, because the same tables give a different answer at another time.
// User data arrives as JSON through apply, and the same queries are then repeated to show what
// changed. The expected strings depend on the event rows, so changing one row can affect several
// tests.
constexpr std::int64_t kFri0100 = 1705021200;    // 2024-01-12 01:00:00 UTC, a Friday
constexpr std::int64_t kMon1200 = 1705320000;    // 2024-01-15 12:00:00 UTC, a Monday
constexpr std::int64_t kEnd4 = 1705276800;       // 2024-01-15 00:00:00 UTC, event 4's end

class EventTowers : public PlayerData {
protected:
    void installMaster() override {
        // Events 1 to 4 compete on priority and dates, 5 is tied to a weekday, 6 to a daily
        // window, and 8 waits for the once-only tower 7. Event 9 is not available and must appear
        // in no expected list.
        mastertest::installShared("event", R"({
            "1": {"id": 1, "available": "true", "priority": 5, "start_time": "2024-01-10 00:00:00", "end_time": "2024-01-20 00:00:00"},
            "2": {"id": 2, "available": "true", "priority": 9, "start_time": "2024-01-10 00:00:00", "end_time": "2024-01-25 00:00:00"},
            "3": {"id": 3, "available": "true", "priority": 5, "start_time": "2024-01-11 00:00:00", "end_time": "2024-01-25 00:00:00"},
            "4": {"id": 4, "available": "true", "priority": 5, "start_time": "2024-01-10 00:00:00", "end_time": "2024-01-15 00:00:00"},
            "5": {"id": 5, "available": "true", "priority": 50, "weekday": 2},
            "6": {"id": 6, "available": "true", "priority": 1, "event_span_group_id": 7},
            "7": {"id": 7, "available": "true", "for_once": "true", "max_tower_height": 10},
            "8": {"id": 8, "available": "true", "required_event_id": 7},
            "9": {"id": 9, "available": "false"}})");
        // The window of group 7, used by event 6, runs past midnight: 01:00 and 23:59:59 are
        // inside it, 04:00 is not.
        mastertest::installShared("event_span", R"({
            "1": {"id": 1, "group_id": 7, "start_time": "22:00:00", "end_time": "02:00:00"}})");
        mastertest::installShared("ticket", R"({
            "1": {"id": 1, "tower_type": 5, "tower_id": 2}, "2": {"id": 2, "tower_type": 100},
            "3": {"id": 3, "tower_type": 1, "tower_id": 999}, "4": {"id": 4, "tower_type": 5, "tower_id": 3}})");
        mastertest::installShared("scenario", R"({
            "1": {"id": 1, "tower_type": 1, "conditions": 1, "conditions_param": 3}})");
        // Both unlocks point at scenario 1, so one visit to a type 1 tower with floor 3 cleared
        // opens the duel tower and the guardian button together.
        mastertest::installShared("scenario_event", R"({
            "unlock_warpzone_dueltower": {"id": "unlock_warpzone_dueltower", "tower_type": 1, "target_scenario_id": 1},
            "unlock_menu_guardian": {"id": "unlock_menu_guardian", "tower_type": 1, "target_scenario_id": 1}})");
        mastertest::installShared("game_text", R"({"txt_mail": {"id": "txt_mail", "text_ja": "Mail"},
            "txt_recipe": {"id": "txt_recipe", "text_ja": "Recipes"}})");
    }
    // A pinned clock would otherwise carry over into the next test.
    void TearDown() override { platform::testing::clearWallClock(); }

    // Joins the list into one string, so a single comparison covers both content and order. The
    // tower type is tested first because the duel tower has no master event to take an id from.
    static std::string listed() {
        std::string out;
        for (const auto& e : m()->getAvailableEvents()) {
            std::string name = e->towerType == 100 ? "G" : e->towerType == 10 ? "D" : std::to_string(e->masterEvent->getId());
            out += (out.empty() ? "" : ",") + name;
        }
        return out;
    }
    static std::string ticket(const std::string& id, int ticketId, int quantity) {
        return upd("{\"id\":\"" + id + "\",\"ticket_id\":" + std::to_string(ticketId) + ",\"quantity\":" +
                   std::to_string(quantity) + "}");
    }
    // The schedule strings name no zone, while the expected times are in UTC; on a machine in
    // another zone the windows would shift.
    utiltest::ScopedTimeZone zone_{"UTC"};
};

TEST_F(EventTowers, ScheduleOrderAndClosedTail) {
    struct Case {
        std::int64_t now;
        const char* expected;
    };
    for (const Case& c : {
             // Event 6 leads despite its priority of 1. Event 2 follows with priority 9, then the
             // three rows of priority 5: 3 starts last, and 4 ends before 1.
             Case{kFri0100, "6,2,3,4,1,7"},                 // guerrilla first; later start, then earlier end
             Case{kFri0100 + 3 * 3600, "2,3,4,1,7"},         // 04:00: outside the guerrilla window
             Case{kMon1200, "5,2,3,1,7,4"},                  // Monday only; 4 has ended: at the end
             Case{kEnd4 + 259199, "6,2,3,1,7,4"},            // 23:59:59, inside the guerrilla window
             Case{kEnd4 + 259200, "6,2,3,1,7"},              // three days after its end: gone
             Case{1704844800 - 1, "6,7"},                    // before every start
         }) {
        // Each case pins its own time, so the cases do not depend on their order.
        platform::testing::setWallClock(c.now);
        EXPECT_EQ(listed(), c.expected) << c.now;
    }
}

TEST_F(EventTowers, OnceOnlyTowerUnlocksItsFollowUpAndTheStoryTheDuelTower) {
    // 04:00 keeps event 6 out of the lists below.
    platform::testing::setWallClock(kFri0100 + 3 * 3600);
    ASSERT_TRUE(apply(R"({"user_tower_visits":[{"operation":"update","data":{"tower_type":5,"tower_id":7,
                                                                             "max_cleared_floor":9}}]})"));
    EXPECT_EQ(listed(), "2,3,4,1,7");  // not yet at the top
    // Floor 10 equals max_tower_height, so tower 7 leaves the list and event 8, which requires it,
    // takes its place. The type 1 visit and the ticket for tower type 100 add D and G at the end.
    ASSERT_TRUE(apply(R"({"user_tower_visits":[{"operation":"update","data":{"tower_type":5,"tower_id":7,
                                                                             "max_cleared_floor":10}},
                                               {"operation":"update","data":{"tower_type":1,"tower_id":"u1",
                                                                             "max_cleared_floor":3}}],
                         "user_tickets":[{"operation":"update","data":{"id":"g","ticket_id":2,"quantity":1}}]})"));
    EXPECT_EQ(listed(), "2,3,4,1,8,G,D");
    const auto list = m()->getAvailableEvents();
    EXPECT_FALSE(list.back()->isNew);       // the duel tower is never new
    EXPECT_FALSE(list.back()->masterEvent);
    EXPECT_TRUE(list[list.size() - 2]->userTicket);
}

TEST_F(EventTowers, TicketsAndReadFlags) {
    platform::testing::setWallClock(kFri0100 + 3 * 3600);
    // Ticket rows 1 and 4 belong to event towers 2 and 3, row 3 to a type 1 tower; the last
    // argument is the quantity.
    ASSERT_TRUE(apply("{\"user_tickets\":[" + ticket("a", 1, 3) + "," + ticket("b", 3, 2) + "," + ticket("c", 4, 1) +
                      "]}"));
    EXPECT_EQ(m()->getUserTickets().size(), 3u);
    ASSERT_TRUE(m()->getUserTicket(5, 2));
    EXPECT_EQ(m()->getUserTicket(5, 2)->getQuantity(), 3);
    EXPECT_FALSE(m()->getUserTicket(5, 7));
    ASSERT_TRUE(m()->getUserTicket(1, 12345));  // the id counts only for event towers
    EXPECT_EQ(m()->getUserTicket(1, 12345)->getTowerId(), 999);
    // No ticket for tower type 100 is held here.
    EXPECT_FALSE(m()->isGoldenTowerOpen());
    const auto list = m()->getAvailableEvents();
    // The list is 2,3,4,1,7, which the indexes below rely on.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0]->userTicket->getQuantity(), 3);  // event 2
    EXPECT_FALSE(list[3]->userTicket);                 // event 1

    EXPECT_TRUE(m()->hasNewEventTower());
    m()->readAllEventTowerTicket();
    EXPECT_FALSE(m()->hasNewEventTower());
    EXPECT_FALSE(m()->isNewEventTower(2));
    EXPECT_TRUE(m()->isNewEventTower(8));  // not listed, so never marked
    // Clearing the flag of one listed tower is enough to make the whole list count as new again.
    m()->setEventTowerReadFlag(2, false);
    EXPECT_TRUE(m()->hasNewEventTower());
    // A flag that is not a boolean counts as new.
    ASSERT_TRUE(m()->insertOrUpdateAndResize(UserDataManager::BLOCK_EVENT_TOWER_READ_FLAGS, "3",
                                             testsupport::parseJson(R"({"read":1})")));
    EXPECT_TRUE(m()->isNewEventTower(3));
}

TEST_F(EventTowers, HomeMenuButtons) {
    const auto mail = HomeMenuItemModel::create(HomeMenuItemModel::MAIL);
    EXPECT_TRUE(mail->getActive());
    EXPECT_EQ(mail->getLabel(), "Mail");
    EXPECT_NE(mail->getThumbnail().find("image/ui/btn_letter.png"), std::string::npos);
    EXPECT_FALSE(mail->getNew());
    EXPECT_EQ(mail->getEvent(), "");
    EXPECT_FALSE(HomeMenuItemModel::create(6)->getActive());  // no recipe yet
    EXPECT_FALSE(HomeMenuItemModel::create(2)->getActive());  // the story has not reached the guardians
    EXPECT_TRUE(HomeMenuItemModel::create(4)->getActive());   // no story row: shown
    EXPECT_FALSE(HomeMenuItemModel::create(9)->getActive());
    // One answer meets both conditions: a recipe is now in the book, and floor 3 reaches the
    // scenario behind the guardian button.
    ASSERT_TRUE(apply(R"({"user_recipe_books":[{"operation":"update","data":{"recipe_id":1}}],
                         "user_tower_visits":[{"operation":"update","data":{"tower_type":1,"tower_id":"u1",
                                                                            "max_cleared_floor":3}}]})"));
    EXPECT_TRUE(HomeMenuItemModel::create(6)->getActive());
    EXPECT_EQ(HomeMenuItemModel::create(6)->getLabel(), "Recipes");
    EXPECT_TRUE(HomeMenuItemModel::create(2)->getActive());
}

}  // namespace
}  // namespace tovra::playerdata
