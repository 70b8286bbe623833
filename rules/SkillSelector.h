// tovra::SkillSelector: which attack skill a fighter uses on its turn and which condition its
// hit inflicts. Draws come from RandomManager's rules stream in the order written below; a roll
// that stands last in a condition is drawn only when the tests before it pass. A defender luck
// of 0 counts as 1. Stateless; main thread only.
#pragma once

#include <memory>
#include <vector>

namespace tovra {

class FighterModel;
class MasterSkillModel;

class SkillSelector {
public:
    SkillSelector() = delete;

    // The id of the skill used this turn, 0 for a normal attack. Every skill rolls once
    // (getInt(0, 100)); of those that fire, the lowest base rate wins, a later one on a tie, and
    // none with a base rate above 100.
    static int select(const std::vector<std::shared_ptr<MasterSkillModel>>& skills,
                      const std::shared_ptr<FighterModel>& attacker, const std::shared_ptr<FighterModel>& defender);
    // The id of the condition attack skill inflicted, 0 for none. Every attack id above 0 rolls
    // once; a fired one is then tested against the defense skills of its type (one more roll
    // each), the first block setting the result back to 0. A later firing skill overwrites the
    // result. An id without its master row never fires (its roll is still drawn).
    static int selectConditionSkill(const std::vector<int>& attackSkills, const std::vector<int>& defenseSkills);
};

}  // namespace tovra
