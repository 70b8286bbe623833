// The roads' lookup and press: the button a finger reaches is the topmost one a player can
// press, the event each kind of button says it posts, and a press through the real dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/CircleButton.h"
#include "ui/CommonButton.h"
#include "road/RoadTap.h"
#include "ui/ScreenButton.h"

namespace widget_test {
namespace {

using engine::Rect;
using tovra::RoadTap;
using tovra::ScreenButton;
using Pair = State::StateEvent;

// Both buttons of a pair get this same rectangle, so only their drawing order can decide which of
// them a finger reaches.
const Rect kArea(100.f, 100.f, 200.f, 200.f);
constexpr int kEvent = 11;

class RoadTapTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The images must be written before a test creates a button from them; btn/square.png is
        // the one EventOfEachKind gives its CommonButton.
        writeToolkitImages();
        png("btn/square.png", 60, 60);
    }
    // Two tap areas over each other posting the same event, `under` drawn first.
    void addPair(engine::Node* parent) {
        under = ScreenButton::create(0, kArea, kEvent, 1);
        over = ScreenButton::create(0, kArea, kEvent, 2);
        ASSERT_NE(under, nullptr);
        ASSERT_NE(over, nullptr);
        // With equal z-orders the order of adding decides: over is added second, so it is drawn
        // last and comes first for a touch. Swapping these two lines would turn the expected
        // results round.
        parent->addChild(under, 10);
        parent->addChild(over, 10);
    }
    ScreenButton* under = nullptr;
    ScreenButton* over = nullptr;
};

TEST_F(RoadTapTest, FindsTheTopmostButtonAPlayerCanPress) {
    struct Case {
        const char* name;
        void (*change)(ScreenButton* under, ScreenButton* over);
        int param;      // asked for; negative for any
        int foundParam;  // 0: none found
    };
    // The pair posts event 11 with param 1 for under and 2 for over, so foundParam names the
    // button expected. With over disabled and any param allowed, the search falls through to under
    // and finds 1; param 7 matches neither, so the result is null.
    const Case cases[] = {
        {"both pressable: the one drawn last", [](ScreenButton*, ScreenButton*) {}, -1, 2},
        {"asked by param", [](ScreenButton*, ScreenButton*) {}, 1, 1},
        {"top one disabled", [](ScreenButton*, ScreenButton* o) { o->setEnabled(false); }, -1, 1},
        {"top one not operable", [](ScreenButton*, ScreenButton* o) { o->setOperable(false); }, -1, 1},
        {"top one hidden", [](ScreenButton*, ScreenButton* o) { o->setVisible(false); }, -1, 1},
        {"both disabled", [](ScreenButton* u, ScreenButton* o) { u->setEnabled(false); o->setEnabled(false); }, -1, 0},
        {"no such param", [](ScreenButton*, ScreenButton*) {}, 7, 0},
    };
    for (const Case& c : cases) {
        // A new holder and pair for each case keep a disabled or hidden button from carrying over
        // into the next one.
        engine::Node* holder = engine::Node::create();
        root->addChild(holder, 10);
        addPair(holder);
        c.change(under, over);
        ::Button* found = RoadTap::find(holder, kEvent, c.param);
        if (c.foundParam == 0) {
            EXPECT_EQ(found, nullptr) << c.name;
        } else {
            // The cast gives both branches of the conditional the common type ::Button*.
            EXPECT_EQ(found, c.foundParam == 2 ? static_cast<::Button*>(over) : under) << c.name;
        }
        root->removeChild(holder);
    }
}

TEST_F(RoadTapTest, AHiddenBranchOffersNoButtonsButEachButtonListsThemUnpressable) {
    engine::Node* holder = engine::Node::create();
    root->addChild(holder, 10);
    addPair(holder);
    holder->setVisible(false);
    EXPECT_EQ(RoadTap::find(root, kEvent), nullptr);
    // The filter accepts every button and the search starts at the hidden holder itself, so the
    // null comes from visibility alone.
    EXPECT_EQ(RoadTap::findButton(holder, [](::Button*) { return true; }), nullptr);
    std::vector<bool> listed;
    RoadTap::eachButton(holder, [&listed](::Button*, bool pressable) { listed.push_back(pressable); });
    EXPECT_EQ(listed, (std::vector<bool>{false, false}));
}

TEST_F(RoadTapTest, EventOfEachKind) {
    // Event and param differ (7 and 3 here, 5 and 6 for the tap area), so an eventOf that returned
    // the param would fail.
    CommonButton* common = CommonButton::create("btn/square.png", 7, 3);
    ::CircleButton* circle = ::CircleButton::create(::CircleButton::YES, 9);
    ScreenButton* area = ScreenButton::create(0, kArea, 5, 6);
    ASSERT_NE(common, nullptr);
    ASSERT_NE(circle, nullptr);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(RoadTap::eventOf(common), 7);
    EXPECT_EQ(RoadTap::eventOf(circle), 9);
    EXPECT_EQ(RoadTap::eventOf(area), 5);
    EXPECT_EQ(RoadTap::eventOf(nullptr), 0);
}

TEST_F(RoadTapTest, PressReachesTheFoundButtonOrSaysWhyNot) {
    addPair(root);
    std::string why;
    ASSERT_TRUE(RoadTap::press(RoadTap::find(root, kEvent), why)) << why;
    EXPECT_EQ(root->getEvent(), (Pair{kEvent, 2}));

    // The lower one is found by its param, but the one over it takes the finger.
    EXPECT_FALSE(RoadTap::press(RoadTap::find(root, kEvent, 1), why));
    EXPECT_EQ(why, "another node took the touch");

    // The hidden button goes to press directly, because find would skip it and return null, which
    // is the separate "no button" answer checked last.
    over->setVisible(false);
    under->setVisible(false);
    EXPECT_FALSE(RoadTap::press(under, why));
    EXPECT_EQ(why, "the button cannot be seen");
    EXPECT_FALSE(RoadTap::press(nullptr, why));
    EXPECT_EQ(why, "no button");
}

}  // namespace
}  // namespace widget_test
