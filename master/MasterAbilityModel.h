// tovra::MasterAbilityModel: one row of the "ability" table: the statuses a guardian's ability
// raises and the game-text key of its description. Abilities are looked up in the list the
// master store preloads (no store access per lookup); growth levels come from
// tovra::MasterAbilityGrowthModel.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterAbilityModel : public MasterModelBase {
public:
    static std::shared_ptr<MasterAbilityModel> parse(const Row& row);
    // The first preloaded ability with that id; null when none.
    static std::shared_ptr<MasterAbilityModel> get(int id);
    // For each (level, ability): the multipliers at that level of the ability's param types that
    // name the status ("hp", "attack", "defense", "speed" or "luck") and are 1 or more.
    static std::vector<int> getMulArray(const std::vector<std::pair<int, std::shared_ptr<MasterAbilityModel>>>& abilities,
                                        const std::string& statusName);
    // The game text of a status name ("hp" to "txt_hp"); "" for any other name.
    static std::string getTargetStatusText(const std::string& statusName);

    virtual ~MasterAbilityModel() = default;

    virtual void setId(int value) { m_id = value; }
    virtual int getId() const { return m_id; }
    virtual void setRank(int value) { m_rank = value; }
    virtual int getRank() const { return m_rank; }
    virtual void setTargetEquipType(int value) { m_targetEquipType = value; }
    virtual int getTargetEquipType() const { return m_targetEquipType; }
    virtual void setMaxLevel(int value) { m_maxLevel = value; }
    virtual int getMaxLevel() const { return m_maxLevel; }
    virtual void setGachaPoint(int value) { m_gachaPoint = value; }
    virtual int getGachaPoint() const { return m_gachaPoint; }
    virtual std::string getParamType1() const { return m_paramType1; }
    virtual void setParamType1(const std::string& value) { m_paramType1 = value; }
    virtual std::string getParamType2() const { return m_paramType2; }
    virtual void setParamType2(const std::string& value) { m_paramType2 = value; }
    virtual std::string getDescriptionKey() const { return m_descriptionKey; }
    virtual void setDescriptionKey(const std::string& value) { m_descriptionKey = value; }

    // The localised name from "ability_text".
    std::string getName() const;
    // The description template filled for the level; without a growth row for the level the
    // two multipliers read 0.
    std::string getFormattedDescription(int level) const;
    // The level reached with that much experience (1 when the growth rows give none).
    int calculateLevel(int exp) const;

private:
    MasterAbilityModel() = default;

    int m_id = 0;
    int m_rank = 0;
    int m_targetEquipType = 0;
    int m_maxLevel = 0;
    int m_gachaPoint = 0;
    std::string m_paramType1;
    std::string m_paramType2;
    std::string m_descriptionKey;
};

}  // namespace tovra
