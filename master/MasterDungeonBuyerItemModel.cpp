#include "master/MasterDungeonBuyerItemModel.h"

#include "Classes/Util/Converter.h"

namespace tovra {

std::shared_ptr<MasterDungeonBuyerItemModel> MasterDungeonBuyerItemModel::parse(const Row& row)
{
    std::shared_ptr<MasterDungeonBuyerItemModel> record(new MasterDungeonBuyerItemModel());
    record->setId(readInt(row, "id"));
    record->setGroupId(readInt(row, "group_id"));
    record->setItemId(readInt(row, "item_id"));
    record->setRate(readInt(row, "rate"));
    return record;
}

std::vector<std::shared_ptr<MasterDungeonBuyerItemModel>> MasterDungeonBuyerItemModel::select(int groupId)
{
    return readWhere<MasterDungeonBuyerItemModel>(MASTER_DUNGEON_BUYER_ITEM, "group_id", Converter::fastIntegerToString(groupId));
}

}  // namespace tovra
