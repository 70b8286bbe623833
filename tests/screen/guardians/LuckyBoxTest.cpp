// The lucky box screen and its lists against the loopback game server and the real store: new
// items on their notices and in the result grid, SKIP with its one room change, a single item,
// the lottery banner and ticket count, the contents grouped by button with and without the
// page band, and the result cells' details and stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterItemModel.h"
#include "model/ShopLuckyBoxModel.h"
#include "screen/guardians/LuckyBoxDialog.h"
#include "screen/guardians/LuckyBoxItemListDialog.h"
#include "screen/guardians/LuckyBoxItemListStruct.h"
#include "screen/guardians/LuckyBoxItemListTable.h"
#include "screen/guardians/LuckyBoxResultCell.h"
#include "screen/guardians/LuckyBoxResultListState.h"
#include "screen/guardians/LuckyBoxResultStruct.h"
#include "screen/guardians/LuckyBoxResultTable.h"
#include "screen/items/ItemDetailDialog.h"
#include "screen/items/ItemGetDialog.h"
#include "screen/shop/ShopItemListCell.h"
#include "tests/support/ListEdgeTaps.h"
#include "tests/support/ScreenDevices.h"
#include "ui/CommonButton.h"
#include "ui/MessageButton.h"
#include "road/RoadTap.h"
#include "tests/screen/items/EquipmentFixture.h"
#include "tests/support/Taps.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "ui/DefaultLabel.h"
#include "ui/Dialog.h"
#include "ui/RarityPanel.h"

namespace equipment_test {
namespace {

using tovra::LuckyBoxDialog;

// Drives the lucky box screen end to end: a player with 4 tickets and 1000 gems opens a dialog on
// a box built in memory, a queued server answer stands ready, a draw button is tapped and the item
// notices are closed one by one. The helpers follow that order, open, drawWith, then closeNotice
// for each notice, because each acts on the screen the one before left on top. Other tests push
// the contents list or the result list directly, without a draw. Screens share one state stack, so
// currentAs tells how far a step has got.
class LuckyBoxTest : public EquipmentFixture {
protected:
    // True when a label below the node reads the text.
    static bool shows(const engine::Node* node, const std::string& text) {
        // The whole string has to match, so a header such as "No.40 " needs its trailing space.
        // Visibility plays no part: a hidden label counts too.
        if (auto* label = dynamic_cast<const engine::Label*>(node); label != nullptr && label->getString() == text) {
            return true;
        }
        // Depth-first, stopping at the first match. The node must not be null, since its children
        // are read without a check.
        for (const engine::Node* child : node->getChildren()) {
            if (shows(child, text)) return true;
        }
        return false;
    }
    // The master rows go in before the preload and the player's blocks, and the request log is
    // cleared last, so a test that reads it finds only what it caused itself.
    void SetUp() override {
        EquipmentFixture::SetUp();
        giveSamplePlayer();
        // Button 1: lottery ticket 3 at 1 for one draw; button 2: 300 gems for ten.
        mastertest::installShared("box_button", R"({
            "1": {"id": 1, "payment_method": 2, "lottery_ticket_id": 3, "amount": 1, "repeat_count": 1},
            "2": {"id": 2, "payment_method": 1, "amount": 300, "repeat_count": 10}})");
        mastertest::installShared("game_text", R"({
            "txt_gacha_detail_header": {"id": "txt_gacha_detail_header", "text_ja": "#1# draws, #2# items"}})");
        mastertest::sharedMaster()->initPreloadModels();
        // Four tickets at a price of one leave 3 after a draw, the figure the ticket test reads.
        applyBlocks({block("user_lottery_tickets", {R"({"lottery_ticket_id":3,"quantity":4})"}),
                     "\"gems\":[" + item_list_test::upd(R"({"total":1000})") + "]"});
        server.clearRequests();
    }
    // Builds a box without asking the server. A button id of 0 leaves that slot without a button,
    // and an empty url gives a contents list without the page band.
    static std::shared_ptr<tovra::ShopLuckyBoxModel> box(int button1, int button2, const std::string& url = "") {
        auto b = tovra::ShopLuckyBoxModel::create(tovra::SHOP_ITEM_TYPE_LUCKY_BOX, nullptr);
        b->setId(9);
        b->setName("Box nine");
        b->setBoxButtonId1(button1);
        b->setBoxButtonId2(button2);
        // The armor stands in both lists on purpose: the dialog's new items must name it once,
        // while the contents list must show it under each button.
        b->setBox1items({kSword, kArmor});
        b->setBox2items({kArmor, kShield, kRing});
        b->setUrl(url);
        return b;
    }
    // The frames after the push let the dialog finish opening before a test taps it or reads its
    // parts.
    static LuckyBoxDialog* open(const std::shared_ptr<tovra::ShopLuckyBoxModel>& b) {
        LuckyBoxDialog* dialog = LuckyBoxDialog::create(b);
        EXPECT_NE(dialog, nullptr);
        push(dialog);
        settle(30);
        return dialog;
    }
    // A draw of `ids`, the first of them owned as item 901.
    void drawWith(LuckyBoxDialog* dialog, int event, int button, const std::vector<int>& ids) {
        // The ids must not be empty, because the first one is read for the owned item. Two rings
        // give an item_ids list with the ring's id twice, and one user_item_ids entry that maps
        // that id to "901".
        std::string list;
        for (int id : ids) list += (list.empty() ? "" : ",") + std::to_string(id);
        // Queued ahead of the tap, so the answer is there when the purchase request arrives.
        server.queueAnswer("shop/lucky_box/buy",
                           Answer::json("{\"item_ids\":[" + list + "],\"user_item_ids\":{\"" + std::to_string(ids.front()) +
                                        "\":\"901\"}," + block("user_items", {item("901", ids.front())}) + "}"));
        // A failed assertion here leaves only this helper; the calling test goes on and then stops
        // at its own check for a notice.
        ASSERT_TRUE(test_support::tap(dialog, event, button));
        // One frame passes before polling, because a dialog that has not begun to wait yet would
        // satisfy the condition at once.
        settle(1);
        pump([&] { return !dialog->isWaiting(); });
    }
    // Waits for the next notice and closes it with `event`; false when none came.
    static bool closeNotice(int event) {
        pump([] { return currentAs<tovra::ItemGetDialog>() != nullptr; });
        auto* notice = currentAs<tovra::ItemGetDialog>();
        if (notice == nullptr) return false;
        // The notice gets time to finish opening before it is tapped.
        settle(30);
        if (const auto pressed = test_support::tap(notice, event); !pressed) {
            ADD_FAILURE() << pressed.message();
            return false;
        }
        // Waits until this notice is no longer on top; otherwise the next call could find the same
        // notice again and take it for the following item's.
        pump([notice] { return current() != notice; });
        return true;
    }
};

