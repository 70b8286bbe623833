// tovra::MasterMonsterModel: one monster ("monster"): statuses, rewards, elements, resistance,
// blood, skill and drops, named by "monster_text". The battle screen scales a monster for the
// floor with updateForStatus, which also derives its level from the growth.
#pragma once

#include <memory>
#include <vector>

#include "Classes/Util/Converter.h"
#include "master/MasterModelBase.h"
#include "master/MasterSkillModel.h"

namespace tovra {

class MasterMonsterModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterMonsterModel> parse(const Row& row);
    static constexpr int UNKNOWN_MONSTER_ID = 0;

    // The row with that id (defaults when there is none), the id set to the argument, level 1.
    static std::shared_ptr<MasterMonsterModel> create(int id);

    virtual ~MasterMonsterModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getAlbumId() const { return m_albumId; }
    virtual void setAlbumId(int value) { m_albumId = value; }
    virtual void setLevel(int value) { m_level = value; }
    virtual int getLevel() const { return m_level; }
    virtual int getEquipType() const { return m_equipType; }
    virtual void setEquipType(int value) { m_equipType = value; }
    virtual int getAtkElementType() const { return m_atkElementType; }
    virtual void setAtkElementType(int value) { m_atkElementType = value; }
    virtual int getDefElementType() const { return m_defElementType; }
    virtual void setDefElementType(int value) { m_defElementType = value; }
    virtual bool getUseResistance() const { return m_useResistance; }
    virtual void setUseResistance(bool value) { m_useResistance = value; }
    virtual int getCharacterType() const { return m_characterType; }
    virtual void setCharacterType(int value) { m_characterType = value; }
    virtual int getBlood() const { return m_blood; }
    virtual void setBlood(int value) { m_blood = value; }
    virtual int getConditionDefenseGroupId() const { return m_conditionDefenseGroupId; }
    virtual void setConditionDefenseGroupId(int value) { m_conditionDefenseGroupId = value; }
    virtual void setHp(int value) { m_hp = value; }
    virtual int getHp() const { return m_hp; }
    virtual void setOffense(int value) { m_offense = value; }
    virtual int getOffense() const { return m_offense; }
    virtual void setDefense(int value) { m_defense = value; }
    virtual int getDefense() const { return m_defense; }
    virtual void setSpeed(int value) { m_speed = value; }
    virtual int getSpeed() const { return m_speed; }
    virtual void setLuck(int value) { m_luck = value; }
    virtual int getLuck() const { return m_luck; }
    virtual void setExp(int value) { m_exp = value; }
    virtual int getExp() const { return m_exp; }
    virtual void setCoin(int value) { m_coin = value; }
    virtual int getCoin() const { return m_coin; }
    virtual void setFirstAttackRate(int value) { m_firstAttackRate = value; }
    virtual int getFirstAttackRate() const { return m_firstAttackRate; }
    virtual int getPositionX() const { return m_positionX; }
    virtual void setPositionX(int value) { m_positionX = value; }
    virtual int getPositionY() const { return m_positionY; }
    virtual void setPositionY(int value) { m_positionY = value; }
    virtual void setSkill(int value) { m_skill = value; }
    virtual int getSkill() const { return m_skill; }
    virtual int getRate() const { return m_rate; }
    virtual void setRate(int value) { m_rate = value; }
    virtual int getItemIdType1() const { return m_itemIdType1; }
    virtual void setItemIdType1(int value) { m_itemIdType1 = value; }
    virtual int getWeightType1() const { return m_weightType1; }
    virtual void setWeightType1(int value) { m_weightType1 = value; }
    virtual int getItemIdType2() const { return m_itemIdType2; }
    virtual void setItemIdType2(int value) { m_itemIdType2 = value; }
    virtual int getWeightType2() const { return m_weightType2; }
    virtual void setWeightType2(int value) { m_weightType2 = value; }

    // Scales hp, attack, defense, speed and luck by (100 + percent) %, in single precision and
    // truncated; the level becomes the growth of their sum divided by 1000, at least 1.
    void updateForStatus(int percent);
    void updateForExp(int n) { m_exp += n; }
    // Scales (percent >= 1), adds experience (expBonus >= 1) and replaces the skill (skill >= 1).
    void aggregate(bool unused, int percent, int expBonus, int skill);
    // The skill's record when the monster has one.
    std::vector<std::shared_ptr<MasterSkillModel>> getSkills() const;
    std::string getName() const;
    std::string getImagePath() const { return Converter::createMonsterImageFilePath(m_id); }

private:
    MasterMonsterModel() = default;

    int m_id = 0;
    int m_albumId = 0;
    int m_level = 0;
    int m_equipType = 0;
    int m_atkElementType = 0;
    int m_defElementType = 0;
    bool m_useResistance = false;
    int m_characterType = 0;
    int m_blood = 0;
    int m_conditionDefenseGroupId = 0;
    int m_hp = 0;
    int m_offense = 0;
    int m_defense = 0;
    int m_speed = 0;
    int m_luck = 0;
    int m_exp = 0;
    int m_coin = 0;
    int m_firstAttackRate = 0;
    int m_positionX = 0;
    int m_positionY = 0;
    int m_skill = 0;
    int m_rate = 0;
    int m_itemIdType1 = 0;
    int m_weightType1 = 0;
    int m_itemIdType2 = 0;
    int m_weightType2 = 0;
};

}  // namespace tovra
