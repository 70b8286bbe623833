#pragma once
// tovra::MasterDungeonBuyerItemModel: an item a buyer met inside a tower run takes, and its rate
// ("dungeon_buyer_item").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterDungeonBuyerItemModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterDungeonBuyerItemModel> parse(const Row& row);
    // The items of the buyer's group, ascending id.
    static std::vector<std::shared_ptr<MasterDungeonBuyerItemModel>> select(int groupId);

    virtual ~MasterDungeonBuyerItemModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getGroupId() const { return m_groupId; }
    virtual void setGroupId(int value) { m_groupId = value; }
    virtual int getItemId() const { return m_itemId; }
    virtual void setItemId(int value) { m_itemId = value; }
    virtual int getRate() const { return m_rate; }
    virtual void setRate(int value) { m_rate = value; }

protected:
    MasterDungeonBuyerItemModel() = default;

private:
    int m_id = 0;
    int m_groupId = 0;
    int m_itemId = 0;
    int m_rate = 0;
};

}  // namespace tovra
