// The share screen over the share plug-ins' stand-in: the button rows of both styles, the star
// reward paid once and handed to the opener, the text input above the loading overlay, cancel,
// mail and save outcomes, and the overlay ended once per share.
#include <gtest/gtest.h>

#include "app/LoadingState.h"
#include "platform/engine/EngineTesting.h"
#include "screen/social/InputTextState.h"
#include "screen/social/ShareState.h"
#include "tests/screen/social/SocialFixture.h"
#include "ui/CommonButton.h"
#include "ui/EditBoxExtend.h"
#include "ui/MessageDialog.h"
#include "ui/MoneyPanel.h"

namespace tovra::social_test {
namespace {

using PluginAnswer = engine::plugins::testing::Answer;

class ShareStateTest : public SocialFixture {
protected:
    ShareState* openShare(ShareState* s) {
        open(s);
        run(1.f);
        return s;
    }
    void press(ShareState* s, int event) {
        tapOn(childOf(s->getWindowNode(), event));
        run(0.5f);
    }
    static int depth() { return StateManager::getInstance()->getDepth(); }
    // No loading overlay anywhere in the scene (none waits under a dialog).
    static bool noOverlay() {
        return engine::testing::findNode([](const engine::Node* n) {
                   return dynamic_cast<const LoadingState*>(n) != nullptr;
               }) == nullptr;
    }
    // Types into the input screen on top and taps OK (or cancel).
    void answerInput(const std::string& typed, bool ok) {
        ASSERT_TRUE(pump([] { return currentAs<InputTextState>() != nullptr; }));
        run(1.f);
        auto* input = currentAs<InputTextState>();
        if (!typed.empty()) {
            tapOn(input->getEditBox());
            run(1.f);
            engine::testing::typeText(input->getEditBox(), typed);
            engine::testing::pressReturn(input->getEditBox());
        }
        run(0.2f);
        tapOn(childOf(input->getWindowNode(), ok ? InputTextState::TAG_OK : InputTextState::TAG_CANCEL));
        run(1.f);
    }
};

TEST_F(ShareStateTest, ButtonRowsOfBothStyles) {
    struct Case {
        ShareState* screen;
        std::vector<float> xs;
    };
    const std::vector<int> events = {ShareState::EVENT_FACEBOOK, ShareState::EVENT_TWITTER, ShareState::EVENT_MAIL,
                                     ShareState::EVENT_SAVE};
    for (auto [screen, xs] : {Case{ShareState::create(SHARE_TYPE_BATTLE_PHOTO, "t", "/tmp/qm_ps_1.png", 2),
                                   {85.f, 230.f, 375.f, 520.f}},
                              Case{ShareState::createText(SHARE_TYPE_RANKING, "t", 2), {157.5f, 302.5f, 447.5f}}}) {
        ASSERT_NE(screen, nullptr);
        for (size_t i = 0; i < events.size(); ++i) {
            auto* b = childOf(screen->getWindowNode(), events[i]);
            if (i >= xs.size()) {
                EXPECT_EQ(b, nullptr) << "text-only screens have no save button";
                continue;
            }
            ASSERT_NE(b, nullptr) << events[i];
            EXPECT_FLOAT_EQ(b->getPosition().x, xs[i]);
            EXPECT_FLOAT_EQ(b->getPosition().y, 160.f);
        }
        EXPECT_TRUE(childOf(screen->getWindowNode(), ShareState::TAG_FACEBOOK_STARS)->isVisible());
        EXPECT_FLOAT_EQ(childOf(screen->getWindowNode(), ShareState::TAG_TWITTER_STARS)->getPosition().x, xs[1]);
    }
    // No reward, or a run already shared: no counters.
    EXPECT_FALSE(childOf(ShareState::createText(SHARE_TYPE_RANKING, "t", 0)->getWindowNode(),
                         ShareState::TAG_FACEBOOK_STARS)->isVisible());
    DungeonManager::getInstance()->setIsSocialShared(true);
    EXPECT_FALSE(childOf(ShareState::createText(SHARE_TYPE_RANKING, "t", 3)->getWindowNode(),
                         ShareState::TAG_TWITTER_STARS)->isVisible());
}

TEST_F(ShareStateTest, TwitterPaysTheRewardOnceAndTheOpenerLearnsIt) {
    ShareState* s = openShare(ShareState::createText(SHARE_TYPE_RANKING, "I climbed\nfar", 2));
    const int base = depth();
    press(s, ShareState::EVENT_TWITTER);
    // The input screen stands above the screen's overlay and still takes typing and OK.
    EXPECT_EQ(depth(), base + 2);
    answerInput("I climbed again", true);
    ASSERT_TRUE(pump([] { return currentAs<MessageDialog>() != nullptr; }));
    EXPECT_EQ(depth(), base + 1) << "the dialog stands right over the screen";
    EXPECT_TRUE(noOverlay());
    const auto shares = callsOf("ShareTwitter", "share");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].args.at("SharedText"), "I climbed again\nfar https://s.example/x");
    auto* dialog = currentAs<MessageDialog>();
    EXPECT_EQ(dialog->getText(), "Shared");
    auto* stars = dynamic_cast<MoneyPanel*>(dialog->getChildByTag(ShareState::TAG_DIALOG_STARS));
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(s->getRewarded());
    EXPECT_EQ(s->getStarReward(), 0);
    EXPECT_TRUE(DungeonManager::getInstance()->getIsSocialShared());
    EXPECT_FALSE(childOf(s->getWindowNode(), ShareState::TAG_FACEBOOK_STARS)->isVisible());
    closeMessage();
    // A second successful share pays nothing more.
    press(s, ShareState::EVENT_TWITTER);
    answerInput("x", true);
    closeMessage();
    EXPECT_EQ(callsOf("ShareTwitter", "share").size(), 2u);
    ASSERT_EQ(current(), s);
    EXPECT_EQ(depth(), base);
    tapOn(s->getWindowNode()->getCloseButton());
    run(1.f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (State::StateEvent{101, 1}));
}

