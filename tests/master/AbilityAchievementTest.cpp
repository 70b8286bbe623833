// Ability records over the preloaded lists (levels from experience, multipliers, description)
// and achievement records with their reward records and description.
#include <gtest/gtest.h>

#include <cstddef>

#include "master/MasterAbilityGrowthModel.h"
#include "master/MasterAbilityModel.h"
#include "master/MasterAchievementModel.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/VirtualSlots.h"

namespace {

using tovra::MasterAbilityModel;

// Installs small master tables and compares what the ability and achievement records compute from
// them. Ability tests share one set of tables and rebuild the preloaded lists before each test,
// because levels and multipliers come from growth rows found by ability and level. Achievement
// tests install their own tables and create records by id, whose texts and reward records come
// from further tables. The last test looks at no data: it fixes the order of the achievement
// record's virtual functions.
class AbilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The description column is read under the spelling descripstion_key, so the key must stay
        // as it is here for the formatted text to be found.
        mastertest::installShared("ability", R"({
            "1": {"id": 1, "max_level": 3, "equip_type": 2, "param_type1": "attack", "param_type2": "hp",
                  "descripstion_key": "txt_ability_1"},
            "2": {"id": 2, "max_level": 5, "param_type1": "HP"},
            "3": {"id": 3, "max_level": 9},
            "4": {"id": 4, "max_level": 2}})");
        // Ability 1 has its level 3 row before its level 2 row, so a correct level cannot come
        // from trusting the row order. Ability 4 has no row on purpose.
        mastertest::installShared("ability_growth", R"({
            "1": {"ability_id": 1, "ability_level": 1, "required_exp": 0, "multiplier1": 0, "multiplier2": 105},
            "2": {"ability_id": 1, "ability_level": 3, "required_exp": 250, "multiplier1": 130, "multiplier2": 115},
            "3": {"ability_id": 1, "ability_level": 2, "required_exp": 100, "multiplier1": 120, "multiplier2": 110},
            "4": {"ability_id": 2, "ability_level": 1, "required_exp": 0, "multiplier1": 150},
            "5": {"ability_id": 2, "ability_level": 2, "required_exp": 100},
            "6": {"ability_id": 2, "ability_level": 3, "required_exp": 250},
            "7": {"ability_id": 3, "ability_level": 1, "required_exp": 10}})");
        mastertest::installShared("game_text", R"({
            "txt_ability_1": {"id": "txt_ability_1", "text_ja": "#type#: #param_type1# #multiplier1#%, #param_type2# #multiplier2#%"},
            "txt_attack": {"id": "txt_attack", "text_ja": "ATK"}, "txt_hp": {"id": "txt_hp", "text_ja": "HP"},
            "txt_slash": {"id": "txt_slash", "text_ja": "Slash"}})");
        // Must come after the installs: the lists are built from the tables as they stand at this
        // call.
        mastertest::sharedMaster()->initPreloadModels();
    }
};

TEST_F(AbilityTest, LevelFromExperience)
{
    // Reaching required_exp exactly is enough: ability 1 is level 1 at 99 and level 2 at 100. Past
    // the last row it stays at its max level 3. Ability 3 has a single row that asks for 10, so 5
    // experience gives level 0, while ability 4 without rows gives 1.
    struct Case {
        int ability;
        int exp;
        int level;
    } cases[] = {
        {1, 0, 1},   {1, 99, 1},  {1, 100, 2},  {1, 249, 2}, {1, 250, 3}, {1, 10000, 3},
        {2, 10000, 1},  // no row reaches the max level 5
        {3, 5, 0},      {4, 5, 1},   // no rows at all
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MasterAbilityModel::get(c.ability)->calculateLevel(c.exp), c.level) << c.ability << " at " << c.exp;
    }
    // An ability without a row is null, unlike an achievement, which gives a record of defaults.
    EXPECT_EQ(MasterAbilityModel::get(5), nullptr);
}

TEST_F(AbilityTest, MultipliersAndDescription)
{
    const auto first = MasterAbilityModel::get(1);
    const auto second = MasterAbilityModel::get(2);
    using List = std::vector<int>;
    // Each pair is a level and an ability. The status name picks the column: attack is param_type1
    // and reads multiplier1, hp is param_type2 and reads multiplier2. A multiplier of 0 is left
    // out of the list, not added as 0.
    EXPECT_EQ(MasterAbilityModel::getMulArray({{1, first}}, "attack"), List{}) << "multiplier 0";
    EXPECT_EQ(MasterAbilityModel::getMulArray({{2, first}}, "attack"), List{120});
    // Levels 2 and 3 give 110 and 115 in the order of the pairs, and level 9 has no growth row and
    // adds nothing.
    EXPECT_EQ(MasterAbilityModel::getMulArray({{2, first}, {3, first}, {9, first}}, "hp"), (List{110, 115}));
    EXPECT_EQ(MasterAbilityModel::getMulArray({{1, second}}, "hp"), List{}) << "HP is not a status name";
    // Asking with the very spelling of the row does not help either, so its multiplier of 150 is
    // never reached.
    EXPECT_EQ(MasterAbilityModel::getMulArray({{1, second}}, "HP"), List{});

    EXPECT_EQ(MasterAbilityModel::getTargetStatusText("attack"), "ATK");
    EXPECT_EQ(MasterAbilityModel::getTargetStatusText("Attack"), "");
    EXPECT_EQ(first->getFormattedDescription(2), "Slash: ATK 120%, HP 110%");
    // Level 7 has no growth row, so both multipliers are printed as 0, but the type and status
    // names are still filled in.
    EXPECT_EQ(first->getFormattedDescription(7), "Slash: ATK 0%, HP 0%");
    // With one argument get lists the rows of an ability; with two it finds the single row of that
    // level, or null.
    EXPECT_EQ(tovra::MasterAbilityGrowthModel::get(1).size(), 3u);
    EXPECT_EQ(tovra::MasterAbilityGrowthModel::get(1, 3)->getMultiplier1(), 130);
    EXPECT_EQ(tovra::MasterAbilityGrowthModel::get(1, 4), nullptr);
}

