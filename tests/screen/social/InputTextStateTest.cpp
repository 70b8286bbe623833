// The post text input: what getInputText gives for each start, tick and typed text, OK's
// enabled state, and OK or cancel while the keyboard still moves.
#include <gtest/gtest.h>

#include "app/ColorCode.h"
#include "platform/engine/Label.h"
#include "screen/social/InputTextState.h"
#include "tests/screen/social/SocialFixture.h"
#include "tests/support/Taps.h"
#include "ui/CircleButton.h"
#include "ui/EditBoxExtend.h"
#include "platform/engine/TextField.h"
#include "ui/ToggleButton.h"

namespace tovra::social_test {
namespace {

// Opens the input state on the fixture's state stack, types into its edit box and checks the text
// to post, the OK button and the answer sent back. Each test gets its state from openInput and
// reaches buttons by tag or event, and the fixture's answers list records what the state returned.
class InputTextStateTest : public SocialFixture {
protected:
    // Runs a second of frames so that the state has opened before a test touches it. With tick
    // false there is no box and the fixed text is appended regardless.
    InputTextState* openInput(const std::string& edit, const std::string& fixed, bool tick) {
        auto* s = InputTextState::create("image/ui/btn_twitter.png", edit, fixed, tick);
        open(s);
        run(1.f);
        return s;
    }
    static CircleButton* ok(InputTextState* s) {
        return dynamic_cast<CircleButton*>(s->getWindowNode()->getChildByTag(InputTextState::TAG_OK));
    }
};

TEST_F(InputTextStateTest, TextToPostForEachTickAndTypedText) {
    // The result is the body, a line break and the fixed text. An empty body gives "Fixed" without
    // a leading break, and unticking leaves the body alone.
    const struct {
        std::string edit;
        bool tickBox;
        bool untick;
        std::string typed;  // "" types nothing
        std::string text;
    } cases[] = {
        {"", true, false, "", "Fixed"},                  // reachable only directly: OK needs text
        {"", true, false, "Mine", "Mine\nFixed"},
        {"", true, true, "Mine", "Mine"},
        {"Start", false, false, "", "Start\nFixed"},
        {"Start", false, false, "Other", "Other\nFixed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit + "/" + c.typed);
        InputTextState* s = openInput(c.edit, "Fixed", c.tickBox);
        EXPECT_EQ(s->getWindowNode()->getChildByTag(InputTextState::TAG_TICK_BOX) != nullptr, c.tickBox);
        EXPECT_EQ(ok(s)->getEnabled(), !c.edit.empty());
        if (c.untick) {
            ASSERT_TRUE(test_support::tap(s, InputTextState::EVENT_APPEND));
            run(0.2f);
            EXPECT_EQ(s->getWindowNode()->getChildByTag(InputTextState::TAG_FIXED_TEXT)->getColor(),
                      ColorCode::TEXT_DISABLE);
        }
        // Typing replaces the content: "Other" over "Start" gives "Other\nFixed".
        if (!c.typed.empty()) engine::testing::typeText(s->getEditBox(), c.typed);
        EXPECT_EQ(s->getInputText(), c.text);
        StateManager::getInstance()->popState();
    }
}

TEST_F(InputTextStateTest, OkFollowsTheBoxAndWaitsForTheKeyboard) {
    InputTextState* s = openInput("", "Fixed", true);
    // Holds a reference so that the edit box can still be read after OK has been answered.
    engine::RefPtr<InputTextState> keep(s);
    EXPECT_FALSE(ok(s)->getEnabled());
    engine::testing::typeText(s->getEditBox(), "a");
    EXPECT_TRUE(ok(s)->getEnabled());
    engine::testing::typeText(s->getEditBox(), "");
    EXPECT_FALSE(ok(s)->getEnabled());
    engine::testing::typeText(s->getEditBox(), "go");

    // A tap on the box brings the keyboard up (with a delay); OK meanwhile is dropped.
    engine::TextField::setKeyboardDelay(0.3f);
    engine::testing::tap(s->getEditBox()->getParent()->convertToWorldSpace(s->getEditBox()->getPosition()));
    ASSERT_TRUE(s->getEditBox()->getLoadingKeyboard());
    ASSERT_TRUE(test_support::tap(s, InputTextState::EVENT_OK));
    // One frame of 0.1 is shorter than the 0.3 delay, so the keyboard is still on its way when the
    // result is checked.
    engine::testing::stepFrames(1, 0.1f);
    EXPECT_EQ(current(), s);
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(pump([&] { return !s->getEditBox()->getLoadingKeyboard(); }));
    ASSERT_TRUE(test_support::tap(s, InputTextState::EVENT_OK));
    ASSERT_TRUE(pump([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0], (State::StateEvent{InputTextState::EVENT_OK, 0}));
    // After OK the edit box must no longer point back to the state.
    EXPECT_EQ(s->getEditBox()->getDelegate(), nullptr);
}

}  // namespace
}  // namespace tovra::social_test
