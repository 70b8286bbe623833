// tovra::MasterScenarioModel: one step of the story of a tower type ("scenario"). A step's
// number is its row id; the story rules walk a tower type's steps in ascending id to find the
// current one, whose available height and level then bound that tower.
#pragma once

#include <memory>
#include <vector>

#include "master/MasterModelBase.h"
#include "rules/TowerType.h"

namespace tovra {

class MasterScenarioModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterScenarioModel> parse(const Row& row);
    // The row with that id; every field 0 when there is none.
    static std::shared_ptr<MasterScenarioModel> create(int id);
    // The rows whose column matches the value ("tower_type", "3"), ascending id.
    static std::vector<std::shared_ptr<MasterScenarioModel>> select(const std::string& column, const std::string& value);

    virtual ~MasterScenarioModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual TowerType getTowerType() const { return m_towerType; }
    virtual void setTowerType(TowerType value) { m_towerType = value; }
    virtual int getAvailableHeight() const { return m_availableHeight; }
    virtual void setAvailableHeight(int value) { m_availableHeight = value; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int value) { m_level = value; }
    virtual TowerType getConditions() const { return m_conditions; }
    virtual void setConditions(TowerType value) { m_conditions = value; }
    virtual int getConditionsParam() const { return m_conditionsParam; }
    virtual void setConditionsParam(int value) { m_conditionsParam = value; }
    virtual int getConditionsParam2() const { return m_conditionsParam2; }
    virtual void setConditionsParam2(int value) { m_conditionsParam2 = value; }

    // The localised "message" of the "scenario_text" row with the same id.
    std::string getMessage() const;

private:
    MasterScenarioModel() = default;

    int m_id = 0;
    TowerType m_towerType = TOWER_TYPE_NONE;
    int m_availableHeight = 0;
    int m_level = 0;
    TowerType m_conditions = TOWER_TYPE_NONE;
    int m_conditionsParam = 0;
    int m_conditionsParam2 = 0;
};

}  // namespace tovra