// Newness is judged in two ways: a notice asks whether the item was already announced in this
// draw, while a result cell asks whether the player lacked it before the draw. Two rings therefore
// give new, then not new, on the notices, and new twice in the grid.
TEST_F(LuckyBoxTest, ASecondCopyIsNotNewOnItsNoticeButBothResultCellsAre) {
    LuckyBoxDialog* dialog = open(box(1, 2));
    // The two lists hold five entries, but the armor they share appears once, at its first place,
    // which leaves four.
    EXPECT_EQ(dialog->getNewItems(), (std::vector<int>{kSword, kArmor, kShield, kRing}));
    // The same id twice in one draw is what separates the two meanings of new.
    drawWith(dialog, LuckyBoxDialog::EVENT_DRAW_2, 2, {kRing, kRing});
    ASSERT_TRUE(closeNotice(tovra::ItemGetDialog::EVENT_TAP));
    EXPECT_TRUE(dialog->wasLastNoticeNew());
    EXPECT_EQ(dialog->getLastNoticeType(), tovra::ItemGetDialog::TYPE_SEQUENCE);
    ASSERT_TRUE(closeNotice(tovra::ItemGetDialog::EVENT_TAP));
    EXPECT_FALSE(dialog->wasLastNoticeNew());
    pump([] { return currentAs<tovra::LuckyBoxResultListState>() != nullptr; });
    auto* list = currentAs<tovra::LuckyBoxResultListState>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getRecords().size(), 2u);
    for (const auto& record : list->getRecords()) EXPECT_TRUE(record->isNew);
    EXPECT_NE(list->getRecords()[0]->userItem, nullptr) << "the reply named the owned item";
    // Two items drawn, two room changes, and no lock is left held once the result list is up.
    EXPECT_EQ(dialog->getRoomChanges(), 2);
    EXPECT_EQ(dialog->getLockCount(), 0);

}

