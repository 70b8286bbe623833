#include "master/MasterDungeonShopItemModel.h"

#include "Classes/Util/Converter.h"

namespace tovra {

std::shared_ptr<MasterDungeonShopItemModel> MasterDungeonShopItemModel::parse(const Row& row)
{
    std::shared_ptr<MasterDungeonShopItemModel> record(new MasterDungeonShopItemModel());
    record->setId(readInt(row, "id"));
    record->setGroupId(readInt(row, "group_id"));
    record->setItemId(readInt(row, "item_id"));
    record->setItemAmount(readInt(row, "item_amount"));
    record->setLevel(readInt(row, "level"));
    record->setPriceCoins(readInt(row, "price_coins"));
    record->setAvailable(readBool(row, "available"));
    record->setWeekday(readInt(row, "weekday"));
    record->setStartTime(readTime(row, "start_time"));
    record->setEndTime(readTime(row, "end_time"));
    return record;
}

std::vector<std::shared_ptr<MasterDungeonShopItemModel>> MasterDungeonShopItemModel::select(int groupId)
{
    return readWhere<MasterDungeonShopItemModel>(MASTER_DUNGEON_SHOP_ITEM, "group_id", Converter::fastIntegerToString(groupId));
}

}  // namespace tovra
