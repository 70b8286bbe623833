// The loading overlay on a running scene whose stack is stepped every frame: when done() takes
// effect, what the opener's callback receives, the screen lock, and the overlay popping only
// itself.
#include <gtest/gtest.h>

#include <vector>

#include "app/LoadingState.h"
#include "platform/engine/LayerColor.h"
#include "tests/app/StateTestFixture.h"
#include "ui/LoadingSpinner.h"

namespace {

using state_test::ProbeState;
using tovra::LoadingState;

// Each test pushes overlays whose callbacks append to a vector, then steps frames until that
// vector grows, so its size shows how many overlays have left and its entries show what each
// opener was given.
class LoadingStateTest : public state_test::StateFixture {
protected:
    // One frame as a scene host runs it: the engine's frame, then the stack's step.
    void frame() {
        // The engine's frame comes first, so actions such as a fade have advanced before the
        // stack's step lets the current state react. Stepping only the engine would never update
        // the overlay, since the fixture's scene does not drive the manager.
        engine::testing::stepFrames(1, 1.f / 60.f);
        manager()->update(1.f / 60.f);
    }
    // Frames until `done` holds; the number of frames it took, or -1.
    template <class Done>
    int framesUntil(Done done, int budget = 120) {
        // The condition is tested after each frame and not before the first, so the smallest
        // result is 1, even if it already held. The default budget is 120 frames, or 2 s.
        for (int i = 1; i <= budget; ++i) {
            frame();
            if (done()) return i;
        }
        // A timeout is negative, which is why callers can assert a result greater than 0.
        return -1;
    }
    // The callback keeps the raw pointer, so the vector must live until the overlay has been
    // popped. The null check is non-fatal because gtest's fatal assertions cannot be used in a
    // function that returns a value.
    LoadingState* push(LoadingState::Type type, std::vector<State::StateEvent>* received) {
        LoadingState* overlay = LoadingState::create(type);
        EXPECT_NE(overlay, nullptr);
        manager()->pushState(overlay, [received](State::StateEvent e) { received->push_back(e); });
        return overlay;
    }
};

TEST_F(LoadingStateTest, AnEarlyDoneFadesOutAtTheFirstStepAndHandsTheOpenersEvent) {
    std::vector<State::StateEvent> received;
    LoadingState* overlay = push(LoadingState::TYPE_CENTER_DIMMED, &received);
    // The opener's result, set on the overlay as its owner does (no button posts it).
    overlay->setEvent(103, 0);
    // No step has run yet, so this call only leaves a request; the fade starts in the stack's next
    // step, made by the frame below.
    overlay->done();
    overlay->done();  // a second call adds nothing
    frame();
    EXPECT_TRUE(overlay->isFadingOut());
    // 0.3 s of fade-out: 18 frames at 1/60 s, within a frame.
    const int frames = framesUntil([&] { return !received.empty(); });
    // The frame that started the fade was stepped before counting began, so only the 0.3 s remain:
    // 0.3 x 60 = 18.
    EXPECT_NEAR(frames, 18, 1);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], (State::StateEvent{103, 0}));
    EXPECT_EQ(manager()->getCurrent(), root);
    // Half a second more would expose a second pop or callback left behind by the repeated done().
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(manager()->getCurrent(), root);
    EXPECT_TRUE(inputOn());
}

TEST_F(LoadingStateTest, APendingDoneWaitsWhileAnotherStateCoversTheOverlay) {
    std::vector<State::StateEvent> received;
    LoadingState* overlay = push(LoadingState::TYPE_DEFAULT, &received);
    ProbeState* above = ProbeState::create("above", &journal);
    manager()->pushState(above, nullptr);
    overlay->done();
    // 40 frames are about twice what the fade needs, so a request honoured under cover would have
    // finished by now.
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_FALSE(overlay->isFadingOut());
    EXPECT_TRUE(received.empty());
    manager()->popState();
    // One more than in the previous test: the first counted frame starts the fade, then 18 frames
    // run it.
    EXPECT_NEAR(framesUntil([&] { return !received.empty(); }), 19, 1);
    EXPECT_EQ(received[0], (State::StateEvent{0, 0}));
    EXPECT_EQ(manager()->getCurrent(), root);
}

TEST_F(LoadingStateTest, AStatePushedDuringTheFadeIsNeverPoppedByTheOverlay) {
    std::vector<State::StateEvent> received;
    LoadingState* overlay = push(LoadingState::TYPE_CENTER, &received);
    overlay->done();
    frame();
    ASSERT_TRUE(overlay->isFadingOut());
    ProbeState* above = ProbeState::create("above", &journal);
    manager()->pushState(above, nullptr);
    overlay->done();  // ignored: it is leaving already
    // The fade runs out while the overlay is covered. Its pop must then wait, because popping the
    // top here would remove the probe instead.
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_EQ(manager()->getCurrent(), above);
    EXPECT_TRUE(received.empty());
    manager()->popState();
    frame();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(manager()->getCurrent(), root);
}

TEST_F(LoadingStateTest, StackedOverlaysLockTheScreenUntilBothHaveLeft) {
    std::vector<State::StateEvent> received;
    LoadingState* lower = push(LoadingState::TYPE_DEFAULT, &received);
    LoadingState* upper = push(LoadingState::TYPE_CENTER_DIMMED, &received);
    frame();
    EXPECT_FALSE(inputOn());
    upper->done();
    // Both overlays append to the same vector, so size 1 means the upper one has left and size 2
    // that the lower one has too.
    ASSERT_GT(framesUntil([&] { return received.size() == 1; }), 0);
    EXPECT_EQ(manager()->getCurrent(), lower);
    // The lower overlay still holds its own lock, so the upper one's exit must not switch input
    // back on.
    EXPECT_FALSE(inputOn());
    lower->done();
    ASSERT_GT(framesUntil([&] { return received.size() == 2; }), 0);
    EXPECT_TRUE(inputOn());
}

TEST_F(LoadingStateTest, EachTypePlacesTheSpinnerAndDimsOnlyTypeOne) {
    struct Case {
        int type;
        engine::Vec2 spinner;
        int dimmer;
    };
    // Type 7 matches none of the named layouts and gets the same result as type 0: spinner at y
    // 300 and no dimming.
    const std::vector<Case> cases = {{0, {320, 300}, 0}, {1, {320, 480}, 127}, {2, {320, 480}, 0}, {7, {320, 300}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<State::StateEvent> received;
        LoadingState* overlay = LoadingState::create(c.type);
        ASSERT_NE(overlay, nullptr);
        manager()->pushState(overlay, [&received](State::StateEvent e) { received.push_back(e); });
        // 30 frames give the entrance time to finish, so the opacities below are final values and
        // not ones in mid-fade.
        for (int i = 0; i < 30; ++i) frame();
        EXPECT_EQ(overlay->getSpinner()->getPosition(), c.spinner);
        EXPECT_EQ(overlay->getSpinner()->getOpacity(), 255);
        EXPECT_EQ(overlay->getChildByTag(LoadingState::TAG_DIMMER), overlay->getDimmer());
        EXPECT_EQ(overlay->getDimmer()->getOpacity(), c.dimmer);
        EXPECT_FALSE(inputOn());
        overlay->done();
        // Waiting for the callback empties the stack down to the root before the next case, and
        // ends the use of this iteration's vector.
        ASSERT_GT(framesUntil([&] { return !received.empty(); }), 0);
        EXPECT_TRUE(inputOn());
    }
}

}  // namespace
