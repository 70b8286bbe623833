#pragma once
// tovra::BattleEnemyAttackEvent (BattleManager::EnemyAttackEvent): one attack by an enemy. The
// getters and setters are virtual, in this order. Held by shared pointer; main thread only.

#include <memory>
#include <vector>

#include "rules/BattleSingleAttackEvent.h"

namespace tovra {

class BattleEnemyAttackEvent {
public:
    using Attacks = std::vector<std::shared_ptr<BattleSingleAttackEvent>>;

    static std::shared_ptr<BattleEnemyAttackEvent> create()
    {
        return std::shared_ptr<BattleEnemyAttackEvent>(new BattleEnemyAttackEvent());
    }

    virtual ~BattleEnemyAttackEvent() = default;

    // The enemy index.
    virtual void setFrom(int v) { from_ = v; }
    virtual int getFrom() const { return from_; }
    // No party member has hit points left afterwards.
    virtual void setIsAllDead(bool v) { isAllDead_ = v; }
    virtual bool getIsAllDead() const { return isAllDead_; }
    // This attack is the enemies' first strike.
    virtual void setIsFirst(bool v) { isFirst_ = v; }
    virtual bool getIsFirst() const { return isFirst_; }
    virtual void setSkillId(int v) { skillId_ = v; }
    virtual int getSkillId() const { return skillId_; }
    // Not set by the battle rules.
    virtual int getBloodEffectId() const { return bloodEffectId_; }
    virtual void setBloodEffectId(int v) { bloodEffectId_ = v; }
    virtual Attacks getAttack() const { return attack_; }
    virtual void setAttack(const Attacks& v) { attack_ = v; }

protected:
    BattleEnemyAttackEvent() = default;

private:
    int from_ = 0;
    bool isAllDead_ = false;
    bool isFirst_ = false;
    int skillId_ = 0;
    int bloodEffectId_ = 0;
    Attacks attack_;
};

}  // namespace tovra
