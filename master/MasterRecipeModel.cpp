/*
 * Reads combination recipes and decides which temporary ones are on offer.
 * getAvailableTemporaryRecipes takes the weekday and time once, then lets isOpenTemporary judge
 * each daily row by them.
 */
#include "master/MasterRecipeModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/GameClock.h"
#include "master/MasterEventModel.h"
#include "master/MasterRowReader.h"
#include "master/MasterType.h"

namespace tovra {

std::shared_ptr<MasterRecipeModel> MasterRecipeModel::parse(const Row& row)
{
    MasterRowReader in(MASTER_RECIPE, row);
    std::shared_ptr<MasterRecipeModel> record(new MasterRecipeModel());
    record->setId(in.integer("id"));
    record->setProductId(in.integer("product_id"));
    record->setRequiredCoins(in.integer("required_coins"));
    record->setIngredients1(in.integer("ingredients_1"));
    record->setIngredients1LV(in.integer("ingredients_level_1"));
    record->setIngredients1Count(in.integer("ingredients_count_1"));
    record->setIngredients2(in.integer("ingredients_2"));
    record->setIngredients2LV(in.integer("ingredients_level_2"));
    record->setIngredients2Count(in.integer("ingredients_count_2"));
    record->setIngredients3(in.integer("ingredients_3"));
    record->setIngredients3LV(in.integer("ingredients_level_3"));
    record->setIngredients3Count(in.integer("ingredients_count_3"));
    record->setDaily(in.flag("daily"));
    record->setWeekday(in.integer("weekday"));
    record->setEventId(in.integer("event_id"));
    record->setStartTime(in.time("start_time"));
    record->setEndTime(in.time("end_time"));
    // Needs the product id set above. The item is looked up only here, so a later setProductId
    // does not change it or the result of getType.
    record->m_masterItemModel = MasterItemModel::create(record->getProductId());
    return record;
}

std::shared_ptr<MasterRecipeModel> MasterRecipeModel::create(int id)
{
    return readRow<MasterRecipeModel>(MASTER_RECIPE, id);
}

// No filter is applied: daily rows are included whether or not they are open now.
std::vector<std::shared_ptr<MasterRecipeModel>> MasterRecipeModel::getAvailableRecipes()
{
    return readAll<MasterRecipeModel>(MASTER_RECIPE);
}

bool MasterRecipeModel::isOpenTemporary(int weekday, std::int32_t now) const
{
    if (!m_daily) {
        return false;
    }
    // The weekday column is a bit mask with bit 0 for Sunday, and 0 means no weekday limit. A
    // value of 65 (1 + 64) allows Sunday and Saturday; on Monday the tested bit is 2, so the
    // recipe is refused.
    if (m_weekday != 0 && (m_weekday & (1 << weekday)) == 0) {
        return false;
    }
    // Reached only when the weekday fits; the window and the event id are judged together by the
    // event class.
    return MasterEventModel::isInSession(now, static_cast<std::int32_t>(m_startTime),
                                         static_cast<std::int32_t>(m_endTime), m_eventId);
}

std::vector<std::shared_ptr<MasterRecipeModel>> MasterRecipeModel::getAvailableTemporaryRecipes()
{
    // Read once before the loop, so that all rows are judged by the same weekday and moment.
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
