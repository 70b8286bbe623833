// The age registration dialogs and the gem balance dialog over the parent SDK's and the
// publisher wrapper's stand-ins on the embedded JVM: which group is on record, the limits in
// the store's currency, registering 20 and over or a birth date (the minor flag by the local
// calendar), a failed registration and a retry, and the two balances or the error of a failed
// balance query.
#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Util/GameClock.h"
#include "app/LoadingState.h"
#include "platform/engine/Label.h"
#include "screen/shop/ConfirmAgeDialog.h"
#include "screen/shop/ConfirmRegisteredAgeDialog.h"
#include "screen/shop/CountryManager.h"
#include "screen/shop/GemHistoryDialog.h"
#include "screen/shop/InputBirthdateDialog.h"
#include "screen/shop/PurchaseNoticeForMinorDialog.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/screen/social/jvm/SocialScreenHost.h"
#include "tests/support/Taps.h"
#include "ui/EditBoxExtend.h"
#include "ui/MessageButton.h"
#include "ui/MessageDialog.h"
#include "ui/YesNoDialog.h"
#include "app/SE.h"
#include "app/WebViewState.h"

namespace social_test {
namespace {

using tovra::ConfirmAgeDialog;
using tovra::ConfirmRegisteredAgeDialog;
using tovra::GemHistoryDialog;
using tovra::InputBirthdateDialog;

// Opens each dialog on the state stack, taps its buttons and compares its labels with scripted
// answers: age and country replies come from the Java side, balances from the loopback server. An
// answer has to be set before the step that asks for it, and the master tables before a dialog
// reads its texts. The helpers form one path: openOverview shows the age overview, openBirthdate
// goes through its question to the date entry, enter and answer submit, and settleAll waits until
// the Java side is idle. The recorded Java calls then show what was really sent.
class AgeAndBalance : public SocialScreenHost {
protected:
    void SetUp() override {
        SocialScreenHost::SetUp();
        tovra::GameClock::setSource([] { return static_cast<std::int32_t>(kNow); });
        // With use_sign at 1 amounts are written with the sign, so 5000 appears as Y5,000 in the
        // limit texts.
        mastertest::installShared("currency_code", R"({
            "JP": {"id": "JP", "currency_sign": "Y", "currency_code": "JPY", "use_sign": "1"}})");
        mastertest::installShared("error_text", R"({"-1": {"id": -1, "message_ja": "Billing is down"}})");
        std::string texts = "{";
        const std::vector<std::pair<std::string, std::string>> rows = {
            {"s_pay_gem_list_under_15", "Under 15"},
            {"s_pay_gem_list_16_19", "16-19"},
            {"s_pay_gem_list_20_over", "20+"},
            {"s_pay_gem_list_unsubmitted", "None"},
            {"s_pay_gem_list_limitation_month_under_15", "Up to #1#"},
            {"s_pay_gem_list_limitation_month_16_19", "Up to #1# a month"},
            {"s_pay_gem_list_limitation_month_20_over", "Up to #1# monthly"},
            {"s_pay_gem_confirm_registered_age_format", "On record: #1#"},
            {"s_pay_gem_confirm_unregistered_age_format", "Not registered, counted as #1#"},
            {"s_pay_gem_list_confirm_over_20", "Are you 20 or over?"},
            {"s_pay_gem_confirm_input_birthday", "Born #1#/#2#/#3#?"},
            {"s_pay_gem_list_wrong_birthday", "Wrong date"},
            {"s_pay_gem_list_error_register_age", "Not registered"},
            {"txt_purchase_balance", "Bought"},
            {"txt_present_total", "Free"},
        };
        // Builds one JSON object by hand, with a comma before each entry but the first. Nothing is
        // escaped, so the texts above must not contain quotes or backslashes.
        for (size_t i = 0; i < rows.size(); ++i) {
            texts += (i ? "," : "") + std::string("\"") + rows[i].first + "\":{\"id\":\"" + rows[i].first +
                     "\",\"text_ja\":\"" + rows[i].second + "\"}";
        }
        mastertest::installShared("game_text", texts + "}");
        // Must come after the currency_code table is installed, as a later install would go
        // unread.
        tovra::CountryManager::getInstance();  // reads the currency table once
    }
    void TearDown() override {
        tovra::GameClock::resetSource();
        SocialScreenHost::TearDown();
    }
    ConfirmRegisteredAgeDialog* openOverview() {
        StateManager::getInstance()->pushState(ConfirmRegisteredAgeDialog::create(), nullptr);
        // Being on top is not enough: the dialog asks for the age on its own, so the wait also
        // covers its opening animation and the Java call still pending. The cast gives null if
        // another state is on top, which callers assert against.
        pump([] { return dynamic_cast<ConfirmRegisteredAgeDialog*>(current()) != nullptr && !current()->isAnimating() &&
                         jni_host::callStaticInt(jvmtest::kTestControl, "pendingCount", "()I") == 0; });
        frames(30);
        return dynamic_cast<ConfirmRegisteredAgeDialog*>(current());
    }
    // Gives the arguments of each recorded call of one method. The space after the name keeps
    // longer names out, and the text is cut before the ,"net. argument, so a registration reads
    // [false,"" with no closing bracket. Without that argument find gives npos, the length becomes
    // huge and substr takes the rest.
    static std::vector<std::string> paymentCalls(const std::string& method) {
        std::vector<std::string> out;
        for (const auto& c : jvmtest::callsOf("Payment")) {
            if (c.rfind(method + " ", 0) == 0) out.push_back(c.substr(method.size() + 1, c.find(",\"net.") - method.size() - 1));
        }
        return out;
    }
    // Answers the current yes/no dialog.
    void answer(bool yes) {
        // ASSERT leaves only this helper, not the test, so callers check the state that follows
        // themselves.
        ASSERT_NE(waitFor<tovra::YesNoDialog>(), nullptr);
        ASSERT_TRUE(test_support::tap(current(), yes ? tovra::YesNoDialog::EVENT_YES : tovra::YesNoDialog::EVENT_NO));
        frames(40);
    }
    // Answering no to the 20-or-over question is what leads to the date entry. ASSERT macros
    // cannot be used in a function that returns a value, hence ADD_FAILURE and a null result.
    InputBirthdateDialog* openBirthdate(ConfirmRegisteredAgeDialog* overview) {
        if (const auto pressed = test_support::tap(overview, ConfirmRegisteredAgeDialog::EVENT_REGISTER); !pressed) {
            ADD_FAILURE() << pressed.message();
            return nullptr;
        }
        frames(40);
        answer(false);
        return waitFor<InputBirthdateDialog>();
    }
    void enter(InputBirthdateDialog* dialog, const char* y, const char* m, const char* d) {
        dialog->getYearField()->setText(y);
        dialog->getMonthField()->setText(m);
        dialog->getDayField()->setText(d);
        ASSERT_TRUE(test_support::tap(dialog, InputBirthdateDialog::EVENT_OK));
        frames(40);
    }
    void settleAll() {
        // The loading state counts too, because while it is on top current() returns it instead of
        // the dialog. The extra frames let closing dialogs finish.
        pump([] { return jni_host::callStaticInt(jvmtest::kTestControl, "pendingCount", "()I") == 0 &&
                         dynamic_cast<tovra::LoadingState*>(current()) == nullptr; });
        frames(30);
    }
};

TEST_F(AgeAndBalance, TheOverviewShowsTheRecordedGroupAndKeepsTheButtonOnlyWhenUnregistered) {
    // The first number of the script is the group: 1 to 3 are on record, while 0, 4 and -1 all
    // count as not registered and fall back to the lowest group. The three limits are the same in
    // every case.
    const struct {
        const char* script;
        const char* notice;
        bool button;
    } cases[] = {
        {"ok:0|~|0", "Not registered, counted as Under 15", true},
        {"ok:1|~|0", "On record: Under 15", false},
        {"ok:2|~|0", "On record: 16-19", false},
        {"ok:3|~|0", "On record: 20+", false},
        {"ok:4|~|0", "Not registered, counted as Under 15", true},
        {"ok:-1|~|0", "Not registered, counted as Under 15", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        jvmtest::setAnswer("Payment.verifyAge", c.script);
        ConfirmRegisteredAgeDialog* overview = openOverview();
        ASSERT_NE(overview, nullptr);
        EXPECT_EQ(labelText(overview->getNoticeLabel()), c.notice);
        auto* button = dynamic_cast<MessageButton*>(overview->getRegisterButton());
        ASSERT_NE(button, nullptr);
        // The button still exists when a group is on record, but is both hidden and disabled, so a
        // null check would not tell the cases apart.
        EXPECT_EQ(button->isVisible(), c.button);
        EXPECT_EQ(button->getEnabled(), c.button);
        EXPECT_EQ(labelText(overview->getLimitLabel(0)), "Up to Y5,000");
        EXPECT_EQ(labelText(overview->getLimitLabel(1)), "Up to Y10,000 a month");
        EXPECT_EQ(labelText(overview->getLimitLabel(2)), "Up to Y100,000 monthly");
        ASSERT_TRUE(test_support::tap(current(), ConfirmRegisteredAgeDialog::EVENT_CLOSE));
        pump([&] { return current() == root; });
    }
    // A failed query leaves the first display: no notice, the button there.
    jvmtest::setAnswer("Payment.verifyAge", "fail:1001:no age");
    ConfirmRegisteredAgeDialog* overview = openOverview();
    ASSERT_NE(overview, nullptr);
    // The pointer is null, not a label with empty text.
    EXPECT_EQ(overview->getNoticeLabel(), nullptr);
    EXPECT_TRUE(overview->getRegisterButton()->isVisible());
}

TEST_F(AgeAndBalance, TwentyAndOverRegistersAnEmptyDateAsNoMinorThenAsksAgain) {
    ConfirmRegisteredAgeDialog* overview = openOverview();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(paymentCalls("verifyAge").size(), 1u);
    ASSERT_TRUE(test_support::tap(overview, ConfirmRegisteredAgeDialog::EVENT_REGISTER));
    frames(40);
    auto* question = waitFor<ConfirmAgeDialog>();
    ASSERT_NE(question, nullptr);
    // An empty date marks the 20-or-over question; after the date entry the same kind of dialog
    // confirms a birth date.
    EXPECT_EQ(question->getBirthDate(), "");
    answer(true);
    settleAll();
    EXPECT_EQ(paymentCalls("registerAge"), (std::vector<std::string>{"[false,\"\""}));
    // One query on opening, one after the successful registration; the second is what brings the
    // new notice and hides the button.
    EXPECT_EQ(paymentCalls("verifyAge").size(), 2u);
    EXPECT_EQ(current(), overview);
    EXPECT_EQ(labelText(overview->getNoticeLabel()), "On record: 20+");
    EXPECT_FALSE(overview->getRegisterButton()->isVisible());
}

TEST_F(AgeAndBalance, TheMinorFlagFollowsTheLocalCalendarDay) {
    // Now is 2025-12-31 20:00 UTC: already 1 January in Tokyo, still 31 December in New York.
    // In each zone, the person born on the date has or has not had their 20th birthday today.
    platform::testing::setWallClock(kNow - 4 * 3600);
    // Only the wall clock was moved; the game clock still says kNow, which is 2026-01-01 00:00
    // UTC. The flag true for 2006-01-01 in UTC therefore shows that the day is taken from the wall
    // clock. Tokyo is nine hours ahead, at 05:00 on 1 January, so the same date gives false there;
    // New York is five behind, at 15:00 on 31 December, and gives true. One-digit months and days
    // are sent with a leading zero.
    const struct {
        const char* zone;
        const char* y;
        const char* m;
        const char* d;
        const char* sent;
    } cases[] = {
        {"UTC", "2005", "12", "31", "[false,\"2005-12-31\""},  // 20 today
        {"UTC", "2006", "1", "1", "[true,\"2006-01-01\""},     // 20 tomorrow
        {"Asia/Tokyo", "2006", "1", "1", "[false,\"2006-01-01\""},
        {"America/New_York", "2006", "01", "01", "[true,\"2006-01-01\""},
        {"America/New_York", "2005", "12", "31", "[false,\"2005-12-31\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.y + "-" + c.m + "-" + c.d);
        utiltest::ScopedTimeZone zone(c.zone);
        // A player with no age on record each time: a recorded one hides the register button.
        jni_host::callStaticVoid(jvmtest::kTestControl, "reset", "()V");
        ConfirmRegisteredAgeDialog* overview = openOverview();
        ASSERT_NE(overview, nullptr);
        InputBirthdateDialog* entry = openBirthdate(overview);
        ASSERT_NE(entry, nullptr);
        enter(entry, c.y, c.m, c.d);
        auto* question = waitFor<ConfirmAgeDialog>();
        ASSERT_NE(question, nullptr);
        answer(true);
        settleAll();
        EXPECT_EQ(paymentCalls("registerAge"), (std::vector<std::string>{c.sent}));
        // The entry closed on success and the overview asked again.
        EXPECT_EQ(current(), overview);
        EXPECT_EQ(paymentCalls("verifyAge").size(), 2u);
        ASSERT_TRUE(test_support::tap(current(), ConfirmRegisteredAgeDialog::EVENT_CLOSE));
        pump([&] { return current() == root; });
    }
}

TEST_F(AgeAndBalance, AFailedRegistrationShowsItsCodeAndARetryClosesWithoutIt) {
    ConfirmRegisteredAgeDialog* overview = openOverview();
    ASSERT_NE(overview, nullptr);
    InputBirthdateDialog* entry = openBirthdate(overview);
    ASSERT_NE(entry, nullptr);
    // Set only now, after the dialogs have opened: just the registration fails, the age query has
    // already been answered.
    jvmtest::setAnswer("Payment.registerAge", "fail:1302:busy");
    enter(entry, "2000", "5", "6");
    answer(true);
    auto* message = waitFor<tovra::MessageDialog>();
    ASSERT_NE(message, nullptr);
    // The message is the game's own error text with the code in brackets; the scripted text busy
    // is kept in the entry but not shown.
    EXPECT_EQ(message->getText(), "Not registered(1302)");
    EXPECT_EQ(entry->getErrorCode(), 1302);
    EXPECT_EQ(entry->getErrorMessage(), "busy");
    ASSERT_TRUE(test_support::tap(current(), tovra::MessageDialog::EVENT_CLOSE));
    pump([&] { return current() == entry && !entry->isAnimating(); });
    EXPECT_EQ(entry->getYearField()->getText(), "2000");  // kept for another try

    jvmtest::setAnswer("Payment.registerAge", "ok");
    // OK is pressed without typing again, so the retry sends the fields left from the failed try.
    ASSERT_TRUE(test_support::tap(entry, InputBirthdateDialog::EVENT_OK));
    frames(40);
    answer(true);
    settleAll();
    EXPECT_EQ(current(), overview);  // closed, and no message of the earlier failure
    EXPECT_EQ(paymentCalls("registerAge").size(), 2u);
}

TEST_F(AgeAndBalance, ABalanceAnswerShowsBothAmountsAndAFailureItsErrorText) {
    server.queueAnswer("kivolib/api/balance/get", Server::Answer::json(R"({"charged":1234567,"total":1234567})"));
    StateManager::getInstance()->pushState(GemHistoryDialog::create(), nullptr);
    // The dialog can be on top before its answer arrives, so the wait is for the label's text.
    pump([] {
        auto* d = dynamic_cast<GemHistoryDialog*>(current());
        return d != nullptr && !labelText(d->getChargedLabel()).empty();
    });
    auto* dialog = dynamic_cast<GemHistoryDialog*>(current());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(labelText(dialog->getChargedLabel()), "1,234,567");
    EXPECT_EQ(labelText(dialog->getFreeLabel()), "0");  // no "free" in the answer
    // Paging needs a page held that has more; a fresh dialog holds none. No button of the
    // dialog posts the paging pairs, so they are set on it.
    jvmtest::clearCalls();
    post(GemHistoryDialog::EVENT_NEXT_PAGE);
    frames(5);
    post(GemHistoryDialog::EVENT_PREVIOUS_PAGE);
    frames(5);
    EXPECT_TRUE(jvmtest::callsOf("DepositBook").empty());
    EXPECT_EQ(dialog->getPage(), 0);
    ASSERT_TRUE(test_support::tap(dialog, GemHistoryDialog::EVENT_CLOSE));
    pump([&] { return current() == root; });

    server.queueAnswer("kivolib/api/balance/get", Server::Answer::errorList("3001", 400, "maintenance"));
    StateManager::getInstance()->pushState(GemHistoryDialog::create(), nullptr);
    auto* failure = waitFor<tovra::MessageDialog>();
    ASSERT_NE(failure, nullptr);
    // The text comes from row -1 of error_text, installed in SetUp; neither code 3001 nor the
    // reply's maintenance is shown.
    EXPECT_EQ(failure->getText(), "Billing is down");
    ASSERT_TRUE(test_support::tap(current(), tovra::MessageDialog::EVENT_CLOSE));
    auto* empty = waitFor<GemHistoryDialog>();
    ASSERT_NE(empty, nullptr);
    // Closing the message leaves the balance dialog open, with both amounts empty rather than 0.
    EXPECT_EQ(labelText(empty->getChargedLabel()), "");
    EXPECT_EQ(labelText(empty->getFreeLabel()), "");
}

TEST_F(AgeAndBalance, TheMinorsNoticeShowsItsLimitsOnceInAndTheCountryKnown) {
    using tovra::PurchaseNoticeForMinorDialog;
    // Static, so the lambda can read it without a capture; each row below moves it on.
    static std::int64_t now = kNow;
    tovra::GameClock::setSource([] { return static_cast<std::int32_t>(now); });
    const auto countryQueries = [] {
        size_t n = 0;
        for (const auto& c : jvmtest::callsOf("Shop")) n += c.rfind("queryCountry ", 0) == 0 ? 1 : 0;
        return n;
    };
    // The offsets add up, giving openings at kNow + 100000, + 143200 and + 186401. The second
    // comes exactly 43200 seconds, 12 hours, after the first and still uses the country known from
    // it; by the third it is asked for again.
    const struct {
        std::int64_t later;  // seconds after the last country answer
        size_t queries;      // country queries this opening makes
    } cases[] = {{100000, 1}, {43200, 0}, {43201, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.later);
        now += c.later;
        jvmtest::clearCalls();
        tovra::SE::clearPlayedForTesting();
        int closed = 0;
        // Starts at a pair that differs from the expected one, so {0, 0} below proves the callback
        // set it.
        State::StateEvent answer{-1, -1};
        StateManager::getInstance()->pushState(PurchaseNoticeForMinorDialog::create(), [&](State::StateEvent e) {
            ++closed;
            answer = e;
        });
        auto* dialog = dynamic_cast<PurchaseNoticeForMinorDialog*>(current());
        ASSERT_NE(dialog, nullptr);
        // Nothing while it comes in.
        while (dialog->isAnimating()) {
            EXPECT_EQ(dialog->getLimitLabel(0), nullptr);
            EXPECT_EQ(countryQueries(), 0u);
            frames(1);
        }
        if (c.queries == 0) {
            // A fresh country: the amounts are there as soon as it has come in.
            ASSERT_NE(dialog->getLimitLabel(1), nullptr);
        }
        // The Java side must be idle too, or a late call could fall into the next row's count.
        pump([&] { return dialog->getLimitLabel(1) != nullptr &&
                          jni_host::callStaticInt(jvmtest::kTestControl, "pendingCount", "()I") == 0; });
        EXPECT_EQ(countryQueries(), c.queries);
        EXPECT_EQ(labelText(dialog->getLimitLabel(0)), "Up to Y5,000");
        EXPECT_EQ(labelText(dialog->getLimitLabel(1)), "Up to Y10,000 a month");
        EXPECT_EQ(dialog->getLimitLabel(0)->getPosition(), engine::Vec2(295.f, 270.f));
        EXPECT_EQ(dialog->getLimitLabel(1)->getPosition(), engine::Vec2(295.f, 170.f));

        // The terms page opens over it; OK closes it with no event.
        ASSERT_TRUE(test_support::tap(dialog, PurchaseNoticeForMinorDialog::EVENT_TERMS));
        frames(2);
        auto* page = dynamic_cast<tovra::WebViewState*>(current());
        ASSERT_NE(page, nullptr);
        // The page is popped directly; the dialog underneath must not take this as its own
        // closing, so closed stays 0.
        StateManager::getInstance()->popState();
        frames(2);
        ASSERT_EQ(current(), dialog);
        EXPECT_EQ(closed, 0);
        ASSERT_TRUE(test_support::tap(dialog, PurchaseNoticeForMinorDialog::EVENT_OK));
        pump([&] { return current() == root; });
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(answer, (State::StateEvent{0, 0}));
        std::vector<std::string> played;
        for (const auto& p : tovra::SE::playedForTesting()) played.push_back(p.name);
        // The opening's click, the terms button's and the OK button's own clicks, then the
        // screen's "se_yes".
        EXPECT_EQ(played, (std::vector<std::string>{"se_click", "se_click", "se_click", "se_yes"}));
    }
}

}  // namespace
}  // namespace social_test
