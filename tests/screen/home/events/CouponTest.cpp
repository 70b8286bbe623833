// The coupon list and its code entry against the loopback game server ("coupon/accept"): the
// coupons inside their window, the empty list, the code length in bytes, taps while the
// keyboard comes up, a refused code and the success message that takes the dialog's place.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Util/StringUtil.h"
#include "master/MasterCouponModel.h"
#include "platform/engine/Label.h"
#include "screen/home/CouponCodeInputDialog.h"
#include "screen/home/CouponListState.h"
#include "screen/shop/CouponListTable.h"
#include "tests/screen/home/events/EventsFixture.h"
#include "tests/support/Taps.h"
#include "ui/CircleButton.h"
#include "ui/DefaultLabel.h"
#include "ui/EditBoxExtend.h"
#include "ui/MessageDialog.h"

namespace tovra::home_test {
namespace {

// Long enough to be cut at NAME_WIDTH. The success test checks that it really is, so a shorter
// name here would fail there.
const std::string kLongName = "Grand Opening Celebration Coupon Of The Year";

class CouponTest : public EventsFixture {
protected:
    void installMaster() override {
        // Coupons start out open for every test. A test that wants none calls
        // installCoupons(false) before it opens the list.
        EventsFixture::installMaster();
        installCoupons(true);
        mastertest::installShared("coupon_text", R"({
            "1": {"id": 1, "name_ja": "Spring"}, "2": {"id": 2, "name_ja": ")" + kLongName + R"("},
            "3": {"id": 3, "name_ja": "Later"}})");
    }
    // Coupons 1 and 2 are open now (2024-01-03); 3 opens in June. Without `open`, none is.
    static void installCoupons(bool open) {
        // The open window contains kNow; the closed one is a single day in May. Coupon 3 keeps its
        // June start in both cases and has no end time.
        const std::string window = open ? R"("start_time": "2023-12-01 00:00:00", "end_time": "2024-02-01 00:00:00")"
                                        : R"("start_time": "2024-05-01 00:00:00", "end_time": "2024-05-02 00:00:00")";
        mastertest::installShared("coupon", "{\"1\": {\"id\": 1, " + window + "}, \"2\": {\"id\": 2, " + window +
                                                "}, \"3\": {\"id\": 3, \"start_time\": \"2024-06-01 00:00:00\"}}");
    }
    CouponListState* openList() {
        auto* list = CouponListState::create();
        open(list);
        run(1.f);
        return list;
    }
    CouponCodeInputDialog* openInput(CouponListState* list, int row) {
        auto* cell = list->getTable()->getVisibleCell(row);
        // ASSERT macros cannot be used in a function that returns a value, so a missing cell is
        // reported and null returned. Callers assert on the result.
        EXPECT_NE(cell, nullptr);
        if (cell == nullptr) return nullptr;
        // The tap point is local to the cell and converted to world space, so it follows the row's
        // place in the table.
        engine::testing::tap(cell->convertToWorldSpace(engine::Vec2(300, 64)));
        EXPECT_TRUE(pump([] { return currentAs<CouponCodeInputDialog>() != nullptr; }));
        run(1.f);
        return currentAs<CouponCodeInputDialog>();
    }
};

TEST_F(CouponTest, WithNoCouponOpenNowOnlyTheEmptyTextShows) {
    // This replaces the open coupons from installMaster and has to come before openList, which
    // creates the list.
    installCoupons(false);
    auto* list = openList();
    ASSERT_NE(list->getEmptyLabel(), nullptr);
    EXPECT_EQ(list->getEmptyLabel()->getString(), "txt_no_coupon_list");
    // The table is not built at all when there are no coupons, so code using getTable() must
    // expect null.
    EXPECT_EQ(list->getTable(), nullptr);
    ASSERT_TRUE(test_support::tap(list, CouponListState::EVENT_CLOSE));
    ASSERT_TRUE(pump([this] { return current() == root; }));
    EXPECT_EQ(answers.back(), (State::StateEvent{0, 0}));
}

TEST_F(CouponTest, YesFollowsTheCodeLengthInBytes) {
    auto* list = openList();
    std::vector<int> ids;
    for (const auto& c : list->getCoupons()) ids.push_back(c->getId());
    // Coupon 3 has not started yet and is left out, which makes row 1 below coupon 2.
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(list->getTable()->getModels().size(), 2u);
    auto* d = openInput(list, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getCouponId(), 2);
    EXPECT_FALSE(d->getYesButton()->getEnabled());
    // One letter that takes three bytes in UTF-8. Ten of them are only ten letters but 30 bytes,
    // over the limit of 28.
    const std::string threeBytes = "\xE3\x81\x82";
    std::string ten;
    for (int i = 0; i < 10; ++i) ten += threeBytes;
    const struct {
        std::string code;
        bool yes;
        bool warning;
    } cases[] = {
        {std::string(28, 'a'), true, false},
        {std::string(29, 'a'), false, true},  // a 29th character
        {std::string(28, 'a'), true, false},  // one deleted again
        {ten, false, true},                   // ten letters of three bytes: 30 bytes
        {threeBytes + threeBytes, true, false},
        {"", false, false},
    };
    // All cases go into the same field, each text taking the place of the one before. The empty
    // text must stay last, because the check after the loop needs an empty field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        engine::testing::typeText(d->getField(), c.code);
        EXPECT_EQ(d->getYesButton()->getEnabled(), c.yes);
        // Yes is off both for a code that is too long and for an empty one, but only the long one
        // brings the warning.
        EXPECT_EQ(d->getWarning()->getString(), c.warning ? "Up to 28" : "");
    }
    // An empty code is never sent: its yes button is off.
    EXPECT_FALSE(test_support::tap(d, YesNoDialog::EVENT_YES));
    // A request would need some frames to go out, so time passes before the count is checked.
    run(1.f);
    EXPECT_EQ(countOf("coupon/accept"), 0u);
    EXPECT_EQ(current(), d);
}

