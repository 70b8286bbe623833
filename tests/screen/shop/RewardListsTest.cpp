// The small reward lists on the running scene: the login-bonus calendar and its stamp, the
// coupon rows, the event-tower ticket rows (shop button, time left, closed overlay, drop-rate
// campaigns, icons and a stale picture) and the coin barrel rows drawn as shop item rows.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "Classes/Util/Converter.h"
#include "Classes/Util/GameClock.h"
#include "app/ColorCode.h"
#include "master/MasterCoinBarrelItemModel.h"
#include "master/MasterCouponModel.h"
#include "master/MasterEventModel.h"
#include "master/MasterLoginBonusItemModel.h"
#include "master/MasterType.h"
#include "model/EventTowerTicketStruct.h"
#include "model/UserTicketModel.h"
#include "platform/base/Clock.h"
#include "platform/engine/Sprite.h"
#include "screen/shop/CoinBarrelItemListTable.h"
#include "screen/shop/CouponListCell.h"
#include "screen/shop/CouponListTable.h"
#include "screen/shop/LoginBonusCell.h"
#include "screen/shop/LoginBonusTable.h"
#include "screen/shop/ShopItemListCell.h"
#include "screen/shop/TicketListCell.h"
#include "screen/shop/TicketListTable.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/screen/shop/ShopListFixture.h"
#include "ui/DefaultLabel.h"
#include "ui/FastScrollView.h"
#include "ui/GiftImage.h"
#include "ui/RarityPanel.h"
#include "ui/TicketShopButton.h"

namespace items_test {
namespace {

using tovra::EventTowerTicketStruct;
using tovra::TicketListCell;

// End times below are offsets from this moment. The campaign test also needs it to fall after the
// start of 2027-01-01 and before 2027-01-07, when its second campaign begins.
constexpr std::int32_t kNow = kShopNow;

// The helpers build one model or row at a time from small JSON tables, so that a test can state
// just the values it is about. Whatever a test installs itself comes after these common tables.
class RewardListsTest : public ShopListFixture {
protected:
    void SetUp() override {
        ShopListFixture::SetUp();
        // The two items differ in type, and both carry a rarity. The barrel test relies on that:
        // the stars of 5000001 are hidden because of its type 8, not because it has no rarity.
        mastertest::installShared("item", R"({"1000001": {"id": 1000001, "type": 1, "rarity": 3, "max_level": 5},
                                             "5000001": {"id": 5000001, "type": 8, "rarity": 2}})");
        mastertest::installShared("item_text", R"({"1000001": {"id": 1000001, "name_ja": "Sword"},
                                                  "5000001": {"id": 5000001, "name_ja": "Ticket"}})");
        mastertest::installShared("game_text", R"({
            "txt_tower_golden": {"id": "txt_tower_golden", "text_ja": "Golden"},
            "txt_tower_duel": {"id": "txt_tower_duel", "text_ja": "Duel"},
            "txt_closed_event_date": {"id": "txt_closed_event_date", "text_ja": "Closed"},
            "txt_drop_rate_coin": {"id": "txt_drop_rate_coin", "text_ja": "Coins x#1#"},
            "txt_drop_rate_item": {"id": "txt_drop_rate_item", "text_ja": "Items x#1#"},
            "txt_coinbarrel_item_list_runningday": {"id": "txt_coinbarrel_item_list_runningday",
                                                    "text_ja": "#1# days"}})");
        // This single row ties ticket 7 to tower 30 of type 5 with a limit of 5. Ticket 8 and
        // event 31 are used below precisely because nothing here matches them.
        mastertest::installShared("ticket", R"({"7": {"id": 7, "hold_limit": 5, "tower_type": 5, "tower_id": 30}})");
        // With no campaign installed, the drop-rate label cannot take the place of the new mark.
        // The campaign test puts its own table here.
        mastertest::installShared("drop_mul_setting", "{}");
    }
    // Installs tables holding just this event and then creates the model, in that order, because
    // create is given nothing but the id. The end time is set on the model and is not part of the
    // row; 0 stands for an event without an end.
    static std::shared_ptr<tovra::MasterEventModel> event(int id, std::int64_t end, const std::string& thumbnail = "") {
        mastertest::installShared("event", "{\"" + std::to_string(id) + "\": {\"id\": " + std::to_string(id) +
                                               ", \"list_thumbnail_path\": \"" + thumbnail + "\"}}");
        mastertest::installShared("event_text",
                                  "{\"" + std::to_string(id) + "\": {\"id\": " + std::to_string(id) +
                                      ", \"message_ja\": \"Event " + std::to_string(id) + "\"}}");
        auto model = tovra::MasterEventModel::create(id);
        model->setEndTime(static_cast<std::uint64_t>(end));
        return model;
    }
    static std::shared_ptr<tovra::UserTicketModel> ticket(int id, int quantity) {
        return tovra::UserTicketModel::createFromJsonString("{\"ticket_id\":" + std::to_string(id) +
                                                            ",\"quantity\":" + std::to_string(quantity) + "}");
    }
    // Both pointers may be null: towers of type 10 and 100 come without an event, and a missing
    // ticket makes the cell look for the event's own ticket row.
    static std::shared_ptr<EventTowerTicketStruct> tower(int type, std::shared_ptr<tovra::UserTicketModel> t,
                                                        std::shared_ptr<tovra::MasterEventModel> e, bool isNew = false) {
        auto row = std::make_shared<EventTowerTicketStruct>();
        row->towerType = type;
        row->userTicket = std::move(t);
        row->masterEvent = std::move(e);
        row->isNew = isNew;
        return row;
    }
    // The cell hangs under rootState so that what its button posts can be read from rootState's
    // event. It stays there until the caller removes it, which the loops below do after each case.
    TicketListCell* ticketCell(const std::shared_ptr<EventTowerTicketStruct>& row) {
        TicketListCell* cell = TicketListCell::create(engine::Rect(0, 0, 640, 960));
        EXPECT_NE(cell, nullptr);
        rootState->addChild(cell);
        cell->setModel(row);
        return cell;
    }
    // The reward id is 1000001 whatever the type, so differences between the days come from the
    // type and the amount alone. As with the events, the row has to be installed before the model
    // is created from its id.
    static std::shared_ptr<tovra::MasterLoginBonusItemModel> bonus(int id, int day, int type, int amount, bool pickup) {
        mastertest::installShared("login_bonus_item",
                                  "{\"" + std::to_string(id) + "\": {\"id\": " + std::to_string(id) +
                                      ", \"receive_days\": " + std::to_string(day) + ", \"reward_type\": " +
                                      std::to_string(type) + ", \"reward_id\": 1000001, \"amount\": " +
                                      std::to_string(amount) + ", \"pickup\": " + (pickup ? "true" : "false") + "}}");
        return tovra::MasterLoginBonusItemModel::create(id);
    }
};

