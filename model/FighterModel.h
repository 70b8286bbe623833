// tovra::FighterModel: one participant of a turn-based battle: the player's avatar, one of its
// two guardian allies, another player's avatar met as an enemy, or a monster. It holds the
// numbers the battle math and the battle rules read and change: hit points, attack, defense,
// speed, luck, weapon and element types, resistances, condition and blood skills and the
// rewards of an enemy. A new fighter has every number 0, every flag false, texts and lists
// empty; the builders fill a fresh one from its source.
//
// The getters and setters are virtual, one adjacent pair per field in field order (getter and
// setter order as below). Held by shared pointer, never copied; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tovra {

class MasterBloodAttackSkillModel;
class MasterBloodDefenseSkillModel;
class MasterMonsterModel;
class MasterSkillModel;
class PlayerModel;
class UserItemModel;

class FighterModel {
public:
    using SkillList = std::vector<std::shared_ptr<MasterSkillModel>>;
    using AttackBloodList = std::vector<std::shared_ptr<MasterBloodAttackSkillModel>>;
    using DefenseBloodList = std::vector<std::shared_ptr<MasterBloodDefenseSkillModel>>;

    static std::shared_ptr<FighterModel> create();

    virtual ~FighterModel() = default;

    virtual int getId() const { return id_; }
    virtual void setId(int v) { id_ = v; }
    virtual std::string getGuardianId() const { return guardianId_; }
    virtual void setGuardianId(const std::string& v) { guardianId_ = v; }
    virtual std::string getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual void setLevel(int v) { level_ = v; }
    virtual int getLevel() const { return level_; }
    virtual void setMaxHp(int v) { maxHp_ = v; }
    virtual int getMaxHp() const { return maxHp_; }
    virtual void setCurrentHp(int v) { currentHp_ = v; }
    virtual int getCurrentHp() const { return currentHp_; }
    virtual void setAttack(int v) { attack_ = v; }
    virtual int getAttack() const { return attack_; }
    virtual void setDefense(int v) { defense_ = v; }
    virtual int getDefense() const { return defense_; }
    virtual void setSpeed(int v) { speed_ = v; }
    virtual int getSpeed() const { return speed_; }
    virtual void setLuck(int v) { luck_ = v; }
    virtual int getLuck() const { return luck_; }
    // Percent weight of this enemy in the first-strike roll.
    virtual void setFirstStrike(int v) { firstStrike_ = v; }
    virtual int getFirstStrike() const { return firstStrike_; }
    // Weapon type of the fighter's attacks and equipment type of its armour (0 = none).
    virtual int getAtkEquipType() const { return atkEquipType_; }
    virtual void setAtkEquipType(int v) { atkEquipType_ = v; }
    virtual int getDefEquipType() const { return defEquipType_; }
    virtual void setDefEquipType(int v) { defEquipType_ = v; }
    // Element bit sets of the attacks and of what the fighter is weak to.
    virtual int getAtkElementType() const { return atkElementType_; }
    virtual void setAtkElementType(int v) { atkElementType_ = v; }
    virtual int getWeakElementType() const { return weakElementType_; }
    virtual void setWeakElementType(int v) { weakElementType_ = v; }
    // Element types of the armour; the builders never leave it empty (a single 0).
    virtual std::vector<int> getRegistElementTypes() const { return registElementTypes_; }
    virtual void setRegistElementTypes(const std::vector<int>& v) { registElementTypes_ = v; }
    // The fighter resists hits that do not strike its weak element.
    virtual bool getUseResistance() const { return useResistance_; }
    virtual void setUseResistance(bool v) { useResistance_ = v; }
    // Condition attack skill ids the fighter can inflict, condition defense skill ids that
    // protect it.
    virtual std::vector<int> getConditionAttackSkills() const { return conditionAttackSkills_; }
    virtual void setConditionAttackSkills(const std::vector<int>& v) { conditionAttackSkills_ = v; }
    virtual std::vector<int> getConditionDefenseSkills() const { return conditionDefenseSkills_; }
    virtual void setConditionDefenseSkills(const std::vector<int>& v) { conditionDefenseSkills_ = v; }
    // Monster character type (0 for avatars).
    virtual int getcharacterType() const { return characterType_; }
    virtual void setcharacterType(int v) { characterType_ = v; }
    // Blood type id (0 = none).
    virtual void setBlood(int v) { blood_ = v; }
    virtual int getBlood() const { return blood_; }
    virtual AttackBloodList getAttackBloodSkillModels() const { return attackBloodSkills_; }
    virtual void setAttackBloodSkillModels(const AttackBloodList& v) { attackBloodSkills_ = v; }
    virtual DefenseBloodList getDefenseBloodSkillModels() const { return defenseBloodSkills_; }
    virtual void setDefenseBloodSkillModels(const DefenseBloodList& v) { defenseBloodSkills_ = v; }
    // Experience and coins awarded for defeating this enemy.
    virtual void setExp(int v) { exp_ = v; }
    virtual int getExp() const { return exp_; }
    virtual void setCoin(int v) { coin_ = v; }
    virtual int getCoin() const { return coin_; }
    virtual bool getIsMonster() const { return isMonster_; }
    virtual void setIsMonster(bool v) { isMonster_ = v; }

