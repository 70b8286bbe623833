// The state stack: order of enter, pause, resume, exit and callbacks for push, set and pop,
// z-orders, skipped updates, self-removal inside actions and steps, the observer hook, and a
// small stack driven by taps at design coordinates.
#include <gtest/gtest.h>

#include <tuple>

#include "app/SceneBase.h"
#include "app/StateManager.h"
#include "platform/engine/Actions.h"
#include "platform/engine/RefCounted.h"
#include "tests/app/StateTestFixture.h"
#include "ui/ScreenButton.h"

namespace {

using state_test::Journal;
using state_test::journalingCallback;
using state_test::ProbeState;
using state_test::StateFixture;

class StateManagerTest : public StateFixture {};

TEST_F(StateManagerTest, InitMakesTheRootCurrentAtTheGivenZ) {
    EXPECT_EQ(manager()->getCurrent(), root);
    EXPECT_EQ(manager()->getDepth(), 0);
    EXPECT_EQ(root->getLocalZOrder(), 1);
    EXPECT_EQ(root->getParent(), layer);
    EXPECT_EQ(manager()->getScene(), layer);
}

TEST_F(StateManagerTest, PushPushPopPopKeepsTheOrderOfHooksAndCallbacks) {
    ProbeState* a = ProbeState::create("A", &journal);
    manager()->pushState(a, journalingCallback("A", &journal));
    EXPECT_EQ(a->getLocalZOrder(), 100);
    EXPECT_EQ(manager()->getDepth(), 1);
    ProbeState* b = ProbeState::create("B", &journal);
    manager()->pushState(b, journalingCallback("B", &journal));
    EXPECT_EQ(b->getLocalZOrder(), 200);
    EXPECT_EQ(manager()->getDepth(), 2);
    EXPECT_EQ(manager()->getCurrent(), b);
    engine::testing::drainReleasePool();  // the scene holds the only references now

    b->setEvent(3, 30);
    a->setEvent(4, 40);
    manager()->popState();
    manager()->popState();
    EXPECT_EQ(manager()->getCurrent(), root);
    EXPECT_EQ(manager()->getDepth(), 0);

    const Journal expected = {
        // The pushed state enters while the covered one is still current, then the covered
        // one is paused with it.
        "A.onEnter(current=root)", "root.onPause(A)",
        "B.onEnter(current=A)", "A.onPause(B)",
        // Each pop detaches the child, resumes the opener, then runs the child's callback.
        // The closed state is detached before the callback and freed once the pop returns.
        "B.onExit", "A.onResume", "B.callback(3,30) current=A", "B.destroyed",
        "A.onExit", "root.onResume", "A.callback(4,40) current=root", "A.destroyed",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(StateManagerTest, SetReplacesInPlaceAndKeepsTheDepth) {
    ProbeState* a = ProbeState::create("A", &journal);
    manager()->pushState(a, journalingCallback("A", &journal));
    engine::testing::drainReleasePool();
    ProbeState* c = ProbeState::create("C", &journal);
    // The replaced state is still current, and alive, while its successor enters.
    c->onEnterHook = [&] {
        State* current = manager()->getCurrent();
        journal.push_back("during C.onEnter: current alive=" +
                          std::string(current == a && a->getName().size() ? "yes" : "no"));
    };
    manager()->setState(c, journalingCallback("C", &journal));
    EXPECT_EQ(manager()->getDepth(), 1);
    EXPECT_EQ(manager()->getCurrent(), c);
    EXPECT_EQ(c->getLocalZOrder(), 100);  // 100 x depth

    c->setEvent(8, 1);
    engine::testing::drainReleasePool();
    manager()->popState();
    const Journal expected = {
        "A.onEnter(current=root)", "root.onPause(A)",
        "A.onExit", "C.onEnter(current=A)", "during C.onEnter: current alive=yes",
        "A.destroyed",  // only once setState has returned; A's callback never runs
        "C.onExit", "root.onResume", "C.callback(8,1) current=root", "C.destroyed",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(StateManagerTest, SettingTheRootGivesZeroAndNoPause) {
    engine::testing::drainReleasePool();
    ProbeState* next = ProbeState::create("next", &journal);
    manager()->setState(next, {});
    EXPECT_EQ(next->getLocalZOrder(), 0);
    EXPECT_EQ(manager()->getCurrent(), next);
    EXPECT_EQ(manager()->getDepth(), 0);
    const Journal expected = {"root.onExit", "next.onEnter(current=root)", "root.destroyed"};
    EXPECT_EQ(journal, expected);
}

TEST_F(StateManagerTest, ExplicitZOrdersAreUsedAsGiven) {
    ProbeState* a = ProbeState::create("A", &journal);
    manager()->pushState(a, 555, {});
    EXPECT_EQ(a->getLocalZOrder(), 555);
    ProbeState* b = ProbeState::create("B", &journal);
    manager()->setState(b, 7, {});
    EXPECT_EQ(b->getLocalZOrder(), 7);
}

TEST_F(StateManagerTest, PopWhileTheChildAnimatesHandsOverNothingAndLeavesItsEvent) {
    engine::RefPtr<ProbeState> a = ProbeState::create("A", &journal);
    State::StateEvent received{-1, -1};
    manager()->pushState(a.get(), [&](State::StateEvent e) { received = e; });
    // The stack's event hand-over itself is under test: the pair is set on the state directly.
    a->setEvent(5, 6);
    a->AnimIn({});
    manager()->popState();
    EXPECT_EQ(received, (State::StateEvent{0, 0}));
    EXPECT_EQ(a->getEvent(), (State::StateEvent{5, 6}));
}

// An animation cut off by the removal of its state never reaches its own unlock; the screen
// must not stay locked because of it.
TEST_F(StateManagerTest, RemovingAStateMidAnimationGivesTheScreenBack) {
    // Popped from outside while its entrance runs.
    engine::RefPtr<ProbeState> a = ProbeState::create("A", &journal);
    manager()->pushState(a.get(), {});
    a->AnimIn({});
    frames(3);
    ASSERT_FALSE(inputOn());
    manager()->popState();
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(a->isLock());
    frames(30);
    EXPECT_TRUE(inputOn());

    // Replaced while its entrance runs.
    ProbeState* b = ProbeState::create("B", &journal);
    manager()->pushState(b, {});
    b->AnimIn({});
    manager()->setState(ProbeState::create("B2", &journal), {});
    EXPECT_TRUE(inputOn());
    manager()->popState();

    // Closing during its own entrance: the exit's completion pops it before the entrance
    // could unlock.
    ProbeState* c = ProbeState::create("C", &journal);
    manager()->pushState(c, {});
    c->AnimIn({});
    frames(1);
    c->AnimOut([] { StateManager::getInstance()->popState(); });
    frames(30);
    EXPECT_EQ(manager()->getCurrent(), root);
    EXPECT_TRUE(inputOn());

    // A state that pops itself in its entrance's completion still unlocks after it.
    ProbeState* d = ProbeState::create("D", &journal);
    manager()->pushState(d, {});
    bool lockedInDone = false;
    d->AnimIn([&] {
        StateManager::getInstance()->popState();
        lockedInDone = !inputOn();
    });
    frames(30);
    EXPECT_TRUE(lockedInDone);
    EXPECT_EQ(manager()->getCurrent(), root);
    EXPECT_TRUE(inputOn());
}

TEST_F(StateManagerTest, AChildWithoutCallbackKeepsItsEvent) {
    engine::RefPtr<ProbeState> a = ProbeState::create("A", &journal);
    manager()->pushState(a.get(), {});
    // The stack's event hand-over itself is under test: the pair is set on the state directly.
    a->setEvent(5, 6);
    manager()->popState();
    EXPECT_EQ(a->getEvent(), (State::StateEvent{5, 6}));
    EXPECT_EQ(manager()->getCurrent(), root);
}

TEST_F(StateManagerTest, PopWithNothingCoveredDoesNothing) {
    int changes = 0;
    manager()->setListener([&](StateManager::Change, State*, int) { ++changes; });
    manager()->popState();
    EXPECT_EQ(manager()->getCurrent(), root);
    EXPECT_TRUE(root->isRunning());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(changes, 0);
}

TEST_F(StateManagerTest, OnlyTheCurrentStateIsStepped) {
    frames(3);
    EXPECT_EQ(root->updates, 0);  // a bare SceneBase does not step the manager
    manager()->update(0.25f);
    EXPECT_EQ(root->updates, 1);
    EXPECT_FLOAT_EQ(root->lastDt, 0.25f);

    ProbeState* a = ProbeState::create("A", &journal);
    manager()->pushState(a, {});
    manager()->update(0.1f);
    EXPECT_EQ(root->updates, 1);
    EXPECT_EQ(a->updates, 1);
}

TEST_F(StateManagerTest, UpdatesArriveingDuringAPushOrSetReachNoState) {
    ProbeState* a = ProbeState::create("A", &journal);
    a->onEnterHook = [&] { manager()->update(0.5f); };
    manager()->pushState(a, {});
    ProbeState* b = ProbeState::create("B", &journal);
    b->onEnterHook = [&] { manager()->update(0.5f); };
    manager()->setState(b, {});
    EXPECT_EQ(root->updates, 0);
    EXPECT_EQ(a->updates, 0);
    EXPECT_EQ(b->updates, 0);
    EXPECT_FALSE(manager()->isSkipUpdate());

    manager()->beginSkipUpdate();
    manager()->update(0.1f);
    EXPECT_EQ(b->updates, 0);
    manager()->endSkipUpdate();
    manager()->update(0.1f);
    EXPECT_EQ(b->updates, 1);
}

TEST_F(StateManagerTest, AStateThatPopsItselfInItsOwnStepStaysAliveUntilTheStepReturns) {
    ProbeState* a = ProbeState::create("A", &journal);
    manager()->pushState(a, journalingCallback("A", &journal));
    // The stack's event hand-over itself is under test: the pair is set on the state directly.
    a->setEvent(1, 2);
    engine::testing::drainReleasePool();  // the scene holds the only reference
    a->onUpdate = [&](ProbeState* self) {
        manager()->popState();
        self->log("after pop, still alive");  // AddressSanitizer reports a freed state here
    };
    manager()->update(0.f);
    const Journal expected = {
        "A.onEnter(current=root)", "root.onPause(A)",
        "A.onExit", "root.onResume", "A.callback(1,2) current=root",
        "A.after pop, still alive", "A.destroyed",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(StateManagerTest, AStateRemovedInsideItsOwnActionStepFinishesTheStep) {
    ProbeState* a = ProbeState::create("A", &journal);
    manager()->pushState(a, journalingCallback("A", &journal));
    // The stack's event hand-over itself is under test: the pair is set on the state directly.
    a->setEvent(9, 9);
    engine::testing::drainReleasePool();
    a->runAction(engine::act::sequence({
        engine::act::delay(0.05f),
        engine::act::call([] { StateManager::getInstance()->popState(); }),
        engine::act::call([a] { a->log("rest of the step"); }),
    }));
    frames(6);
    const Journal expected = {
        "A.onEnter(current=root)", "root.onPause(A)",
        "A.onExit", "root.onResume", "A.callback(9,9) current=root",
        "A.rest of the step", "A.destroyed",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(StateManagerTest, AStateThatPopsItselfInsideItsOutAnimation) {
    ProbeState* a = ProbeState::create("A", &journal);
    manager()->pushState(a, journalingCallback("A", &journal));
    // The stack's event hand-over itself is under test: the pair is set on the state directly.
    a->setEvent(7, 70);
    engine::testing::drainReleasePool();
    a->AnimOut([] { StateManager::getInstance()->popState(); });
    EXPECT_FALSE(inputOn());
    frames(30);  // 0.5 s: longer than the 0.2 s exit
    const Journal expected = {
        "A.onEnter(current=root)", "root.onPause(A)",
        // The flag is cleared before the completion, so the real event reaches the opener.
        "A.onExit", "root.onResume", "A.callback(7,70) current=root", "A.destroyed",
    };
    EXPECT_EQ(journal, expected);
    // The unlock after the completion ran on the removed state: input is back on.
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(manager()->getCurrent(), root);
}

// A state whose exit began before another state was pushed over it (a notice opened by a timer
// or an answer) closes itself, not the state on top: it waits, covered, and leaves once the
// states above it have gone, before their openers hear of them.
TEST_F(StateManagerTest, AStateClosingUnderANewerStateLeavesOnceUncoveredAndTheNewerOneStays) {
    ProbeState* a = ProbeState::create("A", &journal);
    manager()->pushState(a, journalingCallback("A", &journal));
    // The stack's event hand-over itself is under test: the pair is set on the state directly.
    a->setEvent(7, 70);
    a->AnimOut([] { StateManager::getInstance()->popState(); });
    frames(3);  // the exit runs
    ProbeState* notice = ProbeState::create("N", &journal);
    manager()->pushState(notice, journalingCallback("N", &journal));
    engine::testing::drainReleasePool();
    frames(30);  // the exit and its pop are over
    EXPECT_EQ(manager()->getCurrent(), notice) << "the notice pushed meanwhile stays";
    EXPECT_EQ(manager()->getDepth(), 2);
    EXPECT_TRUE(manager()->isWaitingToPop(a));
    EXPECT_TRUE(inputOn()) << "the exit's lock was given back";

    // Set directly as well: the notice's close is the mechanism under test.
    notice->setEvent(3, 30);
    notice->AnimOut([] { StateManager::getInstance()->popState(); });
    frames(30);
    EXPECT_EQ(manager()->getCurrent(), root);
    EXPECT_EQ(manager()->getDepth(), 0);
    EXPECT_FALSE(manager()->isWaitingToPop(a));
    const Journal expected = {
        "A.onEnter(current=root)", "root.onPause(A)",
        "N.onEnter(current=A)", "A.onPause(N)",
        // A is not resumed: it leaves at once, and its opener hears of it first.
        "N.onExit", "A.onExit", "root.onResume", "A.callback(7,70) current=root", "A.destroyed",
        "N.callback(3,30) current=root", "N.destroyed",
    };
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(inputOn());
}

// A close that replaces the closing state (a dialog that hands over to its result) replaces
// that state, not a notice pushed over it meanwhile: the set waits until the notice has gone.
TEST_F(StateManagerTest, ASetInACoveredCloseReplacesTheClosingStateOnceUncovered) {
    ProbeState* a = ProbeState::create("A", &journal);
    manager()->pushState(a, journalingCallback("A", &journal));
    engine::Weak<ProbeState> result;
    a->AnimOut([&journal = journal, &result] {
        ProbeState* b = ProbeState::create("B", &journal);
        result = b;
        StateManager::getInstance()->setState(b, journalingCallback("B", &journal));
    });
    frames(3);  // the exit runs
    ProbeState* notice = ProbeState::create("N", &journal);
    manager()->pushState(notice, journalingCallback("N", &journal));
    frames(30);
    engine::testing::drainReleasePool();
    EXPECT_EQ(manager()->getCurrent(), notice) << "the set took the notice's place";
    ASSERT_NE(result.get(), nullptr) << "the waiting set keeps its state";
    EXPECT_FALSE(result->isRunning());
    EXPECT_TRUE(manager()->isWaitingToPop(a));

    manager()->popState();  // the notice closes
    EXPECT_EQ(manager()->getCurrent(), result.get());
    EXPECT_EQ(manager()->getDepth(), 1);
    EXPECT_EQ(result->getLocalZOrder(), 100) << "at A's place";
    manager()->popState();
    EXPECT_EQ(manager()->getCurrent(), root);
    engine::testing::drainReleasePool();
    const Journal expected = {
        "A.onEnter(current=root)", "root.onPause(A)",
        "N.onEnter(current=A)", "A.onPause(N)",
        // A is replaced at once, not resumed, before the notice's opener hears of it.
        "N.onExit", "A.onExit", "B.onEnter(current=A)", "A.destroyed", "N.callback(0,0) current=B",
        "N.destroyed", "B.onExit", "root.onResume", "B.callback(0,0) current=root", "B.destroyed",
    };
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(inputOn());
}

// A close from a timer or an answer: the state on top leaves at once; a covered one leaves once
// the state over it has gone; one that has already left pops nothing (not the top).
TEST_F(StateManagerTest, ACloseFromATimerOrAnAnswerClosesOnlyThatState) {
    ProbeState* a = ProbeState::create("A", &journal);
    manager()->pushState(a, {});
    ProbeState* notice = ProbeState::create("N", &journal);
    manager()->pushState(notice, {});
    manager()->closeState(a);
    EXPECT_EQ(manager()->getCurrent(), notice);
    EXPECT_TRUE(manager()->isWaitingToPop(a));
    manager()->popState();
    EXPECT_EQ(manager()->getCurrent(), root);

    const engine::RefPtr<ProbeState> left(a);  // an answer still holds it
    ProbeState* b = ProbeState::create("B", &journal);
    manager()->pushState(b, {});
    manager()->closeState(left.get());
    EXPECT_EQ(manager()->getCurrent(), b) << "a late answer of a state that has left popped the top";
    manager()->closeState(b);
    EXPECT_EQ(manager()->getCurrent(), root);
}

// A state made and never shown, its entrance asked for in its init as most screens do, locks
// nothing, and its waiting animations keep it alive (the engine's runner holds a node while its
// actions run, on stage or not) until its maker lets go of it: discardUnshown() stops the
// actions of the state and of its children, and the state goes with its last reference. A state
// on the stack is left alone.
TEST_F(StateManagerTest, AStateMadeAndNeverShownLocksNothingAndGoesOnceItsMakerLetsGo) {
    engine::Weak<ProbeState> made(ProbeState::create("M", &journal));
    made->AnimIn({});
    made->AnimOut({});
    engine::Weak<engine::Node> spinning(engine::Node::create());
    made->addChild(spinning.get());
    spinning->runAction(engine::act::repeatForever(engine::act::rotateBy(1.f, 90.f)));
    frames(3);
    EXPECT_TRUE(inputOn());
    ASSERT_FALSE(made.expired()) << "freed while its animations run: the runner no longer holds it";
    EXPECT_TRUE(journal.empty());
    made->discardUnshown();
    EXPECT_TRUE(made.expired());
    EXPECT_TRUE(spinning.expired());
    EXPECT_EQ(journal, (Journal{"M.destroyed"}));
    EXPECT_TRUE(inputOn());

    ProbeState* shown = ProbeState::create("S", &journal);
    manager()->pushState(shown, {});
    shown->AnimIn({});
    shown->discardUnshown();
    frames(30);
    EXPECT_FALSE(shown->isAnimating()) << "the entrance of a shown state was stopped";
    EXPECT_EQ(manager()->getCurrent(), shown);
}

// The pops that mean the top keep meaning it: a close whose opener closes itself in the
// callback, a plain pop from outside (a spinner popped by an answer) that uncovers a waiting
// state, a second pop once the closing state has gone, and the root closing under a dialog.
TEST_F(StateManagerTest, PopsMeaningTheTopStillPopTheTop) {
    {
        SCOPED_TRACE("the opener closes itself in the child's callback");
        ProbeState* opener = ProbeState::create("O", &journal);
        manager()->pushState(opener, {});
        ProbeState* child = ProbeState::create("C", &journal);
        manager()->pushState(child, [](State::StateEvent) { StateManager::getInstance()->popState(); });
        child->AnimOut([] { StateManager::getInstance()->popState(); });
        frames(30);
        EXPECT_EQ(manager()->getCurrent(), root);
        EXPECT_EQ(manager()->getDepth(), 0);
    }
    {
        SCOPED_TRACE("two pops in one close: the closing state, then the one below");
        ProbeState* below = ProbeState::create("B", &journal);
        manager()->pushState(below, {});
        ProbeState* closing = ProbeState::create("C", &journal);
        manager()->pushState(closing, {});
        closing->AnimOut([] {
            StateManager::getInstance()->popState();
            StateManager::getInstance()->popState();
        });
        frames(30);
        EXPECT_EQ(manager()->getCurrent(), root);
    }
    {
        SCOPED_TRACE("a plain pop of the spinner on top uncovers the waiting state, which leaves");
        ProbeState* a = ProbeState::create("A", &journal);
        manager()->pushState(a, {});
        a->AnimOut([] { StateManager::getInstance()->popState(); });
        frames(3);
        ProbeState* spinner = ProbeState::create("S", &journal);
        manager()->pushState(spinner, {});
        frames(30);
        ASSERT_EQ(manager()->getCurrent(), spinner);
        manager()->popState();
        EXPECT_EQ(manager()->getCurrent(), root);
        EXPECT_EQ(manager()->getDepth(), 0);
    }
    {
        SCOPED_TRACE("the root's close under a dialog pops nothing");
        root->AnimOut([] { StateManager::getInstance()->popState(); });
        frames(3);
        ProbeState* dialog = ProbeState::create("D", &journal);
        manager()->pushState(dialog, {});
        frames(30);
        EXPECT_EQ(manager()->getCurrent(), dialog);
        EXPECT_FALSE(manager()->isWaitingToPop(root));
        manager()->popState();
        EXPECT_EQ(manager()->getCurrent(), root);
    }
    EXPECT_TRUE(inputOn());
}

TEST_F(StateManagerTest, TheObserverSeesEveryChangeAfterItCompleted) {
    std::vector<std::tuple<std::string, std::string, int>> seen;
    manager()->setListener([&](StateManager::Change change, State* current, int depth) {
        seen.emplace_back(StateManager::changeName(change), ProbeState::nameOf(current), depth);
    });
    manager()->pushState(ProbeState::create("A", &journal), {});
    manager()->setState(ProbeState::create("B", &journal), {});
    manager()->popState();
    manager()->init(layer, ProbeState::create("R2", &journal), 1);
    const std::vector<std::tuple<std::string, std::string, int>> expected = {
        {"push", "A", 1}, {"set", "B", 1}, {"pop", "root", 0}, {"init", "R2", 0}};
    EXPECT_EQ(seen, expected);
}

// The closes that covered states wait for belong to their scene: another scene made meanwhile
// (its stack set up as every new scene's is) leaves them, and once this scene is driven again
// the waiting state still leaves, or is replaced, when the notice over it goes.
TEST_F(StateManagerTest, AnotherSceneLeavesTheClosesThisSceneWaitsFor) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "a waiting set" : "a waiting pop");
        ProbeState* closing = ProbeState::create("C", &journal);
        manager()->pushState(closing, {});
        ProbeState* notice = ProbeState::create("N", &journal);
        manager()->pushState(notice, {});
        ProbeState* successor = replaced ? ProbeState::create("S", &journal) : nullptr;
        manager()->runClosing(closing, [&] {
            if (replaced) manager()->setState(successor, {});
            else manager()->popState();
        });
        ASSERT_TRUE(manager()->isWaitingToPop(closing));

        const engine::RefPtr<SceneBase> other(SceneBase::create(false));
        manager()->init(other.get(), ProbeState::create("R2", &journal), 1);
        EXPECT_FALSE(manager()->isWaitingToPop(closing)) << "the other scene has no waiting close";
        manager()->setScene(layer);  // this scene enters again
        EXPECT_TRUE(manager()->isWaitingToPop(closing)) << "the other scene's set-up dropped this one's close";

        manager()->popState();
        EXPECT_EQ(manager()->getCurrent(), replaced ? static_cast<State*>(successor) : root);
        EXPECT_EQ(manager()->getDepth(), replaced ? 1 : 0);
        if (replaced) manager()->popState();
        EXPECT_EQ(manager()->getCurrent(), root);
    }
}

TEST_F(StateManagerTest, AManagerWhoseSceneIsGoneHasNoCurrentState) {
    engine::testing::resetDirector();  // destroys the scene and its layer
    EXPECT_EQ(manager()->getScene(), nullptr);
    EXPECT_EQ(manager()->getCurrent(), nullptr);
    EXPECT_EQ(manager()->getDepth(), 0);
    manager()->update(0.1f);
    manager()->popState();
}

// --- A small stack driven by taps ------------------------------------------------------------

// A state with one tap button over a design rectangle; the test gives its step.
class TapState : public ProbeState {
public:
    static TapState* create(const std::string& name, Journal* journal, const engine::Rect& rect,
                            int event, int value) {
        auto* state = new TapState(name, journal);
        if (!state->initDialog(true)) {
            delete state;
            return nullptr;
        }
        tovra::ScreenButton* button = tovra::ScreenButton::create(0, rect, event, value);
        button->setIsColliderFromParentPos(true);
        button->setPosition(rect.midX(), rect.midY());
        state->addChild(button, 10);
        state->setWindow(button);
        state->releaseLater();
        return state;
    }

private:
    TapState(const std::string& name, Journal* journal) : ProbeState(name, journal) {}
};

class TapDrivenStackTest : public StateFixture {
protected:
    // A tall phone: the design screen sits 89 units above the device's bottom edge.
    void SetUp() override { boot(1080.f, 1920.f); }
};

TEST_F(TapDrivenStackTest, AMenuOpensAndClosesADialogThroughTaps) {
    ASSERT_EQ(tovra::ScreenManager::getInstance()->getOrigin(), engine::Vec2(0.f, 89.f));
    // The scene's per-frame step drives the stack.
    layer->schedule([](float dt) { StateManager::getInstance()->update(dt); }, 0.f, "step");

    TapState* menu = TapState::create("menu", &journal, engine::Rect(100, 100, 200, 100), 1, 7);
    TapState* dialog = nullptr;
    manager()->setState(menu, {});
    menu->onUpdate = [&](ProbeState* self) {
        if (self->popEvent().event != 1) return;
        dialog = TapState::create("dialog", &journal, engine::Rect(200, 500, 100, 80), 2, 5);
        dialog->onUpdate = [](ProbeState* d) {
            const State::StateEvent e = d->popEvent();
            if (e.event != 2) return;
            d->setEvent(e.event, e.value);  // the result the opener receives
            d->AnimOut([] { StateManager::getInstance()->popState(); });
        };
        manager()->pushState(dialog, journalingCallback("dialog", &journal));
        dialog->AnimIn({});
    };
    frames(1);
    journal.clear();

    // The button is at design (100..300, 100..200): raw world (150, 150) misses it.
    engine::testing::tap(engine::Vec2(150.f, 150.f));
    frames(2);
    EXPECT_EQ(dialog, nullptr);

    engine::testing::tap(world(150.f, 150.f));
    frames(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(manager()->getCurrent(), dialog);
    EXPECT_EQ(dialog->getLocalZOrder(), 100);

    // While the dialog animates in, the screen is locked: its button cannot be tapped.
    EXPECT_FALSE(inputOn());
    engine::testing::tap(world(250.f, 540.f));
    EXPECT_EQ(dialog->getEvent(), (State::StateEvent{0, 0}));
    frames(20);
    EXPECT_TRUE(inputOn());

    // The dialog claims every touch: the menu's button below it stays silent.
    engine::testing::tap(world(150.f, 150.f));
    frames(2);
    EXPECT_EQ(manager()->getCurrent(), dialog);
    EXPECT_EQ(manager()->getDepth(), 1);

    // Its own button closes it; the menu's callback gets the button's pair.
    engine::testing::tap(world(250.f, 540.f));
    frames(30);
    EXPECT_EQ(manager()->getCurrent(), menu);
    EXPECT_EQ(manager()->getDepth(), 0);
    const Journal expected = {
        "dialog.onEnter(current=menu)", "menu.onPause(dialog)",
        "dialog.onExit", "menu.onResume", "dialog.callback(2,5) current=menu", "dialog.destroyed",
    };
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(inputOn());
}

// A finger closes a dialog, and a timer opens a notice while the dialog animates out: the
// notice stays for the finger to close, and only then does the dialog leave.
TEST_F(TapDrivenStackTest, ANoticeOpenedWhileADialogClosesStaysUntilItsOwnButtonClosesIt) {
    layer->schedule([](float dt) { StateManager::getInstance()->update(dt); }, 0.f, "step");
    TapState* menu = TapState::create("menu", &journal, engine::Rect(100, 100, 200, 100), 1, 7);
    manager()->setState(menu, {});
    const auto closesOnItsButton = [](int event) {
        return [event](ProbeState* self) {
            const State::StateEvent e = self->popEvent();
            if (e.event != event) return;
            // The probe hands its button's pair on as its result (the hand-over is under test).
            self->setEvent(e.event, e.value);
            self->AnimOut([] { StateManager::getInstance()->popState(); });
        };
    };
    TapState* dialog = TapState::create("dialog", &journal, engine::Rect(200, 500, 100, 80), 2, 5);
    dialog->onUpdate = closesOnItsButton(2);
    manager()->pushState(dialog, journalingCallback("dialog", &journal));
    frames(2);
    journal.clear();

    engine::testing::tap(world(250.f, 540.f));
    frames(1);
    ASSERT_TRUE(dialog->isAnimating()) << "the dialog's exit runs";
    TapState* notice = TapState::create("notice", &journal, engine::Rect(100, 300, 100, 80), 3, 9);
    notice->onUpdate = closesOnItsButton(3);
    manager()->pushState(notice, journalingCallback("notice", &journal));  // as a timer opens it
    frames(30);
    ASSERT_EQ(manager()->getCurrent(), notice) << "the dialog's close took the notice";
    EXPECT_TRUE(inputOn());

    engine::testing::tap(world(150.f, 340.f));
    frames(30);
    EXPECT_EQ(manager()->getCurrent(), menu);
    EXPECT_EQ(manager()->getDepth(), 0);
    const Journal expected = {
        "notice.onEnter(current=dialog)", "dialog.onPause(notice)",
        "notice.onExit", "dialog.onExit", "menu.onResume", "dialog.callback(2,5) current=menu", "dialog.destroyed",
        "notice.callback(3,9) current=menu", "notice.destroyed",
    };
    EXPECT_EQ(journal, expected);
}

}  // namespace
