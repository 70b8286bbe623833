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
#include "tests/screen/home/HomeDialogFixture.h"

namespace tovra::home_test {
namespace {

using Answer = DialogWorld::Answer;

std::string upd(const std::string& data) { return R"({"operation":"update","data":)" + data + "}"; }

class EventTowerListStateTest : public HomeDialogFixture {
protected:
    void installMaster() override {
        // Ten open event towers: more rows than the list shows at once.
        std::string rows = "{";
        for (int id = 1; id <= 10; ++id) {
            if (id > 1) rows += ",";
            rows += "\"" + std::to_string(id) + "\": {\"id\": " + std::to_string(id) +
                    ", \"priority\": " + std::to_string(id) + R"(, "weekday": 127, "available": true, "ranking_type": 0})";
        }
        mastertest::installShared("event", rows + "}");
        mastertest::installShared("ticket", R"({"31": {"id": 31, "tower_type": 5, "tower_id": 3}})");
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

    // No offer: nothing opens and the list stays.
    server.queueAnswer("shop/ticket", Answer::json("{}"));
    list->setEvent(EventTowerListState::EVENT_TICKET_SHOP, 31);
    ASSERT_TRUE(pump([&] { return countOf("shop/ticket") == 1; }));
    run(1.f);
    EXPECT_EQ(current(), list);
    auto body = testsupport::parseJson(server.requests().back().body);
    EXPECT_EQ(json_integer_value(json_object_get(body.get(), "ticket_id")), 31);

    // An offer: its buy dialog; bought tickets show once the dialog is gone.
    server.queueAnswer("shop/ticket", Answer::json(R"({"ticket": {"id": 5, "item_id": 5010001, "gems": 30}})"));
    list->setEvent(EventTowerListState::EVENT_TICKET_SHOP, 31);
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

}  // namespace
}  // namespace tovra::home_test