TEST_F(ShareStateTest, CancelMailAndFailuresLeaveNoOverlay) {
    ShareState* s = openShare(ShareState::create(SHARE_TYPE_EQUIPMENT, "gear", "/tmp/qm_eq_1.png", 1));
    const int base = depth();

    press(s, ShareState::EVENT_TWITTER);
    answerInput("", false);
    run(1.f);
    EXPECT_TRUE(callsOf("ShareTwitter", "share").empty());
    EXPECT_EQ(depth(), base);
    EXPECT_FALSE(s->isSharing());

    // Mail: no dialog, no reward, no overlay left.
    press(s, ShareState::EVENT_MAIL);
    run(1.f);
    EXPECT_EQ(callsOf("ShareEmail", "share").size(), 1u);
    EXPECT_EQ(current(), s);
    EXPECT_EQ(depth(), base);
    EXPECT_FALSE(s->getRewarded());
    EXPECT_TRUE(inputOn());

    // A failed Facebook picture post keeps the reward offered.
    engine::plugins::testing::setLoggedIn(true);
    engine::plugins::testing::script("ShareFacebook", PluginAnswer{7, "denied", true});
    press(s, ShareState::EVENT_FACEBOOK);
    ASSERT_TRUE(pump([] { return currentAs<MessageDialog>() != nullptr; }));
    // The spinner was on top when the answer came: it went before the dialog came.
    EXPECT_EQ(depth(), base + 1);
    EXPECT_TRUE(noOverlay());
    EXPECT_EQ(callsOf("ShareFacebook", "share").at(0).args, (engine::plugins::Info{{"imageUrl", "/tmp/qm_eq_1.png"}}));
    EXPECT_EQ(s->getStarReward(), 1);
    closeMessage();
    EXPECT_EQ(depth(), base);

    // No activity to save through: the save's failure text.
    press(s, ShareState::EVENT_SAVE);
    ASSERT_TRUE(pump([] { return currentAs<MessageDialog>() != nullptr; }));
    EXPECT_EQ(currentAs<MessageDialog>()->getText(), "Not saved");
    EXPECT_EQ(depth(), base + 1);
    EXPECT_TRUE(noOverlay());
    closeMessage();
    EXPECT_EQ(depth(), base);

    // A second stop never ends another flow's overlay.
    s->startSharing();
    LoadingState* foreign = LoadingState::create(LoadingState::TYPE_CENTER_DIMMED);
    StateManager::getInstance()->pushState(foreign, nullptr);
    s->stopSharing();
    s->stopSharing();
    run(1.f);
    EXPECT_EQ(current(), foreign);
    EXPECT_FALSE(foreign->isFadingOut());
    foreign->done();
    ASSERT_TRUE(pump([&] { return current() == s; }));
    EXPECT_EQ(depth(), base);

    tapOn(s->getWindowNode()->getCloseButton());
    run(1.f);
    EXPECT_EQ(answers.back(), (State::StateEvent{101, 0}));
}

}  // namespace
}  // namespace tovra::social_test
