// The player name dialog without the parent SDK: the name rules as one table, what typing does
// to the subtitle and the OK buttons of both modes, and the submit paths that end before the
// keyword filter (blank, unchanged, undrawable names, taps while the keyboard comes up).
#include <gtest/gtest.h>

#include <string>

#include "app/ColorCode.h"
#include "platform/engine/Label.h"
#include "platform/engine/TextMetrics.h"
#include "screen/home/UserNameDialog.h"
#include "tests/screen/home/HomeDialogFixture.h"
#include "tests/support/Taps.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "ui/EditBoxExtend.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "ui/Window.h"

namespace tovra::home_test {
namespace {

const std::string kWide = "\xE3\x81\x82";        // a hiragana letter: display width 2
const std::string kIdeoSpace = "\xE3\x80\x80";   // U+3000

std::string times(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(UserNameRules, ValidBlankAndCut) {
    const struct {
        std::string name;
        bool valid;
        bool blank;
    } cases[] = {
        {times(kWide, 6), true, false},
        {times(kWide, 7), false, false},
        {std::string(12, 'a'), true, false},
        {std::string(13, 'a'), false, false},
        {"a" + times(kWide, 5) + "b", true, false},   // width 12
        {"ab" + times(kWide, 5) + "c", false, false},  // width 13
        {"", false, true},
        {"   ", false, true},
        {" \t" + kIdeoSpace + "\r\v\f", false, true},
        {kIdeoSpace + kIdeoSpace, false, true},
        {"ab\ncd", false, false},
        {"\n", false, true},
        {"\xFF", true, false},                      // any other byte is not blank
        {"\xE3\x80\x81", true, false},              // U+3001 is not a space
        {std::string("a\0b", 3), true, false},
        {std::string(" \0x", 3), false, true},      // blank up to the first NUL
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.name));
        EXPECT_EQ(UserNameDialog::isValidName(c.name, UserNameDialog::NAME_MAX_WIDTH), c.valid);
        EXPECT_EQ(UserNameDialog::checkBlankString(c.name), c.blank);
    }
    // Other limits, as the deck rename dialog passes them.
    EXPECT_TRUE(UserNameDialog::isValidName(times(kWide, 8), 16));
    EXPECT_FALSE(UserNameDialog::isValidName(times(kWide, 8) + "a", 16));

    // The pre-filled name never splits a character.
    EXPECT_EQ(UserNameDialog::getValidatedName(times(kWide, 8)), times(kWide, 6));
    EXPECT_EQ(UserNameDialog::getValidatedName("abcdefghijk" + kWide), "abcdefghijk");
    EXPECT_EQ(UserNameDialog::getValidatedName("Ann"), "Ann");
}

class UserNameDialogTest : public HomeDialogFixture {
protected:
    void TearDown() override {
        engine::TextMetrics::instance().setNoGlyph({});
        HomeDialogFixture::TearDown();
    }
    UserNameDialog* openNewPlayer(const std::string& name) {
        UserNameDialog* d = UserNameDialog::createNewPlayer();
        open(d);
        d->setName(name);
        d->updateOKButton(name);
        run(1.f);
        return d;
    }
    UserNameDialog* openChange(const std::string& present) {
        UserNameDialog* d = UserNameDialog::create();
        open(d);
        d->setName(present);
        run(1.f);
        return d;
    }
    static engine::Label* subtitle(UserNameDialog* d) {
        auto* window = static_cast<Window*>(d->getWindow());
        return dynamic_cast<engine::Label*>(window->getChildByTag(UserNameDialog::TAG_SUBTITLE));
    }
    static void type(UserNameDialog* d, const std::string& text) { engine::testing::typeText(d->getEditBox(), text); }
};

TEST_F(UserNameDialogTest, NewPlayerTypingDrivesTheSubtitleAndOk) {
    UserNameDialog* d = openNewPlayer("");
    ASSERT_NE(d->getOkButton(), nullptr);
    EXPECT_FALSE(d->getOkButton()->getActive());
    EXPECT_EQ(subtitle(d)->getString(), "You can change it later");
    EXPECT_EQ(d->getEditBox()->getMaxLength(), 12);

    const struct {
        std::string typed;
        bool ok;
        std::string subtitle;
        engine::Rgb colour;
    } steps[] = {
        {times(kWide, 6), true, "You can change it later", ColorCode::GRAY_TEXT},
        {times(kWide, 7), false, "Up to 6 characters", ColorCode::RED},
        {"  Ann  ", true, "You can change it later", ColorCode::GRAY_TEXT},
        // Trimmed it is valid, but the subtitle measures what was typed.
        {"  " + times(kWide, 6), true, "Up to 6 characters", ColorCode::RED},
        {kIdeoSpace + " \t", false, "You can change it later", ColorCode::GRAY_TEXT},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.typed);
        type(d, s.typed);
        EXPECT_EQ(d->getOkButton()->getActive(), s.ok);
        EXPECT_EQ(subtitle(d)->getString(), s.subtitle);
        EXPECT_EQ(subtitle(d)->getColor(), s.colour);
    }
}

