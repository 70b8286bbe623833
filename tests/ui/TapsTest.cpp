// The tests' finger (tests/support/Taps.h): a press reaches the button a player sees, and a
// dead, hidden, covered or off-screen button fails with the state and the event named.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/LayerColor.h"
#include "platform/engine/Node.h"
#include "platform/engine/TouchListener.h"
#include "tests/support/Taps.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/ScreenButton.h"

namespace widget_test {
namespace {

using engine::Rect;
using tovra::ScreenButton;
using Pair = State::StateEvent;

// Checks the helpers that the other tests press buttons with, both when a press gets through and
// when it must be refused. SetUp puts one button on root; a test changes it or lays something over
// it, then calls a helper and reads the assertion result it returns. A refusal has to explain
// itself, so the text of the message is checked along with the failure.
const Rect kArea(100.f, 100.f, 200.f, 200.f);
constexpr int kEvent = 11;

class TapsTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        button = ScreenButton::create(0, kArea, kEvent, 3);
        ASSERT_NE(button, nullptr);
        // Order 10 leaves room above: the covering button goes in at 20 and the covering layer at
        // 30.
        root->addChild(button, 10);
    }
    static std::string message(const ::testing::AssertionResult& r) { return r.message(); }
    ScreenButton* button = nullptr;
};

TEST_F(TapsTest, APressReachesTheButtonThatPostsTheEvent) {
    ASSERT_TRUE(test_support::tap(root, kEvent, 3));
    EXPECT_EQ(root->getEvent(), (Pair{kEvent, 3}));
    root->clearEvent();
    // The event was cleared just before, so the pair read next can only come from this second tap.
    ASSERT_TRUE(test_support::tap(root, kEvent));  // any value
    EXPECT_EQ(root->getEvent(), (Pair{kEvent, 3}));
}

TEST_F(TapsTest, ADeadHiddenCoveredOrMissingButtonFailsNamingTheStateAndTheEvent) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture. They get root and
        // the button as arguments, and reach kArea and kEvent as constants of the namespace.
        void (*change)(State* root, ScreenButton* button);
        int param;
        const char* says;
    };
    const Case cases[] = {
        {"dead (disabled)", [](State*, ScreenButton* b) { b->setEnabled(false); }, 3, "is disabled"},
        {"dead (not operable)", [](State*, ScreenButton* b) { b->setOperable(false); }, 3, "is not operable"},
        {"hidden", [](State*, ScreenButton* b) { b->setVisible(false); }, 3, "is hidden"},
        {"hidden by its parent",
         [](State* r, ScreenButton* b) {
             engine::Node* holder = engine::Node::create();
             // Removing the button from root could drop its last reference, so it is held across
             // the move and let go once the holder has it.
             b->retain();
             b->removeFromParent();
             holder->addChild(b);
             b->release();
             holder->setVisible(false);
             r->addChild(holder, 10);
         },
         3, "is hidden"},
        {"covered by a button drawn over it",
         [](State* r, ScreenButton*) { r->addChild(ScreenButton::create(0, kArea, kEvent + 1, 0), 20); }, 3,
         "was not pressed: another node took the touch"},
        {"off the screen",
         [](State* r, ScreenButton* b) {
             // The fixture's button pointer may dangle after this. The replacement spans -900 to
             // -700 on both axes, wholly off the screen, and posts the same event, so the search
             // still finds it.
             b->removeFromParent();
             r->addChild(ScreenButton::create(0, Rect(-900.f, -900.f, 200.f, 200.f), kEvent, 3), 10);
         },
         3, "was not pressed: the button cannot be seen"},
        {"another value", [](State*, ScreenButton*) {}, 4, "posts event 11 value 4"},
        // Locked with input on, as during the entrance of a state pushed over an unlocked one.
        {"behind the screen lock",
         [](State* r, ScreenButton*) {
             r->lockScreen(true);
             engine::Director::instance()->eventDispatcher()->setEnabled(true);
         },
         3, "the screen-lock blocker of"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new root and a new button, so no change leaks into the next. The first
        // TearDown here closes the SetUp run by the framework, and the last SetUp is closed by the
        // framework's own TearDown.
        TearDown();
        SetUp();
        c.change(root, button);
        const ::testing::AssertionResult result = test_support::tap(root, kEvent, c.param);
        ASSERT_FALSE(result);
        EXPECT_NE(message(result).find(root->getName()), std::string::npos) << message(result);
        EXPECT_NE(message(result).find("event 11"), std::string::npos) << message(result);
        EXPECT_NE(message(result).find(c.says), std::string::npos) << message(result);
        // Compared with the button's own pair and not with an empty event, as the case may have
        // another button, such as the covering one that posts 12.
        EXPECT_NE(root->getEvent(), (Pair{kEvent, 3})) << "the button posted nothing";
    }
}

TEST_F(TapsTest, TapButtonRefusesAButtonAPlayerCannotPress) {
    button->setEnabled(false);
    const auto result = test_support::tapButton(button, "the list");
    ASSERT_FALSE(result);
    EXPECT_NE(message(result).find("in the list: the tovra::ScreenButton is disabled"), std::string::npos) << message(result);
    // The same button succeeds once enabled, so the refusal above came from its state and not from
    // where it lies.
    button->setEnabled(true);
    EXPECT_TRUE(test_support::tapButton(button, "the list"));
    EXPECT_EQ(root->getEvent(), (Pair{kEvent, 3}));
}

TEST_F(TapsTest, LongPressAndSwipeNeedTheNodeSeenAndTheTouchItsOwn) {
    EXPECT_TRUE(test_support::longPress(button, 1.f));
    EXPECT_TRUE(test_support::swipe(button, engine::Vec2(0.f, 200.f)));

    // A layer over the button that swallows every touch takes both gestures.
    auto* cover = engine::LayerColor::create(engine::Rgba(0, 0, 0, 128));
    root->addChild(cover, 30);
    auto* listener = engine::TouchListener::create();
    listener->setSwallow(true);
    listener->onBegan = [](engine::Touch&) { return true; };
    // Tying the listener to the cover gives it the cover's place in the drawing order, 30 against
    // the button's 10, so it is asked first and swallows the touch.
    engine::Director::getInstance()->eventDispatcher()->addListener(listener, cover);
    const auto pressed = test_support::longPress(button, 1.f);
    ASSERT_FALSE(pressed);
    EXPECT_NE(message(pressed).find("another node took the touch"), std::string::npos) << message(pressed);
    EXPECT_FALSE(test_support::swipe(button, engine::Vec2(0.f, 200.f)));

    // The cover goes away as well, so that the failure below is down to the hidden button and not
    // to the layer over it.
    cover->setVisible(false);
    button->setVisible(false);
    const auto hidden = test_support::swipe(button, engine::Vec2(0.f, 200.f));
    ASSERT_FALSE(hidden);
    EXPECT_NE(message(hidden).find("it cannot be seen"), std::string::npos) << message(hidden);
}

}  // namespace
}  // namespace widget_test
