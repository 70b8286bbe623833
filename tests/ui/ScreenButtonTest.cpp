// The invisible screen button: its touch modes, what it posts and where, and its rectangle.
// Also the base views' switches as buttons see them (hiding, locking).
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/EventManager.h"
#include "app/LayerBase.h"
#include "app/ViewBase.h"
#include "platform/engine/EventDispatcher.h"
#include "tests/ui/ButtonTestFixture.h"
#include "ui/ScreenButton.h"

namespace button_test {
namespace {

using engine::Rect;
using engine::Vec2;
using tovra::ScreenButton;
using Pair = State::StateEvent;

const Rect kArea(100.f, 100.f, 200.f, 200.f);
const Vec2 kInside(200.f, 200.f);

class ScreenButtonTest : public ButtonFixture {
protected:
    ScreenButton* add(ScreenButton* button, engine::Node* parent = nullptr) {
        EXPECT_NE(button, nullptr);
        (parent != nullptr ? parent : root)->addChild(button, 10);
        return button;
    }
    void tap() {
        down(kInside);
        up(kInside);
    }
    void holdAndRelease() {
        down(kInside);
        hold(0.5f);
        longPressSeen = root->getEvent();
        up(kInside);
    }
    Pair longPressSeen;
};

TEST_F(ScreenButtonTest, FourValueCreateMapsTheModes) {
    EXPECT_EQ(ScreenButton::create(3, kArea, 1, 2), nullptr);
    EXPECT_EQ(ScreenButton::create(7, kArea, 1, 2), nullptr);
    EXPECT_EQ(ScreenButton::create(-1, kArea, 1, 2), nullptr);

    ScreenButton* hold = ScreenButton::create(2, kArea, 31, 32);
    ASSERT_NE(hold, nullptr);
    EXPECT_EQ(hold->getEvent(), 0);
    EXPECT_EQ(hold->getParam(), 0);
    EXPECT_EQ(hold->getLongPressEvent(), 31);
    EXPECT_EQ(hold->getLongPressParam(), 32);

    ScreenButton* press = ScreenButton::create(1, kArea, 41, 42);
    ASSERT_NE(press, nullptr);
    EXPECT_EQ(press->getEvent(), 41);
    EXPECT_EQ(press->getLongPressEvent(), 0);
    EXPECT_EQ(press->getColliderSize(), kArea.size);
}

TEST_F(ScreenButtonTest, WhatEachModePostsForATapAndForAHold) {
    struct Case {
        int mode;
        Pair afterTap;
        Pair duringHold;  // read at 0.5 s, before the release
        Pair afterHold;   // after the release
    };
    const Case cases[] = {
        {0, {11, 12}, {0, 0}, {11, 12}},
        {1, {11, 12}, {11, 12}, {11, 12}},
        {2, {0, 0}, {21, 22}, {21, 22}},
        {3, {11, 12}, {21, 22}, {21, 22}},
    };
    for (const Case& c : cases) {
        ScreenButton* button = add(ScreenButton::create(c.mode, kArea, 11, 12, 21, 22));
        root->clearEvent();
        tap();
        EXPECT_EQ(root->getEvent(), c.afterTap) << "mode " << c.mode;
        root->clearEvent();
        holdAndRelease();
        EXPECT_EQ(longPressSeen, c.duringHold) << "mode " << c.mode;
        EXPECT_EQ(root->getEvent(), c.afterHold) << "mode " << c.mode;
        button->removeFromParent();
    }
    // Posting only stores the pair: the state's step is not run.
    EXPECT_EQ(root->updates, 0);
}

TEST_F(ScreenButtonTest, GlobalButtonPostsToTheMailboxWithValueZero) {
    ScreenButton* button = add(ScreenButton::create(3, kArea, 13, 99, 48, 98));
    button->setGlobal(true);
    tap();
    EXPECT_EQ(tovra::EventManager::getInstance()->getEvent(), (tovra::EventManager::Slot{static_cast<tovra::GlobalEvent::Event>(13), 0}));
    holdAndRelease();
    EXPECT_EQ(tovra::EventManager::getInstance()->getEvent(), (tovra::EventManager::Slot{static_cast<tovra::GlobalEvent::Event>(48), 0}));
    EXPECT_EQ(root->getEvent(), (Pair{0, 0}));
}

TEST_F(ScreenButtonTest, CallbacksRunAfterTheTapPostAndBeforeTheLongPressPost) {
    ScreenButton* button = add(ScreenButton::create(3, kArea, 11, 12, 21, 22));
    std::vector<Pair> seen;
    button->setOnPressedCallback([&] { seen.push_back(root->getEvent()); });
    button->setOnLongPressedCallback([&] { seen.push_back(root->getEvent()); });
    tap();
    root->clearEvent();
    holdAndRelease();
    EXPECT_EQ(seen, (std::vector<Pair>{{11, 12}, {0, 0}}));
}

TEST_F(ScreenButtonTest, RectIsWorldUnlessTakenFromThePosition) {
    ScreenButton* button = add(ScreenButton::create(0, kArea, 11, 0));
    button->setPosition(500.f, 800.f);
    EXPECT_EQ(button->getCollider(), kArea);
    tap();
    EXPECT_EQ(root->getEvent(), (Pair{11, 0}));

    button->setIsColliderFromParentPos(true);
    EXPECT_EQ(button->getCollider(), Rect(400.f, 700.f, 200.f, 200.f));
    root->clearEvent();
    tap();
    EXPECT_EQ(root->getEvent(), (Pair{0, 0}));
    down(Vec2(500.f, 800.f));
    up(Vec2(500.f, 800.f));
    EXPECT_EQ(root->getEvent(), (Pair{11, 0}));
}

TEST_F(ScreenButtonTest, HidingAViewOrLayerSilencesItsButtonsUntilShownAgain) {
    auto* view = ViewBase::create();
    root->addChild(view, 10);
    ScreenButton* inView = add(ScreenButton::create(0, kArea, 11, 0), view);

    // The button itself stays visible; its operable mark goes off with the view.
    view->setVisible(false);
    EXPECT_FALSE(inView->getOperable());
    tap();
    EXPECT_EQ(root->getEvent(), (Pair{0, 0}));
    view->setVisible(true);
    tap();
    EXPECT_EQ(root->getEvent(), (Pair{11, 0}));

    // A state is a LayerBase: hiding it switches its buttons off too.
    root->clearEvent();
    root->setVisible(false);
    EXPECT_FALSE(inView->getOperable());
    root->setVisible(true);
    tap();
    EXPECT_EQ(root->getEvent(), (Pair{11, 0}));
}

TEST_F(ScreenButtonTest, LockedLayerBlocksTouchesEvenWhenInputIsBackOn) {
    add(ScreenButton::create(0, kArea, 11, 0));
    ScreenButton* blocker = root->getBlocker();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->getLocalZOrder(), INT_MAX - 100);
    EXPECT_FALSE(blocker->getEnabled());

    root->lockScreen(true);
    EXPECT_TRUE(blocker->getEnabled());
    tap();
    EXPECT_EQ(root->getEvent(), (Pair{0, 0}));

    // Someone else turns input back on (an unlock on another layer): the blocker, above
    // everything the state holds, still swallows the touch, and posts nothing, so an event
    // already pending stays.
    root->getEventDispatcher()->setEnabled(true);
    root->setEvent(5, 6);  // set-up: a pair pending before the tap
    tap();
    EXPECT_EQ(root->getEvent(), (Pair{5, 6}));
    root->clearEvent();

    root->lockScreen(false);
    EXPECT_FALSE(blocker->getEnabled());
    tap();
    EXPECT_EQ(root->getEvent(), (Pair{11, 0}));
}

}  // namespace
}  // namespace button_test
