// Every self-removing effect played a thousand times over: afterwards the live engine objects
// (nodes and actions) are back at their count before, and the pictures stay one texture each.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/Actions.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextureCache.h"
#include "tests/view/ViewFixture.h"
#include "view/AttackEffect.h"
#include "view/BattleTextEffect.h"
#include "view/CommonEffect.h"
#include "view/FireWorksEffect.h"
#include "view/LevelUpEffect.h"
#include "view/ShineEffect.h"
#include "view/SkillEffect.h"
#include "view/SkillFlashEffect.h"
#include "view/SmokeEffect.h"
#include "view/StrengthEffect.h"
#include "view/StrengthTaneEffect.h"
#include "view/TaneEffect.h"
#include "view/TowerNameBarEffect.h"

namespace view_test {
namespace {

class RepeatedEffectsTest : public ViewFixture {
protected:
    // Unlike place(), keeps no reference: the effects go when they are done.
    void add(engine::Node* node) {
        node->setPosition(100.f, 100.f);
        root->addChild(node);
    }
};

constexpr int kRounds = 10;  // of 100 plays of each effect

TEST_F(RepeatedEffectsTest, AThousandPlaysLeaveNothingBehind) {
    sheet("image/effect/fx4.png", 5, 5);
    sheet("image/effect/fx5.png", 5, 6);
    sheet("image/effect/fx14.png", 5, 2);
    sheet("image/effect/fx1.png", 5, 2);
    for (const char* picture : {"image/ui/label_combo.png", "image/ui/skill_flash.png", "image/ui/levelup.png",
                                "image/ui/fx_seed.png", "image/ui/shine_circle.png", "image/ui/shine_beam.png",
                                "image/ui/twinkle.png", "image/home/common/smoke1.png", "image/home/common/smoke2.png",
                                "image/home/common/fireworks.png", "image/home/common/headline.png"})
        png(picture, 20, 20);

    const std::vector<std::function<void()>> plays = {
        [&] { auto* e = tovra::AttackEffect::create(tovra::EQUIP_TYPE_SLASH, 1, 1.f, false); add(e); e->play(); },
        [&] { auto* e = tovra::AttackEffect::create(tovra::EQUIP_TYPE_SLASH, 3, 1.f, true); add(e); e->play(nullptr); },
        [&] { auto* e = tovra::BattleTextEffect::createCombo(3); add(e); e->play(); },
        [&] { auto* e = tovra::CommonEffect::create(14, false); add(e); e->play(); },
        [&] { auto* e = tovra::SkillEffect::create(1); add(e); e->play(); },
        [&] { auto* e = tovra::SkillFlashEffect::create(); add(e); e->play(); },
        [&] { auto* e = tovra::SmokeEffect::create(); add(e); e->play(); },
        [&] { add(FireWorksEffect::create(1, [] {})); },
        [&] { add(LevelUpEffect::create(true)); },
        [&] { add(TaneEffect::create(true)); },
        [&] { add(ShineEffect::create(2)); },
        [&] { add(StrengthEffect::create(2, [] {})); },
        [&] { add(StrengthTaneEffect::create(2, true, true, nullptr)); },
        [&] { add(TowerNameBarEffect::create("Tower", nullptr)); },
    };
    engine::TextureCache* textures = engine::Director::instance()->textureCache();
    const size_t children = root->getChildrenCount();
    size_t texturesAfterFirstRound = 0;
    size_t afterFirstRound = 0;  // the pictures loaded by then stay in the texture cache
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < 100; ++i)
            for (const auto& play : plays) play();
        seconds(4.f);  // the longest (fireworks: 1 s, a pause, 2 s) is over
        EXPECT_EQ(root->getChildrenCount(), children) << "round " << round;
        engine::testing::drainReleasePool();
        if (round == 0) {
            texturesAfterFirstRound = textures->size();
            afterFirstRound = engine::testing::liveObjectCount();
        }
        EXPECT_EQ(textures->size(), texturesAfterFirstRound) << "no picture loaded twice";
        EXPECT_EQ(engine::testing::liveObjectCount(), afterFirstRound) << "round " << round;
    }

    // Every effect on one sheet shows the cache's one texture of it.
    auto* a = tovra::AttackEffect::create(tovra::EQUIP_TYPE_SLASH, 1, 1.f, false);
    auto* b = tovra::AttackEffect::create(tovra::EQUIP_TYPE_SLASH, 1, 1.f, false);
    EXPECT_EQ(static_cast<engine::Sprite*>(a->getChildByTag(1))->getTexture(),
              static_cast<engine::Sprite*>(b->getChildByTag(1))->getTexture());
}

}  // namespace
}  // namespace view_test
