#pragma once
// tovra::MasterEventSpanModel: one daily window of an event ("event_span"): a start and an end
// time of day in UTC ("HH:MM:SS"); an end before the start crosses midnight.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterEventSpanModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterEventSpanModel> parse(const Row& row);
    // The row of the id; every field at its default when there is none.
    static std::shared_ptr<MasterEventSpanModel> create(int id);
    // The spans of the group, ascending id.
    static std::vector<std::shared_ptr<MasterEventSpanModel>> getByGroupId(int groupId);

    virtual ~MasterEventSpanModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getGroupId() const { return m_groupId; }
    virtual void setGroupId(int value) { m_groupId = value; }
    virtual std::string getStartTime() const { return m_startTime; }
    virtual void setStartTime(const std::string& value) { m_startTime = value; }
    virtual std::string getEndTime() const { return m_endTime; }
    virtual void setEndTime(const std::string& value) { m_endTime = value; }

protected:
    MasterEventSpanModel() = default;

private:
    int m_id = 0;
    int m_groupId = 0;
    std::string m_startTime;
    std::string m_endTime;
};

}  // namespace tovra
