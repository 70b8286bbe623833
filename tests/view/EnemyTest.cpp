// The monster figure and the Fighter's battle actions.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/LogRecorder.h"
#include "platform/engine/Sprite.h"
#include "tests/support/PackagedPictures.h"
#include "tests/view/ViewFixture.h"
#include "view/DeadEffect.h"
#include "view/Enemy.h"

namespace view_test {
namespace {

using engine::Vec2;

// Puts a monster figure through placement, breathing, lunge, jolt and death on small pictures of
// known size, so the expected scales and positions can be worked out by hand. A test places a
// figure under the root, starts an action and steps the clock with seconds(), reading the main
// sprite and the shadow in between. Elapsed time adds up within a test, so the checks depend on
// the order of the steps.
class EnemyTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        png("image/ui/shadow.png", 100, 40);
        png("image/monsters/empty_m.png", 120, 120);
        png("image/monsters/m0000001.png", 200, 150);
    }
    // The figure comes back already breathing for a monster such as 1, so a test that needs a
    // still sprite has to stop its actions first.
    tovra::Enemy* placedEnemy(int monsterId) {
        tovra::Enemy* enemy = tovra::Enemy::create();
        place(enemy, {320, 300});
        enemy->setMonsterId(monsterId);
        return enemy;
    }
};

TEST_F(EnemyTest, MonsterIsPlacedByItsRowWithAFittedShadow) {
    tovra::Enemy* enemy = placedEnemy(1);  // row offset (0, 20)
    engine::Sprite* main = enemy->getMainSprite();
    EXPECT_EQ(enemy->getChildByName("main"), main);
    EXPECT_EQ(main->getLocalZOrder(), 2);
    EXPECT_EQ(main->getContentSize(), engine::Size(200, 150));
    // The y offset is subtracted and the x offset added: the row's 20 lowers the sprite to -20,
    // and setOffset(10, 20) below gives (10, -20).
    EXPECT_EQ(main->getPosition(), Vec2(0, -20));
    EXPECT_EQ(main->getAnchorPoint(), Vec2(0.5f, 0.f));
    // The shadow spans 80 percent of the monster's width: 200 * 0.8 = 160 over a 100 wide picture
    // gives 1.6, used for both axes.
    EXPECT_FLOAT_EQ(enemy->getShadowSprite()->getScaleX(), 200.f * 0.8f / 100.f);
    EXPECT_FLOAT_EQ(enemy->getShadowSprite()->getScaleY(), 1.6f);
    EXPECT_EQ(enemy->getContentSize(), engine::Size(200, 150));
    enemy->setOffset(10, 20);
    EXPECT_EQ(main->getPosition(), Vec2(10, -20));

    // A row without a picture shows the empty monster; a picture without a row is shown at
    // (0, 0) after one log line naming the id.
    {
        // The test's own empty_m.png still serves here, hence the 120 x 120 expected below.
        testsupport::WithoutPictures missing;  // monster 2's packaged picture taken away
        enemy->setMonsterId(2);
        EXPECT_EQ(main->getContentSize(), engine::Size(120, 120));
    }
    png("image/monsters/m0000077.png", 50, 50);
    // Recording starts just before monster 77 is set, so the count of one covers that call and not
    // the fallback for monster 2.
    platform::testing::LogRecorder log;
    log.setEcho(false);
    enemy->setMonsterId(77);
    EXPECT_EQ(main->getContentSize(), engine::Size(50, 50));
    EXPECT_EQ(main->getPosition(), Vec2(0, 0));
    ASSERT_EQ(log.count(), 1u);
    EXPECT_TRUE(log.contains("77"));
}

TEST_F(EnemyTest, BreathingStopsWithTheShadowAndComesBackOnlyWithTheIdle) {
    tovra::Enemy* enemy = placedEnemy(1);
    engine::Sprite* main = enemy->getMainSprite();
    // A breath lasts 1.2 s: 0.6 s down to 0.99 by 0.975, then 0.6 s back to full size.
    seconds(0.6f);
    EXPECT_NEAR(main->getScaleX(), 0.99f, 1e-3f);
    EXPECT_NEAR(main->getScaleY(), 0.975f, 1e-3f);
    seconds(0.6f);
    EXPECT_NEAR(main->getScaleY(), 1.f, 1e-3f);
    // Stops part way into the second breath, where a breathing sprite would still be changing its
    // scale.
    seconds(0.3f);
    enemy->setShadowVisible(false);
    const float frozen = main->getScaleY();
    seconds(0.5f);
    EXPECT_FLOAT_EQ(main->getScaleY(), frozen);
    EXPECT_FALSE(enemy->getShadowSprite()->isVisible());
    enemy->setShadowVisible(true);
    EXPECT_TRUE(enemy->getShadowSprite()->isVisible());
    EXPECT_EQ(main->numberOfRunningActions(), 0u) << "showing the shadow restarts nothing";

    // Hiding clears the main sprite's visible flag and its opacity, so the idle has to restore
    // both.
    enemy->hide();
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(main->getOpacity(), 0);
    EXPECT_EQ(enemy->getShadowSprite()->getOpacity(), 0);
    enemy->runIdleAction();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->getOpacity(), 255);
    EXPECT_TRUE(enemy->getShadowSprite()->isVisible());
    EXPECT_EQ(main->numberOfRunningActions(), 1u);
    enemy->stopAction();
    EXPECT_EQ(main->numberOfRunningActions(), 0u);
}

