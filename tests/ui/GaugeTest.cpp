// Gauges, the level-up and stamina panels and the battle hit-point gauges, stepped frame by
// frame.
#include <gtest/gtest.h>

#include "app/ColorCode.h"
#include "master/MasterInvitationRewardModel.h"
#include "platform/engine/Engine.h"
#include "tests/ui/PanelFixture.h"
#include "platform/dispatch/Dispatch.h"
#include "store/SharedJson.h"
#include "ui/AchievementSlider.h"
#include "ui/ExpandedSprite.h"
#include "ui/AllySlider.h"
#include "ui/EnemySlider.h"
#include "ui/ExpSlider.h"
#include "ui/FractionNumber.h"
#include "ui/InvitationRewardPanel.h"
#include "ui/InvitationRewardSlider.h"
#include "ui/LevelUpPanel.h"
#include "ui/Number.h"
#include "ui/ProgressSlider.h"
#include "ui/Slider.h"
#include "ui/StaminaPanel.h"

namespace panel_test {
namespace {

using engine::Vec2;

// Gauges are checked through the fill percentages of their layers and the values they report, both
// at rest and at chosen moments of an animation. Timed checks sample shortly before and shortly
// after the expected moment, so the order and length of the steps matter.
class GaugeTest : public PanelFixture {
protected:
    // Layer tags start at 1 but the result starts at 0, so layers(bar)[1] is the fill of layer 2.
    static std::vector<float> layers(Slider* bar) {
        return {bar->getLayer(1)->getPercentage(), bar->getLayer(2)->getPercentage(), bar->getLayer(3)->getPercentage()};
    }
};

TEST_F(GaugeTest, ProgressBarsAndZeroSpans) {
    AchievementSlider* achievement = AchievementSlider::create(400);
    EXPECT_FLOAT_EQ(achievement->getFill()->getPercentage(), 32.f);
    // A norm of zero must not be divided by: it counts as met unless the progress is negative.
    // Otherwise 4 of 10 gives 40, and 12 of 10 stops at 100.
    for (auto [norm, progress, shown] : {std::tuple{0, 0, 100.f}, {0, 5, 100.f}, {0, -1, 0.f}, {10, 4, 40.f}, {10, 12, 100.f}}) {
        achievement->setNorm(norm);
        achievement->setProgress(progress);
        EXPECT_FLOAT_EQ(achievement->getFill()->getPercentage(), shown) << norm << " " << progress;
    }
    ProgressSlider* plain = ProgressSlider::create(500);
    plain->setValue(150);
    EXPECT_FLOAT_EQ(plain->getFill()->getPercentage(), 100.f);

    LevelUpPanel* panel = LevelUpPanel::create(true, false);
    place(panel, Vec2(0, 0));
    panel->initExp(7, 112, 0.5f);
    panel->setCurrentExp(70);
    // 70 of 112 is 62.5 percent, and the bar shows the whole number 62.
    EXPECT_FLOAT_EQ(panel->getBar(LevelUpPanel::PLAYER_BAR_TAG)->getFill()->getPercentage(), 62.f);
    EXPECT_FLOAT_EQ(panel->getBar(LevelUpPanel::LEFT_BAR_TAG)->getFill()->getPercentage(), 62.f);
    // The two flags of create choose the side bars that take part. The right one was given false,
    // so it stays at zero.
    EXPECT_FLOAT_EQ(panel->getBar(LevelUpPanel::RIGHT_BAR_TAG)->getFill()->getPercentage(), 0.f);
    EXPECT_EQ(panel->getFraction()->getShown(), 70);
    panel->initExp(8, 0, 0.5f);
    panel->setCurrentExp(0);
    // A requirement of zero shows a full bar, as with the achievement norm.
    EXPECT_FLOAT_EQ(panel->getBar(LevelUpPanel::PLAYER_BAR_TAG)->getFill()->getPercentage(), 100.f);

    const size_t before = panel->getChildrenCount();
    panel->levelUp();
    EXPECT_EQ(panel->getChildrenCount(), before + 2);  // the player's and the left bar's labels
    // The labels remove themselves once their animation is over, so repeated level-ups do not pile
    // up children.
    step(0.7f);
    EXPECT_EQ(panel->getChildrenCount(), before);
}

TEST_F(GaugeTest, StaminaPulsesOneIconAfterAnother) {
    StaminaPanel* stamina = StaminaPanel::create(4, 5, 1);
    place(stamina, Vec2(100, 100));
    // Going from 4 to 1 puts out icons 4, 3 and 2, in that order.
    stamina->runAction(stamina->getUpdateAction(1, 4));
    std::vector<int> order;
    for (int frame = 0; frame < 90; ++frame) {
        // An icon stays enlarged for several frames, so it is recorded only when it differs from
        // the last one recorded.
        engine::testing::stepFrames(1);
        for (engine::Node* icon : stamina->getChildren())
            if (icon->getScale() > 0.9f && (order.empty() || order.back() != icon->getTag())) order.push_back(icon->getTag());
    }
    EXPECT_EQ(order, (std::vector<int>{4, 3, 2}));
    for (int tag = 1; tag <= 5; ++tag)
        EXPECT_EQ(stamina->getChildByTag(tag)->getColor(), tag == 1 ? tovra::ColorCode::STAMINA_ON : tovra::ColorCode::STAMINA_OFF);
    EXPECT_EQ(stamina->getStamina(), 4) << "the action leaves the stored value alone";

    stamina->setMaxStamina(7);
    // Raising the maximum later does not add icons; the panel keeps the five it was created with.
    EXPECT_EQ(stamina->getChildrenCount(), 5u);
    // A negative value lights nothing.
    stamina->setStamina(-1);
    for (engine::Node* icon : stamina->getChildren()) EXPECT_EQ(icon->getColor(), tovra::ColorCode::STAMINA_OFF);

    StaminaPanel* centred = StaminaPanel::create(3, 3, StaminaPanel::CENTER);  // icon 60 wide: h = 12
    EXPECT_FLOAT_EQ(centred->getChildByTag(1)->getPositionX(), -33.f);
    EXPECT_FLOAT_EQ(centred->getChildByTag(3)->getPositionX(), 27.f);
}

TEST_F(GaugeTest, SliderLayersAndTheirDrawnColours) {
    Slider* bar = Slider::create(4000, 9000, true);
    place(bar, Vec2(320, 480));
    const auto shown = layers(bar);
    // The maximum of 9000 is split into thirds of 3000. 4000 fills layer 1, puts 1000 of 3000 into
    // layer 2 and leaves layer 3 empty.
    EXPECT_FLOAT_EQ(shown[0], 100.f);
    EXPECT_NEAR(shown[1], 33.33f, 0.01f);
    EXPECT_FLOAT_EQ(shown[2], 0.f);
    // The fills grow from the left: layer 2 (green) over layer 1 (red) on its first third.
    const engine::Image shot = engine::testing::captureToImage();
    const int row = 960 - 480;
    EXPECT_EQ(shot.pixel(320 - 200, row), engine::Rgba(0, 255, 0, 255));
    EXPECT_EQ(shot.pixel(320 + 100, row), engine::Rgba(255, 0, 0, 255));
    bar->setValue(3050);
    // 50 of 3000 would be 1.7 percent. A layer that holds a little is raised to 3 so that it can
    // still be seen.
    EXPECT_FLOAT_EQ(layers(bar)[1], 3.f);

    // A long decrease is cut to 0.3 s in all; 0.7 s is kept.
    for (auto [duration, total] : {std::pair{1.0f, 0.3f}, {0.7f, 0.7f}}) {
        Slider* hit = Slider::create(9000, 9000, false);
        place(hit, Vec2(320, 200));
        // With a duration, setValue returns an action that has to be run; the value moves only
        // while it runs.
        hit->runAction(hit->setValue(0, duration, false));
        // The two steps stop 0.02 s before and 0.02 s after the expected end.
        step(total - 0.02f, 0.01f);
        EXPECT_NE(hit->getValue(), 0) << duration;
        step(0.04f, 0.01f);
        EXPECT_EQ(hit->getValue(), 0) << duration;
        hit->removeFromParent();
    }

    // A maximum of 2 divided by 3 is 0 in integers, hence the lower bound of 1.
    Slider* tiny = Slider::create(1, 2, false);  // a third of at least 1
    EXPECT_FLOAT_EQ(layers(tiny)[0], 100.f);
}

TEST_F(GaugeTest, EnemyStackAndTheTimingOfAHeavyHit) {
    EnemySlider* enemy = EnemySlider::create(25000, true);
    place(enemy, Vec2(320, 700));
    // Hit points are cut into chunks of 10,000 with the remainder at the bottom. The last bar is
    // the top one and is emptied first.
    ASSERT_EQ(enemy->getChunks(), (std::vector<int>{5000, 10000, 10000}));
    // The bottom bar holds 5,000 but keeps the scale of a full chunk, so it is drawn half filled.
    EXPECT_EQ(enemy->getBars()[0]->getMaximum(), 10000);
    EXPECT_FLOAT_EQ(enemy->getBars()[0]->getPositionY(), -60.f);
    EXPECT_FLOAT_EQ(enemy->getBars()[2]->getPositionY(), -20.f);
    EXPECT_EQ(EnemySlider::create(2000, false)->getBars()[0]->getMaximum(), 6000);
    EXPECT_TRUE(EnemySlider::create(0, false)->getBars().empty());
    step(0.6f);
    const float y0 = enemy->getPositionY();

    bool done = false;
    // This form takes the damage: 25,000 - 12,000 leaves the 13,000 checked at the end. The top
    // bar loses its 10,000 and the middle one the other 2,000.
    enemy->setValue(12000, 1.2f, 0.f, [&] { done = true; });
    Slider* top = enemy->getBars()[2];
    Slider* middle = enemy->getBars()[1];
    step(0.65f, 0.01f);
    EXPECT_GT(layers(top)[0], 0.f) << "the top bar empties over 0.667 s";
    step(0.03f, 0.01f);
    EXPECT_FLOAT_EQ(layers(top)[0], 0.f);
    step(0.32f, 0.01f);  // 1.0 s: the stack has risen one pitch while the top bar faded
    // The stack moves up by the 20 px pitch, which brings the middle bar to where the top one was,
    // now at full scale.
    EXPECT_NEAR(enemy->getPositionY(), y0 + 20.f, 0.5f);
    EXPECT_NEAR(middle->getScale(), 1.f, 0.01f);
    EXPECT_FALSE(done);
    // The time is now 1.23 s, and the next step passes 1.24 s, the 1.0 s above plus the final 0.24
    // s.
    step(0.23f, 0.01f);
    EXPECT_FALSE(done) << "the final step takes 0.24 s";
    step(0.03f, 0.01f);
    EXPECT_TRUE(done);
    EXPECT_EQ(enemy->getValue(), 13000);
    EXPECT_NEAR(layers(middle)[2], 40.f, 0.1f);  // 8,000 of 10,000 in thirds of 3,333
    EXPECT_NEAR(layers(middle)[1], 100.f, 0.01f);

    EnemySlider* again = EnemySlider::create(25000, true);
    // With one argument the number is what remains, not the damage. 22,000 fills the lower two
    // bars with 15,000 and leaves 7,000 for the top one.
    again->setValue(22000);
    EXPECT_FLOAT_EQ(layers(again->getBars()[1])[2], 100.f);
    EXPECT_NEAR(layers(again->getBars()[2])[2], 10.f, 0.1f);  // 7,000 of 10,000
}

TEST_F(GaugeTest, AllyDrainReadsWhereTheTrailHasGot) {
    auto* ally = tovra::AllySlider::create(800, 1000, true);
    place(ally, Vec2(320, 300));
    bool called = false;
    ally->setValue(400, 1.f, [&] { called = true; }, true);
    step(0.5f, 0.01f);
    EXPECT_TRUE(ally->isCritical());
    // Halfway from 800 to 400 the reading is 600: it follows the animation, not the target.
    EXPECT_NEAR(ally->getCurrentValue(), 600, 5);
    // Stopping freezes the reading where it is and drops the completion callback.
    ally->stopCriticalAnimation();
    const int stopped = ally->getCurrentValue();
    step(1.f);
    EXPECT_EQ(ally->getCurrentValue(), stopped);
    EXPECT_FALSE(called);

    auto* healed = tovra::AllySlider::create(10, 100, false);
    EXPECT_FLOAT_EQ(healed->getScale(), 0.5f);
    place(healed, Vec2(100, 100));
    bool cured = false;
    healed->cure(0.3f, [&] { cured = true; });
    step(0.35f);
    EXPECT_TRUE(cured);
    EXPECT_FLOAT_EQ(healed->getFill()->getPercentage(), 100.f);
    EXPECT_EQ(healed->getCurrentValue(), 100);

    // A maximum of zero shows an empty bar here, whereas a zero norm shows a full one on the
    // achievement bar.
    auto* empty = tovra::AllySlider::create(0, 0, false);
    EXPECT_FLOAT_EQ(empty->getFill()->getPercentage(), 0.f);
}

TEST_F(GaugeTest, InvitationMarksAndGreyedRewards) {
    user()->updateInfos("u1", tovra::adoptJson(json_loads(R"({"user_invitations": [{"operation": "update",
        "data": {"id": "a", "invitation_id": "f1", "invite_count": 3}}, {"operation": "update",
        "data": {"id": "b", "invitation_id": "f2", "invite_count": 2}}]})", 0, nullptr)));
    // Work queued on the main queue by the update has to run before the bar reads its invitation
    // count, 3 + 2.
    dispatch::testing::drainMain();
    auto* bar = tovra::InvitationRewardSlider::create(606);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getInvitedCount(), 5);
    for (int id : {1, 2, 3, 4}) bar->setRewardData(tovra::MasterInvitationRewardModel::create(id));
    std::vector<tovra::InvitationRewardPanel*> panels;
    // The bar has other children too, so the reward panels are picked out by type.
    for (engine::Node* child : bar->getChildren())
        if (auto* panel = dynamic_cast<tovra::InvitationRewardPanel*>(child)) panels.push_back(panel);
    ASSERT_EQ(panels.size(), 3u) << "norm 31 places nothing";
    EXPECT_EQ(panels[0]->getBackground()->getSprite(1)->getColor(), tovra::ColorCode::DISABLE);  // earned gems
    EXPECT_EQ(panels[1]->getBackground()->getSprite(1)->getColor(), tovra::ColorCode::WHITE);    // a guardian
    // Norm 30 is the full scale, so its panel sits at the right end, 300 from the centre, less 4.
    EXPECT_FLOAT_EQ(panels[2]->getPositionX(), 600.f / 2.f - 4.f);                             // norm 30
    EXPECT_EQ(panels[0]->getNumber()->getFront()->getString(), "+1,500");
    bar->setProgress(15);
    // 15 of 30 is half, and 45 is held at full.
    EXPECT_FLOAT_EQ(bar->getFill()->getPercentage(), 50.f);
    bar->setProgress(45);
    EXPECT_FLOAT_EQ(bar->getFill()->getPercentage(), 100.f);
    // Takes the invitations out of the user store again, so that they are not counted elsewhere.
    user()->deleteByType("user_invitations");
}

}  // namespace
}  // namespace panel_test
