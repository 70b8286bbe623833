/*
 * Reads login bonus rewards from their table, singly by id or as a list ordered by day. Both paths
 * go through the base's row helpers, which call parse for each row.
 */
#include "master/MasterLoginBonusItemModel.h"

#include <algorithm>

#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterLoginBonusItemModel> MasterLoginBonusItemModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_LOGIN_BONUS_ITEM, row);
    std::shared_ptr<MasterLoginBonusItemModel> record(new MasterLoginBonusItemModel());
    record->setId(in.integer("id"));
    record->setReceiveDays(in.integer("receive_days"));
    record->setRewardType(in.integer("reward_type"));
    record->setRewardId(in.integer("reward_id"));
    record->setAmount(in.integer("amount"));
    record->setPickup(in.flag("pickup"));
    return record;
}

std::shared_ptr<MasterLoginBonusItemModel> MasterLoginBonusItemModel::create(int id)
{
    return readRow<MasterLoginBonusItemModel>(MASTER_LOGIN_BONUS_ITEM, id);
}

std::vector<std::shared_ptr<MasterLoginBonusItemModel>> MasterLoginBonusItemModel::getSortedModels()
{
    auto records = readAll<MasterLoginBonusItemModel>(MASTER_LOGIN_BONUS_ITEM);
    // readAll delivers ascending ids, and the stable sort keeps that order among equal days: ids
    // 1, 2, 3 with days 7, 3, 7 come out as 2, 1, 3.
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return a->getReceiveDays() < b->getReceiveDays();
    });
    return records;
}

}  // namespace tovra
