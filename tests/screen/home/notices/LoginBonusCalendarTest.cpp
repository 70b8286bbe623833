// The login-bonus calendar and today's reward notice: the days received before today, today's
// stamp only once the notice closes, a day without a calendar row, the details page, the close,
// and the reward's name for each kind of reward (and a missing row).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/WebViewState.h"
#include "platform/engine/Label.h"
#include "platform/engine/Sprite.h"
#include "screen/home/TutorialLoginBonusDetailDialog.h"
#include "screen/home/TutorialLoginBonusState.h"
#include "screen/shop/LoginBonusCell.h"
#include "screen/shop/LoginBonusTable.h"
#include "master/MasterLoginBonusItemModel.h"
#include "tests/screen/home/notices/NoticesFixture.h"
#include "tests/support/Taps.h"
#include "ui/ExpandedSprite.h"
#include "ui/GiftImage.h"
#include "ui/CommonButton.h"
#include "ui/Window.h"

namespace tovra::home_test {
namespace {

// Drives the login-bonus calendar and the reward notice with real taps and timed frames, then
// reads back the models, stamps, labels and sounds. The master rows installed for each test feed
// both screens. Opening the calendar also brings up today's notice when today has a row, so the
// top state after opening depends on the day. The notice's close is what marks the day received,
// stamps it and plays the sound. The naming test skips the calendar and opens the notice straight
// from one row.
constexpr const char* kDetailUrl = "https://bonus.example.test/rules";

class LoginBonusCalendarTest : public NoticesFixture {
protected:
    // Row ids and days run in step, so day 3 is row 13. The rows point into the tables installed
    // below, and each test relies on exactly these six days.
    void installMaster() override {
        // The "#1#" is replaced by the day number, so day 3 reads "Day 3".
        mastertest::installShared("game_text", textsJson({{"txt_login_bonus_dialog", "Day #1#"},
                                                          {"txt_login_bonus_detail_url", kDetailUrl}}));
        // Day 1 coins, 2 an item, 3 a ticket, 4 a recipe, 5 gems, 6 an item without a row.
        mastertest::installShared("login_bonus_item", R"({
            "11": {"id": 11, "receive_days": 1, "reward_type": 2, "reward_id": 0, "amount": 500},
            "12": {"id": 12, "receive_days": 2, "reward_type": 3, "reward_id": 1000001, "amount": 1},
            "13": {"id": 13, "receive_days": 3, "reward_type": 6, "reward_id": 7, "amount": 2},
            "14": {"id": 14, "receive_days": 4, "reward_type": 11, "reward_id": 1, "amount": 1},
            "15": {"id": 15, "receive_days": 5, "reward_type": 1, "reward_id": 0, "amount": 50},
            "16": {"id": 16, "receive_days": 6, "reward_type": 3, "reward_id": 1999999, "amount": 1}})");
        // Item 1999999 of row 16 is left out on purpose here and in the names, which gives the
        // notice a reward it can't look up.
        mastertest::installShared("item", R"({
            "1000001": {"id": 1000001, "type": 1, "max_level": 1}, "1000002": {"id": 1000002, "type": 1, "max_level": 1},
            "5010001": {"id": 5010001, "type": 5}})");
        mastertest::installShared("item_text", R"({
            "1000001": {"id": 1000001, "name_ja": "Sword"}, "1000002": {"id": 1000002, "name_ja": "Shield"},
            "5010001": {"id": 5010001, "name_ja": "Tower ticket"}})");
        // A ticket's name takes two steps: reward 7 is ticket 7, whose item 5010001 is named
        // "Tower ticket".
        mastertest::installShared("ticket", R"({"7": {"id": 7, "item_id": 5010001}})");
        // Recipe 1 leads to product 1000002, "Shield", so its notice reads "Recipe of Shield".
        mastertest::installShared("recipe", R"({"1": {"id": 1, "product_id": 1000002}})");
    }
    // Takes the number of today's day, counted from 1. The second of frames lets the calendar come
    // in and today's notice open, so on return the calendar may already lie under the notice.
    TutorialLoginBonusState* openCalendar(int day) {
        auto* calendar = TutorialLoginBonusState::create(day);
        open(calendar);
        run(1.f);
        return calendar;
    }
    // Days count from 1 and table rows from 0, so day 3 is cell 2. The result is null when no such
    // cell is shown.
    static LoginBonusCell* cellOf(TutorialLoginBonusState* calendar, int day) {
        return dynamic_cast<LoginBonusCell*>(calendar->getTable()->getVisibleCell(day - 1));
    }
    // A missing cell counts as unstamped, so only a true result also proves that the day's row is
    // on screen.
    static bool stamped(TutorialLoginBonusState* calendar, int day) {
        LoginBonusCell* cell = cellOf(calendar, day);
        return cell != nullptr && cell->getStamp()->isVisible();
    }
    // Counts over the whole record of played sounds, so the tests compare totals: 0 while the
    // notice is open and 1 after its close.
    static int pickups() {
        int n = 0;
        for (const auto& played : SE::playedForTesting()) n += played.name == "se_pickup";
        return n;
    }
    static std::shared_ptr<LoginBonusModelStruct> dayStruct(int id) {
        auto row = std::make_shared<LoginBonusModelStruct>();
        row->item = MasterLoginBonusItemModel::create(id);
        return row;
    }
};