TEST_F(UserNameDialogTest, ThePrefilledNameEnablesOkAtOnce) {
    UserNameDialog* d = openNewPlayer(UserNameDialog::getValidatedName(times(kWide, 9)));
    EXPECT_EQ(d->getEditBox()->getText(), times(kWide, 6));
    EXPECT_TRUE(d->getOkButton()->getActive());
    EXPECT_TRUE(d->getCurrentName().empty()) << "a new player has no present name";
}

TEST_F(UserNameDialogTest, ChangeModeEnablesThePanelOnlyForANewValidName) {
    m()->setCoins(5000);
    UserNameDialog* d = openChange("Ann");
    PayingCoinsDialogPanel* panel = d->getPricePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(d->getChildByTag(UserNameDialog::TAG_PRICE_PANEL), panel);
    EXPECT_EQ(d->getOkButton(), nullptr);
    EXPECT_EQ(subtitle(d)->getString(), "") << "change mode says nothing about later changes";
    const struct {
        const char* typed;
        bool enabled;
    } steps[] = {{"Bob", true}, {"Ann", false}, {" Ann ", false}, {"   ", false}, {"Annabel", true}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.typed);
        type(d, s.typed);
        run(0.2f);
        EXPECT_EQ(panel->getYesButton()->getEnabled(), s.enabled);
    }
    EXPECT_EQ(panel->getPayingCoins(), 3000);
    EXPECT_EQ(panel->getPayingGems(), 0);
}

TEST_F(UserNameDialogTest, SubmitsThatEndBeforeTheFilterKeepTheDialogOpenAndOperable) {
    // Unchanged and blank names are ignored; nothing goes out.
    UserNameDialog* d = openChange("Ann");
    for (const char* typed : {" Ann", "\t ", ""}) {
        SCOPED_TRACE(typed);
        type(d, typed);
        d->eventChangeName();
        run(0.5f);
        EXPECT_EQ(current(), d);
        EXPECT_TRUE(d->getOperable());
    }
    EXPECT_EQ(countOf("profile/change"), 0u);

    // A name the font cannot draw: the message, then operable again, nothing sent.
    engine::TextMetrics::instance().setNoGlyph({U'\u2603'});
    type(d, "\xE2\x98\x83\xE2\x98\x83");
    d->eventChangeName();
    ASSERT_TRUE(pump([] { return currentAs<MessageDialog>() != nullptr; }));
    EXPECT_EQ(currentAs<MessageDialog>()->getText(), "Cannot show that name");
    EXPECT_FALSE(d->getOperable());
    closeMessage();
    EXPECT_EQ(current(), d);
    EXPECT_TRUE(d->getOperable());
    EXPECT_EQ(countOf("profile/change"), 0u);
    EXPECT_EQ(d->getLockCount(), 0);
    EXPECT_TRUE(inputOn());
}

TEST_F(UserNameDialogTest, TapsWhileTheKeyboardComesUpAreDropped) {
    engine::TextField::setKeyboardDelay(0.5f);
    UserNameDialog* d = openNewPlayer("");
    type(d, "   ");
    tapOn(d->getEditBox());  // opens the keyboard: loading for 0.5 s
    ASSERT_TRUE(d->getEditBox()->getLoadingKeyboard());
    ASSERT_TRUE(test_support::tap(d, UserNameDialog::EVENT_OK));
    EXPECT_EQ(current(), d);
    EXPECT_EQ(d->getEvent().event, 0) << "the event was taken and dropped";
    run(0.6f);
    EXPECT_FALSE(d->getEditBox()->getLoadingKeyboard());
    // A new player's dialog shows no cancel button: the close path is posted as the panel's
    // cancel would post it.
    d->setEvent(PayingCoinsDialogPanel::NO_EVENT, 0);
    run(1.f);
    EXPECT_EQ(current(), root);
    EXPECT_EQ(globalEvent().event, 29) << "a new player's dialog always reports its close";
}

}  // namespace
}  // namespace tovra::home_test
