// The one rule for a list's clip, on every device: a scroll view's rectangle in scene
// coordinates through the window's frame and the screen origin, the same whether its state is
// still being built or already in the scene, narrowed by an outer scroll view; and the rule
// handed to every button of a row.
#include <gtest/gtest.h>

#include "platform/engine/EngineTesting.h"
#include "tests/support/ScreenDevices.h"
#include "tests/ui/ButtonTestFixture.h"
#include "ui/FastScrollView.h"
#include "ui/ScreenButton.h"
#include "ui/ScrollViewClip.h"
#include "ui/Window.h"

namespace {

using tovra::ScrollViewClip;

class ScrollViewClipTest : public button_test::ButtonFixture, public test_support::OnDevices {
protected:
    void SetUp() override {
        test_support::useDevice(GetParam());
        ButtonFixture::SetUp();
    }
    // A full-screen window at (320, 455) with a 612 x 680 list at (0, 96) in its frame.
    static vantor::FastScrollView* listIn(tovra::Window*& window) {
        window = tovra::Window::createFullScreen();
        window->setPosition(engine::Vec2(320.f, 455.f));
        auto* view = vantor::FastScrollView::create();
        view->setAnchorPoint(engine::Vec2(0.f, 0.f));
        view->setPosition(engine::Vec2(0.f, 96.f));
        view->setContentSize(engine::Size(612.f, 680.f));
        window->addChild(view);
        return view;
    }
};

TEST_P(ScrollViewClipTest, TheRectangleIsWhereTheViewShowsBeforeAndAfterItsStateIsPushed) {
    const engine::Vec2 origin = test_support::currentDevice().origin;
    // The frame (612 x 880) is centred on the window: its corner at (14, 15) on the design screen.
    const engine::Rect expected(origin.x + 14.f, origin.y + 15.f + 96.f, 612.f, 680.f);
    tovra::Window* window = nullptr;
    vantor::FastScrollView* view = listIn(window);
    State* state = button_test::RecordingState::create();
    state->addChild(window);
    EXPECT_EQ(ScrollViewClip::sceneRect(view), expected) << "taken while the state is being built";
    StateManager::getInstance()->pushState(state, nullptr);
    EXPECT_EQ(ScrollViewClip::sceneRect(view), expected) << "taken in the scene";
    EXPECT_EQ(view->getViewRect(), expected) << "where the view clips its drawing";
}

TEST_P(ScrollViewClipTest, AnInnerViewIsNarrowedByTheViewItScrollsIn) {
    tovra::Window* window = nullptr;
    vantor::FastScrollView* outer = listIn(window);
    root->addChild(window);
    auto* strip = vantor::FastScrollView::create();
    strip->setAnchorPoint(engine::Vec2(0.f, 0.f));
    strip->setPosition(engine::Vec2(-20.f, 600.f));  // pokes out left of and above the outer list
    strip->setContentSize(engine::Size(700.f, 160.f));
    outer->getScrollLayer()->addChild(strip);
    const engine::Rect outerRect = ScrollViewClip::sceneRect(outer);
    const engine::Rect stripRect = ScrollViewClip::sceneRect(strip);
    EXPECT_EQ(stripRect, outerRect.intersection(ScrollViewClip::sceneRectOf(strip)));
    EXPECT_FLOAT_EQ(stripRect.maxY(), outerRect.maxY());
    EXPECT_FLOAT_EQ(stripRect.minX(), outerRect.minX());
    EXPECT_EQ(ScrollViewClip::sceneRect(nullptr), engine::Rect());
}

TEST_P(ScrollViewClipTest, EveryButtonOfARowTakesTheClip) {
    tovra::Window* window = nullptr;
    vantor::FastScrollView* view = listIn(window);
    root->addChild(window);
    engine::Node* row = engine::Node::create();
    row->setPosition(engine::Vec2(0.f, 640.f));  // half above the list's top
    view->getScrollLayer()->addChild(row);
    engine::Node* deep = engine::Node::create();
    row->addChild(deep);
    auto* tap = tovra::ScreenButton::create(0, engine::Rect(0, 0, 600, 80), 7, 1);
    tap->setIsColliderFromParentPos(true);
    tap->setColliderSize(engine::Size(600, 80));
    tap->setPosition(engine::Vec2(306.f, 40.f));
    deep->addChild(tap);
    const engine::Rect clip = ScrollViewClip::sceneRect(view);
    ScrollViewClip::clipButtons(row, clip);
    EXPECT_EQ(tap->getClippingArea(), clip);
    // Through the real dispatch: the row's part inside the list takes the tap, the part above it
    // (over the window's header) does not.
    const engine::Rect collider = tap->getCollider();
    ASSERT_GT(collider.maxY(), clip.maxY());
    // What the player sees of the button: its collider cut by the list.
    EXPECT_EQ(engine::testing::visibleWorldRect(tap), collider.intersection(clip));
    EXPECT_EQ(engine::testing::tapAt(engine::Vec2(collider.midX(), clip.maxY() - 4.f)).claimedBy, tap);
    EXPECT_NE(engine::testing::tapAt(engine::Vec2(collider.midX(), clip.maxY() + 4.f)).claimedBy, tap);
}

INSTANTIATE_TEST_SUITE_P(Devices, ScrollViewClipTest, test_support::allDevices(), test_support::deviceName);

}  // namespace
