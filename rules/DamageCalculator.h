// tovra::DamageCalculator: the arithmetic of one hit: its damage, the number of hits of one
// attack (the combo), a skill's effect on damage and whether a hit is resisted. The random
// parts are drawn from RandomManager's rules stream, in the order written below. The float and
// double steps are part of the game's numbers (a random part of 4 where double alone gives 3),
// so they must not be rearranged; this area builds with -ffp-contract=off.
// A defender luck or speed of 0 counts as 1 where it divides. Stateless; main thread only.
#pragma once

#include <memory>
#include <vector>

namespace tovra {

class FighterModel;
class MasterSkillModel;

class DamageCalculator {
public:
    DamageCalculator() = delete;

    // Damage of one hit of A on D, at least 1; one draw (generate). The flag has no effect;
    // skill may be empty.
    static int calc(const std::shared_ptr<FighterModel>& attacker, const std::shared_ptr<FighterModel>& defender,
                    bool flag, const std::shared_ptr<MasterSkillModel>& skill);
    // The skill's factor against the defender's weak element and blood; 1.0 without a skill.
    static float calcSkillCompensation(const std::shared_ptr<MasterSkillModel>& skill,
                                       const std::shared_ptr<FighterModel>& defender);
    // (int)(damage x mul (percent) x 0.01) + inc.
    static int effectSkill(int damage, int damageMul, int damageInc);
    // Number of hits, 1 to 5: one draw (generate) for the combo odds, a second (getFloat) only
    // when the combo fires and the attacker is not slower.
    static int getCombo(const std::shared_ptr<FighterModel>& attacker, const std::shared_ptr<FighterModel>& defender);
    // The defender resists: it uses resistance and neither the attack's element nor the
    // skill's strikes its weak element.
    static bool isResistance(const std::shared_ptr<FighterModel>& attacker,
                             const std::shared_ptr<FighterModel>& defender,
                             const std::shared_ptr<MasterSkillModel>& skill);
    // Weapon types beat each other in a circle (1 over 2, 2 over 3, 3 over 1): 0.25, -0.25 or 0.
    static float getCompareWeaponTypeRange(int a, int b);
    // 0.25 per shared bit among the low 8 bits of element and each type; negated when not
    // positive, and then never below -1.
    static float getCompareElementTypeRange(int element, const std::vector<int>& types, bool positive);
};

}  // namespace tovra
