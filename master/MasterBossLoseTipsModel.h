#pragma once
// tovra::MasterBossLoseTipsModel: the tip offered after losing to a boss on a floor of a tower
// ("boss_lose_tips"): a tips text, or else up to five suggested items.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/TowerType.h"
#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterBossLoseTipsModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterBossLoseTipsModel> parse(const Row& row);
    // The first row in ascending id for the tower type and floor index (and, for event
    // towers, the tower id); null when none matches.
    static std::shared_ptr<MasterBossLoseTipsModel> get(TowerType towerType, int towerId, int floorIndex);

    virtual ~MasterBossLoseTipsModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual TowerType getTowerType() const { return m_towerType; }
    virtual void setTowerType(TowerType value) { m_towerType = value; }
    virtual int getTowerId() const { return m_towerId; }
    virtual void setTowerId(int value) { m_towerId = value; }
    virtual int getFloorIndex() const { return m_floorIndex; }
    virtual void setFloorIndex(int value) { m_floorIndex = value; }
    virtual int getMessageId() const { return m_messageId; }
    virtual void setMessageId(int value) { m_messageId = value; }
    virtual std::vector<int> getSuggestItemIds() const { return m_suggestItemIds; }
    virtual void setSuggestItemIds(const std::vector<int>& value) { m_suggestItemIds = value; }

protected:
    MasterBossLoseTipsModel() = default;

private:
    int m_id = 0;
    TowerType m_towerType{};
    int m_towerId = 0;
    int m_floorIndex = 0;
    int m_messageId = 0;
    std::vector<int> m_suggestItemIds;
};

}  // namespace tovra
