// Recipe records: the product record, unused ingredient slots, and which temporary recipes are
// open by weekday, window and event.
#include <gtest/gtest.h>

#include "master/MasterRecipeModel.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/master/MasterFixture.h"

namespace {

using tovra::MasterRecipeModel;

// Loads small item, event and recipe tables into the shared master store before each test and
// reads them back through the recipe record. One test checks a single record and its product; the
// other freezes the game clock at three moments and compares the ids that openIds() collects. The
// rows are built around those moments, so a changed date or weekday mask also changes the expected
// lists.
constexpr std::int32_t kMonday = 1735516800;             // 2024-12-30 00:00:00 UTC
constexpr std::int32_t kSaturday = kMonday - 2 * 86400;  // 2024-12-28 00:00:00 UTC

class RecipeModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mastertest::installShared("item", R"({"1000001": {"id": 1000001, "type": 1, "max_level": 5}})");
        mastertest::installShared("event", R"({"1": {"id": 1, "weekday": 127, "end_time": "2020-01-01 00:00:00"},
                                               "2": {"id": 2, "weekday": 127}})");
        // The weekday column is a bit mask with Sunday at bit 0: 2 opens row 4 on Monday, 64 opens
        // row 5 on Saturday, 127 covers the whole week and 0 sets no limit. Rows 6 and 7 hold
        // "daily" as text instead of a JSON boolean, and neither counts as temporary.
        mastertest::installShared("recipe", R"({
            "1": {"id": 1, "product_id": 1000001, "required_coins": 300, "ingredients_1": 5100000,
                  "ingredients_level_1": 1, "ingredients_count_1": 3, "ingredients_2": 0, "daily": false},
            "2": {"id": 2, "daily": true, "weekday": 0},
            "3": {"id": 3, "daily": true, "weekday": 127},
            "4": {"id": 4, "daily": true, "weekday": 2},
            "5": {"id": 5, "daily": true, "weekday": 64},
            "6": {"id": 6, "daily": "TRUE"},
            "7": {"id": 7, "daily": "1"},
            "8": {"id": 8, "daily": true, "end_time": "2024-12-30 00:00:00"},
            "9": {"id": 9, "daily": true, "start_time": "2024-12-30 00:00:00", "end_time": "2024-12-31 00:00:00"},
            "10": {"id": 10, "daily": true, "event_id": 1},
            "11": {"id": 11, "daily": true, "event_id": 2},
            "12": {"id": 12, "daily": true, "event_id": 1, "start_time": "2024-12-29 00:00:00",
                   "end_time": "2025-01-01 00:00:00"},
            "13": {"id": 13, "daily": true, "start_time": "2024-12-30 00:00"}})");
    }

    // Keeps the order in which the model returns the records, so the comparisons below pin
    // ascending id order as well as membership.
    static std::vector<int> openIds()
    {
        std::vector<int> ids;
        for (const auto& recipe : MasterRecipeModel::getAvailableTemporaryRecipes()) {
            ids.push_back(recipe->getId());
        }
        return ids;
    }

    // Built before SetUp() runs. The constants above are UTC midnights while the date columns
    // carry no zone, so another zone would shift the one-second edges tested below.
    utiltest::ScopedTimeZone zone_{"UTC"};
};

TEST_F(RecipeModelTest, ReadsTheRowAndItsProduct)
{
    auto recipe = MasterRecipeModel::create(1);
    EXPECT_EQ(recipe->getRequiredCoins(), 300);
    EXPECT_EQ(recipe->getIngredients1Count(), 3);
    EXPECT_EQ(recipe->getIngredients2(), 0);
    ASSERT_NE(recipe->getMasterItemModel(), nullptr);
    EXPECT_EQ(recipe->getMasterItemModel()->getId(), 1000001);
    EXPECT_EQ(recipe->getType(), tovra::MasterItemModel::ITEM_TYPE_WEAPON);

    // An unknown id still gives a record: its fields are zero and its product is non-null with id
    // 0, so the getters can be chained without a null check.
    auto missing = MasterRecipeModel::create(404);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getProductId(), 0);
    EXPECT_EQ(missing->getIngredients1(), 0);
    EXPECT_EQ(missing->getIngredients3(), 0);
    ASSERT_NE(missing->getMasterItemModel(), nullptr);
    EXPECT_EQ(missing->getMasterItemModel()->getId(), 0);
    EXPECT_EQ(MasterRecipeModel::getAvailableRecipes().size(), 13u);
    EXPECT_EQ(MasterRecipeModel::create(13)->getStartTime(), 0u) << "a date without seconds is an open bound";
}

TEST_F(RecipeModelTest, TemporaryRecipesOpenNow)
{
    {
        utiltest::ScopedGameClock clock(kMonday);
        // 2 and 3 every day; 4 only on Mondays; 8 closed from its end on; 9 opens this second;
        // 10's event is over; 11's event runs; 12's own window holds now whatever its event does;
        // 13's start is malformed and so open.
        EXPECT_EQ(openIds(), (std::vector<int>{2, 3, 4, 9, 11, 12, 13}));
    }
    {
        utiltest::ScopedGameClock clock(kMonday - 1);
        EXPECT_EQ(openIds(), (std::vector<int>{2, 3, 8, 11, 12, 13})) << "Sunday; 8 is open until its end";
    }
    {
        // Row 12 drops out here: its own window starts on the 29th and its event ended in 2020.
        utiltest::ScopedGameClock clock(kSaturday + 3600);
        EXPECT_EQ(openIds(), (std::vector<int>{2, 3, 5, 8, 11, 13})) << "64 is Saturday only";
    }
}

}  // namespace
