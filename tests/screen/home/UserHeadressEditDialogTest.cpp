// The headdress dialog against the loopback game server and the real store: the picker's order
// (fixed ids first, the time part newest first after the first entry, the time part alone
// without fixed ones), the preview and name on a tap, "equipment/headdress/set" with its body,
// the worn headdress again sending nothing, and a failure bringing the buttons back.
#include <gtest/gtest.h>

#include <string>

#include "model/UserHeaddressesModel.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "screen/home/UserHeadressEditDialog.h"
#include "screen/items/HeadressEditHorizontalListTable.h"
#include "tests/screen/home/HomeDialogFixture.h"
#include "tests/support/Taps.h"
#include "ui/CircleButton.h"
#include "ui/FastScrollView.h"

namespace tovra::home_test {
namespace {

// Checks the headdress dialog at two levels: arrange and isSort directly on model lists, and the
// open dialog through taps, the requests sent and the state on top. Records for the player data
// are built as text, and lists are compared as comma-separated ids. SetUp stores four owned
// headdresses and wears one, so the cell numbers tapped in the tests follow from the arranged
// order.
std::string headdress(int id, int obtainedAt) {
    return "{\"operation\":\"update\",\"data\":{\"item_id\":" + std::to_string(id) + ",\"obtained_at\":\"" +
           std::to_string(obtainedAt) + "\"}}";
}

// An empty list gives an empty string, and a failed comparison prints both orders in full.
std::string order(const UserHeadressEditDialog::Headdresses& list) {
    std::string out;
    for (const auto& h : list) out += (out.empty() ? "" : ",") + std::to_string(h->getItemId());
    return out;
}

class UserHeadressEditDialogTest : public HomeDialogFixture {
protected:
    // The cap and the crown are the two whose names are read, so they alone have texts. 6000200 is
    // owned but stands in neither table, and still gets its place in the picker.
    void installMaster() override {
        mastertest::installShared("item", R"({"6000025": {"id": 6000025, "type": 6}, "6000100": {"id": 6000100, "type": 6},
                                              "6000000": {"id": 6000000, "type": 6}})");
        mastertest::installShared("item_text", R"({"6000025": {"id": 6000025, "name_ja": "Cap"},
                                                   "6000100": {"id": 6000100, "name_ja": "Crown"}})");
    }
    // What is worn is found through a chain: preset 1 names user item 7 as head, and user item 7
    // is item 6000025. The times 100, 300, 50 and 200 are stored out of order, so keeping the
    // stored order would fail the test.
    void SetUp() override {
        HomeDialogFixture::SetUp();
        // Worn in preset 1: the cap (user item 7).
        ASSERT_TRUE(apply(R"({"user_info":[{"operation":"update","data":{"name":"Ann","current_equipment_id":1}}],
                              "user_items":[{"operation":"update","data":{"id":"7","item_id":6000025,"level":1}}],
                              "user_equipments":[{"operation":"update","data":{"equipment_id":1,"head":"7"}}],
                              "user_headdresses":[)" +
                          headdress(6000025, 100) + "," + headdress(6000100, 300) + "," + headdress(6000000, 50) +
                          "," + headdress(6000200, 200) + "]}"));
    }
    UserHeadressEditDialog* openDialog() {
        auto* d = UserHeadressEditDialog::create(1, m()->getPlayerModel(1));
        open(d);
        run(1.f);
        return d;
    }
    static void tapCell(UserHeadressEditDialog* d, int index) {
        engine::Node* cell = d->getPicker()->getVisibleCell(index);
        ASSERT_NE(cell, nullptr);
        // The middle of a 180 by 220 cell.
        engine::testing::tap(cell->convertToWorldSpace(engine::Vec2(90, 110)));
    }
    static float buttonScale(CircleButton* b) { return b->getBaseImage()->getScale(); }
};

