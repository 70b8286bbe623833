// The effect base and the battle effects: cells, delays, sounds, callbacks and removal, stepped
// at 1/60 s (timings to a frame).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/ColorCode.h"
#include "app/SeManager.h"
#include "platform/audio/AudioTesting.h"
#include "platform/base/LogRecorder.h"
#include "platform/engine/Actions.h"
#include "platform/engine/Sprite.h"
#include "store/UserSettingManager.h"
#include "tests/view/ViewFixture.h"
#include "view/AttackEffect.h"
#include "view/BattleTextEffect.h"
#include "view/CommonEffect.h"
#include "view/DamageEffect.h"
#include "view/DeadEffect.h"
#include "view/GuardianSummonEffect.h"
#include "view/SkillEffect.h"
#include "view/SkillFlashEffect.h"

namespace view_test {
namespace {

using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

// Gives every test sounds switched on and empty audio records, and offers helpers that turn a
// playing sprite into a list of sheet cells. A test writes a sheet of known columns and rows,
// starts an effect, steps time and compares cells, sounds and callbacks with the expected order.
// Effects differ in who removes them, so the tests also check which nodes are left.
class BattleEffectTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The tests read the sounds that effects play, so the user's sound setting must be on.
        tovra::UserSettingManager::getInstance()->setSE(true);
        audio::testing::Script::reset();
        // Counts such as two opened streams hold only if the record starts empty for each test.
        audio::testing::Recorder::clear();
    }
    void TearDown() override {
        tovra::SeManager::getInstance()->resetForTesting();
        audio::testing::Script::reset();
        ViewFixture::TearDown();
    }

    // Steps in `dt` until the sprite leaves the scene or `limit` seconds pass; the cells it
    // showed, in order (repeats of the same cell once), and the time it left.
    struct Run {
        Cells cells;
        // Stays -1 when the sprite was still in the scene at the limit.
        float gone = -1.f;
    };
    static Run follow(engine::Sprite* sprite, float dt, float limit) {
        // An effect that removes itself may release its sprite. This reference keeps the sprite
        // alive for the isRunning() check after the step.
        engine::RefPtr<engine::Sprite> keep(sprite);
        Run run;
        // The small margin makes up for rounding in the summed dt, which could otherwise lose the
        // last step before the limit.
        for (float t = dt; t <= limit + 1e-4f; t += dt) {
            engine::testing::stepFrames(1, dt);
            if (!sprite->isRunning()) {
                run.gone = t;
                break;
            }
            // Hidden moments are skipped and a cell held over several steps counts once. A dt
            // longer than one cell would miss cells, so callers choose one that is shorter.
            if (sprite->isVisible() && (run.cells.empty() || run.cells.back() != cellOf(sprite)))
                run.cells.push_back(cellOf(sprite));
        }
        return run;
    }
    // Cells are (column, row) pairs: row(1) is (0, 1) to (4, 1).
    static Cells row(int r, int n = 5) {
        Cells cells;
        for (int c = 0; c < n; ++c) cells.emplace_back(c, r);
        return cells;
    }
};

