#include "master/MasterSharingPatternModel.h"

#include "master/MasterRecordQuery.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterSharingPatternModel> MasterSharingPatternModel::parse(const Row& row)
{
    std::shared_ptr<MasterSharingPatternModel> record(new MasterSharingPatternModel());
    record->setId(readInt(row, "id"));
    record->setItemId(readInt(row, "item_id"));
    record->setItemAmount(readInt(row, "item_amount"));
    record->setFriendCount(readInt(row, "friend_count"));
    record->setGameTextId(readText(row, "game_text_id"));
    record->setKivoMessage(readText(row, "kivo_message"));
    return record;
}

std::shared_ptr<MasterSharingPatternModel> MasterSharingPatternModel::get(int itemId)
{
    return MasterRecordQuery::firstWhere<MasterSharingPatternModel>(
        MASTER_SHARING_PATTERN, "item_id", itemId,
        [itemId](const MasterSharingPatternModel& p) { return p.getItemId() == itemId; });
}

std::vector<std::shared_ptr<MasterSharingPatternModel>> MasterSharingPatternModel::getAll()
{
    return readAll<MasterSharingPatternModel>(MASTER_SHARING_PATTERN);
}

}  // namespace tovra