// Uses ten copies of one item, so a count of 10 in the list also proves that the result list does
// not merge duplicates.
TEST_F(LuckyBoxTest, SkipOnTheSecondOfTenChangesTheRoomOnceThenListsAll) {
    LuckyBoxDialog* dialog = open(box(1, 2));
    std::vector<int> ten(10, kSword);
    drawWith(dialog, LuckyBoxDialog::EVENT_DRAW_2, 2, ten);
    ASSERT_TRUE(closeNotice(tovra::ItemGetDialog::EVENT_TAP));
    // Read after the first notice has closed, so the difference measured below leaves out what
    // came earlier. Eight items remain behind the second notice, and one change instead of one for
    // each shows that SKIP passes over them.
    const int before = dialog->getRoomChanges();
    ASSERT_TRUE(closeNotice(tovra::ItemGetDialog::EVENT_SKIP));
    pump([] { return currentAs<tovra::LuckyBoxResultListState>() != nullptr; });
    auto* list = currentAs<tovra::LuckyBoxResultListState>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getRecords().size(), 10u);
    EXPECT_EQ(dialog->getRoomChanges(), before + 1);
    // The dialog's own results are emptied once they are handed over, while the list keeps its ten
    // records.
    EXPECT_TRUE(dialog->getResults().empty());
}

// A single draw takes the shop type of notice, not the sequence type used for several items, and
// returns to the dialog itself.
TEST_F(LuckyBoxTest, OneItemLotteryBannerAndTicketCount) {
    LuckyBoxDialog* dialog = open(box(1, 2));
    EXPECT_EQ(dialog->getBannerImage(), "image/ui/banner_dummy_lottery_l.png");
    ASSERT_NE(dialog->getTicketWindow(), nullptr);
    EXPECT_TRUE(dialog->getTicketWindow()->isVisible());
    EXPECT_EQ(dialog->getTicketAfterText(), "3");
    drawWith(dialog, LuckyBoxDialog::EVENT_DRAW_1, 1, {kShield});
    ASSERT_TRUE(closeNotice(tovra::ItemGetDialog::EVENT_TAP));
    EXPECT_EQ(dialog->getLastNoticeType(), tovra::ItemGetDialog::TYPE_SHOP);
    // Leaves enough frames for a result list to appear if one were coming; checked at once, the
    // line below would prove little.
    settle(60);
    EXPECT_EQ(current(), dialog) << "no result list for one item";
    EXPECT_EQ(dialog->getLockCount(), 0);

    // A gem box shows the lucky banner and no ticket window.
    LuckyBoxDialog* gems = open(box(2, 0));
    // Here button 2, paid in gems, sits in the first slot and the second is empty. The ticket
    // window still exists for such a box and is merely hidden, so the test reads its visibility,
    // not a null pointer.
    EXPECT_EQ(gems->getBannerImage(), "image/ui/banner_dummy_lucky_l.png");
    EXPECT_FALSE(gems->getTicketWindow()->isVisible());
}