TEST_F(CouponTest, TapsWhileTheKeyboardComesUpAreIgnored) {
    auto* d = openInput(openList(), 0);
    ASSERT_NE(d, nullptr);
    engine::testing::typeText(d->getField(), "CODE1");
    // Tapping the field starts the keyboard loading, and the dialog has to ignore its buttons
    // until that ends.
    tapOn(d->getField());
    ASSERT_TRUE(d->getField()->getLoadingKeyboard());
    // The tap itself succeeds because the button is enabled by the typed code. It is the dialog
    // that drops the event, so no request follows.
    ASSERT_TRUE(test_support::tap(d, YesNoDialog::EVENT_YES));
    engine::testing::stepFrames(2, 0.1f);
    ASSERT_TRUE(test_support::tap(d, YesNoDialog::EVENT_NO));
    engine::testing::stepFrames(2, 0.1f);
    EXPECT_EQ(current(), d);
    EXPECT_EQ(countOf("coupon/accept"), 0u);
    // After this second the loading flag has cleared, and the same no button that was ignored
    // before now closes the dialog.
    run(1.f);
    EXPECT_FALSE(d->getField()->getLoadingKeyboard());
    ASSERT_TRUE(test_support::tap(d, YesNoDialog::EVENT_NO));
    ASSERT_TRUE(pump([d] { return current() != d; }));
    EXPECT_NE(currentAs<CouponListState>(), nullptr);
}

TEST_F(CouponTest, ARefusedCodeStaysAndSuccessReplacesTheDialogWithTheMessage) {
    auto* list = openList();
    auto* d = openInput(list, 1);
    ASSERT_NE(d, nullptr);
    engine::testing::typeText(d->getField(), "B4D");
    server.queueAnswer("coupon/accept", Answer::errorList("40100001"));
    ASSERT_TRUE(test_support::tap(d, YesNoDialog::EVENT_YES));
    closeMessage();
    // Both conditions are needed: the request must have been counted and the error message must be
    // gone from above the dialog.
    ASSERT_TRUE(pump([&] { return countOf("coupon/accept") == 1 && current() == d; }));
    run(1.f);
    // The refused code stays in the field so that the player can correct it rather than type it
    // again.
    EXPECT_EQ(d->getField()->getText(), "B4D");
    EXPECT_TRUE(d->getYesButton()->isVisible());
    expectSettled(d);

    engine::testing::typeText(d->getField(), "GOOD42");
    // No answer is queued this time, so the attempt relies on the server's default reply being a
    // success.
    ASSERT_TRUE(test_support::tap(d, YesNoDialog::EVENT_YES));
    ASSERT_TRUE(pump([] { return currentAs<MessageDialog>() != nullptr; }));
    EXPECT_EQ(sorted(bodyOf("coupon/accept")), sorted(R"({"coupon_id":2,"coupon_code":"GOOD42"})"));
    auto* message = currentAs<MessageDialog>();
    const std::string shortened = StringUtil::truncate(kLongName, CouponCodeInputDialog::NAME_WIDTH, "..");
    // The expected name comes from the same truncate call, so these two checks make sure it was
    // really shortened. Otherwise an uncut name could match as well.
    EXPECT_LT(shortened.size(), kLongName.size());
    EXPECT_EQ(shortened.substr(shortened.size() - 2), "..");
    EXPECT_EQ(message->getText(), "Got " + shortened);
    EXPECT_NE(message->getBackground(), nullptr) << "a dark backdrop";
    run(1.f);
    engine::testing::tap(engine::Vec2(320, 480));
    // The message took the dialog's place on the stack, so closing it uncovers the list and not
    // the code entry.
    ASSERT_TRUE(pump([list] { return current() == list; })) << "straight back to the list";
    run(0.5f);
    expectSettled(list);
}

}  // namespace
}  // namespace tovra::home_test
