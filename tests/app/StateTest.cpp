// State: the pending event and its masking during animations, the standard in/out animations
// and their screen lock, the flick gesture, the one-finger rule and the touch listeners.
#include <gtest/gtest.h>

#include "app/State.h"
#include "app/StateManager.h"
#include "screen/home/TitleState.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Node.h"
#include "platform/engine/RefCounted.h"
#include "platform/engine/Touch.h"
#include "tests/app/StateTestFixture.h"
#include "ui/ScreenButton.h"

namespace {

using state_test::ProbeState;
using state_test::StateFixture;
using Event = State::StateEvent;

class StateTest : public StateFixture {
protected:
    // A pushed state with a window node to animate.
    ProbeState* pushWithWindow() {
        ProbeState* s = ProbeState::create("S", &journal);
        engine::Node* window = engine::Node::create();
        s->addChild(window, 5);
        s->setWindow(window);
        manager()->pushState(s, {});
        return s;
    }
};

TEST_F(StateTest, GetEventLeavesTheEventPopEventTakesIt) {
    // The state's event slot itself is under test: pairs are set on it directly.
    root->setEvent(3, 4);
    EXPECT_EQ(root->getEvent(), (Event{3, 4}));
    EXPECT_EQ(root->popEvent(), (Event{3, 4}));
    EXPECT_EQ(root->popEvent(), (Event{0, 0}));
    // Set twice on the slot: the later pair replaces the earlier.
    root->setEvent(5, 6);
    root->setEvent(7, 8);  // overwrites
    root->clearEvent();
    EXPECT_EQ(root->popEvent(), (Event{0, 0}));
}

TEST_F(StateTest, InitViewAndInitDialogGiveTheSameTransparentFullScreenBackground) {
    for (bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "initDialog" : "initView");
        struct Plain : State {
            static Plain* make(bool dialog) {
                auto* s = new Plain();
                const bool ok = dialog ? s->initDialog(true) : s->initView(true);
                if (!ok) {
                    delete s;
                    return nullptr;
                }
                s->releaseLater();
                return s;
            }
        };
        Plain* s = Plain::make(dialog);
        ASSERT_NE(s, nullptr);
        engine::LayerColor* bg = s->getBackground();
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->getParent(), s);
        EXPECT_EQ(bg->getOpacity(), 0);
        EXPECT_EQ(bg->getColor(), engine::Rgb(0, 0, 0));
        EXPECT_EQ(bg->getPosition(), -tovra::ScreenManager::getInstance()->getOrigin());
        EXPECT_FALSE(s->getFlick());
        EXPECT_NE(s->getBlocker(), nullptr);
        // The entrance fades the dimmer to 0.8 of full opacity.
        manager()->pushState(s, {});
        s->AnimIn({});
        frames(20);
        EXPECT_EQ(bg->getOpacity(), 204);
        manager()->popState();
    }
    ProbeState* bare = ProbeState::create("bare", &journal, false);
    EXPECT_EQ(bare->getBackground(), nullptr);
}

TEST_F(StateTest, AnimInLocksTheScreenAndMasksTheEventUntilItEnds) {
    ProbeState* s = pushWithWindow();
    bool animatingInDone = false;
    bool doneCalled = false;
    s->AnimIn([&] {
        doneCalled = true;
        animatingInDone = s->isAnimating();
    });
    EXPECT_TRUE(s->isLock());
    EXPECT_FALSE(inputOn());
    EXPECT_FLOAT_EQ(s->getWindow()->getScale(), 0.5f);
    EXPECT_EQ(s->getWindow()->getOpacity(), 0);

    frames(6);  // 0.1 s into the 0.3 s entrance
    s->setEvent(11, 12);
    EXPECT_EQ(s->popEvent(), (Event{0, 0}));
    EXPECT_EQ(s->getEvent(), (Event{11, 12}));  // neither lost nor seen early
    EXPECT_FALSE(doneCalled);
    EXPECT_FALSE(inputOn());

    frames(14);  // 0.333 s
    EXPECT_TRUE(doneCalled);
    EXPECT_TRUE(animatingInDone);  // the completion runs while still flagged as animating
    EXPECT_FALSE(s->isAnimating());
    EXPECT_FALSE(s->isLock());
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(s->getBackground()->getOpacity(), 204);
    EXPECT_FLOAT_EQ(s->getWindow()->getScale(), 1.f);
    EXPECT_EQ(s->getWindow()->getOpacity(), 255);
    EXPECT_EQ(s->popEvent(), (Event{11, 12}));
    EXPECT_EQ(s->popEvent(), (Event{0, 0}));
}