TEST_F(BattleEffectTest, AttackHitsPlayTheirRowsAfterTheirSoundsAndRemoveThemselves) {
    sheet("image/effect/fx4.png", 5, 5);
    sheet("image/effect/fx17.png", 5, 6);

    // One slash at ratio 0.5: scale 2.0, one sound, the five cells of the random row at 1/60 s.
    auto* single = tovra::AttackEffect::create(tovra::EQUIP_TYPE_SLASH, 1, 0.5f, false);
    ASSERT_NE(single, nullptr);
    place(single, {320, 640});
    EXPECT_FLOAT_EQ(single->getScale(), tovra::AttackEffect::SINGLE_ATTACK_SCALE);
    EXPECT_EQ(single->getSheetPath(), "image/effect/fx4.png");
    auto* sprite = static_cast<engine::Sprite*>(single->getChildByTag(tovra::AttackEffect::SPRITE_TAG));
    EXPECT_EQ(sprite->getBlendFunc(), engine::BlendFunc::Additive);
    // The row is chosen at random, so the test reads the choice and checks its range before using
    // it as the expected row.
    const int stripRow = single->getStripRow();
    EXPECT_GE(stripRow, 0);
    EXPECT_LE(stripRow, 4);
    single->play(nullptr);  // removes itself without a callback too
    // Four steps per 1/60 s cell, so none of the five can be passed over.
    Run run = follow(sprite, 1.f / 240.f, 1.f);
    EXPECT_EQ(run.cells, row(stripRow));
    EXPECT_NEAR(run.gone, 5.f / 60.f, 1.f / 60.f);
    EXPECT_EQ(soundNames(), std::vector<std::string>{"se_sword1"});
    EXPECT_EQ(lastSound(), "se_sword1@0.40");

    // Three sorcery hits at ratio 1.0, tinted for a skill: scale 2.4; "se_spell2" before each of
    // rows 0, 1, 2, then row 5 without sound; the callback before the removal.
    tovra::SE::clearPlayedForTesting();
    auto* combo = tovra::AttackEffect::create(tovra::EQUIP_TYPE_SORCERY, 3, 1.0f, true);
    place(combo, {320, 640});
    EXPECT_FLOAT_EQ(combo->getScale(), tovra::AttackEffect::COMBO_ATTACK_SCALE);
    sprite = static_cast<engine::Sprite*>(combo->getChildByTag(1));
    EXPECT_EQ(sprite->getColor(), tovra::ColorCode::COMBO_SKILL_EFFECT);
    int calls = 0;
    bool attachedAtCall = false;
    combo->play(engine::act::call([&] {
        ++calls;
        // The parent is looked at inside the callback, because afterwards there is no telling
        // which came first, the call or the removal.
        attachedAtCall = combo->getParent() != nullptr;
    }));
    std::vector<size_t> soundsAtRowStart;
    engine::RefPtr<engine::Sprite> keep(sprite);
    Cells shown;
    // Bounded at 90 steps of 1/120 s, 0.75 s, so an effect that never ended would fail the checks
    // below and not hang the test.
    for (int f = 0; f < 90 && sprite->isRunning(); ++f) {
        engine::testing::stepFrames(1, 1.f / 120.f);
        if (sprite->isRunning() && (shown.empty() || shown.back() != cellOf(sprite))) {
            shown.push_back(cellOf(sprite));
            // Column 0 marks the start of a row. The number of sounds so far shows whether the
            // row's sound came before its first cell.
            if (shown.back().first == 0) soundsAtRowStart.push_back(tovra::SE::playedForTesting().size());
        }
    }
    Cells expected = row(0);
    for (int r : {1, 2, 5})
        for (const Cell& c : row(r)) expected.push_back(c);
    EXPECT_EQ(shown, expected);
    // One more sound by the start of rows 0, 1 and 2, and none for row 5: the last row is an extra
    // strip, not a hit.
    EXPECT_EQ(soundsAtRowStart, (std::vector<size_t>{1, 2, 3, 3}));
    EXPECT_EQ(soundNames(), (std::vector<std::string>{"se_spell2", "se_spell2", "se_spell2"}));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(attachedAtCall) << "the callback runs before the removal";
    EXPECT_EQ(combo->getParent(), nullptr);
}

// One hit and several hits use different sheets and sounds: a single blow takes fx6 and se_blunt1,
// two blows fx7 and se_blunt2. EQUIP_TYPE_NONE is played like a single slash.
TEST_F(BattleEffectTest, AttackKindsPickTheirSheetsAndSounds) {
    struct Case {
        tovra::EquipType type;
        int hits;
        const char* sheet;
        const char* sound;
    };
    const Case cases[] = {
        {tovra::EQUIP_TYPE_BLOW, 1, "image/effect/fx6.png", "se_blunt1"},
        {tovra::EQUIP_TYPE_BLOW, 2, "image/effect/fx7.png", "se_blunt2"},
        {tovra::EQUIP_TYPE_SORCERY, 1, "image/effect/fx8.png", "se_spell1"},
        {tovra::EQUIP_TYPE_SLASH, 4, "image/effect/fx5.png", "se_sword2"},
        {tovra::EQUIP_TYPE_NONE, 1, "image/effect/fx4.png", "se_sword1"},
    };
    for (const Case& c : cases) {
        tovra::SE::clearPlayedForTesting();
        auto* effect = tovra::AttackEffect::create(c.type, c.hits, 1.f, false);
        place(effect, {100, 100});
        EXPECT_EQ(effect->getSheetPath(), c.sheet);
        effect->play();
        seconds(1.f);  // a missing sheet plays no cells but still ends
        EXPECT_EQ(effect->getParent(), nullptr) << c.sheet;
        // The sound is repeated once for each hit, so four slashes leave four entries of
        // se_sword2.
        EXPECT_EQ(soundNames(), std::vector<std::string>(size_t(c.hits), c.sound)) << c.sheet;
    }
}

