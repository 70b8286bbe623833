// The hearts of a visit against the loopback game server: "bookmark/add" and "bookmark/delete"
// answered 0 swap the hearts; a failure leaves them as they were and the home unlocked.
#include <gtest/gtest.h>

#include "bridge/kivo/AuthFactory.h"
#include "model/PlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/gameserver/GameServerFixture.h"
#include "tests/screen/home/scene/HomeSceneFixture.h"
#include "ui/CommonButton.h"
#include "ui/MessageDialog.h"

namespace home_scene_test {
namespace {

using tovra::HomeMainState;
using tovra::HomeScene;
using Server = platform::testing::GameServerFixture;

class HomeBookmarkTest : public HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        ASSERT_TRUE(server.start()) << server.lastError();
        tovra::ServerSettings::setBaseUrl(server.baseUrl());
        tovra::ServerSettings::setCaFile(server.caFile());
        vek::AuthFactory::useProvider("KIVO");
        vek::AuthFactory::getFactory()->getAuthProvider();
    }
    void TearDown() override {
        dispatch::testing::settle();
        server.stop();
        tovra::ServerSettings::clear();
        HomeSceneFixture::TearDown();
    }
    template <class Done>
    static void pump(Done done, int n = 300) {
        for (int i = 0; i < n && !done(); ++i) {
            dispatch::testing::waitBackgroundIdle();
            frames(1);
        }
    }
    Server server;
};

TEST_F(HomeBookmarkTest, HeartsFollowTheServersAnswer) {
    run(HomeScene::createOtherTowerScene(
        "p7", HomeScene::MOVE_TYPE_DUNGEON,
        tovra::TowerOwnerModel::create(12, tovra::PlayerModel::createWithParams("Bo", "p7", 0), 0, 0, 0, 0), {},
        HomeScene::MOVE_EVENT_NONE));
    HomeMainState* state = root();
    CommonButton* add = state->getAddBookmarkButton();
    CommonButton* remove = state->getRemoveBookmarkButton();
    frames(30);

    // A failure changes nothing.
    server.queueAnswer("bookmark/add", Server::Answer::errorList("E_BOOKMARK"));
    state->setEvent(HomeMainState::EVENT_ADD_BOOKMARK, 0);
    pump([&] { return server.requests().size() >= 1 && dynamic_cast<tovra::MessageDialog*>(StateManager::getInstance()->getCurrent()); });
    ASSERT_EQ(server.requests().back().action, "bookmark/add");
    EXPECT_TRUE(add->isVisible());
    EXPECT_FALSE(remove->isVisible());
    pump([] { return false; }, 30);
    engine::testing::tap(engine::Vec2(320, 480));
    pump([&] { return StateManager::getInstance()->getCurrent() == state; });
    EXPECT_TRUE(add->isVisible());

    state->setEvent(HomeMainState::EVENT_ADD_BOOKMARK, 0);
    pump([&] { return remove->isVisible(); });
    EXPECT_EQ(server.requests().back().action, "bookmark/add");
    EXPECT_FALSE(add->isVisible());
    EXPECT_TRUE(remove->isVisible());

    state->setEvent(HomeMainState::EVENT_REMOVE_BOOKMARK, 0);
    pump([&] { return add->isVisible(); });
    EXPECT_EQ(server.requests().back().action, "bookmark/delete");
    EXPECT_TRUE(add->isVisible());
    EXPECT_FALSE(remove->isVisible());
    pump([] { return false; }, 30);
    EXPECT_EQ(state->getLockCount(), 0);
}

}  // namespace
}  // namespace home_scene_test
