// The counted screen lock of LayerBase and the operable walk shared by the three base classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CellBase.h"
#include "app/LayerBase.h"
#include "app/ViewBase.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Node.h"
#include "ui/ScreenButton.h"

namespace {

// Builds a plain LayerBase through the usual two steps. If init() fails the object is deleted and
// the result is null; otherwise the tests hold the layer in a RefPtr or attach it to a parent.
class TestLayer : public LayerBase {
public:
    static TestLayer* create() {
        auto* layer = new TestLayer();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->releaseLater();
        return layer;
    }
};

// The same construction for CellBase, so the operable walk can be tested across a second base
// class.
class TestCell : public CellBase {
public:
    static TestCell* create() {
        auto* cell = new TestCell();
        if (!cell->init()) {
            delete cell;
            return nullptr;
        }
        cell->releaseLater();
        return cell;
    }
};

// The director is reset on both sides of each test because the input switch belongs to the engine
// and some tests end with a lock still held.
class LayerBaseTest : public ::testing::Test {
protected:
    void SetUp() override { engine::testing::resetDirector(); }
    void TearDown() override { engine::testing::resetDirector(); }

    static bool inputOn() { return engine::Director::instance()->eventDispatcher()->isEnabled(); }
};

TEST_F(LayerBaseTest, InitAddsADisabledBlockerAboveEverything) {
    engine::RefPtr<TestLayer> layer = TestLayer::create();
    tovra::ScreenButton* blocker = layer->getBlocker();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->getParent(), layer.get());
    // The order is 100 below the largest int, which puts the blocker above ordinary children and
    // still leaves a little room over it.
    EXPECT_EQ(blocker->getLocalZOrder(), 2147483647 - 100);
    EXPECT_FALSE(blocker->getEnabled());
    EXPECT_FALSE(blocker->getShowDebugLayer());
    EXPECT_EQ(blocker->getTouchMode(), tovra::ScreenButton::TOUCH_MODE_TAP);
    EXPECT_EQ(blocker->getRect(), engine::Rect(0.f, 0.f, 1000.f, 1500.f));
    EXPECT_EQ(blocker->getEvent(), 0);
    EXPECT_EQ(blocker->getParam(), 0);
    EXPECT_FALSE(layer->isLock());
    EXPECT_TRUE(layer->getOperable());
}

TEST_F(LayerBaseTest, LocksAreCountedAndSurplusUnlocksStopAtZero) {
    engine::RefPtr<TestLayer> layer = TestLayer::create();
    layer->lockScreen(true);
    layer->lockScreen(true);
    // The count goes 1, 2, 1, so one unlock is not enough: input stays off and the blocker stays
    // enabled until the count is back at 0.
    layer->lockScreen(false);
    EXPECT_TRUE(layer->isLock());
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(layer->getBlocker()->getEnabled());

    layer->lockScreen(false);
    EXPECT_FALSE(layer->isLock());
    EXPECT_TRUE(inputOn());
    EXPECT_FALSE(layer->getBlocker()->getEnabled());

    // The count must stop at 0. If it went on to -3, the next lock would only bring it to -2 and
    // would not block anything.
    for (int i = 0; i < 3; ++i) layer->lockScreen(false);
    EXPECT_EQ(layer->getLockCount(), 0);
    EXPECT_TRUE(inputOn());
    // After surplus unlocks a single lock still takes effect.
    layer->lockScreen(true);
    EXPECT_EQ(layer->getLockCount(), 1);
    EXPECT_FALSE(inputOn());
}

TEST_F(LayerBaseTest, LockOnOneLayerReleasedOnAnotherLeavesTheFirstCounted) {
    engine::RefPtr<TestLayer> first = TestLayer::create();
    engine::RefPtr<TestLayer> second = TestLayer::create();
    first->lockScreen(true);
    // An unlock on a layer whose count is already 0 still turns the engine's input on, but it
    // cannot touch the other layer's count or blocker. A lock therefore has to be released on the
    // layer that took it.
    second->lockScreen(false);
    // The dispatcher is one switch for the whole engine.
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(first->getLockCount(), 1);
    EXPECT_TRUE(first->isLock());
    EXPECT_TRUE(first->getBlocker()->getEnabled());
    EXPECT_EQ(second->getLockCount(), 0);
}