// Covers the look of each reward type, the layout in rows, and the stamping of a single day by
// checkAt. Days already received are stamped as soon as they are drawn.
TEST_F(RewardListsTest, LoginBonusDaysShowTheirRewardAndOnlyTheCheckedDayIsStamped) {
    // Received and pickup are mixed so that all four combinations occur, which shows that the
    // stamp and the pickup mark do not depend on each other. A currencyScale of 0 skips the scale
    // check for that day.
    const struct {
        int day, type, amount;
        bool pickup, received, amountShown;
        float currencyScale;  // 0: an item picture
    } days[] = {
        {1, 2, 500, false, true, true, 0.3f},    // coins
        {2, 3, 1, true, true, false, 0.f},       // an item: no amount
        {3, 1, 50, false, false, true, 0.45f},   // gems
        {4, 11, 1, false, false, false, 0.f},    // a recipe: no amount
        {5, 6, 2, false, false, true, 0.f},      // a ticket
        {6, 5, 20, true, false, true, 0.45f},    // power stones, second row
    };
    auto* table = attach(tovra::LoginBonusTable::create(engine::Rect(0, 0, 640, 960)));
    std::vector<std::shared_ptr<tovra::LoginBonusModelStruct>> rows;
    for (const auto& d : days) {
        auto row = std::make_shared<tovra::LoginBonusModelStruct>();
        row->item = bonus(d.day, d.day, d.type, d.amount, d.pickup);
        row->received = d.received;
        rows.push_back(row);
    }
    table->setData(rows);
    // Cells exist only for rows that have been drawn, so the list has to be shown before
    // getVisibleCell is asked for them.
    showRows(table);
    EXPECT_EQ(table->getContentSize().height, 680.f);  // two rows of 114, at least the view
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        auto* cell = dynamic_cast<tovra::LoginBonusCell*>(table->getVisibleCell(int(i)));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(labelText(cell->getDayLabel()), std::to_string(days[i].day));
        EXPECT_EQ(cell->getAmountLabel()->isVisible(), days[i].amountShown);
        // The text is set even where the label is hidden: days 2 and 4 carry "x1" without showing
        // it.
        EXPECT_EQ(labelText(cell->getAmountLabel()), "x" + std::to_string(days[i].amount));
        EXPECT_EQ(cell->getStamp()->isVisible(), days[i].received);
        EXPECT_EQ(cell->getPickup()->isVisible(), days[i].pickup);
        ASSERT_NE(cell->getGift(), nullptr);
        if (days[i].currencyScale > 0.f) {
            ASSERT_NE(cell->getGift()->getCurrency(), nullptr);
            EXPECT_FLOAT_EQ(cell->getGift()->getCurrency()->getScale(), days[i].currencyScale);
        }
    }
    // A row holds five days, so index 5 is the first cell of the second row, directly below index
    // 0 and one row height of 114 lower.
    EXPECT_EQ(table->getVisibleCell(5)->getPositionY(), table->getVisibleCell(0)->getPositionY() - 114.f);

    table->checkAt(99);  // no drawn day
    // checkAt takes the number of the day, not the index of the cell: 3 stamps the cell at index
    // 2, and the cell at index 3 has to stay unstamped.
    table->checkAt(3);
    // The stamp is animated, so half a second passes before the final scale of 1 and full opacity
    // can be expected.
    seconds(0.5f);
    auto* third = dynamic_cast<tovra::LoginBonusCell*>(table->getVisibleCell(2));
    EXPECT_TRUE(third->getStamp()->isVisible());
    EXPECT_FLOAT_EQ(third->getStamp()->getScale(), 1.f);
    EXPECT_EQ(third->getStamp()->getOpacity(), 255);
    EXPECT_FALSE(dynamic_cast<tovra::LoginBonusCell*>(table->getVisibleCell(3))->getStamp()->isVisible());
    const auto sounds = soundNames();
    // One sound in all: the call for day 99 is silent, and so were the stamps of days 1 and 2,
    // which were drawn as already received.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se_pickup"), 1);
}

