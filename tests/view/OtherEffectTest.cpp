// The decorative effects: fog, smoke, fireworks, level-up and seed labels, shine, the
// strengthening steps, the tower headline and the twinkling stars.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "tests/view/ViewFixture.h"
#include "view/FireWorksEffect.h"
#include "view/FogEffect.h"
#include "view/LevelUpEffect.h"
#include "view/ShineEffect.h"
#include "view/SmokeEffect.h"
#include "view/StrengthEffect.h"
#include "view/StrengthTaneEffect.h"
#include "view/TaneEffect.h"
#include "view/TowerNameBarEffect.h"
#include "view/TwinkleEffect.h"

namespace view_test {
namespace {

using engine::Vec2;

// Runs each decorative effect on the fixture's scene, steps simulated frames and checks pose,
// timing, sounds and clean-up at chosen moments. Some effects wait for play(), while others start
// as soon as they are in the scene, so the checks count time from place() or from play(). Most
// moments lie just before and just after an expected end, with a frame of slack, because actions
// advance in steps of 1/60 s. place() holds a reference to the effect, which is why getParent()
// can still be asked after an effect has removed itself.
class OtherEffectTest : public ViewFixture {
protected:
    template <class T>
    static int countChildren(const engine::Node* node) {
        // The cast result is added as 0 or 1, so subclasses of T count too. Only direct children
        // are looked at, not the labels or sprites inside them.
        int n = 0;
        for (const engine::Node* child : node->getChildren()) n += dynamic_cast<const T*>(child) != nullptr;
        return n;
    }
    // The times (from now, stepping at 1/60 s) at which a sound of that name was played.
    static std::vector<float> soundTimes(const std::string& name, float limit, const std::function<bool()>& stop = {}) {
        // Sounds already in the log are skipped by starting at its present size. The times are
        // whole frames, so each is up to 1/60 s later than the moment it stands for. The stop
        // condition is asked after the frame's sounds are collected, so a sound played in the last
        // frame still counts.
        std::vector<float> times;
        size_t seen = tovra::SE::playedForTesting().size();
        for (int f = 1; f <= int(limit * 60.f + 0.5f); ++f) {
            frames(1);
            const auto& played = tovra::SE::playedForTesting();
            for (; seen < played.size(); ++seen)
                if (played[seen].name == name) times.push_back(float(f) / 60.f);
            if (stop && stop()) break;
        }
        return times;
    }
};

TEST_F(OtherEffectTest, FogSpreadsItsCloudsAndCallsBackAtThreeSeconds) {
    png("image/home/common/home_cloud02.png", 100, 50);  // scaled width 400: X = 600
    auto* fog = tovra::FogEffect::create(8);
    ASSERT_NE(fog, nullptr);
    place(fog, {320, 0});
    ASSERT_EQ(fog->getClouds().size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        const auto& cloud = fog->getClouds()[i];
        // The row spans 2 x 600 in 8 steps of 150, so the last cloud stands at 450 and not at 600.
        EXPECT_NEAR(cloud->getPositionX(), -600.f + 150.f * float(i), 1e-3f);
        EXPECT_FLOAT_EQ(cloud->getPositionY(), 480.f);
        EXPECT_FLOAT_EQ(cloud->getScale(), 4.f);
        EXPECT_GE(cloud->getRotation(), -10.f);
        EXPECT_LT(cloud->getRotation(), 10.f);
    }
    int calls = 0;
    fog->play(engine::act::call([&] { ++calls; }));
    // The two waits enclose the end: no call at 2.95 s, exactly one by 3.05 s.
    seconds(2.95f);
    EXPECT_EQ(calls, 0);
    seconds(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fog->getChildrenCount(), 0u) << "every cloud was blown off and removed itself";
    EXPECT_EQ(fog->getParent(), root) << "the fog node stays for its owner";
}

TEST_F(OtherEffectTest, SmokeDriftsFadesAndGoes) {
    auto* smoke = tovra::SmokeEffect::create();
    place(smoke, {320, 300});
    ASSERT_EQ(smoke->getChildrenCount(), 6u);
    for (int tag = 0; tag < 6; ++tag)
        EXPECT_EQ(static_cast<engine::Sprite*>(smoke->getChildByTag(tag))->getBlendFunc(), engine::BlendFunc::Screen);
    EXPECT_TRUE(static_cast<engine::Sprite*>(smoke->getChildByTag(3))->isFlippedX());
    engine::Node* left = smoke->getChildByTag(0);
    int calls = 0;
    // The checks sit inside the callback because the smoke leaves the scene right afterwards. They
    // show that the callback comes at the end of the drift, when the pieces stand at their final
    // place and size and the fade is complete.
    smoke->play(engine::act::call([&] {
        ++calls;
        EXPECT_NEAR(left->getPositionX(), -160.f, 1e-3f);
        EXPECT_NEAR(left->getScale(), 1.5f, 1e-3f);
        EXPECT_EQ(smoke->getOpacity(), 0);
    }), 0.5f);
    // One frame beyond the 0.5 s lets the closing call and the removal run even if the sum of the
    // frame times falls just short.
    seconds(0.5f + 1.f / 60.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(smoke->getParent(), nullptr);
}

TEST_F(OtherEffectTest, FireworksPauseLongAfterTheFirstAndFourthBurst) {
    int calls = 0;
    // No play() follows: the show starts by itself once it is placed.
    auto* show = FireWorksEffect::create(4, [&] { ++calls; });
    place(show, {320, 480});
    ASSERT_EQ(show->getChildrenCount(), 4u);
    for (engine::Node* burst : show->getChildren()) {
        // Bursts are in the tree from the start at scale 0, so they are unseen until their turn.
        EXPECT_FLOAT_EQ(burst->getScale(), 0.f);
        EXPECT_EQ(burst->getLocalZOrder(), 10);
        EXPECT_LE(std::abs(burst->getPositionX()), 200.f);
    }
    float calledAt = -1.f;
    // 8 s is only an upper limit. The stop condition ends the stepping in the frame of the
    // callback, and the removal must have happened by the end of that same frame.
    const auto times = soundTimes("se_fireworks", 8.f, [&] {
        if (calls == 1 && calledAt < 0.f) calledAt = 0.f;
        return calls == 1;
    });
    // Asserted rather than expected, since the lines below index the list up to 3.
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[0], 1.f, 1.f / 60.f);
    // Both ends of a gap are rounded to frames, so a measured gap can differ from the real one by
    // up to a frame.
    const float tol = 1.f / 60.f;
    EXPECT_GE(times[1] - times[0], 0.5f - tol);  // long
    EXPECT_LT(times[1] - times[0], 0.8f + tol);
    // These are the gaps after the second and third bursts. With the long gap after the first they
    // tell the two pause ranges apart, which meet at 0.5 s.
    for (int i : {2, 3}) {  // short
        EXPECT_GE(times[i] - times[i - 1], 0.1f - tol);
        EXPECT_LT(times[i] - times[i - 1], 0.5f + tol);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(show->getParent(), nullptr);
}

TEST_F(OtherEffectTest, LevelUpAndSeedLabelsFlyAndTheirNodesGo) {
    auto* straight = LevelUpEffect::create(false);
    place(straight, {300, 300});
    EXPECT_FLOAT_EQ(straight->getScale(), 0.85f);
    engine::Node* label = straight->getChildren()[0];
    EXPECT_FLOAT_EQ(label->getScale(), 0.4f);
    EXPECT_FLOAT_EQ(straight->getRotation(), 0.f);
    // Without scatter the label only rises, and 0.55 s is close enough to the end of its flight to
    // read the height of 140.
    seconds(0.55f);
    EXPECT_NEAR(label->getPositionY(), 140.f, 1.f);

    // With scatter the node turns toward the flight: rotation -90 x atan2(-dx, dy) / 3.14.
    for (int i = 0; i < 5; ++i) {
        auto* scattered = LevelUpEffect::create(true);
        place(scattered, {300, 300});
        engine::Node* flying = scattered->getChildren()[0];
        // The label belongs to a node that is about to remove itself, so a reference of its own
        // keeps the pointer valid.
        engine::RefPtr<engine::Node> keep(flying);
        // Stops one frame before the 0.6 s end, when the label is almost at its target but the
        // node is still in the scene. The two frames further down then carry it past the end.
        seconds(0.6f - 1.f / 60.f);
        const Vec2 end = flying->getPosition();
        EXPECT_LE(std::abs(end.x), 141.f);
        EXPECT_GE(end.y, 99.f);
        EXPECT_LE(end.y, 201.f);
        // Dividing by 3.14 and multiplying by 90 gives half the flight angle in degrees. For an
        // end at (100, 100), atan2(-100, 100) is -0.785, and -90 x -0.785 / 3.14 is 22.5, half of
        // the 45 degrees between the flight and straight up.
        EXPECT_NEAR(scattered->getRotation(), -90.f * std::atan2(-end.x, end.y) / 3.14f, 1.f);
        frames(2);
        EXPECT_EQ(scattered->getParent(), nullptr);
    }

    // The seed flies in from its random start to the centre and fades in 0.3 s.
    auto* seed = TaneEffect::create(true);
    place(seed, {300, 300});
    engine::Node* flyingSeed = seed->getChildren()[0];
    engine::RefPtr<engine::Node> keep(flyingSeed);
    const Vec2 start = flyingSeed->getPosition();
    EXPECT_LE(std::abs(start.x), 200.f);
    // The fade ends halfway through the flight: opacity is 0 at 0.3 s, but the seed goes on to the
    // centre until 0.6 s and the node stays that long.
    seconds(0.3f);
    EXPECT_EQ(flyingSeed->getOpacity(), 0);
    seconds(0.3f - 1.f / 60.f);
    EXPECT_NEAR(flyingSeed->getPositionX(), 0.f, 1.f);
    EXPECT_NEAR(flyingSeed->getPositionY(), 0.f, 1.f);
    frames(2);
    EXPECT_EQ(seed->getParent(), nullptr);
    // Without the random start the seed already stands at the centre.
    auto* still = TaneEffect::create(false);
    place(still, {0, 0});
    EXPECT_EQ(still->getChildren()[0]->getPosition(), Vec2(0, 0));
}

TEST_F(OtherEffectTest, ShineBeamsByKindAndTheNodeGoesAfterItsLastChild) {
    png("image/ui/shine_flower.png", 10, 10);
    png("image/ui/twinkle.png", 12, 12);
    struct Case {
        int kind;
        int beams;
        int spacing;
        const char* particle;
    };
    // In both kinds the beams share the full circle evenly: 5 x 72 and 6 x 60 are both 360.
    for (const Case& c : {Case{2, 5, 72, "image/ui/shine_flower.png"}, Case{1, 6, 60, "image/ui/twinkle.png"}}) {
        auto* shine = ShineEffect::create(c.kind);
        place(shine, {320, 480});
        ASSERT_EQ(int(shine->getChildrenCount()), 1 + 2 * c.beams) << "the circle, then a beam and a particle each";
        for (int i = 0; i < c.beams; ++i) {
            // The children are found by order: the circle at 0, beam i at 1 + 2i and its particle
            // at 2 + 2i. For kind 2 that makes 11 children, the last particle at index 10. A
            // change in the order of adding them breaks these casts.
            auto* beam = static_cast<engine::Sprite*>(shine->getChildren()[size_t(1 + 2 * i)]);
            auto* particle = static_cast<engine::Sprite*>(shine->getChildren()[size_t(2 + 2 * i)]);
            // Takes the beam's even share and the fixed offset of -30 off again, leaving the
            // random part. Beam 1 of kind 2 with a draw of 500 stands at 72 - 30 + 30 = 72, which
            // gives a spread of 30. The highest draw gives 59.94, hence the strict limit of 60.
            const float spread = beam->getRotation() - float(c.spacing * i) + 30.f;  // 0.06 x (0..999)
            EXPECT_GE(spread, 0.f) << c.kind << " beam " << i;
            EXPECT_LT(spread, 60.f);
            EXPECT_FLOAT_EQ(beam->getScaleY(), 0.5f);
            EXPECT_EQ(beam->getBlendFunc(), engine::BlendFunc::Additive);
            EXPECT_NEAR(particle->getPosition().length(), 100.f, 1e-3f);
            ASSERT_NE(particle->getTexture(), nullptr);
            EXPECT_NE(particle->getTexture()->path().find(c.particle), std::string::npos);
        }
        // At 0.49 s even the shortest life is not over, so the node must still be there. By 0.84 s
        // the longest one is, and the node must have followed its last child.
        seconds(0.49f);
        EXPECT_EQ(shine->getParent(), root);
        seconds(0.35f);
        EXPECT_EQ(shine->getParent(), nullptr) << "lives of 0.5 to 0.8 s";
    }
}

TEST_F(OtherEffectTest, StrengtheningStepsAreClampedAndCallBackAfterTheRemoval) {
    struct Case {
        int steps;
        float step;
    };
    // Few steps are held at 0.2 s each and many at 0.1 s, while 12 lies between the two. Zero
    // steps must not divide by zero: it takes the longest step time and still calls back.
    for (const Case& c : {Case{3, 0.2f}, Case{30, 0.1f}, Case{12, 0.15f}, Case{0, 0.2f}}) {
        EXPECT_FLOAT_EQ(StrengthEffect::stepTime(c.steps), c.step) << c.steps;
        tovra::SE::clearPlayedForTesting();
        int calls = 0;
        bool removedFirst = false;
        // Declared before create() because the callback captures it by reference. It is read only
        // when the callback runs, long after the assignment.
        StrengthEffect* effect = nullptr;
        effect = StrengthEffect::create(c.steps, [&] {
            ++calls;
            removedFirst = effect->getParent() == nullptr;
        });
        place(effect, {320, 480});
        // One step of waiting comes before the first sound, and one more step plus 0.25 s follows
        // the last. Three steps take 0.2 x 4 + 0.25 = 1.05 s, thirty take 0.1 x 31 + 0.25 = 3.35
        // s, and none takes 0.45 s.
        const float total = c.step * float(c.steps + 1) + 0.25f;
        const auto times = soundTimes("se_levelup", total + 0.1f, [&] { return calls > 0; });
        ASSERT_EQ(int(times.size()), c.steps);
        // The first sound comes after a full step and not at 0. The tolerance of one and a half
        // frames covers the rounding in soundTimes() and in the chained delays.
        for (int i = 0; i < c.steps; ++i) EXPECT_NEAR(times[size_t(i)], c.step * float(i + 1), 1.5f / 60.f) << c.steps;
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(removedFirst) << "the callback runs after the removal";
    }

    // Three steps: a level-up label and a shine per step, 0.2 s apart; the callback at 1.05 s.
    int calls = 0;
    auto* three = StrengthEffect::create(3, [&] { ++calls; });
    place(three, {320, 480});
    seconds(0.21f);
    EXPECT_EQ(countChildren<LevelUpEffect>(three), 1);
    EXPECT_EQ(countChildren<ShineEffect>(three), 1);
    // At 0.41 s the first label is still flying, so both are counted. A label outlives the 0.2 s
    // step, and neighbouring steps overlap.
    seconds(0.2f);
    EXPECT_EQ(countChildren<LevelUpEffect>(three), 2);
    // Brings the clock to one frame before 1.05 s; the 0.41 s are the two waits above.
    seconds(1.05f - 0.41f - 1.f / 60.f);
    EXPECT_EQ(calls, 0);
    frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(OtherEffectTest, SeedStepsFollowTheirShineAndSoundFlags) {
    for (bool flags : {false, true}) {
        tovra::SE::clearPlayedForTesting();
        int calls = 0;
        // The two flags are switched together: with both off the seeds still fly, but there is no
        // shine and no sound.
        auto* effect = StrengthTaneEffect::create(2, flags, flags, [&] { ++calls; });
        place(effect, {320, 480});
        seconds(0.21f);
        EXPECT_EQ(countChildren<TaneEffect>(effect), 1);
        EXPECT_EQ(countChildren<ShineEffect>(effect), flags ? 1 : 0);
        seconds(0.2f);
        EXPECT_EQ(soundNames().size(), flags ? 2u : 0u);
        // Brings the clock to 0.86 s, just past the end at 0.85 s. The third 0.2 s is the closing
        // step that StrengthEffect has too.
        seconds(0.45f);  // 0.2 x 3 + 0.25 in all
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(effect->getParent(), nullptr);
    }
}

TEST_F(OtherEffectTest, TowerHeadlineOpensShowsTheNameAndCloses) {
    int calls = 0;
    auto* bar = TowerNameBarEffect::create("North Tower", [&] { ++calls; });
    place(bar, {320, 700});
    ASSERT_EQ(bar->getChildrenCount(), 2u);
    engine::Node* strip = bar->getChildren()[0];
    engine::Node* name = bar->getChildren()[1];
    // The strip is stretched to its full width from the start and opens only in height, from 0 to
    // 1.
    EXPECT_FLOAT_EQ(strip->getScaleX(), 1000.f);
    EXPECT_FLOAT_EQ(strip->getScaleY(), 0.f);
    EXPECT_EQ(name->getOpacity(), 0);
    seconds(0.3f);
    EXPECT_NEAR(strip->getScaleY(), 1.f, 1e-3f);
    EXPECT_EQ(name->getOpacity(), 255);
    // At 2.0 s the name has faded, but the strip still needs 0.1 s to close. The callback must
    // wait for that, so it comes at 2.1 s and not with the fade.
    seconds(1.7f);
    EXPECT_EQ(name->getOpacity(), 0);
    EXPECT_EQ(calls, 0);
    seconds(0.1f + 1.f / 60.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bar->getParent(), nullptr);
}

TEST_F(OtherEffectTest, TwinkleStarsShrinkMoveOnAndStopAtZero) {
    png("image/ui/twinkle.png", 10, 10);
    auto* twinkle = TwinkleEffect::create();
    place(twinkle, {200, 200});
    // The arguments give an area of 100 x 60 round the node, which is why positions stay within 50
    // and 30 of its origin, and three stars. The mean shrink of 0.2 s varies by half either way.
    twinkle->reset(100, 60, 3, 0.4f, 0.2f);  // star scale 0.4, shrinks of 0.1 to 0.3 s
    twinkle->play();
    std::vector<Vec2> first;
    for (engine::Node* star : twinkle->getChildren()) first.push_back(star->getPosition());
    // The positions and the action count are taken before the second play(), which must neither
    // move a star nor start another shrink on it.
    const size_t running = twinkle->getChildren()[0]->numberOfRunningActions();
    twinkle->play();  // changes nothing
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(twinkle->getChildren()[i]->getPosition(), first[i]);
    EXPECT_EQ(twinkle->getChildren()[0]->numberOfRunningActions(), running);

    // Longer than the longest shrink of 0.3 s, so every star has finished at least one and taken a
    // new place.
    seconds(0.35f);
    for (size_t i = 0; i < first.size(); ++i) {
        engine::Node* star = twinkle->getChildren()[i];
        EXPECT_NE(star->getPosition(), first[i]) << "moved on after its first shrink";
        EXPECT_LE(std::abs(star->getPositionX()), 50.f);
        EXPECT_LE(std::abs(star->getPositionY()), 30.f);
    }

    // stop() does not freeze the stars: each finishes the shrink it is in and then starts no
    // other. After 0.35 s all of them must be at scale 0 with no action left.
    twinkle->stop();
    seconds(0.35f);
    std::vector<Vec2> stopped;
    for (engine::Node* star : twinkle->getChildren()) {
        EXPECT_FLOAT_EQ(star->getScale(), 0.f) << "finished its shrink and stays";
        EXPECT_EQ(star->numberOfRunningActions(), 0u);
        stopped.push_back(star->getPosition());
    }
    // Stop and play in quick turns never doubles a star's shrink.
    for (int i = 0; i < 5; ++i) {
        twinkle->play();
        frames(1);
        twinkle->stop();
    }
    // The last stop() left shrinks unfinished. play() must start each star afresh at a new place
    // and at full scale, with exactly one action. A leftover shrink running beside the new one
    // would show as a count of 2.
    twinkle->play();
    for (size_t i = 0; i < stopped.size(); ++i) {
        engine::Node* star = twinkle->getChildren()[i];
        EXPECT_NE(star->getPosition(), stopped[i]);
        EXPECT_FLOAT_EQ(star->getScale(), 0.4f);
        EXPECT_EQ(star->numberOfRunningActions(), 1u);
    }
}

}  // namespace
}  // namespace view_test
