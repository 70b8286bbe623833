#include "master/MasterSharingPatternModel.h"

#include "master/MasterRecordQuery.h"
#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterSharingPatternModel> MasterSharingPatternModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_SHARING_PATTERN, row);
    std::shared_ptr<MasterSharingPatternModel> record(new MasterSharingPatternModel());
    record->setId(in.integer("id"));
    record->setItemId(in.integer("item_id"));
    record->setItemAmount(in.integer("item_amount"));
    record->setFriendCount(in.integer("friend_count"));
    record->setGameTextId(in.text("game_text_id"));
    record->setKivoMessage(in.text("kivo_message"));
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
