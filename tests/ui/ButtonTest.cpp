// The one set of touch rules of Button, through a subclass that records its notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ViewBase.h"
#include "tests/ui/ButtonTestFixture.h"
#include "ui/Button.h"
#include "ui/ScreenButton.h"

namespace button_test {
namespace {

using engine::Vec2;

// Each overridden hook only appends a word to the log and does not call Button's own version, so
// the log holds the exact order of the notifications and a test can compare it whole.
class RecordingButton : public Button {
public:
    static RecordingButton* create(const engine::Size& collider) {
        auto* button = new RecordingButton();
        // Until releaseLater is called, this function alone holds the button, so a failed init has
        // to delete it here before returning null.
        if (!button->init()) {
            delete button;
            return nullptr;
        }
        button->setColliderSize(collider);
        button->releaseLater();
        return button;
    }
    // One hook reports both ends of a press: true when the finger lands, false when the release
    // commits the tap.
    void onPress(bool down) override { log.push_back(down ? "down" : "tap"); }
    void onPressOut() override { log.push_back("pressOut"); }
    void animPressOut() override { log.push_back("animPressOut"); }
    void onLongPress(float dt) override {
        (void)dt;
        log.push_back("longPress");
        // With the flag set here, the later release gives no tap; left unset, the long press is
        // only recorded.
        if (marksLongPress) isLongPressed = true;
    }

    std::vector<std::string> log;
    bool marksLongPress = false;
};

using Log = std::vector<std::string>;

class ButtonTest : public ButtonFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the button is then added to its root.
        ButtonFixture::SetUp();
        // A 200 x 200 collider centred at (320, 480) of the design screen.
        button = RecordingButton::create(engine::Size(200.f, 200.f));
        button->setPosition(320.f, 480.f);
        root->addChild(button, 10);
    }

    RecordingButton* button = nullptr;
    const Vec2 centre{320.f, 480.f};
};

TEST_F(ButtonTest, QuickTapCallsDownThenAnimPressOutThenTap) {
    down(centre);
    up(centre);
    // The release always undoes the pressed look first, then commits the tap.
    EXPECT_EQ(button->log, (Log{"down", "animPressOut", "tap"}));
}

TEST_F(ButtonTest, SecondFingerIsNeverClaimed) {
    // This point is outside the collider, which spans x 220 to 420 and y 380 to 580, so the button
    // has no press of its own when the second finger lands on it.
    down(Vec2(50.f, 50.f), 0);  // first finger elsewhere
    down(centre, 1);
    up(centre, 1);
    EXPECT_TRUE(button->log.empty());
}

TEST_F(ButtonTest, MovesDecideBetweenTapAndAbandon) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // moves after pressing at the centre, released at the last one
        Log expected;
    };
    // Both slides stay inside the collider, whose right edge is at x 420, so distance alone
    // separates them: 69 still taps, 70 abandons. In the last two cases the finger returns to the
    // centre before release, which does not revive the press.
    const std::vector<Case> cases = {
        {"slide 69 inside", {Vec2(389.f, 480.f)}, {"down", "animPressOut", "tap"}},
        {"slide 70 and back", {Vec2(390.f, 480.f), centre}, {"down", "animPressOut", "pressOut"}},
        {"out of the collider and back", {Vec2(320.f, 300.f), centre}, {"down", "animPressOut", "pressOut"}},
    };
    for (const Case& c : cases) {
        // The cases share one button, so the log has to start empty for each.
        button->log.clear();
        down(centre);
        for (const Vec2& p : c.path) move(p);
        up(c.path.back());
        EXPECT_EQ(button->log, c.expected) << c.name;
    }
}

TEST_F(ButtonTest, PressOutsideTheClippingAreaGoesToWhatLiesBelow) {
    auto* below = tovra::ScreenButton::create(0, engine::Rect(0.f, 0.f, 640.f, 960.f), 77, 1);
    root->addChild(below, 5);
    button->setClippingArea(engine::Rect(0.f, 0.f, 320.f, 960.f));
    // x 400 is within the collider (up to 420) but past the clip's right edge at 320, so the touch
    // falls through to the full-screen button at the lower z order, which posts 77 with value 1.
    const Vec2 insideColliderOutsideClip(400.f, 480.f);
    down(insideColliderOutsideClip);
    up(insideColliderOutsideClip);
    EXPECT_TRUE(button->log.empty());
    EXPECT_EQ(root->getEvent(), (State::StateEvent{77, 1}));
}

TEST_F(ButtonTest, StateChangedDuringThePressIsNoTapAndNoPressOut) {
    down(centre);
    RecordingState* dialog = RecordingState::create();
    // Another state is pushed while the finger is still down. The pressed look is undone, but
    // neither outcome is reported, unlike a button that is itself switched off.
    StateManager::getInstance()->pushState(dialog, nullptr);
    up(centre);
    EXPECT_EQ(button->log, (Log{"down", "animPressOut"}));
}

