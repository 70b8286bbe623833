#pragma once
// tovra::MasterDropMulSettingModel: a drop multiplier raised in a tower or event for a time
// ("drop_mul_setting"); callers compare the window themselves.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterDropMulSettingModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterDropMulSettingModel> parse(const Row& row);
    // The first row in ascending id of the tower type and event; null when none.
    static std::shared_ptr<MasterDropMulSettingModel> get(int towerType, int eventId);

    virtual ~MasterDropMulSettingModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getDropType() const { return m_dropType; }
    virtual void setDropType(int value) { m_dropType = value; }
    virtual int getTowerType() const { return m_towerType; }
    virtual void setTowerType(int value) { m_towerType = value; }
    virtual int getEventId() const { return m_eventId; }
    virtual void setEventId(int value) { m_eventId = value; }
    virtual int getMultiplier() const { return m_multiplier; }
    virtual void setMultiplier(int value) { m_multiplier = value; }
    virtual std::uint64_t getStartTime() const { return m_startTime; }
    virtual void setStartTime(std::uint64_t value) { m_startTime = value; }
    virtual std::uint64_t getEndTime() const { return m_endTime; }
    virtual void setEndTime(std::uint64_t value) { m_endTime = value; }

protected:
    MasterDropMulSettingModel() = default;

private:
    int m_id = 0;
    int m_dropType = 0;
    int m_towerType = 0;
    int m_eventId = 0;
    int m_multiplier = 0;
    std::uint64_t m_startTime = 0;
    std::uint64_t m_endTime = 0;
};

}  // namespace tovra
