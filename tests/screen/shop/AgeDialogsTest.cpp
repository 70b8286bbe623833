// The birth date entry and the age question on the running scene, without the parent SDK: the
// dates refused and accepted, the text of a date and the question that shows it, a tap while a
// keyboard is still opening, and the group names.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Util/GameClock.h"
#include "platform/base/Clock.h"
#include "screen/shop/ConfirmAgeDialog.h"
#include "screen/shop/ConfirmRegisteredAgeDialog.h"
#include "screen/shop/InputBirthdateDialog.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/screen/shop/ShopListFixture.h"
#include "tests/support/Taps.h"
#include "ui/EditBoxExtend.h"
#include "ui/MessageDialog.h"

namespace items_test {
namespace {

using tovra::ConfirmAgeDialog;
using tovra::InputBirthdateDialog;


// Adds the table rows and texts the dialogs read to the shop list fixture, plus a way to open the
// birth date entry and count how often it closes.
class AgeDialogsTest : public ShopListFixture {
protected:
    void SetUp() override {
        ShopListFixture::SetUp();
        // The store country manager reads its currency table once, when first used, and the
        // birth date entry uses it: the same rows as the manager's own test, whichever runs first.
        mastertest::installShared("currency_code", R"({
            "JP": {"id": "JP", "currency_sign": "\u00a5", "currency_code": "JPY", "use_sign": "1"},
            "US": {"id": "US", "currency_sign": "$", "currency_code": "USD", "use_sign": "2"},
            "EC": {"id": "EC", "currency_sign": "US$", "currency_code": "USD", "use_sign": "1"}})");
        // Each text is different, so an expectation also proves which key was looked up. The #1#,
        // #2# and #3# marks take the year, month and day.
        mastertest::installShared("game_text", R"({
            "s_pay_gem_list_wrong_birthday": {"id": "s_pay_gem_list_wrong_birthday", "text_ja": "Wrong date"},
            "s_pay_gem_list_confirm_over_20": {"id": "s_pay_gem_list_confirm_over_20", "text_ja": "20 or over?"},
            "s_pay_gem_confirm_input_birthday": {"id": "s_pay_gem_confirm_input_birthday", "text_ja": "#1#/#2#/#3#?"},
            "s_pay_gem_list_under_15": {"id": "s_pay_gem_list_under_15", "text_ja": "Under 15"},
            "s_pay_gem_list_16_19": {"id": "s_pay_gem_list_16_19", "text_ja": "16-19"},
            "s_pay_gem_list_20_over": {"id": "s_pay_gem_list_20_over", "text_ja": "20+"},
            "s_pay_gem_list_unsubmitted": {"id": "s_pay_gem_list_unsubmitted", "text_ja": "None"}})");
    }
    // Returns only when the dialog is the current state and its opening animation has ended, so
    // taps can follow at once. The null check is an EXPECT because gtest's ASSERT macros can't be
    // used in a function that returns a value.
    InputBirthdateDialog* open() {
        auto* dialog = InputBirthdateDialog::create();
        EXPECT_NE(dialog, nullptr);
        StateManager::getInstance()->pushState(dialog, [this](State::StateEvent) { ++closed; });
        pump([&] { return current() == dialog && !dialog->isAnimating(); });
        return dialog;
    }
    // Goes up by one each time the callback passed to pushState() in open() runs.
    int closed = 0;
};

TEST_F(AgeDialogsTest, DatesOutOfRangeOrNotOnTheCalendarOrAfterTodayAreRefused) {
    // An empty text means the date is refused. The rows sit on both sides of a limit where they
    // can: 1950 and 1951, January 31 and 32, February 29 in a common and in a leap year, today and
    // tomorrow.
    const struct {
        int y, m, d;
        const char* text;
    } cases[] = {
        {1950, 6, 1, ""},           {1951, 6, 1, "1951-06-01"}, {2049, 6, 1, ""},  // after today
        {2050, 6, 1, ""},           {2000, 0, 1, ""},           {2000, 13, 1, ""},
        {2000, 1, 0, ""},           {2000, 1, 32, ""},          {2000, 1, 31, "2000-01-31"},
        {2001, 2, 31, ""},          {2001, 2, 29, ""},          {2000, 2, 29, "2000-02-29"},
        {1996, 2, 29, "1996-02-29"}, {1999, 4, 31, ""},         {2001, 1, 5, "2001-01-05"},
        {2027, 1, 6, "2027-01-06"},  // today: age 0
        {2027, 1, 7, ""},             // tomorrow
        {2026, 12, 31, "2026-12-31"},
    };
    for (const auto& c : cases) {
        // Puts the date in the failure message, since the loop runs the same check for every row.
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        EXPECT_EQ(InputBirthdateDialog::formatBirthDate(c.y, c.m, c.d), c.text);
    }
    // With today at 2027-01-06, a birthday that falls today already counts: 2027 - 2007 = 20. Born
    // one day later, the person is still 19.
    EXPECT_EQ(InputBirthdateDialog::calculateAge(2007, 1, 6), 20);
    EXPECT_EQ(InputBirthdateDialog::calculateAge(2007, 1, 7), 19);
    // The same two dates show that a minor is anyone under 20, with the change on the birthday
    // itself.
    EXPECT_FALSE(InputBirthdateDialog::isMinor(2007, 1, 6));
    EXPECT_TRUE(InputBirthdateDialog::isMinor(2007, 1, 7));
    EXPECT_EQ(InputBirthdateDialog::calculateAge(2027, 1, 6), 0);
    // A birth year after the current one isn't clamped to 0: 2027 - 2028 = -1, and January 1 has
    // already passed by January 6, so nothing more is taken off.
    EXPECT_EQ(InputBirthdateDialog::calculateAge(2028, 1, 1), -1);
}