// Most screens start their entrance in their own init, before anyone shows them. The entrance
// locks the screen only once it is shown: a screen made and never shown (read for its texts, or
// dropped on a failure) leaves the shown ones as they were, and one shown later still locks for
// the whole of its entrance.
TEST_F(StateTest, AnEntranceStartedOffStageLocksOnlyOnceTheStateIsShown) {
    ProbeState* unseen = ProbeState::create("unseen", &journal);
    unseen->AnimIn({});
    EXPECT_TRUE(inputOn()) << "a state made and never shown keeps the screen locked";
    EXPECT_FALSE(unseen->isLock());
    frames(30);
    EXPECT_TRUE(inputOn());
    unseen->discardUnshown();  // its maker lets go of it

    // Held by its opener while it waits.
    const engine::RefPtr<ProbeState> later(ProbeState::create("later", &journal));
    engine::Node* window = engine::Node::create();
    later->addChild(window, 5);
    later->setWindow(window);
    bool lockedInDone = false;
    later->AnimIn([&] { lockedInDone = later->isLock(); });
    frames(3);  // off stage the entrance waits
    EXPECT_FLOAT_EQ(window->getScale(), 0.5f);
    manager()->pushState(later.get(), {});
    EXPECT_TRUE(later->isLock());
    EXPECT_EQ(later->getLockCount(), 1);
    frames(6);
    EXPECT_TRUE(later->isLock());
    frames(20);  // past the 0.3 s entrance
    EXPECT_TRUE(lockedInDone);
    EXPECT_FALSE(later->isLock());
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(later->getSurplusUnlockCount(), 0);

    // Popped in the middle of an entrance it was shown for: the lock goes with it.
    engine::RefPtr<ProbeState> cut(ProbeState::create("cut", &journal));
    cut->AnimIn({});
    manager()->pushState(cut.get(), {});
    frames(3);
    manager()->popState();
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(cut->getLockCount(), 0);
}

TEST_F(StateTest, AnimOutMakesButtonsInoperableAndLocksUntilTheLastStep) {
    ProbeState* s = pushWithWindow();
    tovra::ScreenButton* button = tovra::ScreenButton::create(0, engine::Rect(0, 0, 50, 50), 1, 1);
    s->addChild(button);
    // Set directly: the slot's masking during the exit is under test.
    s->setEvent(2, 3);
    bool animatingInDone = true;
    bool lockedInDone = false;
    s->AnimOut([&] {
        animatingInDone = s->isAnimating();
        lockedInDone = !inputOn();
    });
    EXPECT_FALSE(button->getOperable());
    EXPECT_FALSE(s->getOperable());
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(s->popEvent(), (Event{0, 0}));
    frames(14);  // 0.233 s: past the 0.2 s exit
    EXPECT_FALSE(animatingInDone);  // cleared before the completion
    EXPECT_TRUE(lockedInDone);      // the unlock comes after it
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(s->getWindow()->getOpacity(), 0);
    EXPECT_NEAR(s->getWindow()->getScale(), 0.3f, 1e-4f);
    EXPECT_EQ(s->getBackground()->getOpacity(), 0);
    EXPECT_EQ(s->popEvent(), (Event{2, 3}));
}

TEST_F(StateTest, AnimationsWithoutWindowOrBackgroundStillCompleteAndUnlock) {
    ProbeState* s = ProbeState::create("bare", &journal, false);
    manager()->pushState(s, {});
    int done = 0;
    s->AnimIn([&] { ++done; });
    frames(20);
    s->AnimOut([&] { ++done; });
    frames(15);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(s->isLock());
}

TEST_F(StateTest, FlickDirectionsAndThresholds) {
    struct Case {
        float dx, dy;
        int code;
    };
    const Case cases[] = {
        {0, -41, State::FLICK_DOWN}, {0, 41, State::FLICK_UP},
        {41, 0, State::FLICK_RIGHT}, {-41, 0, State::FLICK_LEFT},
        {40, 0, 0},  {0, -40, 0}, {-40, 40, 0},       // exactly 40 is no flick
        {41, 41, State::FLICK_UP},                     // diagonal: vertical wins
        {-50, -45, State::FLICK_DOWN},
    };
    root->setFlick(true);
    const engine::Vec2 start = world(300, 400);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        root->clearEvent();
        const int before = root->updates;
        down(start);
        move(start + engine::Vec2(c.dx, c.dy));
        EXPECT_EQ(root->getEvent().event, c.code);
        // A flick runs the current state's step at once, with a time of 0.
        EXPECT_EQ(root->updates, before + (c.code ? 1 : 0));
        if (c.code) {
            EXPECT_FLOAT_EQ(root->lastDt, 0.f);
        }
        up(start + engine::Vec2(c.dx, c.dy));
    }
}