TEST_F(ButtonTest, ButtonSwitchedOffDuringThePressReportsPressOut) {
    struct Case {
        const char* name;
        void (*switchOff)(RecordingButton*);
    };
    const Case cases[] = {
        {"disabled", [](RecordingButton* b) { b->setEnabled(false); }},
        {"hidden", [](RecordingButton* b) { b->setVisible(false); }},
        {"inoperable", [](RecordingButton* b) { b->setOperable(false); }},
    };
    for (const Case& c : cases) {
        // The previous case left one of these off, so all three are restored before the next
        // press.
        button->setEnabled(true);
        button->setVisible(true);
        button->setOperable(true);
        button->log.clear();
        down(centre);
        c.switchOff(button);
        up(centre);
        EXPECT_EQ(button->log, (Log{"down", "animPressOut", "pressOut"})) << c.name;
    }
}

TEST_F(ButtonTest, MirroredButtonKeepsItsTouchRectangle) {
    const engine::Rect plain = button->getCollider();
    button->setScaleX(-1.f);
    button->setScaleY(-2.f);
    const engine::Rect mirrored = button->getCollider();
    // The sign of the scale is dropped: 200 x 1 wide and 200 x 2 high. Centred on y 480, a height
    // of 400 starts at 480 - 200 = 280, while x stays at 220.
    EXPECT_EQ(mirrored.size, engine::Size(200.f, 400.f));
    EXPECT_EQ(mirrored.origin.x, plain.origin.x);
    EXPECT_EQ(mirrored.origin.y, 280.f);
}

TEST_F(ButtonTest, ColliderFollowsThePositionInTheWorld) {
    // The scene layer sits at the design-screen origin; a parent moves the button with it.
    auto* group = ViewBase::create();
    group->setPosition(100.f, 50.f);
    root->addChild(group, 20);
    auto* nested = RecordingButton::create(engine::Size(40.f, 20.f));
    // This anchor puts the collider's top left corner at the node's position. In the world that is
    // (100 + 10, 50 + 10) = (110, 60), so with a height of 20 the rectangle's lower edge is at y
    // 40.
    nested->setColliderAnchorPoint(Vec2(0.f, 1.f));
    nested->setPosition(10.f, 10.f);
    group->addChild(nested);
    EXPECT_EQ(nested->getCollider(), engine::Rect(110.f, 40.f, 40.f, 20.f));
}

TEST_F(ButtonTest, CancelledTouchUndoesThePressWithoutTap) {
    down(centre);
    // No release follows a cancelled touch, so the cancel itself must report the end and clear the
    // pressing flag.
    engine::testing::cancelAllTouches();
    EXPECT_EQ(button->log, (Log{"down", "animPressOut", "pressOut"}));
    EXPECT_FALSE(button->getIsPressing());
}

TEST_F(ButtonTest, LongPressFiresAtHalfASecondAndAMarkedOneEatsTheTap) {
    button->marksLongPress = true;
    down(centre);
    // The two holds add up to half a second; the check between them shows that nothing fires
    // early.
    hold(0.4f);
    EXPECT_EQ(button->log, (Log{"down"}));
    hold(0.1f);
    EXPECT_EQ(button->log, (Log{"down", "longPress"}));
    up(centre);
    // A marked long press ends with the look undone and nothing else, neither tap nor pressOut.
    EXPECT_EQ(button->log, (Log{"down", "longPress", "animPressOut"}));
    // The next press is a fresh one.
    button->log.clear();
    down(centre);
    up(centre);
    EXPECT_EQ(button->log, (Log{"down", "animPressOut", "tap"}));
}

TEST_F(ButtonTest, AbandonedPressCancelsTheLongPress) {
    down(centre);
    move(Vec2(320.f, 600.f));
    // The finger is now 120 from the centre and outside the collider. The hold lasts twice the
    // long-press time, so a timer still running would show in the log.
    hold(1.0f);
    up(Vec2(320.f, 600.f));
    EXPECT_EQ(button->log, (Log{"down", "animPressOut", "pressOut"}));
}

TEST_F(ButtonTest, DebugMarkerCoversTheColliderOnlyWhenAsked) {
    button->setColliderSize(engine::Size(80.f, 60.f));
    // With the debug layer off, setting a size adds no marker.
    EXPECT_EQ(button->getChildByTag(Button::COLLIDER_MARKER_TAG), nullptr);
    button->setShowDebugLayer(true);
    button->setColliderSize(engine::Size(90.f, 70.f));
    button->setColliderAnchorPoint(Vec2(0.f, 0.f));
    // Re-adding replaces the marker rather than stacking another.
    int markers = 0;
    // Counted by hand because a lookup by tag returns a single child and would not reveal a
    // duplicate.
    for (engine::Node* child : button->getChildren()) {
        if (child->getTag() == Button::COLLIDER_MARKER_TAG) ++markers;
    }
    EXPECT_EQ(markers, 1);
    engine::Node* marker = button->getChildByTag(Button::COLLIDER_MARKER_TAG);
    // An assertion that ends the test here, since the checks below read through the pointer.
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getContentSize(), engine::Size(90.f, 70.f));
    EXPECT_EQ(marker->getAnchorPoint(), Vec2(0.f, 0.f));
    EXPECT_EQ(marker->getOpacity(), 150);
    EXPECT_EQ(marker->getLocalZOrder(), Button::COLLIDER_MARKER_TAG);
}

}  // namespace
}  // namespace button_test
