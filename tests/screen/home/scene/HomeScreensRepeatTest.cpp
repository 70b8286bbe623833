// Opening and closing each screen the home controller pushes, many times over: the objects,
// touch listeners and screen locks come back to where they were.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/RefCounted.h"
#include "screen/home/AddTowerState.h"
#include "screen/home/EnterTowerState.h"
#include "screen/shop/ConfirmItemBoxMaxDialog.h"
#include "ui/CircleButton.h"
#include "ui/PayingCoinsDialogPanel.h"
#include "tests/screen/home/scene/HomeSceneFixture.h"
#include "tests/support/Taps.h"

namespace home_scene_test {
namespace {

using tovra::HomeMainState;
using tovra::HomeScene;

class HomeScreensRepeatTest : public HomeSceneFixture {};

TEST_F(HomeScreensRepeatTest, EachPushedScreenOpensAndClosesWithoutLeaks) {
    HomeScene* home = run(HomeScene::createScene(HomeScene::MOVE_TYPE_DUNGEON));
    // Clouds renew themselves with or without a shadow, which would move the count: the sky
    // stays empty here.
    for (int tag : {HomeScene::TAG_BACK_CLOUDS, HomeScene::TAG_FRONT_CLOUDS, HomeScene::TAG_CLOUD_SHADOWS}) {
        if (engine::Node* layer = home->getFieldNode()->getChildByTag(tag)) layer->removeAllChildren();
    }
    engine::EventDispatcher* dispatcher = engine::Director::instance()->eventDispatcher();
    // The schedule list, the achievements and the shop fetch from the server and close by their
    // own buttons: their own tests repeat them.
    // Each group has its own baseline: the screens closed by a tap, then those that zoom the
    // camera in and out around themselves.
    const std::vector<std::vector<int>> phases = {
        {HomeMainState::EVENT_MENU, HomeMainState::EVENT_ADD_FLOOR, HomeMainState::EVENT_ENTER_TOWER},
        {HomeMainState::EVENT_WARP, HomeMainState::EVENT_BOARD}};
    // Frames until the home's locks are given back and input is on (the run-in after a close).
    auto settle = [&] {
        for (int i = 0; i < 200 && (root()->getLockCount() != 0 || home->getLockCount() != 0 || !dispatcher->isEnabled()); ++i)
            frames(1);
    };
    // One round first, so that pictures and pooled objects loaded once are in the baseline.
    auto round = [&](int event) {
        // The home's button (block 1 of the tower for the entry), once the home's locks of the
        // last round are given back.
        settle();
        ASSERT_TRUE(test_support::tap(home, event, event == HomeMainState::EVENT_ENTER_TOWER ? 1 : -1)) << event;
        frames(25);
        ASSERT_NE(StateManager::getInstance()->getCurrent(), root()) << event;
        State* screen = StateManager::getInstance()->getCurrent();
        // The entry window itself (without a full item box before it) closes by its cancel.
        const bool entryWindow = dynamic_cast<tovra::EnterTowerState*>(screen) != nullptr;
        if (event == HomeMainState::EVENT_WARP || event == HomeMainState::EVENT_BOARD || entryWindow) {
            // The warp map, the notice board and the entry window close by their close or cancel
            // event, after the camera's zoom-out.
            for (int i = 0; i < 60 && screen->isAnimating(); ++i) frames(1);
            ASSERT_TRUE(test_support::tap(screen, entryWindow ? tovra::EnterTowerState::EVENT_CANCEL : 1)) << event;
            for (int i = 0; i < 200 && StateManager::getInstance()->getCurrent() != root(); ++i) frames(1);
            frames(35);  // the home UI's fade back in (0.5 s) ends
        } else if (auto* box = dynamic_cast<tovra::ConfirmItemBoxMaxDialog*>(screen)) {
            // A full item box stops the entry at its notice, which closes by its no.
            for (int i = 0; i < 60 && screen->isAnimating(); ++i) frames(1);
            box->no();
            for (int i = 0; i < 200 && StateManager::getInstance()->getCurrent() != root(); ++i) frames(1);
            frames(25);
        } else {
            // The menu window closes by its close button, the add-floor window by its no button,
            // the plain screens by a tap anywhere.
            engine::Vec2 close = event == HomeMainState::EVENT_MENU ? engine::Vec2(320.f, 63.f) : engine::Vec2(320.f, 480.f);
            if (auto* add = dynamic_cast<tovra::AddTowerState*>(screen)) {
                engine::Node* no = add->getPricePanel()->getNoButton();
                close = no->getParent()->convertToWorldSpace(no->getPosition());
            }
            down(close);
            up(close);
            frames(25);
        }
        ASSERT_EQ(StateManager::getInstance()->getCurrent(), root()) << event << " " << StateManager::getInstance()->getCurrent()->getName();
    };
    for (const std::vector<int>& events : phases) {
        for (int event : events) round(event);
        settle();
        engine::testing::drainReleasePool();
        const size_t objects = engine::testing::liveObjectCount();
        const size_t listeners = dispatcher->listenerCount();
        for (int event : events) {
            for (int i = 0; i < 100; ++i) round(event);
            settle();
            engine::testing::drainReleasePool();
            EXPECT_EQ(engine::testing::liveObjectCount(), objects) << event;
            EXPECT_EQ(dispatcher->listenerCount(), listeners) << event;
            EXPECT_EQ(root()->getLockCount(), 0) << event;
            EXPECT_EQ(home->getLockCount(), 0) << event;
            EXPECT_EQ(root()->getSurplusUnlockCount(), 0) << event;
        }
    }
}

}  // namespace
}  // namespace home_scene_test