TEST_F(BattleEffectTest, BattleLabelsRiseFromBelowWaitAndGo) {
    png("image/ui/label_combo.png", 200, 60);
    png("image/ui/label_critical.png", 200, 60);
    struct Case {
        int value;
        float startY;
        float total;  // x AIR_DURATION_RATIO (0.8) at ratio 1
    };
    const Case cases[] = {{4, -200.f, 0.8f}, {tovra::BattleTextEffect::FIRST_STRIKE, -200.f, 0.8f},
                          {tovra::BattleTextEffect::CRITICAL, -100.f, 0.56f}};
    for (const Case& c : cases) {
        auto* effect = tovra::BattleTextEffect::create(c.value);
        place(effect, {320, 240});
        auto* label = effect->getChildByTag(tovra::BattleTextEffect::LABEL_TAG);
        EXPECT_EQ(label->getOpacity(), 0);
        int calls = 0;
        effect->play(engine::act::call([&] { ++calls; }));
        // play() itself puts the label at its start height; no frame has to pass. The critical
        // label starts nearer, at -100 instead of -200.
        EXPECT_FLOAT_EQ(label->getPositionY(), c.startY) << c.value;
        // Two frames before the end. The three frames below go one past it, which brackets both
        // the callback and the removal.
        seconds(c.total - 2.f / 60.f);
        EXPECT_NE(effect->getParent(), nullptr) << c.value;
        EXPECT_EQ(calls, 0);
        frames(3);
        EXPECT_EQ(calls, 1) << c.value;
        EXPECT_EQ(effect->getParent(), nullptr) << c.value;
    }

    // The combo count rides on the label; play() removes, play(no callback) stays.
    auto* combo = tovra::BattleTextEffect::createCombo(12);
    place(combo, {320, 240});
    auto* label = combo->getChildByTag(1);
    ASSERT_EQ(label->getChildrenCount(), 1u);
    // The count is a child of the label and moves with it. Its x of 100 is the middle of the
    // 200-wide picture.
    EXPECT_EQ(label->getChildren()[0]->getPosition(), engine::Vec2(100, -28));
    combo->setFastForwardRatio(0.125f);
    combo->play();
    // Just over the shortened 0.1 s.
    seconds(0.11f);
    EXPECT_EQ(combo->getParent(), nullptr) << "0.8 s x 0.125";
    auto* kept = tovra::BattleTextEffect::createCritical();
    place(kept, {320, 240});
    // Here an explicit null means no removal, while AttackEffect::play(nullptr) still removes its
    // effect. The two classes must not be treated alike.
    kept->play(nullptr);
    seconds(1.f);
    EXPECT_NE(kept->getParent(), nullptr);
    // The label comes to rest at -20 and stays there.
    EXPECT_FLOAT_EQ(kept->getChildByTag(1)->getPositionY(), -20.f);
}