TEST_F(StateTest, OneFlickPerTouch) {
    root->setFlick(true);
    const engine::Vec2 start = world(300, 400);
    down(start);
    move(start + engine::Vec2(41, 41));
    EXPECT_EQ(root->getEvent().event, State::FLICK_UP);
    root->clearEvent();
    move(start + engine::Vec2(200, -200));
    move(start + engine::Vec2(-200, 0));
    EXPECT_EQ(root->getEvent().event, 0);
    up(start);
    down(start);
    move(start + engine::Vec2(-60, 0));
    EXPECT_EQ(root->getEvent().event, State::FLICK_LEFT);
    up(start);
}

TEST_F(StateTest, FlickIsOffUnlessSwitchedOn) {
    EXPECT_FALSE(root->getFlick());
    const engine::Vec2 start = world(300, 400);
    down(start);
    move(start + engine::Vec2(0, 200));
    up(start);
    EXPECT_EQ(root->getEvent().event, 0);
    EXPECT_EQ(root->updates, 0);
}

TEST_F(StateTest, ASecondFingerNeverFlicksOrIsClaimed) {
    root->setFlick(true);
    engine::Touch second(1, world(100, 100), 960.f);
    EXPECT_FALSE(root->onTouchBegan(second));
    engine::Touch first(0, world(100, 100), 960.f);
    EXPECT_TRUE(root->onTouchBegan(first));

    // Through the dispatcher: the first finger held still, a second one flicks.
    down(world(100, 100), 0);
    down(world(300, 300), 1);
    move(world(300, 500), 1);
    up(world(300, 500), 1);
    EXPECT_EQ(root->getEvent().event, 0);
    up(world(100, 100), 0);
}

TEST_F(StateTest, TheStateClaimsTouchesSoNothingBelowReceivesThem) {
    tovra::ScreenButton* below = tovra::ScreenButton::create(0, engine::Rect(0, 0, 640, 960), 1, 5);
    root->addChild(below, 10);
    ProbeState* top = ProbeState::create("top", &journal);
    manager()->pushState(top, {});
    down(world(200, 200));
    up(world(200, 200));
    EXPECT_EQ(top->getEvent(), (Event{0, 0}));  // the root's button never saw the tap

    // A non-swallowing state lets unclaimed touches fall through to what lies below.
    top->ResetSwallowTouch(false);
    down(world(200, 200));
    up(world(200, 200));
    EXPECT_EQ(top->getEvent(), (Event{1, 5}));  // the button posts to the current state
}

TEST_F(StateTest, ListenersAreInstalledOnEnterAndRemovedOnExit) {
    engine::EventDispatcher* dispatcher = engine::Director::instance()->eventDispatcher();
    auto takesPart = [](engine::Node* node) {
        for (engine::Node* n : engine::testing::touchOrder()) {
            if (n == node) return true;
        }
        return false;
    };
    ProbeState* s = ProbeState::create("S", &journal);
    manager()->pushState(s, {});
    EXPECT_TRUE(takesPart(s));
    const size_t withTwo = dispatcher->listenerCount();
    s->onEnter();  // entering again replaces its two listeners
    EXPECT_EQ(dispatcher->listenerCount(), withTwo);
    s->ResetSwallowTouch(true);
    EXPECT_EQ(dispatcher->listenerCount(), withTwo - 1);
    manager()->popState();
    EXPECT_FALSE(takesPart(s));
}

TEST_F(StateTest, EnteringFollowsTheLockOfTheCurrentState) {
    root->lockScreen(true);
    EXPECT_FALSE(inputOn());
    engine::Director::instance()->eventDispatcher()->setEnabled(true);
    ProbeState* s = ProbeState::create("S", &journal);
    manager()->pushState(s, {});  // enters while the locked root is current
    EXPECT_FALSE(inputOn());
    root->lockScreen(false);
    EXPECT_TRUE(inputOn());
    s->ResetSwallowTouch(true);  // the current state (s) is unlocked
    EXPECT_TRUE(inputOn());
}

TEST_F(StateTest, GetNameIsTheClassNameWithItsNamespace) {
    tovra::TitleState* title = tovra::TitleState::create();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getName(), "tovra::TitleState");
    EXPECT_NE(root->getName().find("state_test::ProbeState"), std::string::npos);
}

}  // namespace
