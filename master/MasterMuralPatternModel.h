// tovra::MasterMuralPatternModel: which mural a floor block of a tower type shows
// ("mural_pattern").
#pragma once

#include <memory>

#include "master/MasterModelBase.h"
#include "rules/TowerType.h"

namespace tovra {

class MasterMuralPatternModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterMuralPatternModel> parse(const Row& row);
    // The row with that id; zeros when there is none.
    static std::shared_ptr<MasterMuralPatternModel> create(int id);
    // The first row, ascending id, of that tower type and floor block; null when none.
    static std::shared_ptr<MasterMuralPatternModel> get(TowerType towerType, int floorBlockIndex);

    virtual ~MasterMuralPatternModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual TowerType getTowerType() const { return m_towerType; }
    virtual void setTowerType(TowerType value) { m_towerType = value; }
    virtual int getFloorBlockIndex() const { return m_floorBlockIndex; }
    virtual void setFloorBlockIndex(int value) { m_floorBlockIndex = value; }
    virtual int getMuralId() const { return m_muralId; }
    virtual void setMuralId(int value) { m_muralId = value; }

private:
    MasterMuralPatternModel() = default;

    int m_id = 0;
    TowerType m_towerType = TOWER_TYPE_NONE;
    int m_floorBlockIndex = 0;
    int m_muralId = 0;
};

}  // namespace tovra
