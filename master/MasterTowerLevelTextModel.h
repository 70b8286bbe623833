// tovra::MasterTowerLevelTextModel: the name of a tower level ("tower_level_text"), found by
// level pattern and level or by row id.
#pragma once

#include <memory>

#include "master/MasterModelBase.h"

namespace tovra {

class MasterTowerLevelTextModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterTowerLevelTextModel> parse(const Row& row);
    // The first row, ascending id, with that pattern and level; null when none.
    static std::shared_ptr<MasterTowerLevelTextModel> get(int patternId, int level);
    // The localised "name" of the row with that id; "" when there is none.
    static std::string get(int id);

    virtual ~MasterTowerLevelTextModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getPatternId() const { return m_patternId; }
    virtual void setPatternId(int value) { m_patternId = value; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int value) { m_level = value; }

    // The localised "name" of this row.
    std::string getName() const;

private:
    MasterTowerLevelTextModel() = default;

    int m_id = 0;
    int m_patternId = 0;
    int m_level = 0;
};

}  // namespace tovra