TEST(AchievementTest, RewardsAndDescription)
{
    mastertest::installShared("achievement", R"({
        "1": {"id": 1, "norm": 10, "max_item_count": 5, "max_wallet_coins": 1000, "reward_item": 7,
              "reward_title": 3, "reward_recipe": 0, "visible_in_progress": true, "end_time": "2030-01-01 00:00:00"},
        "2": {"id": 2, "max_barrel_coins": 1}})");
    mastertest::installShared("achievement_text", R"({"1": {"id": 1, "message_ja": "Clear ten floors"}})");
    mastertest::installShared("item", R"({"7": {"id": 7}})");
    mastertest::installShared("title", R"({})");
    mastertest::installShared("game_text", R"({
        "txt_achievement_reward_item": {"id": "txt_achievement_reward_item", "text_ja": "Item slots"},
        "txt_achievement_reward_barrel": {"id": "txt_achievement_reward_barrel", "text_ja": "Barrel"}})");

    auto first = tovra::MasterAchievementModel::create(1);
    EXPECT_EQ(first->getNorm(), 10);
    // Record 1 carries several rewards at once, yet it has one reward name, not a joined list.
    EXPECT_EQ(first->getRewardName(), "Item slots");
    EXPECT_EQ(first->getMasterItemModel()->getId(), 7);
    EXPECT_EQ(first->getMasterTitleModel()->getId(), 0) << "no title row: a record of defaults";
    // The recipe id is 0 and gives null, while title 3 has an id but no row and gives an empty
    // record. A caller has to look at the pointer and at the record's id.
    EXPECT_EQ(first->getMasterRecipeModel(), nullptr);
    EXPECT_TRUE(first->getVisibleInProgress());
    // The text is read as UTC: this is midnight UTC on 1 January 2030.
    EXPECT_EQ(first->getEndTime(), 1893456000u);
    EXPECT_EQ(first->getDescription(), "Clear ten floors");
    EXPECT_EQ(tovra::MasterAchievementModel::create(2)->getRewardName(), "Barrel");

    // A record without a row keeps the id it was asked for, so the id alone does not show that the
    // row exists.
    auto missing = tovra::MasterAchievementModel::create(42);
    EXPECT_EQ(missing->getId(), 42);
    EXPECT_EQ(missing->getNorm(), 0);
    EXPECT_EQ(missing->getMasterItemModel(), nullptr);
    EXPECT_EQ(missing->getRewardName(), "");
    EXPECT_EQ(missing->getDescription(), "");
    // A missing description is read again once it exists.
    mastertest::installShared("achievement_text", R"({"42": {"id": 42, "message_ja": "Now there"}})");
    EXPECT_EQ(missing->getDescription(), "Now there");
    EXPECT_EQ(missing->getRewardTickets(), 0);
    EXPECT_EQ(missing->getRewardMaterials(), 0);
}

// Other subsystems call the record's getters through its virtual table, so the order of the
// table is part of the interface: each field's getter and setter pair by pair, then the four
// reward records.
TEST(AchievementTest, TheRewardRecordsFollowTheFieldsInTheVirtualTable)
{
    if (!testsupport::kVirtualSlotsReadable)
        GTEST_SKIP() << "reads pointers to members as the Itanium ABI of x86 lays them out";
    using testsupport::slotOf;
    using M = tovra::MasterAchievementModel;
    // The other slots are measured from this one, so virtual functions placed before the fields do
    // not disturb the test.
    const std::ptrdiff_t first = slotOf(&M::getId);
    ASSERT_GE(first, 0);
    EXPECT_EQ(slotOf(&M::setId), first + 1);
    // Each field takes two slots, so the 25th field has its getter at 24 * 2 = 48 and its setter
    // at 49. A field added, removed or moved in between shifts these numbers.
    EXPECT_EQ(slotOf(&M::getEventId), first + 48) << "25 fields, getter then setter";
    EXPECT_EQ(slotOf(&M::setEventId), first + 49);
    const std::ptrdiff_t records[] = {slotOf(&M::getMasterRecipeModel), slotOf(&M::getMasterItemModel),
                                      slotOf(&M::getMasterTitleModel), slotOf(&M::getMasterLotteryTicketModel)};
    // The records come right after the last setter: recipe at 50, item at 51, title at 52 and
    // lottery ticket at 53.
    for (std::ptrdiff_t i = 0; i < 4; ++i) EXPECT_EQ(records[i], first + 50 + i) << "reward record " << i;
}

}  // namespace