TEST_F(BattleEffectTest, CommonEffectPlaysTheRowsCellsOverItsDuration) {
    sheet("image/effect/fx14.png", 5, 2);
    sheet("image/effect/fx10.png", 5, 2);
    // Row 14: frames [0, 7, 3] of 5 x 2 cells, 0.5 s; at ratio 2 a cell lasts 0.5 x 2 / 10.
    auto* shine = tovra::CommonEffect::create(tovra::CommonEffect::ELEMENT_SHINE_ID, false);
    ASSERT_NE(shine, nullptr);
    place(shine, {320, 400});
    shine->setFastForwardRatio(2.f);
    auto* sprite = static_cast<engine::Sprite*>(shine->getChildByTag(tovra::CommonEffect::SPRITE_TAG));
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->getBlendFunc(), engine::BlendFunc::Additive);
    EXPECT_EQ(shine->getColor(), engine::Rgb(200, 255, 255));
    int calls = 0;
    shine->play(engine::act::call([&] { ++calls; }));
    Run run = follow(sprite, 1.f / 60.f, 1.f);
    // Frame numbers count along the rows of five columns: 7 is 1 x 5 + 2, so column 2 of row 1.
    EXPECT_EQ(run.cells, (Cells{{0, 0}, {2, 1}, {3, 0}}));
    // A cell's time is divided by all ten cells of the sheet, not by the three listed frames, so
    // the run takes 3 x 0.1 s and not the full 1 s.
    EXPECT_NEAR(run.gone, 0.3f, 1.f / 60.f);
    EXPECT_EQ(calls, 1);

    // Row 1: every cell, its sound streamed once per play action, 10 down per play action, and
    // a reset duration in place of the row's.
    audio::testing::Script::stream("sound/se_skill_fire.ogg");
    auto* flame = tovra::CommonEffect::create(1, true);
    place(flame, {320, 400});
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.f);
    EXPECT_FLOAT_EQ(flame->getChildByTag(1)->getScale(), 2.f);
    // Ten cells in 0.2 s last 0.02 s each, which the 0.01 s steps below sample twice.
    flame->setResetDuration(0.2f);
    // Getting the action already moves the node from 400 to 390 and opens the sound, before
    // anything runs it. Fetch it once per playback.
    engine::Action* action = flame->getPlayAction();
    EXPECT_FLOAT_EQ(flame->getPositionY(), 390.f);
    flame->getPlayAction();
    EXPECT_FLOAT_EQ(flame->getPositionY(), 380.f) << "every call moves it again";
    EXPECT_EQ(audio::testing::Recorder::of("openStream", "se_skill_fire.ogg").size(), 2u);
    flame->runAction(action);
    run = follow(static_cast<engine::Sprite*>(flame->getChildByTag(1)), 1.f / 100.f, 0.5f);
    EXPECT_EQ(run.cells.size(), 10u);
    EXPECT_EQ(flame->getParent(), root) << "a play action alone does not remove";

    auto* quiet = tovra::CommonEffect::create(1, false);
    // With false as the second argument no stream is opened, so the count stays at the two from
    // the flame.
    quiet->getPlayAction();
    EXPECT_EQ(audio::testing::Recorder::of("openStream", "se_skill_fire.ogg").size(), 2u);
}

TEST_F(BattleEffectTest, CommonEffectWithoutAUsableRowFailsWithOneLogLine) {
    platform::testing::LogRecorder log;
    log.setEcho(false);
    // 999 has no row; 2 is a row without a sheet size.
    for (int id : {999, 2}) {
        // Cleared for each id, so the size check finds exactly one line per failed creation.
        log.clear();
        EXPECT_EQ(tovra::CommonEffect::create(id, true), nullptr) << id;
        // Must stop the test on failure, since entries()[0] is read next.
        ASSERT_EQ(log.entries().size(), 1u) << id;
        EXPECT_NE(log.entries()[0].message.find(std::to_string(id)), std::string::npos);
    }
    // A row whose sheet is missing plays no cells and still ends.
    auto* change = tovra::CommonEffect::create(3, true);
    ASSERT_NE(change, nullptr);
    place(change, {0, 0});
    change->play();
    // Creation succeeds without the picture, and the effect still reaches its removal, so whoever
    // waits for its end is not left hanging.
    seconds(0.45f);
    EXPECT_EQ(change->getParent(), nullptr);
}

TEST_F(BattleEffectTest, DamageSparkSoundsByKindAndLeavesItsEmptyNode) {
    sheet("image/effect/fx2.png", 5, 1);
    struct Case {
        int kind;
        bool slow;
        const char* sound;
        // In the slow case the cells decide: 1.5 s / 5 is 0.3 s for each cell.
        float spriteLife;  // the shrink (0.2 s) or the five cells, whichever is longer
    };
    const Case cases[] = {{1, false, "se_hit1@0.60", 0.2f}, {2, true, "se_hit2@0.60", 1.5f}, {7, false, "se_hit3@0.40", 0.2f}};
    for (const Case& c : cases) {
        auto* spark = tovra::DamageEffect::create(c.kind, c.slow);
        ASSERT_NE(spark, nullptr);
        // There is no play() on this effect: create() plays the sound and starts the animation, so
        // it should be called only when the hit is to be heard.
        EXPECT_EQ(lastSound(), c.sound) << "at once";
        place(spark, {200, 200});
        auto* sprite = spark->getChildByTag(tovra::DamageEffect::SPRITE_TAG);
        EXPECT_FLOAT_EQ(sprite->getScale(), 3.f);
        // The sprite is shifted sideways at random by up to 10 either way, so only the bound can
        // be checked.
        EXPECT_LE(std::abs(sprite->getPositionX()), 10.f);
        // Set after creation, when the animation is already fixed. A ratio that took effect would
        // end the fast spark after 0.025 s and fail the next child count.
        spark->setFastForwardRatio(0.125f);  // a running spark keeps its pace
        seconds(c.spriteLife - 2.f / 60.f);
        EXPECT_EQ(spark->getChildrenCount(), 1u) << c.kind;
        frames(3);
        EXPECT_EQ(spark->getChildrenCount(), 0u) << c.kind;
        EXPECT_EQ(spark->getParent(), root) << "the node stays for its owner";
        // The sprite goes by itself, but the empty node stays until its owner calls this.
        spark->remove();
        EXPECT_EQ(spark->getParent(), nullptr);
    }
    EXPECT_EQ(tovra::DamageEffect::create(1)->getKind(), 1);
}

