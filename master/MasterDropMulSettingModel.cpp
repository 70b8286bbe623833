#include "master/MasterDropMulSettingModel.h"

#include "Classes/Util/Converter.h"

namespace tovra {

std::shared_ptr<MasterDropMulSettingModel> MasterDropMulSettingModel::parse(const Row& row)
{
    std::shared_ptr<MasterDropMulSettingModel> record(new MasterDropMulSettingModel());
    record->setId(readInt(row, "id"));
    record->setDropType(readInt(row, "type"));
    record->setTowerType(readInt(row, "tower_type"));
    record->setEventId(readInt(row, "event_id"));
    record->setMultiplier(readInt(row, "multiplier"));
    record->setStartTime(readTime(row, "start_time"));
    record->setEndTime(readTime(row, "end_time"));
    return record;
}

std::shared_ptr<MasterDropMulSettingModel> MasterDropMulSettingModel::get(int towerType, int eventId)
{
    for (auto& record : readWhere<MasterDropMulSettingModel>(MASTER_DROP_MUL_SETTING, "tower_type",
                                                             Converter::fastIntegerToString(towerType))) {
        if (record->getTowerType() == towerType && record->getEventId() == eventId) {
            return record;
        }
    }
    return nullptr;
}

}  // namespace tovra