TEST_F(EnemyTest, LungeAndJoltStartFromTheRestingPlaceAndComeBack) {
    tovra::Enemy* enemy = placedEnemy(1);
    engine::Sprite* main = enemy->getMainSprite();
    // Breathing also drives the scale, so it is stopped and reset to keep it out of the lunge's
    // scale checks.
    main->stopAllActions();
    main->setScale(1.f);
    enemy->setFastForwardRatio(0.5f);

    enemy->runAction(enemy->getAttackAction());
    // Resting y of -20 less 100, at double size, read before a frame has passed.
    EXPECT_FLOAT_EQ(main->getPositionY(), -120.f) << "placed at once";
    EXPECT_FLOAT_EQ(main->getScale(), 2.f);
    seconds(0.16f);  // 0.4 x 0.8 x 0.5
    EXPECT_NEAR(main->getPositionY(), -20.f, 1e-3f);
    EXPECT_NEAR(main->getScale(), 1.f, 1e-3f);

    enemy->runAction(enemy->getDamagedAction());
    // The jolt is random within these bounds, so the main sprite is checked against the shadow's
    // actual place: a shadow at (5, 25) means a sprite at (5, 5).
    const Vec2 shadow = enemy->getShadowSprite()->getPosition();
    EXPECT_GE(shadow.x, -20.f);
    EXPECT_LT(shadow.x, 20.f);
    EXPECT_GE(shadow.y, 20.f);
    EXPECT_LT(shadow.y, 30.f);
    EXPECT_NEAR(main->getPositionX(), shadow.x, 1e-3f);
    EXPECT_NEAR(main->getPositionY(), -20.f + shadow.y, 1e-3f);
    seconds(0.16f);
    EXPECT_NEAR(main->getPositionX(), 0.f, 1e-3f);
    EXPECT_NEAR(main->getPositionY(), -20.f, 1e-3f);
    EXPECT_NEAR(enemy->getShadowSprite()->getPositionY(), 0.f, 1e-3f);
}

TEST_F(EnemyTest, BossDeathLoopsThreeTimesCallsBackOnceThenFades) {
    sheet("image/effect/fx3.png", 4, 6);
    tovra::Enemy* enemy = placedEnemy(1);
    engine::Sprite* main = enemy->getMainSprite();
    int calls = 0;
    enemy->runAction(enemy->getDeadAction(true, [&] { ++calls; }));
    tovra::DeadEffect* burst = nullptr;
    // The burst has no getter used here, so it is looked for by type among the children.
    for (engine::Node* child : enemy->getChildren())
        if (auto* e = dynamic_cast<tovra::DeadEffect*>(child)) burst = e;
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getLocalZOrder(), 100);
    // About 1.88, from the monster's width of 200; the y of 75 below is half its height of 150.
    EXPECT_FLOAT_EQ(burst->getScale(), 200.f / 170.f * 1.6f);
    EXPECT_FLOAT_EQ(burst->getPositionY(), 75.f);
    // Each loop takes 0.25 s, so 0.3 s falls in the second one, while the tint is on.
    seconds(0.3f);
    EXPECT_EQ(main->getColor(), engine::Rgb(200, 150, 0));
    seconds(0.4f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(main->getOpacity(), 255) << "no fade before the three loops end";
    seconds(0.1f);  // the loops end at 0.75 s
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(main->getColor(), engine::Rgb::White);
    seconds(0.25f);
    EXPECT_EQ(main->getOpacity(), 0);
    EXPECT_EQ(enemy->getShadowSprite()->getOpacity(), 0);
    // A further second shows that the callback is not repeated after the fade.
    seconds(1.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(EnemyTest, WithoutPicturesNothingIsDividedByZero) {
    testsupport::WithoutPictures missing;  // about the missing shadow, monster and effect pictures
    // The guard leaves pictures written by the test in place, so the two from SetUp are removed by
    // hand, before the figure is created.
    std::filesystem::remove(package->root / "package" / "image/ui/shadow.png");
    std::filesystem::remove(package->root / "package" / "image/monsters/empty_m.png");
    tovra::Enemy* enemy = tovra::Enemy::create();
    ASSERT_NE(enemy, nullptr);
    place(enemy, {100, 100});
    enemy->setMonsterId(5);
    // With no picture there is no width to divide by, so the scale has to stay at 1.
    EXPECT_FLOAT_EQ(enemy->getShadowSprite()->getScale(), 1.f);
    engine::Action* death = enemy->getDeadAction(false, nullptr);  // no fx3 sheet either
    for (engine::Node* child : enemy->getChildren())
        if (dynamic_cast<tovra::DeadEffect*>(child)) {
            EXPECT_FLOAT_EQ(child->getScale(), 1.f);
        }
    enemy->runAction(death);
    seconds(0.5f);
    EXPECT_EQ(enemy->getMainSprite()->getOpacity(), 0);
}

}  // namespace
}  // namespace view_test
