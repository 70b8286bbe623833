/*
 * Reads barrel item rows singly, all together or filtered by barrel level; the filter works on a
 * full read of the table.
 */
#include "master/MasterCoinBarrelItemModel.h"

namespace tovra {

std::shared_ptr<MasterCoinBarrelItemModel> MasterCoinBarrelItemModel::parse(const Row& row)
{
    std::shared_ptr<MasterCoinBarrelItemModel> record(new MasterCoinBarrelItemModel());
    record->setId(readInt(row, "id"));
    record->setCoinBarrelLv(readInt(row, "coin_barrel_lv"));
    record->setItemId(readInt(row, "item_id"));
    record->setOrder(readInt(row, "order"));
    record->setRunningDays(readInt(row, "running_days"));
    return record;
}

std::shared_ptr<MasterCoinBarrelItemModel> MasterCoinBarrelItemModel::get(int id)
{
    return readRow<MasterCoinBarrelItemModel>(MASTER_COIN_BARREL_ITEM, id);
}

std::vector<std::shared_ptr<MasterCoinBarrelItemModel>> MasterCoinBarrelItemModel::getAll()
{
    return readAll<MasterCoinBarrelItemModel>(MASTER_COIN_BARREL_ITEM);
}

// Gives an empty list when no row has the level. Rows keep the sequence getAll gave them; the
// order column is not used for sorting here.
std::vector<std::shared_ptr<MasterCoinBarrelItemModel>> MasterCoinBarrelItemModel::getByLevel(int level)
{
    std::vector<std::shared_ptr<MasterCoinBarrelItemModel>> items;
    for (auto& item : getAll()) {
        if (item->getCoinBarrelLv() == level) {
            // Moving the pointer out is fine because the list from getAll is a temporary that ends
            // with the loop, and it spares a reference count update.
            items.push_back(std::move(item));
        }
    }
    return items;
}

}  // namespace tovra
