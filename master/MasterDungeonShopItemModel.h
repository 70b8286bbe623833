#pragma once
// tovra::MasterDungeonShopItemModel: one offer of a dungeon shop's item group
// ("dungeon_shop_item"): item, amount, level, coin price, weekdays and window. The shop manager
// filters the offers.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterDungeonShopItemModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterDungeonShopItemModel> parse(const Row& row);
    // Every offer of the group, ascending id, unfiltered.
    static std::vector<std::shared_ptr<MasterDungeonShopItemModel>> select(int groupId);

    virtual ~MasterDungeonShopItemModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getGroupId() const { return m_groupId; }
    virtual void setGroupId(int value) { m_groupId = value; }
    virtual int getItemId() const { return m_itemId; }
    virtual void setItemId(int value) { m_itemId = value; }
    virtual int getItemAmount() const { return m_itemAmount; }
    virtual void setItemAmount(int value) { m_itemAmount = value; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int value) { m_level = value; }
    virtual int getPriceCoins() const { return m_priceCoins; }
    virtual void setPriceCoins(int value) { m_priceCoins = value; }
    virtual bool getAvailable() const { return m_available; }
    virtual void setAvailable(bool value) { m_available = value; }
    virtual int getWeekday() const { return m_weekday; }
    virtual void setWeekday(int value) { m_weekday = value; }
    virtual std::uint64_t getStartTime() const { return m_startTime; }
    virtual void setStartTime(std::uint64_t value) { m_startTime = value; }
    virtual std::uint64_t getEndTime() const { return m_endTime; }
    virtual void setEndTime(std::uint64_t value) { m_endTime = value; }

protected:
    MasterDungeonShopItemModel() = default;

private:
    int m_id = 0;
    int m_groupId = 0;
    int m_itemId = 0;
    int m_itemAmount = 0;
    int m_level = 0;
    int m_priceCoins = 0;
    bool m_available = false;
    int m_weekday = 0;
    std::uint64_t m_startTime = 0;
    std::uint64_t m_endTime = 0;
};

}  // namespace tovra
