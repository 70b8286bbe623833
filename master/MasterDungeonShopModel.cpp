#include "master/MasterDungeonShopModel.h"

namespace tovra {

std::shared_ptr<MasterDungeonShopModel> MasterDungeonShopModel::parse(const Row& row)
{
    std::shared_ptr<MasterDungeonShopModel> record(new MasterDungeonShopModel());
    record->setGroupId(readInt(row, "dungeon_shop_group_id"));
    return record;
}

std::shared_ptr<MasterDungeonShopModel> MasterDungeonShopModel::create(int id)
{
    return readRowKeepingId<MasterDungeonShopModel>(MASTER_DUNGEON_SHOP, id);
}

}  // namespace tovra
