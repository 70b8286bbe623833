/*
 * Rolls for a turn's attack skill and for the condition a hit inflicts. Both functions walk their
 * lists once from front to back and keep one running result, so list order decides the draws taken
 * as well as the outcome. They return an id and leave its use to the caller.
 */
#include "rules/SkillSelector.h"

#include "app/Config.h"
#include "app/RandomManager.h"
#include "master/MasterConditionAttackSkillModel.h"
#include "master/MasterConditionDefenseSkillModel.h"
#include "master/MasterSkillModel.h"
#include "model/FighterModel.h"

namespace tovra {

int SkillSelector::select(const std::vector<std::shared_ptr<MasterSkillModel>>& skills,
                          const std::shared_ptr<FighterModel>& attacker, const std::shared_ptr<FighterModel>& defender)
{
    auto* random = RandomManager::getInstance();
    int chosen = 0;
    int best = 100;
    const int attackerLuck = attacker->getLuck();
    const int defenderLuck = defender->getLuck();
    for (const auto& skill : skills) {
        if (!skill) continue;
        long long rate = skill->getSkillRate();
        if (attackerLuck >= defenderLuck) {
            // Luck can only raise a rate. The quotient is held between base and maximum: with base
            // 10 and maximum 30, a quotient of 45 gives 30 and one of 4 gives 10.
            rate = static_cast<long long>(attackerLuck) * Config::SKILL_RATE_MULTIPLY /
                   (defenderLuck == 0 ? 1 : defenderLuck);
            if (rate > skill->getSkillRateMax()) rate = skill->getSkillRateMax();
            if (rate < skill->getSkillRate()) rate = skill->getSkillRate();
        }
        const int r = random->getInt(0, 100);
        if (r < rate && skill->getSkillRate() <= best) {
            chosen = skill->getId();
            best = skill->getSkillRate();
        }
    }
    return chosen;
}

int SkillSelector::selectConditionSkill(const std::vector<int>& attackSkills, const std::vector<int>& defenseSkills)
{
    auto* random = RandomManager::getInstance();
    int result = 0;
    for (int a : attackSkills) {
        if (a <= 0) continue;
        const auto attack = MasterConditionAttackSkillModel::get(a);
        const bool known = attack && attack->getId() == a;
        const int roll = random->getInt(0, 100);
        if (!known || roll >= attack->getSkillRate()) continue;

        result = a;
        // With no defense list the first firing attack ends the search and later ids draw no roll.
        // If 5 and 7 both fire, an empty list gives 5, the list {0} gives 7.
        if (defenseSkills.empty()) return a;
        const int type = attack->getSkillType();
        for (int d : defenseSkills) {
            if (d <= 0) continue;
            const auto defense = MasterConditionDefenseSkillModel::get(d);
            if (!defense || defense->getId() != d) continue;
            const int defenseType = defense->getSkillType();
            if (type >= 1 && defenseType >= 1 && type == defenseType &&
                random->getInt(0, 100) < defense->getSkillRate()) {
                // A block also wipes an earlier success: 5 stands, 7 fires and is blocked, the
                // result is 0.
                result = 0;
                break;
            }
        }
    }
    return result;
}

}  // namespace tovra
