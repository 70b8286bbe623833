#pragma once
// tovra::BattleSingleAttackEvent (BattleManager::SingleAttackEvent): one hit on one target, as
// the battle rules hand it to the battle screen. The getters and setters are virtual, in this
// order. Held by shared pointer, never copied; main thread only.

#include <memory>

namespace tovra {

class MasterBloodAttackSkillModel;
class MasterBloodDefenseSkillModel;

class BattleSingleAttackEvent {
public:
    // Both blood skills empty.
    static std::shared_ptr<BattleSingleAttackEvent> create(int to, int damage, float percentage, int currentHp,
                                                           bool isDead, bool isCritical, bool isResistance)
    {
        std::shared_ptr<BattleSingleAttackEvent> event(new BattleSingleAttackEvent());
        event->to_ = to;
        event->damage_ = damage;
        event->percentage_ = percentage;
        event->currentHp_ = currentHp;
        event->isDead_ = isDead;
        event->isCritical_ = isCritical;
        event->isResistance_ = isResistance;
        return event;
    }

    virtual ~BattleSingleAttackEvent() = default;

    // The enemy index for an ally's attack, the party position for an enemy's.
    virtual void setTo(int v) { to_ = v; }
    virtual int getTo() const { return to_; }
    // Damage dealt, combo included.
    virtual void setDamage(int v) { damage_ = v; }
    virtual int getDamage() const { return damage_; }
    // The target's hit points after the hit, in percent of its maximum.
    virtual void setPercentage(float v) { percentage_ = v; }
    virtual float getPercentage() const { return percentage_; }
    virtual void setCurrentHp(int v) { currentHp_ = v; }
    virtual int getCurrentHp() const { return currentHp_; }
    virtual bool getIsDead() const { return isDead_; }
    virtual void setIsDead(bool v) { isDead_ = v; }
    // The hit took more than 70 % of an ally's maximum.
    virtual bool getIsCritical() const { return isCritical_; }
    virtual void setIsCritical(bool v) { isCritical_ = v; }
    // The target resisted (1 damage per combo hit).
    virtual bool getIsResistance() const { return isResistance_; }
    virtual void setIsResistance(bool v) { isResistance_ = v; }
    // The blood skills that applied, or empty.
    virtual std::shared_ptr<MasterBloodAttackSkillModel> getBloodAttackSkill() const { return bloodAttackSkill_; }
    virtual void setBloodAttackSkill(std::shared_ptr<MasterBloodAttackSkillModel> v) { bloodAttackSkill_ = std::move(v); }
    virtual std::shared_ptr<MasterBloodDefenseSkillModel> getBloodDefenseSkill() const { return bloodDefenseSkill_; }
    virtual void setBloodDefenseSkill(std::shared_ptr<MasterBloodDefenseSkillModel> v)
    {
        bloodDefenseSkill_ = std::move(v);
    }

protected:
    BattleSingleAttackEvent() = default;

private:
    int to_ = 0;
    int damage_ = 0;
    float percentage_ = 0.0f;
    int currentHp_ = 0;
    bool isDead_ = false;
    bool isCritical_ = false;
    bool isResistance_ = false;
    std::shared_ptr<MasterBloodAttackSkillModel> bloodAttackSkill_;
    std::shared_ptr<MasterBloodDefenseSkillModel> bloodDefenseSkill_;
};

}  // namespace tovra