// A header is not a row of its own: it is a flag on the first item row of each group. Two items
// and three items thus make five rows, with headers on rows 0 and 2.
TEST_F(LuckyBoxTest, ContentsAreGroupedByButtonUnderThePageBand) {
    const auto rows = tovra::LuckyBoxItemListDialog::rowsOf(*box(1, 2));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows[0]->header);
    EXPECT_EQ(rows[0]->headerText, "1 draws, 2 items");
    EXPECT_FALSE(rows[1]->header);
    EXPECT_TRUE(rows[2]->header);
    // The template "#1# draws, #2# items" takes the button's repeat count and then the group's
    // item count, here 10 and 3.
    EXPECT_EQ(rows[2]->headerText, "10 draws, 3 items");
    auto single = box(1, 2);
    // With one group left there is nothing to tell apart, so no row carries a header.
    single->setBox2items({});
    for (const auto& row : tovra::LuckyBoxItemListDialog::rowsOf(*single)) EXPECT_FALSE(row->header);

    for (const std::string& url : {std::string(), std::string("https://example.org/box/9")}) {
        SCOPED_TRACE(url);
        auto* list = tovra::LuckyBoxItemListDialog::create("Box nine", box(1, 2, url));
        ASSERT_NE(list, nullptr);
        push(list);
        settle(30);
        EXPECT_TRUE(list->isReady());
        tovra::LuckyBoxItemListTable* table = list->getTable();
        // A row with a header is 205 high and a plain one 150, so the header adds 55 to the item's
        // own height.
        EXPECT_EQ(table->getItemHeight(0), 205.f);
        EXPECT_EQ(table->getItemHeight(1), 150.f);
        EXPECT_EQ(list->getBannerButton() != nullptr, !url.empty());
        auto* first = dynamic_cast<tovra::ShopItemListCell*>(table->getVisibleCell(0));
        ASSERT_NE(first, nullptr);
        // The first row's top meets the list's top, or the bottom of the 298-high band.
        EXPECT_EQ(first->getPositionY() + 205.f, table->getContentSize().height - (url.empty() ? 0.f : 298.f));
        // A long press on the third row opens its item's detail.
        // Under the page band the third row starts below the view: the list is scrolled to it.
        vantor::FastScrollView* view = test_support::firstScrollView(list);
        ASSERT_NE(view, nullptr);
        // Scrolls 100 at a time until the third row has a cell and at least 150 of its height
        // shows. The limit of ten steps ends the loop even if the row never comes into view, and
        // the long press below then fails instead.
        for (int step = 0; step < 10 && (table->getVisibleCell(2) == nullptr ||
                                         engine::testing::visibleWorldRect(table->getVisibleCell(2)).size.height < 150.f);
             ++step) {
            const engine::Vec2 at = view->getScrollLayer()->getPosition();
            // The layer's y rises toward 0 as the list nears its end, so the cap at 0 keeps a step
            // from going past the last row.
            view->scrollToPoint(engine::Vec2(at.x, std::min(0.f, at.y + 100.f)), false);
            settle(2);
        }
        ASSERT_TRUE(test_support::longPressCell(table, table->getVisibleCell(2), 1.f));
        settle(30);
        auto* detail = currentAs<tovra::ItemDetailDialog>();
        ASSERT_NE(detail, nullptr);
        // The detail goes first and then the list, so the next url starts from the same stack.
        StateManager::getInstance()->popState();
        settle(10);
        StateManager::getInstance()->popState();
        settle(10);
    }
}

// Builds the records by hand, without a draw, to put an owned new item beside a special one that
// is neither new nor owned.
TEST_F(LuckyBoxTest, ResultCellsShowNewLabelsAndNoStarsForSpecialItems) {
    std::vector<std::shared_ptr<tovra::LuckyBoxResultStruct>> records;
    for (auto [id, isNew] : {std::pair{kSword, true}, std::pair{5000001, false}}) {
        auto record = std::make_shared<tovra::LuckyBoxResultStruct>();
        record->masterItem = tovra::MasterItemModel::create(id);
        record->isNew = isNew;
        // Only the sword gets an owned item, which later decides whether its detail offers the
        // lock toggle.
        if (id == kSword) record->userItem = m()->getUserItem("11");
        records.push_back(record);
    }
    auto* list = tovra::LuckyBoxResultListState::create(records);
    ASSERT_NE(list, nullptr);
    push(list);
    settle(30);
    auto* sword = dynamic_cast<tovra::LuckyBoxResultCell*>(list->getTable()->getVisibleCell(0));
    auto* special = dynamic_cast<tovra::LuckyBoxResultCell*>(list->getTable()->getVisibleCell(1));
    ASSERT_NE(sword, nullptr);
    ASSERT_NE(special, nullptr);
    EXPECT_TRUE(sword->getNewLabel()->isVisible());
    EXPECT_FALSE(special->getNewLabel()->isVisible());
    EXPECT_TRUE(sword->getRarity()->isVisible());
    EXPECT_FALSE(special->getRarity()->isVisible());

    // Each cell opens its item's detail (the owned item's when the draw named one).
    // Each detail's header reads its item's book number ("No.40 " for the sword).
    auto bookNumber = [](int id) { return "No." + std::to_string(tovra::MasterItemModel::create(id)->getAlbumId()) + " "; };
    const std::string swordHeader = bookNumber(kSword);
    const std::string specialHeader = bookNumber(5000001);
    ASSERT_EQ(swordHeader, "No.40 ");
    // The two headers must differ, or finding one of them would not tell which item a detail
    // shows.
    ASSERT_NE(swordHeader, specialHeader);
    // The last argument is the record's index in the list: 0 is the sword, 1 the special item.
    ASSERT_TRUE(test_support::tap(list, tovra::LuckyBoxResultListState::EVENT_ITEM, 0));
    settle(30);
    auto* owned = currentAs<tovra::ItemDetailDialog>();
    ASSERT_NE(owned, nullptr);
    EXPECT_TRUE(shows(owned, swordHeader));
    // The owned item's detail has its lock toggle: unlocked, its grey button locks it.
    EXPECT_EQ(owned->getUserItemId(), "11");
    // Cleared so that the count of one below covers the lock request alone.
    server.clearRequests();
    server.queueAnswer("item/lock/update",
                       Answer::blocks({{"user_items", R"([{"operation":"update","data":{"id":"11","locked":true}}])"}}));
    ASSERT_TRUE(test_support::tap(owned, tovra::ItemDetailDialog::EVENT_LOCK));
    // The button is checked for null first, as the condition is polled on each pass while the
    // answer is still on its way.
    pump([&] { return owned->getLockOnButton() != nullptr && owned->getLockOnButton()->isVisible(); });
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].action, "item/lock/update");
    EXPECT_TRUE(owned->getLockOnButton()->isVisible()) << "the toggle shows the lock taken";
    EXPECT_FALSE(owned->getLockOffButton()->isVisible());
    settle(30);
    // Back to the result list, whose second cell is tapped next.
    StateManager::getInstance()->popState();
    settle(10);
    ASSERT_TRUE(test_support::tap(list, tovra::LuckyBoxResultListState::EVENT_ITEM, 1));
    settle(30);
    // The first detail is freed by now, so its address says nothing: the detail tells what it shows.
    auto* master = currentAs<tovra::ItemDetailDialog>();
    ASSERT_NE(master, nullptr);
    EXPECT_TRUE(shows(master, specialHeader));
    EXPECT_FALSE(shows(master, swordHeader));
    EXPECT_EQ(master->getLockOffButton(), nullptr) << "a master item has no lock toggle";
    EXPECT_EQ(master->getLockOnButton(), nullptr);
}

