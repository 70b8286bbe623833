// The catalogue records on the sample master data: what the host and later screens see.
#include <gtest/gtest.h>

#include "master/MasterItemModel.h"
#include "master/MasterLocalMailModel.h"
#include "master/MasterLoginBonusItemModel.h"
#include "master/MasterMonsterModel.h"
#include "master/MasterPriceModel.h"
#include "master/MasterRecipeModel.h"
#include "master/MasterTicketModel.h"
#include "master/MasterTipsTextModel.h"
#include "master/MasterTowerConfigModel.h"
#include "master/MasterTowerLevelModel.h"
#include "master/MasterType.h"
#include "master/MasterTurnOverTipsModel.h"
#include "master/MasterUserQuotaPurchaseModel.h"
#include "master/sample/SampleMasterData.h"
#include "model/PlayerModel.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/master/MasterFixture.h"

namespace {

using namespace tovra;

// Fills the shared master store with the sample table of each master type, then reads the records
// through their models and pins the values they give in English. Where a result depends on the
// date, the test holds the game clock at one of these two moments, so the same call can be
// compared on a Wednesday holiday and on a plain Sunday. The expected numbers and names come from
// the sample data, so a change to the sample rows has to be carried over here.
constexpr std::int32_t kChristmas = 1735084800;  // 2024-12-25 00:00:00 UTC, a Wednesday
constexpr std::int32_t kSunday = 1735430400;     // 2024-12-29 00:00:00 UTC

class SampleRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* master = mastertest::sharedMaster();
        // Type numbers run from 0 without gaps, and each one gives both the table name and its
        // sample rows. A fatal failure in SetUp() keeps the test body from running, so no test
        // reads a half-filled store.
        for (int type = 0; type < MasterDataManager::kMasterTypeCount; ++type) {
            ASSERT_TRUE(master->installJsonData(MasterDataManager::getMasterTypeName(type),
                                                SampleMasterData::table(type, 0)));
        }
    }

    // Both members are constructed before SetUp(), so the zone and language are in place before
    // any table is installed or record created. Locale 1 is English; the names and messages below
    // depend on it.
    utiltest::ScopedTimeZone m_zone{"UTC"};
    mastertest::ScopedLocale m_english{1};
};

TEST_F(SampleRecordsTest, ItemsScaleAndClassify)
{
    auto sword = MasterItemModel::create(1000001);
    // The level is set before anything is read, since the name suffix and the figures below belong
    // to level 10.
    sword->setLevel(10);
    EXPECT_EQ(sword->getName(), "Steel Sword Lv.10");
    EXPECT_EQ(sword->getHpInc(), 47);
    EXPECT_EQ(sword->getAttackInc(), 57);
    EXPECT_EQ(sword->getAttackMul(), 129);
    EXPECT_EQ(sword->getSellingCoins(), 400);
    EXPECT_EQ(sword->getDescription(), "A well-balanced blade.\nCuts through armour.");
    EXPECT_EQ(MasterItemModel::create(3000001)->getAppealMap().at("coin_mul"), "Coins: x120%");
    EXPECT_EQ(MasterItemModel::create(5)->getName(), "Potion");
    EXPECT_EQ(MasterItemModel::create(1)->getName(), "Wooden Sword");
    EXPECT_TRUE(MasterItemModel::create(6)->getAppealMap().empty()) << "a headdress without bonuses";
    EXPECT_TRUE(MasterItemModel::isHeaddress(4000001));
    EXPECT_TRUE(MasterItemModel::isTicket(5030001));
    EXPECT_TRUE(MasterItemModel::isMateria(5100001));
    EXPECT_TRUE(MasterItemModel::isTane(5110000));
    EXPECT_FALSE(MasterItemModel::isNonPorterItem(5100001));
}

TEST_F(SampleRecordsTest, TicketsRecipesAndMonsters)
{
    EXPECT_EQ(MasterTicketModel::getFromItemId(5030001)->getTowerId(), 1);
    EXPECT_EQ(MasterTicketModel::getFromTowerId(10000)->getTowerType(), TOWER_TYPE_GOLDEN);
    EXPECT_EQ(MasterRecipeModel::create(1)->getType(), MasterItemModel::ITEM_TYPE_WEAPON);
    {
        // The recipe list follows the game clock, not the store: with the same rows installed,
        // Sunday gives two recipes and the Wednesday below gives only recipe 3. Each clock lives
        // in its own block so that the two never overlap.
        utiltest::ScopedGameClock clock(kSunday);
        EXPECT_EQ(MasterRecipeModel::getAvailableTemporaryRecipes().size(), 2u) << "Sunday and an event in session";
    }
    {
        utiltest::ScopedGameClock clock(kChristmas);
        const auto open = MasterRecipeModel::getAvailableTemporaryRecipes();
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0]->getId(), 3);
    }
    auto boss = MasterMonsterModel::create(1);
    // Level and skills are read after this call: a status of 50 puts monster 1 at level 5.
    boss->updateForStatus(50);
    EXPECT_EQ(boss->getLevel(), 5);
    EXPECT_EQ(boss->getSkills().at(0)->getDamageMulStr(), "1.5");
}