// The two names sit on either side of the limit: 36 columns stay as they are, 39 are shortened.
TEST_F(RewardListsTest, CouponRowsCutLongNamesAndShowTheEndDate) {
    const std::string full = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";  // 36 columns: kept whole
    mastertest::installShared("coupon", R"({"1": {"id": 1, "end_time": "2027-01-10 15:30:00"},
                                           "2": {"id": 2, "end_time": "2027-02-01 00:00:00"}})");
    // The second name is the first with three more letters, so its uncut length is full.size() +
    // 3, the bound used further down.
    mastertest::installShared("coupon_text", "{\"1\": {\"id\": 1, \"name_ja\": \"" + full + "\"},"
                                             "\"2\": {\"id\": 2, \"name_ja\": \"" + full + "XYZ\"}}");
    auto* table = attach(tovra::CouponListTable::create());
    table->setModel({tovra::MasterCouponModel::create(1), tovra::MasterCouponModel::create(2)});
    showRows(table);
    auto* first = dynamic_cast<tovra::CouponListCell*>(table->getVisibleCell(0));
    auto* second = dynamic_cast<tovra::CouponListCell*>(table->getVisibleCell(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(labelText(first->getNameLabel()), full);
    const std::string cut = labelText(second->getNameLabel());
    EXPECT_EQ(cut.substr(cut.size() - 2), "..");
    // Ending in two dots is not enough, since they could have been added to the whole name. The
    // result must also be shorter than the 39 characters it started from.
    EXPECT_LT(cut.size(), full.size() + 3);
    // The year and the seconds are left out: 2027-01-10 15:30:00 becomes "~01/10 15:30".
    EXPECT_EQ(labelText(first->getDateLabel()), "~01/10 15:30");
    EXPECT_EQ(table->getItemHeight(0), 128.f);
}

// The button shows when three things hold together: the tower is of type 5, the quantity is below
// the limit, and more than 3600 seconds remain. Most hidden cases break one of these and keep the
// others, so a failure points at the condition concerned.
TEST_F(RewardListsTest, TheTicketShopButtonNeedsAnEventTowerBelowItsLimitAndAnHourBeforeTheEnd) {
    const struct {
        const char* what;
        int type, ticketId, quantity;
        std::int64_t end;  // relative to now; 0 none
        bool shown;
        const char* count;
    } cases[] = {
        {"open event, tickets short", 5, 7, 2, 86400 * 3, true, "2/5"},
        {"at the limit", 5, 7, 5, 86400 * 3, false, "5/5"},
        {"less than an hour left", 5, 7, 2, 3599, false, "2/5"},
        {"exactly an hour left", 5, 7, 2, 3600, false, "2/5"},
        {"no end time", 5, 7, 2, 0, false, "2/5"},
        {"no master ticket: limit 99", 5, 8, 3, 86400, true, "3/99"},
        {"golden tower", 100, 7, 2, 86400 * 3, false, "2/5"},
        {"duel tower", 10, 7, 2, 86400 * 3, false, "2/5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An end of 0 is passed on as it is; adding kNow would turn "no end time" into an event
        // ending right now. The event is built in every case but handed to the row just for type
        // 5.
        auto e = event(30, c.end == 0 ? 0 : kNow + c.end);
        TicketListCell* cell = ticketCell(tower(c.type, ticket(c.ticketId, c.quantity), c.type == 5 ? e : nullptr));
        EXPECT_EQ(cell->getShopButton()->isVisible(), c.shown);
        // The button carries its ticket id even while hidden, so the parameter does not depend on
        // the visibility rules.
        EXPECT_EQ(cell->getShopButton()->getParam(), c.ticketId);
        EXPECT_EQ(labelText(cell->getCountLabel()), c.count);
        // Towers other than type 5 have no event to count down to. They take their title from the
        // game texts, and the clock and the date stay hidden.
        if (c.type != 5) {
            EXPECT_FALSE(cell->getClockIcon()->isVisible());
            EXPECT_FALSE(cell->getDateLabel()->isVisible());
            EXPECT_EQ(labelText(cell->getTitleLabel()), c.type == 100 ? "Golden" : "Duel");
        } else {
            EXPECT_EQ(labelText(cell->getTitleLabel()), "Event 30");
        }
        // The cells all have the same place under rootState, so the finished one has to go before
        // the next is added.
        cell->removeFromParent();
    }
    // Without a ticket the event's own ticket row gives the limit and the button's ticket.
    TicketListCell* cell = ticketCell(tower(5, nullptr, event(30, kNow + 86400 * 3)));
    // The row names no ticket, so the cell finds one through the event: id 30 matches the ticket
    // row with tower_id 30, which gives ticket 7 and the limit of 5. With no user ticket the
    // quantity counts as 0.
    EXPECT_EQ(labelText(cell->getCountLabel()), "0/5");
    EXPECT_EQ(cell->getShopButton()->getParam(), 7);
    EXPECT_TRUE(cell->getShopButton()->isVisible());
    // The middle of the button, in its own coordinates, is converted to world space because taps
    // are given in screen terms.
    tap(cell->getShopButton()->convertToWorldSpace(engine::Vec2(cell->getShopButton()->getContentSize().width / 2.f,
                                                                cell->getShopButton()->getContentSize().height / 2.f)));
    // The parameter checked above is what the posted event carries, so the receiver learns from it
    // which ticket to offer.
    EXPECT_EQ(rootState->getEvent(), (State::StateEvent{TicketListCell::EVENT_TICKET_SHOP, 7}));

    // The same row reused for an event whose tower has no ticket row: its button asks for no
    // ticket, never for the one of the event shown before.
    rootState->clearEvent();
    // No ticket row has tower_id 31, so the limit falls back to 99 as it does for an unknown
    // ticket. A quantity of 0 is below that and the end is three days away, so the button is still
    // shown.
    cell->setModel(tower(5, nullptr, event(31, kNow + 86400 * 3)));
    EXPECT_EQ(labelText(cell->getCountLabel()), "0/99");
    EXPECT_EQ(cell->getShopButton()->getParam(), 0);
    ASSERT_TRUE(cell->getShopButton()->isVisible());
    tap(cell->getShopButton()->convertToWorldSpace(engine::Vec2(cell->getShopButton()->getContentSize().width / 2.f,
                                                                cell->getShopButton()->getContentSize().height / 2.f)));
    // Here 0 means that no ticket is known, and whoever handles this event has to accept it.
    EXPECT_EQ(rootState->getEvent(), (State::StateEvent{TicketListCell::EVENT_TICKET_SHOP, 0}));
}

// Red covers 1 to 86399 seconds. Exactly one day is still grey, and so is exactly 0, which does
// not count as closed either; the overlay and the closed text begin once the end lies in the past.
TEST_F(RewardListsTest, TheTimeLeftTurnsRedUnderADayAndAnEndedEventIsClosed) {
    const struct {
        const char* what;
        std::int64_t left;
        bool red, closed;
    } cases[] = {
        {"two days", 86400 * 2, false, false},
        {"a day exactly", 86400, false, false},
        {"under a day", 86399, true, false},
        {"a second", 1, true, false},
        {"at the end", 0, false, false},
        {"ended", -60, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row starts with an end 100 seconds away, which on its own would be red. The call to
        // setEndDate replaces that, so the colours seen belong to the case and not to the model.
        TicketListCell* cell = ticketCell(tower(5, ticket(7, 1), event(30, kNow + 100)));
        cell->setEndDate(true, static_cast<unsigned long long>(kNow + c.left));
        EXPECT_TRUE(cell->getDateLabel()->isVisible());
        EXPECT_TRUE(cell->getClockIcon()->isVisible());
        EXPECT_EQ(cell->getDateLabel()->getColor(), c.red ? tovra::ColorCode::RED : tovra::ColorCode::GRAY_TEXT);
        EXPECT_EQ(cell->getClockIcon()->getColor(), cell->getDateLabel()->getColor());
        EXPECT_EQ(cell->getClosedOverlay()->isVisible(), c.closed);
        // The expected date comes from the same converter the game uses, so the test does not fix
        // the format itself. Once the event is over, the closed text takes the place of the date.
        EXPECT_EQ(labelText(cell->getDateLabel()),
                  c.closed ? "Closed" : tovra::Converter::getEventByString(static_cast<std::time_t>(kNow + c.left)));
        // With the first argument false, the date and the overlay are both hidden even for the
        // case whose end has passed.
        cell->setEndDate(false, static_cast<unsigned long long>(kNow + c.left));
        EXPECT_FALSE(cell->getDateLabel()->isVisible());
        EXPECT_FALSE(cell->getClosedOverlay()->isVisible());
        cell->removeFromParent();
    }
}

// A campaign counts when its window includes the present moment and its tower fits the row. It
// then claims the spot where the new mark would be.
TEST_F(RewardListsTest, DropRateCampaignsShowTheirMultiplierOnlyInsideTheirWindow) {
    const struct {
        int m;
        const char* text;
    } multipliers[] = {{150, "1.5"}, {200, "2"}, {110, "1"}, {120, "1.2"}, {100, "1"}, {250, "2.5"}, {1000, "10"}};
    // The multiplier is stored in hundredths and shown with at most one decimal: 150 reads "1.5",
    // while whole multiples such as 200 and 1000 read "2" and "10".
    for (const auto& m : multipliers) EXPECT_EQ(TicketListCell::multiplierText(m.m), m.text) << m.m;

    // The second window opens at the moment the first one ends, so just the first can be running
    // at kNow. Its type 2 selects the item text, into which 150 goes as 1.5.
    mastertest::installShared("drop_mul_setting", R"({
        "1": {"id": 1, "type": 2, "tower_type": 5, "event_id": 30, "multiplier": 150,
              "start_time": "2027-01-01 00:00:00", "end_time": "2027-01-07 00:00:00"},
        "2": {"id": 2, "type": 1, "tower_type": 100, "event_id": 0, "multiplier": 200,
              "start_time": "2027-01-07 00:00:00", "end_time": "2027-01-08 00:00:00"}})");
    TicketListCell* running = ticketCell(tower(5, ticket(7, 1), event(30, kNow + 86400 * 3), true));
    EXPECT_TRUE(running->getDropRateLabel()->isVisible());
    EXPECT_EQ(labelText(running->getDropRateLabel()), "Items x1.5");
    EXPECT_FALSE(running->getNewLabel()->isVisible());  // the campaign takes the new mark's place
    // This row is marked new just like the one before. Its campaign has not begun, so nothing
    // displaces the mark and it becomes visible.
    TicketListCell* later = ticketCell(tower(100, ticket(7, 1), nullptr, true));
    EXPECT_FALSE(later->getDropRateLabel()->isVisible());
    EXPECT_TRUE(later->getNewLabel()->isVisible());
}

// Cells are reused, so a download begun for one event may finish after the cell has moved on to
// another row. Setting a new model therefore has to drop the pending request.
TEST_F(RewardListsTest, ARecycledTicketRowDropsThePictureOfItsEarlierEvent) {
    const std::string picture = servePicture("event_thumb", 8, 8, true);
    auto* table = attach(tovra::TicketListTable::create(engine::Rect(0, 0, 640, 960)));
    table->setData({tower(5, ticket(7, 1), event(30, kNow + 86400, picture))});
    showRows(table);
    auto* cell = dynamic_cast<TicketListCell*>(table->getVisibleCell(0));
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getImageRequest(), nullptr);
    // The request must have reached the server and be held there before the model changes.
    // Otherwise the switch could come before the download and the late arrival would not be tested
    // at all.
    ASSERT_TRUE(server.waitForHeld(1));
    // The same row now shows the golden tower; the late picture must not land on it.
    cell->setModel(tower(100, ticket(7, 1), nullptr));
    EXPECT_EQ(cell->getImageRequest(), nullptr);
    // The held answer is let go, then background work and the main-thread queue are both run to
    // the end. A callback that still reached the cell would have changed the icon by the time the
    // path is read.
    server.releaseHeld();
    dispatch::testing::settle();
    dispatch::testing::drainMain();
    EXPECT_EQ(cell->getTowerIconPath(), "image/ui/icon_dungeon_golden.png");

    // Unhindered, the event's picture replaces the default icon.
    cell->setModel(tower(5, ticket(7, 1), event(30, kNow + 86400, picture)));
    // The default icon is shown until the download is done, so any other path means that the
    // picture has arrived.
    const auto arrived = [&] { return cell->getTowerIconPath() != "image/ui/icon_dungeon_default.png"; };
    pump(arrived);
    EXPECT_TRUE(arrived());
}

// The barrel rows borrow the shop item cell but behave differently: a tap does nothing, and
// holding a row posts the id of the barrel entry.
TEST_F(RewardListsTest, CoinBarrelRowsPostTheRewardIdOnALongPressAndShowRunningDays) {
    mastertest::installShared("coin_barrel_item", R"({
        "41": {"id": 41, "coin_barrel_lv": 2, "item_id": 1000001, "running_days": 3},
        "42": {"id": 42, "coin_barrel_lv": 2, "item_id": 5000001, "running_days": 0},
        "43": {"id": 43, "coin_barrel_lv": 3, "item_id": 1000001}})");
    auto* table = attach(tovra::CoinBarrelItemListTable::create());
    // The level selects the rows: 41 and 42 belong to level 2, while 43 is of level 3 and has to
    // be left out, which gives two models.
    table->setModel(tovra::MasterCoinBarrelItemModel::getByLevel(2));
    showRows(table);
    ASSERT_EQ(table->getModels().size(), 2u);
    auto* first = dynamic_cast<tovra::ShopItemListCell*>(table->getVisibleCell(0));
    auto* second = dynamic_cast<tovra::ShopItemListCell*>(table->getVisibleCell(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(labelText(first->getNameLabel()), "Sword");
    EXPECT_EQ(first->getItemId(), 1000001);
    ASSERT_NE(first->getRunningDayLabel(), nullptr);
    EXPECT_EQ(labelText(first->getRunningDayLabel()), "3 days");
    // With 0 running days the label is not created at all, so code that uses it has to check for
    // null and not just for visibility.
    EXPECT_EQ(second->getRunningDayLabel(), nullptr);
    EXPECT_TRUE(first->getRarity()->isVisible());
    EXPECT_FALSE(second->getRarity()->isVisible());  // a special item shows no stars
    EXPECT_EQ(first->getClippingArea(), view->getViewRect()) << "the rows clip to where the list shows";

    // The point lies inside the first row, in the cell's own coordinates, and serves for both the
    // tap and the long press, so that the length of the press is the one difference between them.
    const engine::Vec2 row = first->convertToWorldSpace(engine::Vec2(306, 75));
    engine::testing::tap(row);
    frames(2);
    EXPECT_EQ(rootState->getEvent().event, 0);  // a tap posts nothing
    engine::testing::longPress(row, 0.7f);
    frames(2);
    // The parameter is 41, the id of the barrel entry, and not 1000001, the item it gives.
    EXPECT_EQ(rootState->getEvent(), (State::StateEvent{108, 41}));
    // Rows are rebuilt for each placement.
    table->refresh();
    frames(1);
    // The old cell is compared by address only and not read, since a refresh replaces it. Cell
    // pointers must not be kept across one.
    EXPECT_NE(table->getVisibleCell(0), first);
}

}  // namespace
}  // namespace items_test
