#pragma once
// tovra::MasterFloorEnterModel: what it takes to enter a floor block of a tower at a tower level
// ("floor_enter"): coins, potion price, player level, tickets and story progress.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/TowerType.h"
#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterFloorEnterModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterFloorEnterModel> parse(const Row& row);
    // The rows of the tower type, ascending id.
    static std::vector<std::shared_ptr<MasterFloorEnterModel>> select(TowerType towerType);
    // The first of select(towerType) for the block, level and tower id; null when none.
    static std::shared_ptr<MasterFloorEnterModel> get(TowerType towerType, int floorBlockIndex, int dungeonLevel,
                                                      int towerId);

    virtual ~MasterFloorEnterModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual TowerType getTowerType() const { return m_towerType; }
    virtual void setTowerType(TowerType value) { m_towerType = value; }
    virtual int getTowerId() const { return m_towerId; }
    virtual void setTowerId(int value) { m_towerId = value; }
    virtual int getFloorBlockIndex() const { return m_floorBlockIndex; }
    virtual void setFloorBlockIndex(int value) { m_floorBlockIndex = value; }
    virtual int getDungeonLevel() const { return m_dungeonLevel; }
    virtual void setDungeonLevel(int value) { m_dungeonLevel = value; }
    virtual int getEnterCoins() const { return m_enterCoins; }
    virtual void setEnterCoins(int value) { m_enterCoins = value; }
    virtual int getPotionCoins() const { return m_potionCoins; }
    virtual void setPotionCoins(int value) { m_potionCoins = value; }
    virtual int getLevellingLimit() const { return m_levellingLimit; }
    virtual void setLevellingLimit(int value) { m_levellingLimit = value; }
    virtual int getTicketCount() const { return m_ticketCount; }
    virtual void setTicketCount(int value) { m_ticketCount = value; }
    virtual int getRequiredScenaioId() const { return m_requiredScenaioId; }
    virtual void setRequiredScenaioId(int value) { m_requiredScenaioId = value; }

protected:
    MasterFloorEnterModel() = default;

private:
    int m_id = 0;
    TowerType m_towerType{};
    int m_towerId = 0;
    int m_floorBlockIndex = 0;
    int m_dungeonLevel = 0;
    int m_enterCoins = 0;
    int m_potionCoins = 0;
    int m_levellingLimit = 0;
    int m_ticketCount = 0;
    int m_requiredScenaioId = 0;
};

}  // namespace tovra