TEST_F(LoginBonusCalendarTest, TodayIsStampedWhenItsNoticeClosesAndTheCalendarClosesPlainly) {
    TutorialLoginBonusState* calendar = openCalendar(3);
    // Stops the test on a wrong size, because the loop below indexes entries 0 to 5 without a
    // check.
    ASSERT_EQ(calendar->getDays().size(), 6u);
    for (int day = 1; day <= 6; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(calendar->getDays()[size_t(day - 1)]->item->getReceiveDays(), day) << "sorted by day";
        // With today as day 3, days 1 and 2 are received; day 3 itself still waits for its notice
        // to close.
        EXPECT_EQ(calendar->getDays()[size_t(day - 1)]->received, day < 3);
        EXPECT_EQ(stamped(calendar, day), day < 3);
    }
    auto* notice = currentAs<TutorialLoginBonusDetailDialog>();
    ASSERT_NE(notice, nullptr) << "today's notice over the calendar once it is in";
    EXPECT_EQ(notice->getDayLabel()->getString(), "Day 3");
    // Showing the notice isn't enough: the day's model stays unreceived until the close.
    EXPECT_FALSE(calendar->getDays()[2]->received);
    EXPECT_EQ(pickups(), 0);

    // The notice covers the whole screen: a tap on the calendar's close button closes the notice.
    tapOn(calendar->getWindowNode()->getCloseButton());
    run(1.f);
    EXPECT_EQ(current(), calendar);
    EXPECT_TRUE(calendar->getDays()[2]->received);
    EXPECT_TRUE(stamped(calendar, 3));
    // Only today's row gains a stamp; the following day must not be touched.
    EXPECT_FALSE(stamped(calendar, 4));
    EXPECT_EQ(pickups(), 1);

    // The details page, as often as asked; its close comes back to the calendar.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(test_support::tap(calendar, TutorialLoginBonusState::EVENT_DETAIL));
        run(0.5f);
        auto* page = currentAs<WebViewState>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getUrl(), kDetailUrl);
        // Popping the state stands in for the page's own close, and the calendar must be on top
        // again before the next round taps it.
        StateManager::getInstance()->popState();
        run(0.5f);
        EXPECT_EQ(current(), calendar);
    }
    // The same tap as before now reaches the button, since no notice lies over the calendar any
    // more.
    tapOn(calendar->getWindowNode()->getCloseButton());
    ASSERT_TRUE(pump([this] { return current() == root; }));
    // One answer in all: the earlier closes of the notice and the details pages must not have
    // reported to the calendar's opener.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (State::StateEvent{0, 0}));
    expectSettled(root);
}

// Day 9 lies past the six rows, so all six days count as earlier ones and are stamped, while there
// is no reward of today to announce.
TEST_F(LoginBonusCalendarTest, ADayWithoutARowShowsTheCalendarAlone) {
    TutorialLoginBonusState* calendar = openCalendar(9);
    // A second more than the opening already ran, so a notice that came late would still be
    // caught.
    run(1.f);
    EXPECT_EQ(current(), calendar);
    for (int day = 1; day <= 6; ++day) EXPECT_TRUE(stamped(calendar, day)) << day;
    EXPECT_EQ(pickups(), 0);
    tapOn(calendar->getWindowNode()->getCloseButton());
    ASSERT_TRUE(pump([this] { return current() == root; }));
    expectSettled(root);
}

TEST_F(LoginBonusCalendarTest, TheNoticeNamesItemsTicketsAndRecipesOnly) {
    const struct {
        int id;
        const char* name;  // "" : no name label
        bool recipeIcon;
    } cases[] = {
        {11, "", false},                  // coins: the picture alone
        {12, "Sword", false},             // an item
        {13, "Tower ticket", false},      // a ticket: its item's name
        {14, "Recipe of Shield", true},   // a recipe: its product
        {15, "", false},                  // gems
        {16, "", false},                  // an item without a row: the picture alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* notice = TutorialLoginBonusDetailDialog::create(dayStruct(c.id));
        open(notice);
        run(1.f);
        EXPECT_NE(notice->getGift(), nullptr);
        if (*c.name == '\0') {
            EXPECT_EQ(notice->getNameLabel(), nullptr);
        } else {
            // An assertion rather than an expectation, because the label is read on the next line
            // and again for the recipe icon's position.
            ASSERT_NE(notice->getNameLabel(), nullptr);
            EXPECT_EQ(notice->getNameLabel()->getString(), c.name);
        }
        ASSERT_EQ(notice->getRecipeIcon() != nullptr, c.recipeIcon);
        if (c.recipeIcon) {
            // The icon sits at the left end of the name, so its x follows the measured width: a
            // name 100 wide puts it at -50.
            EXPECT_FLOAT_EQ(notice->getRecipeIcon()->getPositionX(), -notice->getNameLabel()->getContentSize().width / 2.f);
            EXPECT_FLOAT_EQ(notice->getRecipeIcon()->getScale(), 0.4f);
        }
        // Any point closes the notice, even one near the corner. The root must be back on top
        // before the next case opens its own notice over it.
        engine::testing::tap(engine::Vec2(40, 40));
        ASSERT_TRUE(pump([this] { return current() == root; }));
    }
    expectSettled(root);
}

}  // namespace
}  // namespace tovra::home_test