TEST_F(BattleEffectTest, DeathBurstLoopsCallsBackThenPlaysItsFinale) {
    sheet("image/effect/fx3.png", 4, 6);
    struct Case {
        int repeats;
        const char* sound;
        float loopSeconds;
    };
    // The number of repeats also picks the sound and the pace: 1 repeat runs five cells at 1/60 s,
    // 3 and 11 run them at 0.05 s, and 11 has no sound.
    const Case cases[] = {{3, "se_dead_boss", 3 * 5 * 0.05f}, {1, "se_dead_normal", 5.f / 60.f}, {11, "", 11 * 5 * 0.05f}};
    for (const Case& c : cases) {
        tovra::SE::clearPlayedForTesting();
        auto* burst = tovra::DeadEffect::create();
        place(burst, {320, 480});
        engine::Sprite* sprite = burst->getSprite();
        // The finale ends by removing the sprite, whose parent is still read below.
        engine::RefPtr<engine::Sprite> keep(sprite);
        EXPECT_FALSE(sprite->isVisible());
        EXPECT_EQ(sprite->getContentSize(), engine::Size(170, 170));
        int calls = 0;
        int cellAtCall = -1;
        burst->play(c.repeats, engine::act::call([&] {
            ++calls;
            const Cell cell = cellOf(sprite);
            // Turns the cell back into its number on the sheet of four columns: column 0 of row 1
            // is 1 x 4 + 0 = 4, the last of the loop's cells 0 to 4.
            cellAtCall = cell.second * 4 + cell.first;
        }));
        EXPECT_TRUE(soundNames().empty()) << "the sound is a step of the sequence";
        frames(1);
        // An empty name in the table stands for no sound at all and therefore expects an empty
        // list.
        EXPECT_EQ(soundNames(), c.sound[0] ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        // Together with the frame already stepped, this stops one frame before the loops end.
        seconds(c.loopSeconds - 2.f / 60.f);
        EXPECT_EQ(calls, 0) << c.repeats;
        frames(2);
        EXPECT_EQ(calls, 1) << c.repeats;
        EXPECT_EQ(cellAtCall, 4) << "before the finale's first cell";
        // The sheet has 4 x 6 = 24 cells. Five belong to the loop, so the finale shows the other
        // 19, one per frame, and one frame is added for the removal.
        seconds(19.f / 60.f + 1.f / 60.f);
        EXPECT_EQ(sprite->getParent(), nullptr) << "the sprite goes after its finale";
        EXPECT_EQ(burst->getParent(), root) << "the effect node stays";
        burst->remove();
        // Unlike the damage spark, this node cannot be taken out through remove(). Whoever placed
        // it has to detach it in another way.
        EXPECT_EQ(burst->getParent(), root) << "remove() does nothing";
    }

    // Without a callback: no finale, no removal, the last loop cell stays.
    auto* longRun = tovra::DeadEffect::create();
    place(longRun, {320, 480});
    // A null callback also leaves out everything after the loops, so pass a callback whenever the
    // sprite is meant to disappear.
    longRun->play(2, nullptr);
    seconds(1.f);
    ASSERT_EQ(longRun->getSprite()->getParent(), longRun);
    // Column 0 of row 1 is cell 4, where each loop ends.
    EXPECT_EQ(cellOf(longRun->getSprite()), Cell(0, 1));
    EXPECT_FLOAT_EQ(longRun->getSprite()->getScale(), 1.f);

    // The guardian's arrival has the same timeline and no sound.
    tovra::SE::clearPlayedForTesting();
    auto* arrival = tovra::GuardianSummonEffect::create();
    place(arrival, {320, 480});
    int calls = 0;
    arrival->play(2, engine::act::call([&] { ++calls; }));
    // Two loops of five cells at 1/60 s, and one frame more for the callback.
    seconds(10.f / 60.f + 1.f / 60.f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(soundNames().empty());
    // Covers the 19 finale cells and one frame for removing the sprite.
    seconds(20.f / 60.f);
    EXPECT_EQ(arrival->getChildrenCount(), 0u);
}

TEST_F(BattleEffectTest, SkillStripPlaysForwardOrInReverseAndOnlyPlayRemoves) {
    sheet("image/effect/fx1.png", 5, 2);
    auto* skill = tovra::SkillEffect::create(1);
    place(skill, {320, 300});
    auto* sprite = static_cast<engine::Sprite*>(skill->getChildByTag(tovra::SkillEffect::SPRITE_TAG));
    // Anchored at the bottom middle, so the strip grows upward from the node's position.
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.f));
    EXPECT_FLOAT_EQ(sprite->getScale(), 3.f);

    skill->runAction(skill->getPlayAction());
    // Half of a 0.033 s cell per step, so all ten cells of the 5 x 2 sheet are sampled.
    Run run = follow(sprite, 0.033f / 2.f, 0.5f);
    EXPECT_EQ(run.cells.size(), 10u);
    EXPECT_EQ(run.cells.front(), Cell(0, 0));
    EXPECT_EQ(run.cells.back(), Cell(4, 1));
    // The forward action leaves the last cell showing, while the reverse action hides the sprite
    // at its end.
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(skill->getParent(), root);

    // All ten cells backwards at 1.0 / 10 s each, then hidden.
    skill->runAction(skill->getReverseAction(1.0f));
    // Steps of half a cell, as a reversed cell lasts 0.1 s.
    run = follow(sprite, 0.05f, 1.0f);
    Cells reversed;
    // The list runs from (4, 1) down to (0, 0), the forward order turned round.
    for (int r = 1; r >= 0; --r)
        for (int c = 4; c >= 0; --c) reversed.emplace_back(c, r);
    EXPECT_EQ(run.cells, reversed);
    // The hiding comes after the last cell's full time, so it may need a step beyond the 1.0 s.
    frames(2);
    EXPECT_FALSE(sprite->isVisible());

    int calls = 0;
    skill->play(engine::act::call([&] { ++calls; }));
    // Ten cells of 0.033 s take 0.33 s, so the callback and the removal are both past.
    seconds(0.35f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(skill->getParent(), nullptr);

    // A sheet smaller than one cell plays no cells.
    png("image/effect/fx9.png", 100, 100);
    auto* tiny = tovra::SkillEffect::create(9);
    place(tiny, {0, 0});
    // Both actions must cope with an empty cell list, and play() must still remove the effect
    // within two frames.
    tiny->runAction(tiny->getReverseAction(1.f));
    tiny->play();
    frames(2);
    EXPECT_EQ(tiny->getParent(), nullptr);
}

TEST_F(BattleEffectTest, SkillFlashTurnsOnceThenGoes) {
    png("image/ui/skill_flash.png", 100, 100);
    auto* flash = tovra::SkillFlashEffect::create();
    place(flash, {320, 300});
    auto* sprite = static_cast<engine::Sprite*>(flash->getChildByTag(tovra::SkillFlashEffect::SPRITE_TAG));
    EXPECT_EQ(sprite->getBlendFunc(), engine::BlendFunc::Screen);
    // 204 is 80 percent of the full 255.
    EXPECT_EQ(sprite->getOpacity(), 204);
    flash->setFastForwardRatio(0.5f);
    int calls = 0;
    // The sprite is checked inside the callback, at the very end of its movement: one whole turn
    // of 360 degrees and double size, with the effect not yet removed.
    flash->play(engine::act::call([&] {
        ++calls;
        EXPECT_FLOAT_EQ(sprite->getScale(), 2.f);
        EXPECT_NEAR(sprite->getRotation(), 360.f, 1e-3f);
    }));
    seconds(0.12f - 1.f / 60.f);  // 0.3 x 0.8 x 0.5
    EXPECT_EQ(calls, 0);
    // Steps from one frame before the end to one frame after it.
    frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(flash->getParent(), nullptr);
}

}  // namespace
}  // namespace view_test
