// tovra::MasterTowerLevelModel: a level (difficulty) the player may choose when entering a tower
// ("tower_level"), grouped by level pattern, with the potions that may be taken along and the
// equipment attack kinds allowed. Event towers name their pattern; the others use 9999.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "master/EquipType.h"
#include "master/MasterModelBase.h"

namespace tovra {

class MasterTowerLevelModel : public MasterModelBase {
public:
    // Every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterTowerLevelModel> parse(const Row& row);
    static constexpr int DEFAULT_LEVEL_PATTERN_ID = 9999;

    // The levels of the pattern, ascending id; empty for pattern 0 whatever the table holds.
    static std::vector<std::shared_ptr<MasterTowerLevelModel>> getAll(int patternId);
    static std::vector<std::shared_ptr<MasterTowerLevelModel>> create(int patternId) { return getAll(patternId); }
    // The allowed kinds of a limit: all four (0, 1, 2, 3) below 1; otherwise 1, 2, 3, 0 for the
    // bits 1, 2, 4, 8 in that order (higher bits ignored).
    static std::vector<EquipType> parseEquipType(int limit);

    virtual ~MasterTowerLevelModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getLevelPatternId() const { return m_levelPatternId; }
    virtual void setLevelPatternId(int value) { m_levelPatternId = value; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int value) { m_level = value; }
    virtual int getTextId() const { return m_textId; }
    virtual void setTextId(int value) { m_textId = value; }
    virtual int getMaxPotionCount() const { return m_maxPotionCount; }
    virtual void setMaxPotionCount(int value) { m_maxPotionCount = value; }
    virtual int getEquipmentLimit() const { return m_equipmentLimit; }
    virtual void setEquipmentLimit(int value) { m_equipmentLimit = value; }
    virtual std::vector<EquipType> getAllowEquipType() const { return m_allowEquipType; }
    virtual void setAllowEquipType(std::vector<EquipType> value) { m_allowEquipType = value; }
    virtual std::string getLevelText() const { return m_levelText; }
    virtual void setLevelText(const std::string& value) { m_levelText = value; }

private:
    MasterTowerLevelModel() = default;

    int m_id = 0;
    int m_levelPatternId = 0;
    int m_level = 0;
    int m_textId = 0;
    int m_maxPotionCount = 0;
    int m_equipmentLimit = 0;
    std::vector<EquipType> m_allowEquipType;
    std::string m_levelText;
};

}  // namespace tovra
