// The coin barrel's states, taps, opening and item award; coins and coin crowds: how amounts
// break into coins, their flight, and that a crowd always reports and leaves nothing behind.
#include <gtest/gtest.h>

#include <map>

#include "platform/engine/Sprite.h"
#include "tests/view/home/HomeViewFixture.h"
#include "view/CoinBarrel.h"
#include "view/Coin.h"
#include "view/CoinCrowd.h"

namespace home_view_test {
namespace {

// Drives a coin barrel through its states, taps, opening and award, and lets single coins and
// whole crowds run to their end. SetUp writes the pictures whose sizes the expected collider and
// shadow scales are worked out from. Most tests set a state or start a flight, step the engine for
// a fixed time, then look at the nodes, the callback count and the sound record. Nodes handed to
// place stay alive to the end of the test, so a coin or crowd can still be asked for its parent
// after it has removed itself.
class CoinBarrelTest : public HomeViewFixture {
protected:
    void SetUp() override {
        HomeViewFixture::SetUp();
        png("image/home/common/coin_barrel_middle.png", 120, 160);
        png("image/home/common/coin_barrel_full.png", 120, 170);
        png("image/home/common/coin_barrel_open.png", 130, 150);
        png("image/home/common/coin_barrel_face.png", 60, 60);
        // This picture and the next two fix the shadow scales tested below: a coin counts as 90 px
        // wide, a sack as 70, and both are divided by the shadow's 100.
        png("image/ui/coin.png", 540, 90);
        png("image/ui/coin_sack.png", 70, 70);
        png("image/ui/shadow.png", 100, 30);
    }
    CoinBarrel* barrel() {
        CoinBarrel* b = CoinBarrel::create();
        place(b, {300, 200});
        return b;
    }
    static void tapOn(CoinBarrel* b) {
        // The point lies 50 px above the barrel's foot, inside the collider, and goes through the
        // parent because the barrel's position is given in the parent's space.
        const engine::Vec2 p = b->getParent()->convertToWorldSpace(b->getPosition() + engine::Vec2(0, 50));
        down(p);
        up(p);
    }
};

TEST_F(CoinBarrelTest, TapsCountOnlyInTheClosedStates) {
    CoinBarrel* b = barrel();
    EXPECT_EQ(b->getState(), CoinBarrel::STATE_OPEN);
    // Collider: the normal picture's width, its height plus 100, from the barrel's foot.
    EXPECT_EQ(b->getCollider(), engine::Rect(240, 200, 120, 260));
    tapOn(b);
    // The pair (0, 0) is what an empty queue gives, so the open barrel swallowed the tap without
    // an event or an update of the root.
    EXPECT_EQ(root->popEvent(), (State::StateEvent{0, 0}));
    EXPECT_EQ(root->updates, 0);
    for (int state : {CoinBarrel::STATE_FULL, CoinBarrel::STATE_NORMAL}) {
        b->setState(state);
        const int before = root->updates;
        tapOn(b);
        EXPECT_EQ(root->popEvent(), (State::StateEvent{44, 0})) << state;
        EXPECT_EQ(root->updates, before + 1) << state;
    }
}

TEST_F(CoinBarrelTest, StatesShowTheirPictureAndOpenOnlyFromClosed) {
    CoinBarrel* b = barrel();
    b->setState(CoinBarrel::STATE_OPEN);
    EXPECT_FALSE(b->getFaceSprite()->isVisible());  // open from open: no opening
    EXPECT_FALSE(b->getFlashSprite()->isVisible());

    b->setState(CoinBarrel::STATE_NORMAL);
    EXPECT_TRUE(b->getNormalSprite()->isVisible());
    EXPECT_FALSE(b->getOpenSprite()->isVisible());
    // Asleep: the right picture, but no breathing.
    EXPECT_EQ(b->getNormalSprite()->numberOfRunningActions(), 0u);
    b->awakeState();
    // One action is the breathing, which squeezes the picture to 0.975 of its height after 0.6 s.
    // It starts with awakeState, not with the change of state.
    EXPECT_EQ(b->getNormalSprite()->numberOfRunningActions(), 1u);
    seconds(0.6f);
    EXPECT_NEAR(b->getNormalSprite()->getScaleY(), 0.975f, 0.001f);

    b->setState(CoinBarrel::STATE_FULL);
    EXPECT_TRUE(b->getFullSprite()->isVisible());
    EXPECT_FALSE(b->getNormalSprite()->isVisible());
    b->sleepState();
    EXPECT_EQ(b->getFullSprite()->numberOfRunningActions(), 0u);

    // The barrel is asleep here and the opening still plays: sleeping stops the breathing, not the
    // change to the open picture.
    b->setState(CoinBarrel::STATE_OPEN);
    EXPECT_TRUE(b->getOpenSprite()->isVisible());
    EXPECT_FLOAT_EQ(b->getOpenSprite()->getScale(), 2.5f);  // from full
    EXPECT_TRUE(b->getFaceSprite()->isVisible());
    EXPECT_TRUE(b->getFlashSprite()->isVisible());
    seconds(1.f);
    EXPECT_NEAR(b->getOpenSprite()->getScale(), 1.f, 0.01f);
    EXPECT_FALSE(b->getFaceSprite()->isVisible());
    EXPECT_FALSE(b->getFlashSprite()->isVisible());
    EXPECT_NEAR(b->getFaceSprite()->getPositionX(), 100.f, 0.01f);
    EXPECT_NEAR(b->getFaceSprite()->getPositionY(), 1000.f, 0.01f);
    // Any other value is only stored.
    b->setState(7);
    EXPECT_EQ(b->getState(), 7);
    EXPECT_TRUE(b->getOpenSprite()->isVisible());
}

TEST_F(CoinBarrelTest, ItemAwardPlaysItsSoundsCallsBackAndCleansUp) {
    CoinBarrel* b = barrel();
    const size_t children = b->getChildren().size();
    int done = 0;
    b->itemGet(5, [&] { ++done; });
    EXPECT_EQ(b->getChildren().size(), children + 5);
    seconds(0.25f);
    // Compares the whole record, so a sound made by creating the barrel, or one played twice,
    // would fail here as well.
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"se_fireworks", "se_wall"}));
    seconds(1.2f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(b->getChildren().size(), children);
    // Checks that the award leaves the open picture at its normal width, since the next award
    // starts from it.
    EXPECT_FLOAT_EQ(b->getOpenSprite()->getScaleX(), 1.f);
    // Without a callback the award still runs to its end.
    b->itemGet(5, nullptr);
    seconds(1.5f);
    EXPECT_EQ(b->getChildren().size(), children);
}

