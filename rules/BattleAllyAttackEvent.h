#pragma once
// tovra::BattleAllyAttackEvent (BattleManager::AllyAttackEvent): one attack by a party member.
// The getters and setters are virtual, in this order. Held by shared pointer; main thread only.

#include <memory>
#include <vector>

#include "rules/BattleSingleAttackEvent.h"

namespace tovra {

class BattleAllyAttackEvent {
public:
    using Attacks = std::vector<std::shared_ptr<BattleSingleAttackEvent>>;

    static std::shared_ptr<BattleAllyAttackEvent> create()
    {
        return std::shared_ptr<BattleAllyAttackEvent>(new BattleAllyAttackEvent());
    }

    virtual ~BattleAllyAttackEvent() = default;

    // The attacker's party position.
    virtual void setFrom(int v) { from_ = v; }
    virtual int getFrom() const { return from_; }
    // Number of hits.
    virtual void setCombo(int v) { combo_ = v; }
    virtual int getCombo() const { return combo_; }
    // The attacker's weapon type.
    virtual int getEquipType() const { return equipType_; }
    virtual void setEquipType(int v) { equipType_ = v; }
    // 0 for a normal attack.
    virtual void setSkillId(int v) { skillId_ = v; }
    virtual int getSkillId() const { return skillId_; }
    // Not set by the battle rules.
    virtual int getBloodEffectId() const { return bloodEffectId_; }
    virtual void setBloodEffectId(int v) { bloodEffectId_ = v; }
    // No enemy has hit points left afterwards.
    virtual bool getIsAllDead() const { return isAllDead_; }
    virtual void setIsAllDead(bool v) { isAllDead_ = v; }
    virtual Attacks getAttack() const { return attack_; }
    virtual void setAttack(const Attacks& v) { attack_ = v; }

protected:
    BattleAllyAttackEvent() = default;

private:
    int from_ = 0;
    int combo_ = 0;
    int equipType_ = 0;
    int skillId_ = 0;
    int bloodEffectId_ = 0;
    bool isAllDead_ = false;
    Attacks attack_;
};

}  // namespace tovra
