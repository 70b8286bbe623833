/*
 * Works out one hit from the stats of two fighters and an optional skill. calc takes the elemental
 * and blood factor from calcSkillCompensation and adds a random part; the other functions do not
 * call each other, so a caller combines combo, skill effect and resistance itself. Only calc and
 * getCombo draw random numbers, so the order in which they are called changes the results.
 */
#include "rules/DamageCalculator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "app/Config.h"
#include "app/RandomManager.h"
#include "master/MasterSkillModel.h"
#include "model/FighterModel.h"

namespace tovra {

namespace {

// A divisor of 0 would stop the process; such a fighter counts as 1.
int divisor(int value) { return value == 0 ? 1 : value; }

}  // namespace

// With attack 100, defense 40, all factors 1, maximum 180 and a draw of 500, x is 90 and the
// random part is ceil(4.5) = 5; the base is 50 - 10 = 40, so the damage is 45.
int DamageCalculator::calc(const std::shared_ptr<FighterModel>& attacker, const std::shared_ptr<FighterModel>& defender,
                           bool /*flag*/, const std::shared_ptr<MasterSkillModel>& skill)
{
    const float comp = calcSkillCompensation(skill, defender);
    const float atkMul = attacker->getBloodAttackMul(defender->getBlood());
    const float defMul = defender->getBloodDefenseMul(attacker->getBlood());

    // Up to 5 % of the defender's maximum: u and x in single precision, the ceiling in double.
    const int g = RandomManager::getInstance()->generate();
    const float u = static_cast<float>(g * 0.001);
    const float x = u * static_cast<float>(defender->getMaxHp());
    const int rnd = static_cast<int>(std::ceil(static_cast<double>(x) * 0.05));

    // In double, the attack product in the order (attack x 0.5) x comp x atkMul; the defense
    // product formed in float first.
    const float defense = static_cast<float>(defender->getDefense()) * defMul;
    const double attack = static_cast<double>(attacker->getAttack()) * 0.5 * static_cast<double>(comp) *
                          static_cast<double>(atkMul);
    const double sum = attack + static_cast<double>(defense) * -0.25;
    // Truncation toward zero; out-of-range sums are kept inside int first.
    const double bounded = sum > 2147483647.0 ? 2147483647.0 : (sum < -2147483648.0 ? -2147483648.0 : sum);
    const int base = static_cast<int>(bounded);

    // A negative base is dropped, not subtracted from the random part: attack 10 against defense
    // 100 gives 5 - 25 = -20, and only rnd counts. The sum is 64-bit because base may already be
    // at the int limit.
    const long long damage = base >= 0 ? static_cast<long long>(rnd) + base : rnd;
    if (damage < 1) return 1;
    return damage > INT32_MAX ? INT32_MAX : static_cast<int>(damage);
}

// The element factor replaces the 1.0 and the blood factor multiplies the result: 150 and 120
// percent together give about 1.8. A blood of 10 never earns the bonus, even when both sides have
// it.
float DamageCalculator::calcSkillCompensation(const std::shared_ptr<MasterSkillModel>& skill,
                                              const std::shared_ptr<FighterModel>& defender)
{
    if (!skill) return 1.0f;
    float comp = 1.0f;
    if (defender->getWeakElementType() > 0 && defender->getWeakElementType() == skill->getElementType()) {
        comp = static_cast<float>(skill->getElementTypeMul() / 100.0);
    }
    if (skill->getBlood() > 0 && skill->getBlood() != 10 && skill->getBlood() == defender->getBlood()) {
        comp = static_cast<float>(comp * static_cast<float>(skill->getBloodMul()) / 100.0);
    }
    return comp;
}

// Damage 200 with 150 percent and an increase of 10 gives 300 + 10 = 310. The fraction is cut off
// before the increase is added.
int DamageCalculator::effectSkill(int damage, int damageMul, int damageInc)
{
    const float product = static_cast<float>(damage) * static_cast<float>(damageMul);
    return static_cast<int>(product * 0.01) + damageInc;
}

int DamageCalculator::getCombo(const std::shared_ptr<FighterModel>& attacker,
                               const std::shared_ptr<FighterModel>& defender)
{
    auto* random = RandomManager::getInstance();
    int odds = 5;
    // The ratio is a whole-number division: luck 30 against 10 gives 3 and odds of 15 percent, up
    // to the cap, while 19 against 10 stays at 5.
    if (defender->getLuck() <= attacker->getLuck()) {
        const long long ratio = attacker->getLuck() / divisor(defender->getLuck());
        odds = static_cast<int>(std::min<long long>(5 * ratio, Config::MAX_COMBO_ODDS));
    }
    if (random->generate() % 100 >= odds) return 1;
    if (attacker->getSpeed() < defender->getSpeed()) return 2;

    const float u = random->getFloat(0.0f, 1.0f);
    const int defenderSpeed = divisor(defender->getSpeed());
    const int q = attacker->getSpeed() / defenderSpeed;
    // Speed 30 against 20 with u = 0.5 gives 0.75, so 1 + 1 = 2 hits. As q is rounded down, 99
    // against 20 still takes the second branch and can reach 4.95, or 6 hits, hence the final cap.
    const float f = q > Config::MAX_COMBO_NUM - 1
                        ? u * static_cast<float>(Config::MAX_COMBO_NUM - 1)
                        : u * static_cast<float>(attacker->getSpeed()) / static_cast<float>(defenderSpeed);
    const int hits = static_cast<int>(std::ceil(f) + 1.0);
    return hits > Config::MAX_COMBO_NUM ? Config::MAX_COMBO_NUM : hits;
}

// Elements are compared as bit masks: an attack of 6 strikes a weakness of 4. A weakness of 0
// shares no bit with anything, so such a defender resists every hit once it uses resistance.
bool DamageCalculator::isResistance(const std::shared_ptr<FighterModel>& attacker,
                                    const std::shared_ptr<FighterModel>& defender,
                                    const std::shared_ptr<MasterSkillModel>& skill)
{
    if (!defender->getUseResistance()) return false;
    const int weak = defender->getWeakElementType();
    if ((attacker->getAtkElementType() & weak) != 0) return false;
    return !skill || (skill->getElementType() & weak) == 0;
}

float DamageCalculator::getCompareWeaponTypeRange(int a, int b)
{
    const auto beats = [](int x, int y) { return (x == 1 && y == 2) || (x == 2 && y == 3) || (x == 3 && y == 1); };
    if (beats(a, b)) return 0.25f;
    if (beats(b, a)) return -0.25f;
    return 0.0f;
}

// Element 6 against types 2 and 4 shares one bit with each, giving 0.5 or -0.5. The positive
// result has no upper limit.
float DamageCalculator::getCompareElementTypeRange(int element, const std::vector<int>& types, bool positive)
{
    int count = 0;
    for (int t : types) count += std::popcount(static_cast<uint32_t>(element & t) & 0xFFu);
    if (count == 0) return 0.0f;
    float r = static_cast<float>(count) * 0.25f;
    if (!positive) {
        r = -r;
        if (r < -1.0f) r = -1.0f;
    }
    return r;
}

}  // namespace tovra