// Coins of a crowd by (kind, scale), in the order made.
std::vector<std::pair<int, float>> coinsOf(const tovra::CoinCrowd* crowd) {
    std::vector<std::pair<int, float>> out;
    for (engine::Node* child : crowd->getChildren()) {
        auto* coin = dynamic_cast<tovra::Coin*>(child);
        const engine::Node* body = coin->getBody();
        // A coin carries its scale on the first child of its body, a sack on the body itself.
        // Every child of the crowd must be a Coin, as the result of the cast is used at once.
        const float scale = coin->getCoinType() == tovra::Coin::COIN_TYPE_COIN ? body->getChildren().front()->getScale()
                                                                              : body->getScale();
        out.emplace_back(coin->getCoinType(), scale);
    }
    return out;
}

TEST_F(CoinBarrelTest, CrowdsBreakAmountsIntoAtMostThirtyCoinsSmallestFirst) {
    struct Case {
        int amount;
        int coins;
        long long leftOver;
        std::map<float, int> byScale;  // coin scales; sacks counted apart below
        int sacks;
    };
    // Coins are worth 1, 10 and 100 by scale, and up to 7, 6 and 6 are made. For 25 that is 7 x 1
    // + 1 x 10 = 17, which leaves 8, too little for another ten. For 1234 it is 7 + 60 + 600 =
    // 667, which leaves 567. For 3000000 come 5 sacks of 1000, 5 of 10000 and one of 50000, and
    // then the limit of 30 stops it.
    const Case cases[] = {
        {5, 5, 0, {{0.4f, 5}}, 0},
        {25, 8, 8, {{0.4f, 7}, {0.5f, 1}}, 0},
        {1234, 19, 567, {{0.4f, 7}, {0.5f, 6}, {0.6f, 6}}, 0},
        {3000000, 30, 3000000 - 7 - 60 - 600 - 5000 - 50000 - 50000, {{0.4f, 7}, {0.5f, 6}, {0.6f, 6}}, 11},
    };
    for (const Case& c : cases) {
        int done = 0;
        auto* crowd = tovra::CoinCrowd::create(c.amount, 100, 900, 0, -200, [&] { ++done; });
        ASSERT_NE(crowd, nullptr);
        place(crowd, {0, 0});
        EXPECT_EQ(crowd->getCreated(), c.coins) << c.amount;
        EXPECT_EQ(crowd->getLeftOver(), c.leftOver) << c.amount;
        std::map<float, int> byScale;
        int sacks = 0;
        std::map<float, int> sackScales;
        for (const auto& [type, scale] : coinsOf(crowd)) {
            // Sacks are counted apart because scale 0.5 occurs for both kinds and would mix them
            // in one map.
            if (type == tovra::Coin::COIN_TYPE_COIN) ++byScale[scale];
            else ++sacks, ++sackScales[scale];
        }
        EXPECT_EQ(byScale, c.byScale) << c.amount;
        EXPECT_EQ(sacks, c.sacks) << c.amount;
        if (c.amount == 3000000) {
            EXPECT_EQ(sackScales, (std::map<float, int>{{0.5f, 5}, {0.75f, 5}, {1.0f, 1}}));
        }
        // Coin i at (384, 120 + 4 i), drawn behind the ones before it.
        const auto& coins = crowd->getChildren();
        // Children are sorted by local z, so the front one is the last made. With 19 coins that is
        // i = 18: z 40 - 18 = 22 and y 120 + 72 = 192.
        EXPECT_EQ(coins.front()->getLocalZOrder(), 40 - (c.coins - 1));
        EXPECT_EQ(coins.front()->getPosition(), engine::Vec2(384, 120 + 4 * (c.coins - 1)));
        EXPECT_EQ(soundNames().back(), "se_coins");
        seconds(2.5f);
        EXPECT_EQ(done, 1) << c.amount;
        EXPECT_EQ(crowd->getParent(), nullptr) << c.amount;
        EXPECT_TRUE(crowd->getChildren().empty()) << c.amount;
    }
}