// The ids the game itself names: the equipment every player starts with (which other players'
// avatars wear too) and the dungeon's shop keeper, porter and buyer figures. A run of the host
// draws them all; without their rows each draw logs a row the master lacks.
TEST_F(SampleRecordsTest, IdsTheGameNamesHaveRows)
{
    const struct {
        int type;
        int id;
        // Compared for item rows only; the monster rows carry 0 because their branch never reads
        // it.
        int itemType;
        const char* name;
    } named[] = {
        {MASTER_ITEM, PlayerModel::INITIAL_WEAPON_ID, MasterItemModel::ITEM_TYPE_WEAPON, "Bare Hands"},
        {MASTER_ITEM, PlayerModel::INITIAL_SHIELD_ID, MasterItemModel::ITEM_TYPE_SHIELD, "No Shield"},
        {MASTER_ITEM, PlayerModel::INITIAL_ARMOR_ID, MasterItemModel::ITEM_TYPE_ARMOR, "Plain Clothes"},
        {MASTER_ITEM, PlayerModel::INITIAL_ACCESSORY_ID, MasterItemModel::ITEM_TYPE_ACCESSORY, "No Accessory"},
        {MASTER_MONSTER, 113000, 0, "Shopkeeper"},
        {MASTER_MONSTER, 114000, 0, "Porter"},
        {MASTER_MONSTER, 127000, 0, "Buyer"},
    };
    for (const auto& n : named) {
        // Adds the id to any failure message in this pass; the checks are shared by all the rows
        // and would otherwise not tell which one failed.
        SCOPED_TRACE(n.id);
        // Looks at the raw row first, so a missing row shows up as such and not merely as a wrong
        // name or type further down.
        EXPECT_FALSE(MasterDataManager::getInstance()->load(n.type, n.id).empty());
        if (n.type == MASTER_ITEM) {
            const auto item = MasterItemModel::create(n.id);
            EXPECT_EQ(item->getType(), n.itemType);
            EXPECT_EQ(item->getName(), n.name);
            // Worn by every new player: it adds nothing to the status.
            EXPECT_EQ(item->getAttackInc() + item->getHpInc() + item->getDefenseInc(), 0);
            // The multiplier rests at 100, where the increments above rest at 0.
            EXPECT_EQ(item->getAttackMul(), 100);
        } else {
            EXPECT_EQ(MasterMonsterModel::create(n.id)->getName(), n.name);
        }
    }
}

TEST_F(SampleRecordsTest, BonusesPricesAndConfigurations)
{
    std::vector<int> ids;
    for (const auto& bonus : MasterLoginBonusItemModel::getSortedModels()) {
        ids.push_back(bonus->getId());
    }
    // The order is the point of this check: row 2 comes last, so the list is not sorted by id.
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(MasterPriceModel::get("accessory_unlock_5"), 100000);
    // The limit has to match a row: 100 finds row 2, while 300 gives a null pointer instead of the
    // nearest row.
    EXPECT_EQ(MasterUserQuotaPurchaseModel::selectByQuotaTypeAndLimit("max_item_count", 100)->getId(), 2);
    EXPECT_EQ(MasterUserQuotaPurchaseModel::selectByQuotaTypeAndLimit("max_item_count", 300), nullptr);
    {
        utiltest::ScopedGameClock clock(kChristmas);
        // The arguments are the same as in the Sunday block below; the clock alone decides which
        // configuration row applies, giving 50 starting turns here and 25 there.
        EXPECT_EQ(MasterTowerConfigModel::get(1, TOWER_TYPE_CENTRAL, 0)->getStartTurn(), 50) << "the holiday row";
    }
    {
        utiltest::ScopedGameClock clock(kSunday);
        EXPECT_EQ(MasterTowerConfigModel::get(1, TOWER_TYPE_CENTRAL, 0)->getStartTurn(), 25);
    }
    // Index 1 is a position in the pattern's list of levels, not a level id.
    EXPECT_EQ(MasterTowerLevelModel::getAll(MasterTowerLevelModel::DEFAULT_LEVEL_PATTERN_ID).at(1)->getLevelText(), "Hard");
}

TEST_F(SampleRecordsTest, MailsAndHints)
{
    auto mail = MasterLocalMailModel::create(1);
    EXPECT_EQ(mail->getTitle(), "Welcome");
    // The text arrives ready to show, with a real line break between its two sentences.
    EXPECT_EQ(mail->getBody(), "Here are 3 Iron Ore.\nEnjoy the tower!");
    EXPECT_EQ(mail->getFrom(), "Guide");
    EXPECT_EQ(MasterTurnOverTipsModel::get(2)->getMessageId(), 2);
    EXPECT_EQ(MasterTipsTextModel::get(3), "Strengthen your Steel Sword.");
}

}  // namespace
