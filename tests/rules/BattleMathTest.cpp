// The battle math with scripted draws: the damage of a hit in its exact float and double steps,
// skill factors, combos, resistance, the advantage tables, the skill choice and the condition
// choice with its draw count. Fighters are set by hand; skills and condition rows are real
// master rows (the sample tables with the rows of each case laid over them).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/RandomManager.h"
#include "master/MasterBloodAttackSkillModel.h"
#include "master/MasterBloodDefenseSkillModel.h"
#include "master/MasterSkillModel.h"
#include "master/MasterType.h"
#include "model/FighterModel.h"
#include "rules/DamageCalculator.h"
#include "rules/SkillSelector.h"
#include "tests/master/SampleOverlay.h"
#include "tests/support/RandomDraws.h"

namespace {

using tovra::DamageCalculator;
using tovra::FighterModel;
using tovra::MasterSkillModel;
using tovra::RandomManager;
using tovra::SkillSelector;
using testsupport::rawGenerate;
using testsupport::rawPercent;
using testsupport::rawUnit;

// Rows fill this by position, so the order of the fields matters: speed comes before luck. A row
// such as {0, 0, 1000} sets the HP and leaves speed and luck at 10, equal on both sides.
struct Stats {
    int attack = 0, defense = 0, maxHp = 100, speed = 10, luck = 10;
};

// Current HP starts equal to max HP, so a rule reading either one sees the same number. Blood,
// weak element and resistance are not set here; a case that needs them sets them afterwards.
std::shared_ptr<FighterModel> fighter(const Stats& s) {
    auto f = FighterModel::create();
    f->setAttack(s.attack);
    f->setDefense(s.defense);
    f->setMaxHp(s.maxHp);
    f->setCurrentHp(s.maxHp);
    f->setSpeed(s.speed);
    f->setLuck(s.luck);
    f->setRegistElementTypes({0});
    return f;
}

// A row may name just the columns its case is about; the compensation cases expect those left out
// to have no effect.
std::shared_ptr<MasterSkillModel> skill(tovra::MasterRow row) { return MasterSkillModel::parse(row); }

// Feeds the draws of one case and resets the count.
void script(const std::vector<uint32_t>& raws) {
    // The stream belongs to one shared instance, so draws would add up from case to case without
    // the reset of the count at the end.
    auto& rules = RandomManager::getInstance()->rules();
    rules.seed(1);
    rules.feedRaw(raws);
    rules.resetDrawCount();
}

uint64_t draws() { return RandomManager::getInstance()->rules().getDrawCount(); }

// The rows work out as attack x 0.5 - defense x 0.25, not below 0, plus the ceiling of g / 1000 x
// the defender's HP x 0.05, with 1 as the least total. For 100/40/1000/500 that is 50 - 10 + 25 =
// 65.
TEST(DamageCalculatorTest, DamageOfOneHit) {
    struct Case {
        const char* what;
        Stats attacker, defender;
        // What generate() gives for the single draw, read as thousandths: 600 stands for 0.6.
        int g;
        int expected;
    };
    // A negative base cannot eat into the random part: 10 x 0.5 - 1000 x 0.25 = -245 counts as 0,
    // so g 600 with 100 HP still gives 4, while g 0 gives 0, raised to 1.
    const Case cases[] = {
        // 0.6f x 100 rounds up in float, so the ceiling of x x 0.05 is 4 (in double it is 3).
        {"random part in float", {0, 0}, {0, 0, 100}, 600, 4},
        {"g 0: no random part", {100, 0}, {0, 0, 1000}, 0, 50},
        {"100/40/1000/500", {100, 0}, {0, 40, 1000}, 500, 65},
        {"negative base keeps the random part", {10, 0}, {0, 1000, 100}, 600, 4},
        {"negative base and g 0 still hits 1", {10, 0}, {0, 1000, 100}, 0, 1},
        {"no attack, no defense, g 0", {0, 0}, {0, 0, 100}, 0, 1},
        {"base truncated toward zero", {101, 0}, {0, 1, 100}, 0, 50},  // 50.5 - 0.25
    };
    for (const Case& c : cases) {
        script({rawGenerate(c.g)});
        EXPECT_EQ(DamageCalculator::calc(fighter(c.attacker), fighter(c.defender), false, nullptr), c.expected)
            << c.what;
        // One draw is taken even when g is 0 or the base is negative; a skipped or extra one would
        // shift all later rolls of the stream.
        EXPECT_EQ(draws(), 1u) << c.what;
    }
}

TEST(DamageCalculatorTest, BloodMultipliersEnterTheBaseAsFloats) {
    // 150 % and 120 % make 1.8, which as a float lies below 1.8: 100 x 0.5 x 1.8f is 89.99..., so 89.
    auto attacker = fighter({100, 0});
    attacker->setBlood(1);
    // Both skills aim at blood 2, the defender's, and their multipliers are multiplied together.
    // Adding the bonuses of 50 % and 20 % would make 1.7 and a damage of 85.
    attacker->setAttackBloodSkillModels({
        tovra::MasterBloodAttackSkillModel::parse({{"id", "1"}, {"target_blood_id", "2"}, {"multiplier", "150"}}),
        tovra::MasterBloodAttackSkillModel::parse({{"id", "2"}, {"target_blood_id", "2"}, {"multiplier", "120"}}),
    });
    auto defender = fighter({0, 0, 100});
    defender->setBlood(2);
    script({rawGenerate(0)});
    EXPECT_EQ(DamageCalculator::calc(attacker, defender, true, nullptr), 89);

    // A defense blood skill against the attacker's blood scales the defense product in float:
    // 100 x 0.5 - 40 x 0.5 x 0.25 = 45.
    defender->setDefense(40);
    defender->setDefenseBloodSkillModels(
        {tovra::MasterBloodDefenseSkillModel::parse({{"id", "1"}, {"target_blood_id", "1"}, {"multiplier", "50"}})});
    // With the attack skills gone, only the defense skill moves the result: without it the same
    // fighters would give 50 - 10 = 40.
    attacker->setAttackBloodSkillModels({});
    script({rawGenerate(0)});
    EXPECT_EQ(DamageCalculator::calc(attacker, defender, false, nullptr), 45);
}

TEST(DamageCalculatorTest, SkillCompensationAndEffect) {
    struct Case {
        const char* what;
        int weak, defenderBlood;
        tovra::MasterRow row;
        float expected;
    };
    // Multipliers are percentages, and each match contributes its own factor: 1.25 x 2.0 = 2.5
    // when element and blood both match. Element 0 and blood 10 give no bonus even when both sides
    // carry them.
    const Case cases[] = {
        {"element matches weak", 1, 0, {{"id", "1"}, {"element_type", "1"}, {"element_type_mul", "125"}}, 1.25f},
        {"weak 0 never matches", 0, 0, {{"id", "1"}, {"element_type", "0"}, {"element_type_mul", "125"}}, 1.0f},
        {"other element", 2, 0, {{"id", "1"}, {"element_type", "1"}, {"element_type_mul", "125"}}, 1.0f},
        {"blood matches", 0, 2, {{"id", "1"}, {"blood_id", "2"}, {"blood_mul", "200"}}, 2.0f},
        {"blood 10 never counts", 0, 10, {{"id", "1"}, {"blood_id", "10"}, {"blood_mul", "200"}}, 1.0f},
        {"both",
         1,
         2,
         {{"id", "1"}, {"element_type", "1"}, {"element_type_mul", "125"}, {"blood_id", "2"}, {"blood_mul", "200"}},
         2.5f},
    };
    for (const Case& c : cases) {
        auto defender = fighter({});
        defender->setWeakElementType(c.weak);
        defender->setBlood(c.defenderBlood);
        EXPECT_FLOAT_EQ(DamageCalculator::calcSkillCompensation(skill(c.row), defender), c.expected) << c.what;
    }
    // No skill means the neutral factor 1, so the calls above that pass nullptr test the plain
    // damage.
    EXPECT_FLOAT_EQ(DamageCalculator::calcSkillCompensation(nullptr, fighter({})), 1.0f);

    // The skill factor comes before atkMul: 100 x 0.5 x 1.25 = 62.5, so 62.
    auto defender = fighter({0, 0, 100});
    defender->setWeakElementType(1);
    script({rawGenerate(0)});
    EXPECT_EQ(DamageCalculator::calc(fighter({100}), defender, false,
                                     skill({{"id", "1"}, {"element_type", "1"}, {"element_type_mul", "125"}})),
              62);

    // The value times a percentage, truncated, plus a flat amount: 100 x 150 / 100 + 10 = 160. A
    // value of 0 still leaves the flat 5.
    EXPECT_EQ(DamageCalculator::effectSkill(100, 150, 10), 160);
    EXPECT_EQ(DamageCalculator::effectSkill(7, 33, 0), 2);  // 2.31 truncated
    EXPECT_EQ(DamageCalculator::effectSkill(0, 150, 5), 5);
}

// A combo takes two stages. Luck decides whether there is one at all; speed then decides how many
// hits it has, with a second draw only if the attacker is at least as fast as the defender.
TEST(DamageCalculatorTest, ComboOddsAndHits) {
    struct Case {
        const char* what;
        int attackerLuck, defenderLuck, attackerSpeed, defenderSpeed;
        std::vector<uint32_t> raws;
        // Counts the first hit too, so a failed combo roll gives 1, not 0.
        int hits;
        uint64_t draws;
    };
    // The odds are 5 x attacker luck / defender luck, at most 30, and the roll must lie below
    // them: luck 70 against 10 would make 35, so 29 hits and 30 misses. The hits fit 1 plus the
    // ceiling of u x the speed ratio, at most 5: 0.25 x 4.9 = 1.225 gives 3. At five times the
    // speed the factor is 4, so 0.25 gives 2.
    const Case cases[] = {
        {"equal luck: odds 5, roll 5 misses", 10, 10, 10, 10, {rawGenerate(5)}, 1, 1},
        {"equal luck: roll 4 hits, slower gets 2", 10, 10, 9, 10, {rawGenerate(4)}, 2, 1},
        {"the roll is taken mod 100", 10, 10, 9, 10, {rawGenerate(904)}, 2, 1},
        {"double luck: odds 10", 20, 10, 9, 10, {rawGenerate(9)}, 2, 1},
        {"double luck: roll 10 misses", 20, 10, 9, 10, {rawGenerate(10)}, 1, 1},
        {"seven times: capped at 30", 70, 10, 9, 10, {rawGenerate(29)}, 2, 1},
        {"seven times: roll 30 misses", 70, 10, 9, 10, {rawGenerate(30)}, 1, 1},
        {"less luck: odds 5", 5, 10, 9, 10, {rawGenerate(5)}, 1, 1},
        {"equal speed, u 0: 1 hit", 10, 10, 10, 10, {rawGenerate(0), rawUnit(0.0)}, 1, 2},
        {"equal speed, u 0.5: 2 hits", 10, 10, 10, 10, {rawGenerate(0), rawUnit(0.5)}, 2, 2},
        {"ratio 4.9 capped at 5", 10, 10, 49, 10, {rawGenerate(0), rawUnit(0.99)}, 5, 2},
        {"ratio 4.9, u 0.25", 10, 10, 49, 10, {rawGenerate(0), rawUnit(0.25)}, 3, 2},
        {"five times: u x 4", 10, 10, 50, 10, {rawGenerate(0), rawUnit(0.99)}, 5, 2},
        {"five times: u 0.25 gives 2", 10, 10, 50, 10, {rawGenerate(0), rawUnit(0.25)}, 2, 2},
        // A luck or speed of 0 divides as 1: odds 5 x 3 = 15, and 5 / 1 is above 4.
        {"defender luck and speed 0", 3, 0, 5, 0, {rawGenerate(14), rawUnit(0.5)}, 3, 2},
        // Luck 0 on both sides: 0 / 1 makes the odds 0, so no combo.
        {"everything 0", 0, 0, 0, 0, {rawGenerate(0)}, 1, 1},
    };
    for (const Case& c : cases) {
        script(c.raws);
        // Speed goes before luck here, the reverse of their order in Case; swapping them would
        // still compile.
        auto a = fighter({0, 0, 100, c.attackerSpeed, c.attackerLuck});
        auto d = fighter({0, 0, 100, c.defenderSpeed, c.defenderLuck});
        EXPECT_EQ(DamageCalculator::getCombo(a, d), c.hits) << c.what;
        // The count tells the two ways to 2 hits apart: a slower attacker gets them after one
        // draw, an equally fast one only after drawing u as well.
        EXPECT_EQ(draws(), c.draws) << c.what;
    }
}

TEST(DamageCalculatorTest, ResistanceAndAdvantageTables) {
    struct Case {
        bool useResistance;
        int attackElement, weak;
        bool withSkill;
        int skillElement;
        bool expected;
    };
    // A defender that does not use resistance never resists. The two rows with attack element 0,
    // weak 1 and a skill differ only in the skill's element: 1 equals the weak element and is not
    // resisted, 2 is.
    const Case cases[] = {
        {false, 0, 1, false, 0, false}, {true, 0, 1, false, 0, true},  {true, 2, 1, false, 0, true},
        {true, 3, 1, false, 0, false},  {true, 0, 1, true, 1, false},  {true, 0, 1, true, 2, true},
        {true, 0, 0, true, 4, true},
    };
    for (const Case& c : cases) {
        auto a = fighter({});
        a->setAtkElementType(c.attackElement);
        auto d = fighter({});
        d->setUseResistance(c.useResistance);
        d->setWeakElementType(c.weak);
        auto s = c.withSkill ? skill({{"id", "1"}, {"element_type", std::to_string(c.skillElement)}}) : nullptr;
        EXPECT_EQ(DamageCalculator::isResistance(a, d, s), c.expected)
            << c.useResistance << " " << c.attackElement << " " << c.weak << " " << c.skillElement;
    }

    // The range is signed from the first type's side: 3 against 1 gains 0.25, 2 against 1 loses
    // it. Equal types and the 4 tried here give 0.
    EXPECT_FLOAT_EQ(DamageCalculator::getCompareWeaponTypeRange(1, 2), 0.25f);
    EXPECT_FLOAT_EQ(DamageCalculator::getCompareWeaponTypeRange(3, 1), 0.25f);
    EXPECT_FLOAT_EQ(DamageCalculator::getCompareWeaponTypeRange(2, 1), -0.25f);
    EXPECT_FLOAT_EQ(DamageCalculator::getCompareWeaponTypeRange(2, 2), 0.0f);
    EXPECT_FLOAT_EQ(DamageCalculator::getCompareWeaponTypeRange(4, 1), 0.0f);

    // The flag chooses between gain and loss. For element 3 they mirror each other at 0.75, but
    // for 0xFF they do not: 2.0 against -1.0. An empty list gives 0.
    EXPECT_FLOAT_EQ(DamageCalculator::getCompareElementTypeRange(3, {1, 3}, true), 0.75f);
    EXPECT_FLOAT_EQ(DamageCalculator::getCompareElementTypeRange(3, {1, 3}, false), -0.75f);
    EXPECT_FLOAT_EQ(DamageCalculator::getCompareElementTypeRange(0xFF, {0xFF}, true), 2.0f);
    EXPECT_FLOAT_EQ(DamageCalculator::getCompareElementTypeRange(0xFF, {0xFF}, false), -1.0f);
    EXPECT_FLOAT_EQ(DamageCalculator::getCompareElementTypeRange(0x100, {0x100}, true), 0.0f);  // low 8 bits only
    EXPECT_FLOAT_EQ(DamageCalculator::getCompareElementTypeRange(1, {}, false), 0.0f);
}

// A skill fires if its roll lies below its rate, which is attacker luck x 5 / defender luck,
// lowered to skill_rate_max and raised to skill_rate. Among those that fired the base rate
// decides, not the luck rate.
TEST(SkillSelectorTest, SelectRollsEverySkillAndTakesTheLowestBaseRate) {
    // A maximum of 0 does not stop a skill from firing, since the base rate still holds from
    // below.
    const auto s = [](int id, int rate, int rateMax = 0) {
        return skill({{"id", std::to_string(id)}, {"skill_rate", std::to_string(rate)},
                      {"skill_rate_max", std::to_string(rateMax)}});
    };
    struct Case {
        const char* what;
        int attackerLuck, defenderLuck;
        std::vector<std::shared_ptr<MasterSkillModel>> skills;
        std::vector<uint32_t> raws;
        int expected;
    };
    // Luck 1 against 10 makes a luck rate of at most 0.5, so in those rows the base rate alone
    // decides whether a skill fires. Luck 4 against 0 gives 4 x 5 / 1 = 20: roll 19 fires, though
    // the base rate is just 5.
    const Case cases[] = {
        {"empty list", 1, 10, {}, {}, 0},
        {"lowest base rate wins", 1, 10, {s(1, 30), s(2, 20), s(3, 40)}, {rawPercent(0), rawPercent(0), rawPercent(0)}, 2},
        {"a later one wins a tie", 1, 10, {s(1, 20), s(2, 20)}, {rawPercent(0), rawPercent(0)}, 2},
        {"a miss is not chosen", 1, 10, {s(1, 30), s(2, 20)}, {rawPercent(0), rawPercent(20)}, 1},
        {"a base rate above 100 never", 1, 10, {s(1, 150, 150)}, {rawPercent(0)}, 0},
        {"exactly 100 can be", 1, 10, {s(1, 100)}, {rawPercent(99)}, 1},
        // Luck 40 against 10: 40 x 5 / 10 = 20, lowered to the maximum 15.
        {"luck rate lowered to max: 14 fires", 40, 10, {s(1, 10, 15)}, {rawPercent(14)}, 1},
        {"luck rate lowered to max: 15 misses", 40, 10, {s(1, 10, 15)}, {rawPercent(15)}, 0},
        // Equal luck: 5, raised to the base rate 20.
        {"luck rate raised to base", 10, 10, {s(1, 20, 60)}, {rawPercent(19)}, 1},
        {"defender luck 0 divides as 1", 4, 0, {s(1, 5, 60)}, {rawPercent(19)}, 1},
    };
    for (const Case& c : cases) {
        script(c.raws);
        auto a = fighter({0, 0, 100, 10, c.attackerLuck});
        auto d = fighter({0, 0, 100, 10, c.defenderLuck});
        EXPECT_EQ(SkillSelector::select(c.skills, a, d), c.expected) << c.what;
        // Every skill is rolled, even after a cheaper one has fired or when its base rate is above
        // 100 and it cannot be chosen.
        EXPECT_EQ(draws(), c.skills.size()) << c.what;
    }
}

// Attack skills are tried in list order, and the result depends on whether there are defense
// skills: without them the first that fires ends the search, with them the search goes on and a
// later one can change the result.
TEST(SkillSelectorTest, ConditionSkillPastBlocksWithItsDrawCount) {
    mastertest::installSampleWith(tovra::MASTER_CONDITION_ATTACK_SKILL, R"({
        "11": {"id": 11, "skill_type": 1, "skill_rate": 100},
        "12": {"id": 12, "skill_type": 2, "skill_rate": 40},
        "13": {"id": 13, "skill_type": 0, "skill_rate": 100}})");
    // Skill 22 shares type 0 with attack skill 13 and has rate 100, so it would surely block 13 if
    // equal types were enough.
    mastertest::installSampleWith(tovra::MASTER_CONDITION_DEFENSE_SKILL, R"({
        "21": {"id": 21, "group_id": 9, "skill_type": 1, "skill_rate": 50},
        "22": {"id": 22, "group_id": 9, "skill_type": 0, "skill_rate": 100}})");
    struct Case {
        const char* what;
        std::vector<int> attack, defense;
        std::vector<uint32_t> raws;
        int expected;
        uint64_t draws;
    };
    // An id of 0 is passed over without a roll: {0, 12, 11} takes two draws, 40 missing the rate
    // 40 and 0 firing 11. In the row where a later block sets it back, 12 fires unopposed, then 11
    // fires and is blocked by 49 < 50, which clears the result to 0 rather than returning to 12.
    const Case cases[] = {
        {"no defense: the first that fires", {0, 12, 11}, {}, {rawPercent(40), rawPercent(0)}, 11, 2},
        {"no defense: 39 is below 40", {12, 11}, {}, {rawPercent(39)}, 12, 1},
        // 11 fires and is blocked (roll 10 < 50); 12 fires and no defense skill has its type, so
        // nothing more is drawn.
        {"past a block", {11, 12}, {22, 21}, {rawPercent(0), rawPercent(10), rawPercent(0)}, 12, 3},
        {"a later block sets it back", {12, 11}, {21}, {rawPercent(0), rawPercent(0), rawPercent(49)}, 0, 3},
        {"the block roll misses", {11}, {21}, {rawPercent(0), rawPercent(50)}, 11, 2},
        {"a type 0 is never blocked", {13}, {21, 22}, {rawPercent(0)}, 13, 1},
        {"a later miss keeps the result", {11, 12}, {21}, {rawPercent(0), rawPercent(99), rawPercent(40)}, 11, 3},
        {"an id without a row never fires, its roll drawn", {99}, {}, {rawPercent(0)}, 0, 1},
        {"a defense id without a row never blocks", {11}, {98, 0}, {rawPercent(0)}, 11, 1},
    };
    for (const Case& c : cases) {
        script(c.raws);
        EXPECT_EQ(SkillSelector::selectConditionSkill(c.attack, c.defense), c.expected) << c.what;
        // Shows which rolls were made: a block roll is drawn only for a defense skill whose type
        // matches the attack skill that fired.
        EXPECT_EQ(draws(), c.draws) << c.what;
    }
}

}  // namespace