// In the first row 6000000 and 6000018 are fixed; the others go between them, newest first (30,
// 10, 2).
TEST(HeadressOrder, FixedIdsFirstThenTheTimePartAfterTheFirstEntry) {
    auto make = [](int id, const char* at) {
        // The parsed JSON is a temporary that lives to the end of this statement, so the pointer
        // from get() is valid during create but not after. The time is put in quotes, which lets a
        // row pass text that is no number, such as x.
        return UserHeaddressesModel::create(testsupport::parseJson("{\"item_id\":" + std::to_string(id) +
                                                                   ",\"obtained_at\":\"" + at + "\"}")
                                                .get(),
                                            true);
    };
    const struct {
        const char* what;
        UserHeadressEditDialog::Headdresses owned;
        const char* order;
    } cases[] = {
        {"both parts",
         {make(6000018, "1"), make(6000300, "10"), make(6000000, "5"), make(6000301, "30"), make(6000046, "2")},
         "6000000,6000301,6000300,6000046,6000018"},
        {"one fixed entry", {make(6000300, "1"), make(6000042, "9"), make(6000301, "2")}, "6000042,6000301,6000300"},
        {"no fixed entry: the time part alone", {make(6000300, "1"), make(6000301, "2")}, "6000301,6000300"},
        {"no time part", {make(6000029, "1"), make(6000000, "2")}, "6000000,6000029"},
        {"a time that does not read counts as the oldest", {make(6000300, "x"), make(6000301, "0"), make(6000302, "4")},
         "6000302,6000300,6000301"},
        {"nothing owned", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string got = order(UserHeadressEditDialog::arrange(c.owned));
        // Asks whether the row's name starts with this text. There x and 0 tie as the oldest, so
        // just the first id, 7 characters long, is certain.
        if (std::string(c.what).rfind("a time", 0) == 0) {
            EXPECT_EQ(got.substr(0, 7), "6000302") << got;  // equal times in no set order
        } else {
            EXPECT_EQ(got, c.order);
        }
    }
    // The boundary: 6000040 still counts as fixed, 6000041 is already sorted by time.
    EXPECT_FALSE(UserHeadressEditDialog::isSort(6000040));
    EXPECT_TRUE(UserHeadressEditDialog::isSort(6000041));
}

TEST_F(UserHeadressEditDialogTest, OpensOnTheWornHeaddressAndSendsTheChosenOne) {
    EXPECT_TRUE(m()->isHeaddressNew());
    UserHeadressEditDialog* d = openDialog();
    EXPECT_FALSE(m()->isHeaddressNew()) << "opening marks them read";
    EXPECT_EQ(d->getInitialItemId(), 6000025);
    EXPECT_EQ(d->getNameLabel()->getString(), "Cap");
    // The fixed 6000000 and 6000025 frame the time part, where 6000100 (time 300) comes before
    // 6000200 (time 200).
    EXPECT_EQ(order(d->getPicker()->getData()), "6000000,6000100,6000200,6000025");
    EXPECT_EQ(d->getScrollView()->getScrollSize(), engine::Size(4 * 180, 220));

    tapCell(d, 1);
    run(0.2f);
    EXPECT_EQ(d->getSelectedItemId(), 6000100);
    EXPECT_EQ(d->getNameLabel()->getString(), "Crown");
    tapOn(d->getYesButton());
    ASSERT_TRUE(pump([this] { return current() == root; }));
    EXPECT_EQ(bodyOf("equipment/headdress/set"), sorted(R"({"equipment_id":1,"item_id":6000100})"));
    EXPECT_EQ(root->getLockCount(), 0);
    EXPECT_TRUE(inputOn());
}

TEST_F(UserHeadressEditDialogTest, TheWornOneAgainSendsNothingAndAFailureBringsTheButtonsBack) {
    UserHeadressEditDialog* d = openDialog();
    // Moving to the crown first makes the cap a fresh choice, so what counts is the comparison
    // with the worn headdress and not whether a cell was tapped.
    tapCell(d, 1);
    run(0.2f);
    // Back on the cap, the last cell: the list is dragged along until it is in view.
    ASSERT_TRUE(test_support::drag(d->getScrollView(), engine::Vec2(-300.f, 0.f), 0.5f));
    run(1.f);
    tapCell(d, 3);
    run(0.2f);
    EXPECT_EQ(d->getSelectedItemId(), 6000025);
    tapOn(d->getYesButton());
    ASSERT_TRUE(pump([this] { return current() == root; }));
    EXPECT_EQ(countOf("equipment/headdress/set"), 0u);

    server.queueAnswer("equipment/headdress/set", Answer::errorList("1300"));
    d = openDialog();
    // Cell 0 is 6000000, which is not worn, so this time a request goes out and meets the queued
    // error.
    tapCell(d, 0);
    run(0.2f);
    tapOn(d->getYesButton());
    closeMessage();
    EXPECT_EQ(current(), d);
    EXPECT_EQ(bodyOf("equipment/headdress/set"), sorted(R"({"equipment_id":1,"item_id":6000000})"));
    // Both buttons are back at full size and the dialog holds no lock, so the player can try again
    // or leave.
    EXPECT_FLOAT_EQ(buttonScale(d->getYesButton()), 1.f);
    EXPECT_FLOAT_EQ(buttonScale(d->getNoButton()), 1.f);
    EXPECT_EQ(d->getLockCount(), 0);

    tapOn(d->getNoButton());
    ASSERT_TRUE(pump([this] { return current() == root; }));
    // Still the one failed request; leaving by the no button sends nothing.
    EXPECT_EQ(countOf("equipment/headdress/set"), 1u);
    EXPECT_EQ(root->getLockCount(), 0);
    EXPECT_TRUE(inputOn());
}

}  // namespace
}  // namespace tovra::home_test
