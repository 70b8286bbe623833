// The event tower list: opening marks every listed event tower as seen, a row's ticket button
// asks the shop for the offer and opens its buy dialog (or nothing), the list is read again on
// returning, and a picked tower hands its event to the state below.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "master/MasterEventModel.h"
#include "model/EventTowerTicketStruct.h"
#include "model/UserTicketModel.h"
#include "screen/home/EventTowerListState.h"
#include "screen/shop/ShopItemBuyDialog.h"
#include "screen/shop/TicketListTable.h"
#include "ui/TicketShopButton.h"
#include "tests/screen/home/HomeDialogFixture.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/ScreenDevices.h"
#include "ui/FastScrollView.h"

namespace tovra::home_test {
namespace {

using Answer = DialogWorld::Answer;

std::string upd(const std::string& data) { return R"({"operation":"update","data":)" + data + "}"; }

class EventTowerListStateTest : public HomeDialogFixture {
protected:
    void installMaster() override {
        // Ten open event towers: more rows than the list shows at once; the ticket of tower 3
        // can be bought (it is held below its limit while the tower is open).
        std::string rows = "{";
        for (int id = 1; id <= 10; ++id) {
            if (id > 1) rows += ",";
            rows += "\"" + std::to_string(id) + "\": {\"id\": " + std::to_string(id) +
                    ", \"priority\": " + std::to_string(id) +
                    R"(, "weekday": 127, "available": true, "ranking_type": 0, "end_time": "2200-01-01 00:00:00"})";
        }
        mastertest::installShared("event", rows + "}");
        mastertest::installShared("ticket", R"({"31": {"id": 31, "tower_type": 5, "tower_id": 3, "hold_limit": 5}})");
    }
    static void setTicket(int quantity) {
        ASSERT_TRUE(apply(R"({"user_tickets":[)" +
                          upd(R"({"id":"t31","ticket_id":31,"tower_type":5,"tower_id":3,"quantity":)" +
                              std::to_string(quantity) + "}") +
                          "]}"));
    }
    static int heldFor(EventTowerListState* list, int eventId) {
        for (const auto& entry : list->getTable()->getData()) {
            if (entry->masterEvent && entry->masterEvent->getId() == eventId) {
                return entry->userTicket ? entry->userTicket->getQuantity() : 0;
            }
        }
        return -1;
    }
    EventTowerListState* openList() {
        EventTowerListState* list = EventTowerListState::create();
        open(list);
        run(1.f);
        return list;
    }
};

TEST_F(EventTowerListStateTest, OpeningMarksEveryListedTowerSeen) {
    for (int id = 1; id <= 10; ++id) EXPECT_TRUE(m()->isNewEventTower(id)) << id;
    EventTowerListState* list = openList();
    int events = 0;
    for (const auto& entry : list->getTable()->getData()) events += entry->masterEvent ? 1 : 0;
    EXPECT_EQ(events, 10);
    for (int id = 1; id <= 10; ++id) EXPECT_FALSE(m()->isNewEventTower(id)) << id;
}

TEST_F(EventTowerListStateTest, TicketButtonBuysThroughTheShopAndTheListFollows) {
    setTicket(1);
    EventTowerListState* list = openList();
    EXPECT_EQ(heldFor(list, 3), 1);

    // The ticket button of tower 3's row, pressed where it shows.
    auto ticketButton = [&]() -> Button* {
        for (Button* b : test_support::rowButtons(list->getScrollView())) {
            if (auto* t = dynamic_cast<TicketShopButton*>(b); t != nullptr && t->getParam() == 31) return b;
        }
        return nullptr;
    };
    if (ticketButton() == nullptr) {
        list->getScrollView()->scrollToPoint(engine::Vec2(0.f, 0.f), false);  // the end of the list
        run(0.2f);
    }
    ASSERT_NE(ticketButton(), nullptr);
    // No offer: nothing opens and the list stays.
    server.queueAnswer("shop/ticket", Answer::json("{}"));
    EXPECT_EQ(engine::testing::tapNode(ticketButton()).claimedBy, ticketButton());
    ASSERT_TRUE(pump([&] { return countOf("shop/ticket") == 1; }));
    run(1.f);
    EXPECT_EQ(current(), list);
    auto body = testsupport::parseJson(server.requests().back().body);
    EXPECT_EQ(json_integer_value(json_object_get(body.get(), "ticket_id")), 31);

    // An offer: its buy dialog; bought tickets show once the dialog is gone.
    server.queueAnswer("shop/ticket", Answer::json(R"({"ticket": {"id": 5, "item_id": 5010001, "gems": 30}})"));
    EXPECT_EQ(engine::testing::tapNode(ticketButton()).claimedBy, ticketButton());
    ASSERT_TRUE(pump([] { return currentAs<ShopItemBuyDialog>() != nullptr; }));
    ASSERT_NE(currentAs<ShopItemBuyDialog>()->getOffer(), nullptr);
    setTicket(4);
    StateManager::getInstance()->popState();
    EXPECT_EQ(current(), list);
    EXPECT_EQ(heldFor(list, 3), 4);
}

TEST_F(EventTowerListStateTest, APickHandsTheTowerToTheStateBelow) {
    struct Case {
        const char* name;
        int towerType;
        int eventId;
        State::StateEvent expected;
    };
    const std::vector<Case> cases = {
        {"event tower", 5, 7, {5, 7}},
        {"golden tower", 100, 0, {4, 100}},
        {"duel tower", 10, 0, {4, 10}},
        {"another kind", 1, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root->clearEvent();
        EventTowerListState* list = openList();
        auto entry = std::make_shared<EventTowerTicketStruct>();
        entry->towerType = c.towerType;
        if (c.eventId) entry->masterEvent = MasterEventModel::create(c.eventId);
        list->getTable()->getOnTouchCallback()(nullptr, entry);
        EXPECT_EQ(layer->getLockCount(), 1);
        ASSERT_TRUE(pump([&] { return current() == root; }));
        EXPECT_EQ(root->getEvent(), c.expected);
        // The warp map releases the lock of a pick it handles; another kind gave it back.
        EXPECT_EQ(layer->getLockCount(), c.expected.event ? 1 : 0);
        EXPECT_EQ(layer->getSurplusUnlockCount(), 0);
        if (c.expected.event) layer->lockScreen(false);
    }
}

// On every device the ticket buttons take taps exactly where the list shows them.
class EventTowerListOnDevices : public EventTowerListStateTest, public test_support::OnDevices {
protected:
    void SetUp() override {
        test_support::useDevice(GetParam());
        EventTowerListStateTest::SetUp();
    }
};

TEST_P(EventTowerListOnDevices, TicketButtonsTakeTapsWhereTheListShowsThem) {
    setTicket(1);
    EventTowerListState* list = openList();
    const auto isTicket = [](const Button* b) { return dynamic_cast<const TicketShopButton*>(b) != nullptr; };
    const test_support::ListEdge edge = test_support::placeAtLowerEdge(list->getScrollView(), isTicket);
    ASSERT_TRUE(edge.failure.empty()) << edge.failure;
    server.queueAnswer("shop/ticket", Answer::json("{}"));
    server.queueAnswer("shop/ticket", Answer::json("{}"));

    EXPECT_NE(test_support::tapReading(edge.outside).outcome.claimedBy, edge.button) << "below the list";
    run(1.f);
    EXPECT_EQ(countOf("shop/ticket"), 0u);

    EXPECT_EQ(test_support::tapReading(edge.inside).outcome.claimedBy, edge.button) << "on the row's band";
    EXPECT_TRUE(pump([&] { return countOf("shop/ticket") == 1; }));
}

INSTANTIATE_TEST_SUITE_P(Devices, EventTowerListOnDevices, test_support::allDevices(), test_support::deviceName);

}  // namespace
}  // namespace tovra::home_test
