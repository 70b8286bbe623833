// tovra::MasterScenarioEventModel: a named threshold on the story ("scenario_event"), such as
// "unlock_gems" or "mail_local_3": passed once the current scenario number of its tower type
// reaches the target. A name without a row reads tower type 0 and target 0, so it counts as
// passed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "rules/TowerType.h"

namespace tovra {

class MasterScenarioEventModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterScenarioEventModel> parse(const Row& row);
    // The row keyed by the name; empty texts and zeros when there is none.
    static std::shared_ptr<MasterScenarioEventModel> create(const std::string& name);
    // The rows whose column matches the value, in the store's id order (names compare equal).
    static std::vector<std::shared_ptr<MasterScenarioEventModel>> select(const std::string& column, const std::string& value);

    virtual ~MasterScenarioEventModel() = default;

    virtual std::string getId() const { return m_id; }
    virtual void setId(const std::string& value) { m_id = value; }
    virtual TowerType getTowerType() const { return m_towerType; }
    virtual void setTowerType(TowerType value) { m_towerType = value; }
    virtual int getTargetScenarioId() const { return m_targetScenarioId; }
    virtual void setTargetScenarioId(int value) { m_targetScenarioId = value; }
    virtual std::string getEventArg1() const { return m_eventArg1; }
    virtual void setEventArg1(const std::string& value) { m_eventArg1 = value; }
    virtual std::string getEventArg2() const { return m_eventArg2; }
    virtual void setEventArg2(const std::string& value) { m_eventArg2 = value; }

private:
    MasterScenarioEventModel() = default;

    std::string m_id;
    TowerType m_towerType = TOWER_TYPE_NONE;
    int m_targetScenarioId = 0;
    std::string m_eventArg1;
    std::string m_eventArg2;
};

}  // namespace tovra