TEST_F(AgeDialogsTest, TheFieldsGiveAPaddedDateThatTheQuestionShowsAndABadOneTheWarning) {
    InputBirthdateDialog* dialog = open();
    // The month and day are typed without leading zeros, so the padding in the result has to come
    // from the dialog.
    dialog->getYearField()->setText("2001");
    dialog->getMonthField()->setText("1");
    dialog->getDayField()->setText("5");
    EXPECT_EQ(dialog->getBirthDate(), "2001-01-05");
    ASSERT_TRUE(test_support::tap(dialog, InputBirthdateDialog::EVENT_OK));
    frames(2);
    // The cast checks which kind of dialog is now on top, and gives null if OK led to anything
    // other than the question.
    auto* question = dynamic_cast<ConfirmAgeDialog*>(current());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getBirthDate(), "2001-01-05");
    // The dashed date is split into the three marks of the text, giving 2001/01/05. With no date,
    // the plain question about being 20 or over is used instead.
    EXPECT_EQ(ConfirmAgeDialog::questionFor("2001-01-05"), "2001/01/05?");
    EXPECT_EQ(ConfirmAgeDialog::questionFor(""), "20 or over?");
    // The question must finish its opening animation before No is tapped, and the entry must be
    // current again before its fields are read and changed.
    pump([&] { return !question->isAnimating(); });
    ASSERT_TRUE(test_support::tap(question, tovra::YesNoDialog::EVENT_NO));
    pump([&] { return current() == dialog; });
    EXPECT_EQ(dialog->getDayField()->getText(), "5");  // no keeps the fields

    dialog->getMonthField()->setText("x");  // not a number: 0
    // The fields now stand for 2001, month 0, day 5. Month 0 is refused, so OK brings up the
    // warning in place of the question.
    ASSERT_TRUE(test_support::tap(dialog, InputBirthdateDialog::EVENT_OK));
    frames(2);
    auto* warning = dynamic_cast<tovra::MessageDialog*>(current());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getText(), "Wrong date");
}

TEST_F(AgeDialogsTest, OkAndCloseWaitWhileAKeyboardIsOpening) {
    InputBirthdateDialog* dialog = open();
    // The date is a valid one, so only the keyboard flag can hold OK back.
    dialog->getYearField()->setText("2001");
    dialog->getMonthField()->setText("1");
    dialog->getDayField()->setText("5");
    // One field of the three is enough to block both buttons.
    dialog->getMonthField()->setLoadingKeyboard(true);
    for (int event : {InputBirthdateDialog::EVENT_OK, InputBirthdateDialog::EVENT_CLOSE}) {
        ASSERT_TRUE(test_support::tap(dialog, event));
        frames(2);
        EXPECT_EQ(current(), dialog);
        EXPECT_EQ(dialog->getEvent().event, 0);  // the tap is dropped, not kept for later
    }
    // With nothing but the flag changed, the same tap on close now gets through, which ties the
    // earlier refusal to the keyboard.
    dialog->getMonthField()->setLoadingKeyboard(false);
    ASSERT_TRUE(test_support::tap(dialog, InputBirthdateDialog::EVENT_CLOSE));
    pump([&] { return closed == 1; });
    EXPECT_EQ(closed, 1);
}

TEST_F(AgeDialogsTest, OnlyGroupsOneToThreeAreRegistered) {
    // Includes the values just outside the range, 0 and 4, and a negative one. All three share the
    // name for an age not submitted.
    const struct {
        int group;
        const char* name;
    } groups[] = {{0, "None"}, {1, "Under 15"}, {2, "16-19"}, {3, "20+"}, {4, "None"}, {-1, "None"}};
    for (const auto& g : groups) {
        EXPECT_EQ(tovra::ConfirmRegisteredAgeDialog::ageGroupToString(g.group), g.name) << g.group;
        // The expected value is worked out from the range 1 to 3, so a new row in the table needs
        // only its number and name.
        EXPECT_EQ(tovra::ConfirmRegisteredAgeDialog::isRegistered(g.group), g.group >= 1 && g.group <= 3);
    }
}

}  // namespace
}  // namespace items_test
