/*
 * Reads battle result rows and picks a message for a won or lost battle. getAtRandom draws from
 * find, which filters raw rows through checkInConditions before parsing them, because the record
 * itself does not keep the date window.
 */
#include "master/MasterBattleResultModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/GameClock.h"
#include "app/RandomManager.h"

namespace tovra {

std::shared_ptr<MasterBattleResultModel> MasterBattleResultModel::parse(const Row& row)
{
    std::shared_ptr<MasterBattleResultModel> record(new MasterBattleResultModel());
    record->setId(readWholeInt(row, "id"));
    record->setIsWin(readBool(row, "win"));
    return record;
}

std::shared_ptr<MasterBattleResultModel> MasterBattleResultModel::get(int id)
{
    return readRow<MasterBattleResultModel>(MASTER_BATTLE_RESULT, id);
}

std::vector<std::shared_ptr<MasterBattleResultModel>> MasterBattleResultModel::getAll()
{
    return readAll<MasterBattleResultModel>(MASTER_BATTLE_RESULT);
}

bool MasterBattleResultModel::checkInConditions(const Row& row, bool win, long now)
{
    return readBool(row, "win") == win &&
           isWithinOrEmptyDatetime(now, readText(row, "start_time"), readText(row, "end_time"));
}

std::vector<std::shared_ptr<MasterBattleResultModel>> MasterBattleResultModel::find(bool win)
{
    // Read once, so that all rows are judged against the same moment.
    const long now = GameClock::now();
    std::vector<std::shared_ptr<MasterBattleResultModel>> records;
    for (const auto& row : MasterDataManager::getInstance()->loadAll(MASTER_BATTLE_RESULT, true)) {
        if (checkInConditions(row, win, now)) {
            records.push_back(parse(row));
        }
    }
    return records;
}

std::shared_ptr<MasterBattleResultModel> MasterBattleResultModel::getAtRandom(bool win)
{
    const auto records = find(win);
    // Must come before the draw: with no records there is no valid index.
    if (records.empty()) {
        return nullptr;
    }
    // Relies on getInt leaving out its upper bound: three records call getInt(0, 3) and need an
    // index from 0 to 2.
    return records[static_cast<std::size_t>(RandomManager::getInstance()->getInt(0, static_cast<int>(records.size())))];
}

std::string MasterBattleResultModel::getMessage() const
{
    return Converter::convertMasterIdToName(getText(MASTER_BATTLE_RESULT_TEXT, "message", m_id));
}

}  // namespace tovra