TEST_F(CoinBarrelTest, AnEmptyCrowdStillReportsOnTheNextFrame) {
    for (int amount : {0, -5}) {
        int done = 0;
        auto* crowd = tovra::CoinCrowd::create(amount, 0, 0, 0, 0, [&] { ++done; });
        ASSERT_NE(crowd, nullptr);
        place(crowd, {0, 0});
        EXPECT_EQ(crowd->getCreated(), 0);
        // The callback must not run inside create, or the caller would be told of the end before
        // it holds the crowd.
        EXPECT_EQ(done, 0);
        frames(2);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(crowd->getParent(), nullptr);
    }
}

TEST_F(CoinBarrelTest, ACoinLandsThenFliesToItsTargetAndClinks) {
    auto* coin = tovra::Coin::create(tovra::Coin::COIN_TYPE_COIN, 0.5f);
    ASSERT_NE(coin, nullptr);
    place(coin, {384, 120});
    // Shadow: int(90 x 0.5) / 100 wide; opacity 180.
    EXPECT_FLOAT_EQ(coin->getShadow()->getScale(), 0.45f);
    EXPECT_EQ(coin->getShadow()->getOpacity(), 180);
    int done = 0;
    coin->dropping(200, 800, 0, -200, [&] { ++done; });
    EXPECT_FLOAT_EQ(coin->getShadow()->getScale(), 0.f);
    // At 0.9 s the coin cannot have left yet, as the earliest start is 1.2 x 0.8 = 0.96 s.
    seconds(0.9f);
    // Still bouncing (the flight starts at 1.2 t, t >= 0.8 s): the shadow grows back.
    EXPECT_GT(coin->getShadow()->getScale(), 0.2f);
    EXPECT_EQ(done, 0);
    seconds(1.1f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(coin->getParent(), nullptr);
    const auto names = soundNames();
    ASSERT_FALSE(names.empty());
    // Either clink is accepted, so the test does not depend on which of the two is picked.
    EXPECT_TRUE(names.back() == "se_coin1" || names.back() == "se_coin2") << names.back();

    // A sack's reference width is its picture's.
    auto* sack = tovra::Coin::create(tovra::Coin::COIN_TYPE_SACK, 1.0f);
    EXPECT_FLOAT_EQ(sack->getShadow()->getScale(), 0.7f);
}

}  // namespace
}  // namespace home_view_test
