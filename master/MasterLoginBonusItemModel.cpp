#include "master/MasterLoginBonusItemModel.h"

#include <algorithm>

#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterLoginBonusItemModel> MasterLoginBonusItemModel::parse(const Row& row)
{
    std::shared_ptr<MasterLoginBonusItemModel> record(new MasterLoginBonusItemModel());
    record->setId(readInt(row, "id"));
    record->setReceiveDays(readInt(row, "receive_days"));
    record->setRewardType(readInt(row, "reward_type"));
    record->setRewardId(readInt(row, "reward_id"));
    record->setAmount(readInt(row, "amount"));
    record->setPickup(readBool(row, "pickup"));
    return record;
}

std::shared_ptr<MasterLoginBonusItemModel> MasterLoginBonusItemModel::create(int id)
{
    return readRow<MasterLoginBonusItemModel>(MASTER_LOGIN_BONUS_ITEM, id);
}

std::vector<std::shared_ptr<MasterLoginBonusItemModel>> MasterLoginBonusItemModel::getSortedModels()
{
    auto records = readAll<MasterLoginBonusItemModel>(MASTER_LOGIN_BONUS_ITEM);
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return a->getReceiveDays() < b->getReceiveDays();
    });
    return records;
}

}  // namespace tovra
