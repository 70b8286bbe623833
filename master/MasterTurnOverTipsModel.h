// tovra::MasterTurnOverTipsModel: which hint to show when a run ends for want of turns
// ("turn_over_tips"), by range of scenario numbers.
#pragma once

#include <memory>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterTurnOverTipsModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterTurnOverTipsModel> parse(const Row& row);
    // The first row, ascending id, whose range holds the number (both ends inclusive); null when none.
    static std::shared_ptr<MasterTurnOverTipsModel> get(int scenarioNumber);

    virtual ~MasterTurnOverTipsModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getScenarioFrom() const { return m_scenarioFrom; }
    virtual void setScenarioFrom(int value) { m_scenarioFrom = value; }
    virtual int getScenarioTo() const { return m_scenarioTo; }
    virtual void setScenarioTo(int value) { m_scenarioTo = value; }
    virtual int getMessageId() const { return m_messageId; }
    virtual void setMessageId(int value) { m_messageId = value; }

private:
    MasterTurnOverTipsModel() = default;

    int m_id = 0;
    int m_scenarioFrom = 0;
    int m_scenarioTo = 0;
    int m_messageId = 0;
};

}  // namespace tovra
