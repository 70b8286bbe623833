// tovra::MasterMonsterLoseTipsModel: which hint to show after losing an ordinary battle
// ("monster_lose_tips"), by tower, floor block and number of defeats in the run; the hint text
// itself is a "tips_text" row (tovra::MasterTipsTextModel).
#pragma once

#include <memory>

#include "master/MasterModelBase.h"
#include "rules/TowerType.h"

namespace tovra {

class MasterMonsterLoseTipsModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterMonsterLoseTipsModel> parse(const Row& row);
    // The row fitting the tower and floor block whose defeat count equals `defeats`; failing
    // that the last fitting row with defeat count 0; null when neither exists.
    static std::shared_ptr<MasterMonsterLoseTipsModel> get(TowerType towerType, int towerId, int floorIndex, int defeats);

    virtual ~MasterMonsterLoseTipsModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual TowerType getTowerType() const { return m_towerType; }
    virtual void setTowerType(TowerType value) { m_towerType = value; }
    virtual int getTowerId() const { return m_towerId; }
    virtual void setTowerId(int value) { m_towerId = value; }
    virtual int getFloorIndex() const { return m_floorIndex; }
    virtual void setFloorIndex(int value) { m_floorIndex = value; }
    virtual int getLose() const { return m_lose; }
    virtual void setLose(int value) { m_lose = value; }
    virtual int getMessageId() const { return m_messageId; }
    virtual void setMessageId(int value) { m_messageId = value; }

private:
    MasterMonsterLoseTipsModel() = default;

    int m_id = 0;
    TowerType m_towerType = TOWER_TYPE_NONE;
    int m_towerId = 0;
    int m_floorIndex = 0;
    int m_lose = 0;
    int m_messageId = 0;
};

}  // namespace tovra
