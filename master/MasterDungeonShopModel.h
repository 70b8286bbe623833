#pragma once
// tovra::MasterDungeonShopModel: a shop met inside a tower run and the item group it sells
// ("dungeon_shop").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"
#include "master/MasterType.h"

namespace tovra {

class MasterDungeonShopModel : public MasterModelBase {
public:
    // Reads every column of the row; absent columns give the defaults.
    static std::shared_ptr<MasterDungeonShopModel> parse(const Row& row);
    // The row of the id; the record keeps the given id (group 0 without a row).
    static std::shared_ptr<MasterDungeonShopModel> create(int id);

    virtual ~MasterDungeonShopModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getGroupId() const { return m_groupId; }
    virtual void setGroupId(int value) { m_groupId = value; }

protected:
    MasterDungeonShopModel() = default;

private:
    int m_id = 0;
    int m_groupId = 0;
};

}  // namespace tovra