    // The attack skills (a copy).
    SkillList getSkills() const { return skills_; }
    void setSkills(const SkillList& skills) { skills_ = skills; }

    // --- builders (each fills a fresh fighter) ---
    // A member of the player's party from its battle status and equipment; isGuardian for the
    // two guardian slots (the guardian id is then the player's id).
    void setPlayerModel(const std::shared_ptr<PlayerModel>& player, bool isGuardian);
    void setGuardianPlayerModel(const std::shared_ptr<PlayerModel>& player) { setPlayerModel(player, true); }
    // Another player's avatar fought as an enemy: its status recomputed first, no blood skills,
    // level x 10 experience, no coins.
    void setEnemyPlayerModel(const std::shared_ptr<PlayerModel>& player);
    void setMonsterModel(const std::shared_ptr<MasterMonsterModel>& monster);

    // --- hit points ---
    // Never below 0.
    void minusCurrentHp(int n);
    // Never above max hp.
    void plusCurrentHp(int n);

    // --- blood skills ---
    // The product of the matching skills' multipliers (largest first, integer steps) as a
    // factor; 1.0 when none matches. A skill of 100 % and a target blood of 0 never match.
    float getBloodAttackMul(int targetBlood) const;
    float getBloodDefenseMul(int targetBlood) const;
    // The first matching skill in list order, or none.
    std::shared_ptr<MasterBloodAttackSkillModel> getBloodAttackSkill(int targetBlood) const;
    std::shared_ptr<MasterBloodDefenseSkillModel> getBloodDefenseSkill(int targetBlood) const;

protected:
    FighterModel() = default;

private:
    // What the two avatar builders share: name, level, the battle status, skills and the
    // equipment, with the enemy-only numbers cleared.
    void setFromPlayer(const PlayerModel& player, bool withBlood);
    // Equip, element and regist types and the condition defense skills from the worn items;
    // blood skills only when withBlood.
    void setEquipment(const PlayerModel& player, bool withBlood);
    // The condition defense group of the item appended to the condition defense skills.
    void addConditionDefenseGroup(int groupId);

    int id_ = 0;
    std::string guardianId_;
    std::string name_;
    int level_ = 0;
    int maxHp_ = 0;
    int currentHp_ = 0;
    int attack_ = 0;
    int defense_ = 0;
    int speed_ = 0;
    int luck_ = 0;
    int firstStrike_ = 0;
    int atkEquipType_ = 0;
    int defEquipType_ = 0;
    int atkElementType_ = 0;
    int weakElementType_ = 0;
    std::vector<int> registElementTypes_;
    bool useResistance_ = false;
    std::vector<int> conditionAttackSkills_;
    std::vector<int> conditionDefenseSkills_;
    int characterType_ = 0;
    int blood_ = 0;
    AttackBloodList attackBloodSkills_;
    DefenseBloodList defenseBloodSkills_;
    int exp_ = 0;
    int coin_ = 0;
    bool isMonster_ = false;
    SkillList skills_;
};

}  // namespace tovra