// On every device the page band at the head of the contents list scrolls with the rows and
// takes taps only where the list shows it: not on its part scrolled up under the header.
class LuckyBoxOnDevices : public LuckyBoxTest, public test_support::OnDevices {
protected:
    // The device is chosen before the base fixture sets up, so the screen already has its size
    // when the list is built.
    void SetUp() override {
        test_support::useDevice(GetParam());
        LuckyBoxTest::SetUp();
    }
};

TEST_P(LuckyBoxOnDevices, ThePageButtonTakesTapsOnlyWhereTheListShowsIt) {
    auto* list = tovra::LuckyBoxItemListDialog::create("Box nine", box(1, 2, "https://example.org/box/9"));
    ASSERT_NE(list, nullptr);
    push(list);
    settle(30);
    // Checks both the type and the event, so another button in the list, or another control that
    // posts the same event, is not taken for the band.
    const auto isPage = [](const ::Button* b) {
        return dynamic_cast<const ::MessageButton*>(b) != nullptr &&
               tovra::RoadTap::eventOf(b) == tovra::LuckyBoxItemListDialog::EVENT_PAGE;
    };
    // Scrolls the band across the list's upper edge and gives two points on the same button, one
    // above the edge and one below it.
    const auto edge = test_support::placeAtEdge(test_support::firstScrollView(list), isPage, test_support::Edge::Upper);
    ASSERT_TRUE(edge.failure.empty()) << edge.failure;
    const auto outside = test_support::tapReading(edge.outside);
    // Something else may claim this tap, for instance the header; what matters is that the band
    // does not and that no page event is posted.
    EXPECT_NE(outside.outcome.claimedBy, edge.button) << "above the list";
    EXPECT_NE(outside.posted.event, tovra::LuckyBoxItemListDialog::EVENT_PAGE);
    // A few frames separate the two taps, so the second is read on its own.
    settle(5);
    const auto inside = test_support::tapReading(edge.inside);
    EXPECT_EQ(inside.outcome.claimedBy, edge.button) << "on the band that shows";
    EXPECT_EQ(inside.posted.event, tovra::LuckyBoxItemListDialog::EVENT_PAGE);
}

INSTANTIATE_TEST_SUITE_P(Devices, LuckyBoxOnDevices, test_support::allDevices(), test_support::deviceName);

}  // namespace
}  // namespace equipment_test
