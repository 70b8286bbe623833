// The damage ranking score over a real dungeon scene: the detail lines filled (the guard shows
// what was not taken), the total and its shrink to 600 px, the help view toggled, OK closing
// it once the boss's death has played.
#include <gtest/gtest.h>

#include "app/StateManager.h"
#include "master/MasterDataManager.h"
#include "screen/dungeon/DamageRankingScoreState.h"
#include "tests/master/MasterFixture.h"
#include "tests/screen/dungeon/RunScreenFixture.h"
#include "ui/DefaultLabel.h"
#include "ui/Number.h"
#include "tests/support/Taps.h"

namespace dungeon_scene_test {
namespace {

using tovra::DamageRankingScoreState;

class DamageRankingScoreTest : public RunScreenFixture {
protected:
    void SetUp() override {
        RunScreenFixture::SetUp();
        mastertest::installShared(tovra::MasterDataManager::getMasterTypeName(tovra::MASTER_GAME_TEXT),
                                  R"({"txt_guard_score_detail": {"id": "txt_guard_score_detail", "text_ja": "taken #1#",
                                      "text_en": "taken #1#", "text_fr": "taken #1#"}})");
    }
    DamageRankingScoreState* open(int attack, int guard, int turn, int guardDetail) {
        auto* state = DamageRankingScoreState::create(1, 2, attack, guard, turn, 10, guardDetail, 5, true);
        closed = false;
        StateManager::getInstance()->pushState(state, [this](State::StateEvent) { closed = true; });
        return state;
    }
    bool closed = false;
};

TEST_F(DamageRankingScoreTest, TheGuardDetailShowsWhatWasNotTakenAndTheTotalAddsUp) {
    auto* state = open(1200, 800, 300, 30);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getGuardDetail()->getString(), "taken 70");
    EXPECT_EQ(state->getTotalScore(), 2300);
    seconds(4.f);  // the boss dies, the window comes in
    ASSERT_TRUE(test_support::tap(state, DamageRankingScoreState::EVENT_HELP));
    EXPECT_TRUE(state->getGuardHelp()->isVisible());
    EXPECT_FALSE(state->getGuardDetail()->isVisible());
    EXPECT_TRUE(state->getTotalNumber()->isVisible());  // the total stays in both views
    ASSERT_TRUE(test_support::tap(state, DamageRankingScoreState::EVENT_CLOSE_HELP));
    EXPECT_FALSE(state->getGuardHelp()->isVisible());
    EXPECT_TRUE(state->getGuardDetail()->isVisible());
    ASSERT_TRUE(test_support::tap(state, DamageRankingScoreState::EVENT_OK));
    seconds(1.f);
    EXPECT_TRUE(closed);
    expectLocksReturned();
}

TEST_F(DamageRankingScoreTest, ANumberDrawnWiderThan600PixelsShrinksTo600) {
    auto* state = open(9000000, 8000000, 7000000, 0);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->getTotalScore(), 24000000);
    // The stand-in's digits draw a total this big narrower than 600 px at its scale 2.8; the
    // rule on numbers drawn wider:
    for (const float scale : {2.8f, 6.f, 12.f}) {
        engine::RefPtr<Number> number(Number::create());
        number->setString("24,000,000");
        number->setScale(scale);
        const float before = number->getContentSize().width;
        DamageRankingScoreState::fitToWidth(number.get());
        EXPECT_FLOAT_EQ(number->getContentSize().width, std::min(before, DamageRankingScoreState::MAX_NUMBER_WIDTH)) << scale;
    }
    seconds(4.f);  // the boss dies, the window comes in
    ASSERT_TRUE(test_support::tap(state, DamageRankingScoreState::EVENT_OK));
    seconds(1.f);
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace dungeon_scene_test