// A chain of `plainLevels` plain nodes under `top`, ending in a ViewBase leaf.
ViewBase* chainUnder(engine::Node* top, int plainLevels) {
    // With zero levels the leaf hangs directly under the top node. The returned pointer is not
    // owning; the callers keep the top in a RefPtr while they use it.
    engine::Node* parent = top;
    for (int i = 0; i < plainLevels; ++i) {
        engine::Node* plain = engine::Node::create();
        parent->addChild(plain);
        parent = plain;
    }
    ViewBase* leaf = ViewBase::create();
    parent->addChild(leaf);
    return leaf;
}

TEST_F(LayerBaseTest, OperableWalkReachesTypedNodesThroughAtMostSixPlainLevels) {
    struct Case {
        int plainLevels;
        bool switched;
    };
    // Six plain nodes in a row are the limit: with 6 the leaf is switched, with 7 it keeps its old
    // value.
    const Case cases[] = {{0, true}, {1, true}, {5, true}, {6, true}, {7, false}, {9, false}};
    for (const Case& c : cases) {
        engine::RefPtr<ViewBase> top = ViewBase::create();
        ViewBase* leaf = chainUnder(top.get(), c.plainLevels);
        top->setOperable(false);
        EXPECT_FALSE(top->getOperable());
        EXPECT_EQ(leaf->getOperable(), !c.switched) << c.plainLevels << " plain levels";
        top->setOperable(true);
        // True in every case: a leaf within reach is switched back, and one beyond it was never
        // switched off.
        EXPECT_TRUE(leaf->getOperable()) << c.plainLevels << " plain levels";
    }
}

TEST_F(LayerBaseTest, EveryTypedNodeRestartsTheDepthCount) {
    // layer -> 6 plain -> cell -> 6 plain -> view -> 6 plain -> leaf: all reached.
    engine::RefPtr<TestLayer> layer = TestLayer::create();
    // Eighteen plain nodes lie between the layer and the last leaf, far beyond a single count of
    // six, so the leaf is reached only if the cell and the middle view each start a new count.
    engine::Node* parent = layer.get();
    for (int i = 0; i < 6; ++i) {
        engine::Node* plain = engine::Node::create();
        parent->addChild(plain);
        parent = plain;
    }
    TestCell* cell = TestCell::create();
    parent->addChild(cell);
    parent = cell;
    for (int i = 0; i < 6; ++i) {
        engine::Node* plain = engine::Node::create();
        parent->addChild(plain);
        parent = plain;
    }
    ViewBase* middle = ViewBase::create();
    parent->addChild(middle);
    ViewBase* leaf = chainUnder(middle, 6);

    layer->setOperable(false);
    EXPECT_FALSE(cell->getOperable());
    EXPECT_FALSE(middle->getOperable());
    EXPECT_FALSE(leaf->getOperable());
    // The blocker is a button of the layer, so it is switched as well.
    EXPECT_FALSE(layer->getBlocker()->getOperable());

    // A walk started below leaves what is above untouched.
    middle->setOperable(true);
    EXPECT_TRUE(leaf->getOperable());
    EXPECT_FALSE(cell->getOperable());
    EXPECT_FALSE(layer->getOperable());
}

TEST_F(LayerBaseTest, HidingSwitchesTheSubtreeOffAndShowingBackOn) {
    engine::RefPtr<TestLayer> layer = TestLayer::create();
    // Two plain levels are within the walk's reach, and the cell is attached straight to the view,
    // so hiding the layer has to get to both.
    ViewBase* view = chainUnder(layer.get(), 2);
    TestCell* cell = TestCell::create();
    view->addChild(cell);

    layer->setVisible(false);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FALSE(view->getOperable());
    EXPECT_FALSE(cell->getOperable());
    layer->setVisible(true);
    EXPECT_TRUE(view->getOperable());
    EXPECT_TRUE(cell->getOperable());

    // Hiding works downwards only: the cell goes off while the view that contains it stays
    // operable.
    cell->setVisible(false);
    EXPECT_FALSE(cell->getOperable());
    EXPECT_FALSE(cell->isVisible());
    EXPECT_TRUE(view->getOperable());
}

}  // namespace
