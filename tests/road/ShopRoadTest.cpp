// The desktop host's shop road, stepped a frame at a time as the host does, against the loopback
// game server answering "shop/list" and "shop/shop_item/buy" with the host's sample answers:
// once home, the flying shop opens the server's list, its item is bought for gems, and the
// wallet and the home's gem counter follow the server's gems.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "master/MasterType.h"
#include "platform/gameserver/UserDataAnswer.h"
#include "road/ShopRoadHook.h"
#include "tests/master/SampleOverlay.h"
#include "tests/screen/home/scene/HomeSceneFixture.h"
#include "tests/screen/home/scene/SceneServer.h"
#include "tests/support/JsonHelpers.h"

namespace home_scene_test {
namespace {

using platform::testing::UserDataAnswer;
using Answer = platform::testing::GameServerFixture::Answer;

class ShopRoadTest : public HomeSceneFixture, public SceneServer {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        mastertest::installSampleWith(tovra::MASTER_ITEM);
        mastertest::installSampleWith(tovra::MASTER_ITEM_TEXT);
        start();
        server.setHandler([](const platform::testing::GameServerFixture::Request& r) {
            if (r.action == "shop/list") return Answer::json(UserDataAnswer::shopList());
            if (r.action == "shop/shop_item/buy") {
                const std::string bought = UserDataAnswer::shopItemBuy(r.body);
                return bought.empty() ? Answer::errorList("2001", 400, "no such offer") : Answer::json(bought);
            }
            return platform::testing::GameServerFixture::standardAnswer(r);
        });
    }
    void TearDown() override {
        stop();
        HomeSceneFixture::TearDown();
    }
};

TEST_F(ShopRoadTest, TheFlyingShopSellsTheServersItemAndTheWalletFollows) {
    user()->setTotalGems(UserDataAnswer::SAMPLE_GEMS);
    tovra::HomeScene* home = run(tovra::HomeScene::createScene(tovra::HomeScene::MOVE_TYPE_DUNGEON));
    ASSERT_NE(home, nullptr);
    // This player's tower is short and may grow: its add-floor button stands over the
    // middle of the landed shop, where the road's finger aims, and takes the press. The host's
    // sample player has a taller tower; the button is put away so the road is what is tested.
    engine::Node* addFloor = home->getFieldNode()->getChildByTag(tovra::HomeScene::TAG_ADD_FLOOR);
    ASSERT_NE(addFloor, nullptr);
    addFloor->removeFromParent();
    std::vector<std::string> lines;
    for (int i = 0; i < 3000 && !tovra_host_shop_road_done(); ++i) {
        dispatch::testing::waitBackgroundIdle();
        frames(1);
        if (const std::string line = tovra_host_shop_road(); !line.empty()) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 5u) << (lines.empty() ? "" : lines.back());
    EXPECT_EQ(lines[0], "shop road: tapped the flying shop (30 gems)");
    EXPECT_EQ(lines[1], "shop road: list open (1 rows), chose item 1000001 for 10 gems");
    EXPECT_EQ(lines[2], "shop road: confirmed the purchase");
    EXPECT_EQ(lines[3], "shop road: item 1000001 obtained");
    EXPECT_EQ(lines[4], "shop road: bought item 1000001 for 10 gems, wallet 30 -> 20, home shows 20");
    const auto bodies = server.requests();
    std::vector<std::string> shopActions;
    for (const auto& r : bodies) {
        if (r.action.rfind("shop/", 0) == 0) shopActions.push_back(r.action + " " + testsupport::dumpJson(testsupport::parseJson(r.body)));
    }
    EXPECT_EQ(shopActions, (std::vector<std::string>{R"(shop/list {"require_packages":"0"})",
                                                     R"(shop/shop_item/buy {"paying_gems":10,"shop_item_id":"501"})"}));
    EXPECT_EQ(user()->getTotalGems(), 20);
    EXPECT_NE(user()->getUserItem(UserDataAnswer::SHOP_ITEM_ID), nullptr);
}

}  // namespace
}  // namespace home_scene_test
