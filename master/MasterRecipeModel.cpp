#include "master/MasterRecipeModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/GameClock.h"
#include "master/MasterEventModel.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterRecipeModel> MasterRecipeModel::parse(const Row& row)
{
    std::shared_ptr<MasterRecipeModel> record(new MasterRecipeModel());
    record->setId(readInt(row, "id"));
    record->setProductId(readInt(row, "product_id"));
    record->setRequiredCoins(readInt(row, "required_coins"));
    record->setIngredients1(readInt(row, "ingredients_1"));
    record->setIngredients1LV(readInt(row, "ingredients_level_1"));
    record->setIngredients1Count(readInt(row, "ingredients_count_1"));
    record->setIngredients2(readInt(row, "ingredients_2"));
    record->setIngredients2LV(readInt(row, "ingredients_level_2"));
    record->setIngredients2Count(readInt(row, "ingredients_count_2"));
    record->setIngredients3(readInt(row, "ingredients_3"));
    record->setIngredients3LV(readInt(row, "ingredients_level_3"));
    record->setIngredients3Count(readInt(row, "ingredients_count_3"));
    record->setDaily(readBool(row, "daily"));
    record->setWeekday(readInt(row, "weekday"));
    record->setEventId(readInt(row, "event_id"));
    record->setStartTime(readTime(row, "start_time"));
    record->setEndTime(readTime(row, "end_time"));
    record->m_masterItemModel = MasterItemModel::create(record->getProductId());
    return record;
}

std::shared_ptr<MasterRecipeModel> MasterRecipeModel::create(int id)
{
    return readRow<MasterRecipeModel>(MASTER_RECIPE, id);
}

std::vector<std::shared_ptr<MasterRecipeModel>> MasterRecipeModel::getAvailableRecipes()
{
    return readAll<MasterRecipeModel>(MASTER_RECIPE);
}

bool MasterRecipeModel::isOpenTemporary(int weekday, std::int32_t now) const
{
    if (!m_daily) {
        return false;
    }
    if (m_weekday != 0 && (m_weekday & (1 << weekday)) == 0) {
        return false;
    }
    return MasterEventModel::isInSession(now, static_cast<std::int32_t>(m_startTime),
                                         static_cast<std::int32_t>(m_endTime), m_eventId);
}

std::vector<std::shared_ptr<MasterRecipeModel>> MasterRecipeModel::getAvailableTemporaryRecipes()
{
    const int weekday = Converter::getWeekDayValue();
    const std::int32_t now = GameClock::now();
    std::vector<std::shared_ptr<MasterRecipeModel>> open;
    // Only daily rows can be temporary recipes, so only they are read.
    for (auto& record : readWhere<MasterRecipeModel>(MASTER_RECIPE, "daily", "true")) {
        if (record->isOpenTemporary(weekday, now)) {
            open.push_back(std::move(record));
        }
    }
    return open;
}

}  // namespace tovra
