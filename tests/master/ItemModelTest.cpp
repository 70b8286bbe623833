// Item records: level scaling in single precision, the level clamp, seed bonuses, empty-slot
// placeholders, names and appeal texts, enhancing costs and the classification by id.
#include <gtest/gtest.h>

#include "master/MasterItemModel.h"
#include "model/TaneStructModel.h"
#include "tests/master/MasterFixture.h"

namespace {

using tovra::MasterItemModel;

// Checks item records from table row to displayed text. Creating an item reads its row, and
// setting a level or a set of seeds works the bonuses out again from that row, so results do not
// depend on earlier calls. Names, appeal texts and prices then follow from the current values.
// Other tests cover static functions that need only an id or a key, such as the classification by
// id range. The fixture installs the item, text and option tables before each test, and several
// rows hold odd values on purpose.
class ItemModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sword 1000001 has a full set of values for scaling. Row 1000002 has maximum level 0,
        // and row 1000003 has malformed columns together with neutral multipliers of 100, so that
        // its option is the only thing left to show as an appeal.
        mastertest::installShared("item", R"({
            "1000001": {"id": 1000001, "type": 1, "max_level": 20, "selling_coins": 40, "hp_inc": 25, "hp_mul": 110,
                        "attack_inc": 3, "attack_mul": 120, "defense_inc": 7, "defense_mul": 100, "speed_inc": 50,
                        "luck_mul": 100, "speed_mul": 100, "possessable": true, "option": "2",
                        "enhancing_coins": 10, "enhancing_power_stones": 2},
            "1000002": {"id": 1000002, "type": 2, "max_level": 0, "hp_inc": 50, "selling_coins": 30},
            "1000003": {"id": 1000003, "type": 3, "max_level": 5, "hp_inc": "12abc", "possessable": "TRUE",
                        "option": "1", "hp_mul": 100, "attack_mul": 100, "defense_mul": 100, "speed_mul": 100,
                        "luck_mul": 100},
            "5100000": {"id": 5100000, "type": 7, "max_level": 1},
            "4000001": {"id": 4000001, "type": 6}})");
        // In a raw string the two backslashes reach the JSON parser as they are, and it yields a
        // backslash followed by n. The getter has to turn that pair into a real line break.
        mastertest::installShared("item_text", R"({
            "1000001": {"id": 1000001, "name_ja": "Sword", "description_ja": "Sharp\\nblade"},
            "5100000": {"id": 5100000, "name_ja": "Ore"}})");
        mastertest::installShared("option", R"({"1": {"id": 1, "option_type": 1, "param": 130},
                                                "2": {"id": 2, "option_type": 3, "param": 5}})");
        // There are no labels for defense and speed, so the appeal test can see what happens when
        // a text is absent.
        mastertest::installShared("game_text", R"({
            "txt_hp": {"id": "txt_hp", "text_ja": "HP"}, "txt_attack": {"id": "txt_attack", "text_ja": "ATK"},
            "txt_coins": {"id": "txt_coins", "text_ja": "Coins"}})");
    }
};

TEST_F(ItemModelTest, LevelScalingTruncatesInSinglePrecision)
{
    // The figures fit a tenth of the base per level above 1 for the plain bonuses and a fiftieth
    // for the multipliers, cut to whole numbers. At level 4, 25 x 1.3 = 32.5 gives 32 and 110 x
    // 1.06 = 116.6 gives 116. A multiplier of 100 stays at 100 on every level listed, and the
    // selling price is 40 times the level.
    struct Case {
        int level;
        int hpInc, hpMul, attackInc, attackMul, defenseInc, defenseMul, selling;
    } cases[] = {
        {1, 25, 110, 3, 120, 7, 100, 40},
        {4, 32, 116, 3, 127, 9, 100, 160},
        {5, 35, 118, 4, 129, 9, 100, 200},
        {10, 47, 129, 5, 141, 13, 100, 400},
        {11, 50, 132, 6, 144, 14, 100, 440},
    };
    auto item = MasterItemModel::create(1000001);
    // One item goes through all the levels, so a setter that scaled the previous result instead of
    // the row would fail from the third case on.
    for (const auto& c : cases) {
        item->setLevel(c.level);
        EXPECT_EQ(item->getLevel(), c.level);
        EXPECT_EQ(item->getHpInc(), c.hpInc) << "level " << c.level;
        EXPECT_EQ(item->getHpMul(), c.hpMul) << "level " << c.level;
        EXPECT_EQ(item->getAttackInc(), c.attackInc) << "level " << c.level;
        EXPECT_EQ(item->getAttackMul(), c.attackMul) << "level " << c.level;
        EXPECT_EQ(item->getDefenseInc(), c.defenseInc) << "level " << c.level;
        EXPECT_EQ(item->getDefenseMul(), c.defenseMul) << "level " << c.level;
        EXPECT_EQ(item->getSellingCoins(), c.selling) << "level " << c.level;
    }
    // Each call starts from the row again, so a value set by hand does not survive.
    item->setHpInc(9999);
    item->setLevel(1);
    EXPECT_EQ(item->getHpInc(), 25);
}

TEST_F(ItemModelTest, LevelIsClampedToTheMaximum)
{
    auto sword = MasterItemModel::create(1000001);
    sword->setLevel(99);
    EXPECT_EQ(sword->getLevel(), 20);
    // Maximum level 0 (or no row at all) ends at level 0: bonus 50 becomes 45, price 0.
    auto shield = MasterItemModel::create(1000002);
    // Level 0 is one step below the base level, so the same scaling takes a tenth off: 50 x 0.9 =
    // 45. The price is multiplied by the level and becomes 0.
    EXPECT_EQ(shield->getLevel(), 0);
    EXPECT_EQ(shield->getHpInc(), 45);
    EXPECT_EQ(shield->getSellingCoins(), 0);
    auto missing = MasterItemModel::create(1234567);
    ASSERT_NE(missing, nullptr);
    // An id without a row still gives an object, and it keeps the id asked for. Callers cannot
    // detect a missing row by a null check or by id 0; the type is what tells.
    EXPECT_EQ(missing->getId(), 1234567);
    EXPECT_EQ(missing->getType(), MasterItemModel::ITEM_TYPE_NONE);
    EXPECT_EQ(missing->getMaxLevel(), 0);
    EXPECT_EQ(missing->getName(), "");
}

TEST_F(ItemModelTest, SeedsAddAfterScalingAndNeverCompound)
{
    auto seeds = tovra::TaneStructModel::create(R"({"hp_inc": 2, "hp_mul": 25, "attack_mul": 9, "luck_inc": "3"})");
    EXPECT_EQ(seeds->getLuckIncCount(), 0) << "a count that is not an integer";
    auto item = MasterItemModel::create(1000001);
    // Attaching seeds updates the bonuses at once, with no call to setLevel. Two hp_inc seeds add
    // 100, so 50 each, while 25 hp_mul seeds add 2: one point for every full ten, the rest
    // dropped.
    item->setTaneStruct(seeds);
    EXPECT_EQ(item->getHpInc(), 25 + 100);
    EXPECT_EQ(item->getHpMul(), 110 + 2);
    EXPECT_EQ(item->getAttackMul(), 120) << "nine seeds add nothing";
    // The level is set twice to show that seeds are added once to the scaled value. The sum is 47
    // + 100 both times, not 247, and the 100 itself is not scaled.
    item->setLevel(10);
    item->setLevel(10);
    EXPECT_EQ(item->getHpInc(), 47 + 100);
    item->setTaneStruct(nullptr);
    EXPECT_EQ(item->getHpInc(), 47);

    seeds->setTaneCount("attack_inc", 150);
    EXPECT_EQ(seeds->getAttackIncCount(), 100);
    // Only the upper end is limited: 150 was cut to 100, but a negative count is kept as given.
    seeds->setTaneCount("attack_inc", -3);
    EXPECT_EQ(seeds->getAttackIncCount(), -3);
    EXPECT_EQ(seeds->getTaneAdditionalSpec("coin_mul"), 0);
    // Text that does not parse still gives a usable object whose seeds add nothing.
    EXPECT_EQ(tovra::TaneStructModel::create("not json")->getTaneAdditionalSpec("hp_mul"), 0);
}

TEST_F(ItemModelTest, ColumnsReadWholeAndFlagsExactly)
{
    auto armour = MasterItemModel::create(1000003);
    EXPECT_EQ(armour->getHpInc(), 0) << "12abc is not a whole number";
    EXPECT_EQ(armour->getPossessable(), 0) << "TRUE is not true";
    EXPECT_EQ(MasterItemModel::create(1000001)->getPossessable(), 1);
}

TEST_F(ItemModelTest, EmptySlotPlaceholders)
{
    // Negative ids stand for empty equipment slots. The code selects the type, but the object
    // reports id 0, so the code cannot be read back from it. Multipliers of 100 and bonuses of 0
    // are neutral, which is why the appeal map stays empty.
    struct Case {
        int code;
        MasterItemModel::ItemType type;
    } cases[] = {{-1, MasterItemModel::ITEM_TYPE_WEAPON}, {-2, MasterItemModel::ITEM_TYPE_SHIELD},
                 {-3, MasterItemModel::ITEM_TYPE_ARMOR},  {-4, MasterItemModel::ITEM_TYPE_ACCESSORY},
                 {-5, MasterItemModel::ITEM_TYPE_NONE},   {-6, MasterItemModel::ITEM_TYPE_HEADDRESS}};
    for (const auto& c : cases) {
        auto empty = MasterItemModel::create(c.code);
        EXPECT_EQ(empty->getType(), c.type) << c.code;
        EXPECT_EQ(empty->getId(), 0);
        EXPECT_EQ(empty->getRarity(), 1);
        EXPECT_EQ(empty->getHpMul(), 100);
        EXPECT_EQ(empty->getLuckMul(), 100);
        EXPECT_EQ(empty->getLevel(), 0);
        EXPECT_TRUE(empty->getAppealMap().empty());
    }
}

TEST_F(ItemModelTest, NamesAndDescriptions)
{
    auto sword = MasterItemModel::create(1000001);
    EXPECT_EQ(sword->getName(), "Sword");
    sword->setLevel(2);
    // The level is added to the name from level 2 on; at level 1 the plain name was returned
    // above.
    EXPECT_EQ(sword->getName(), "Sword Lv.2");
    EXPECT_EQ(sword->getDescription(), "Sharp\nblade");
    auto ore = MasterItemModel::create(5100000);
    EXPECT_EQ(ore->getName(), "Ore") << "a material never shows its level";
}

TEST_F(ItemModelTest, AppealTextsInKeyOrder)
{
    auto sword = MasterItemModel::create(1000001);
    // Neutral values get no entry: the multipliers of 100 and the absent luck_inc are left out.
    // Where the label text is missing, the entry stays with an empty label, as in ": +7".
    const std::map<std::string, std::string> labelled = {
        {"attack_inc", "ATK: +3"}, {"attack_mul", "ATK: x120%"}, {"defense_inc", ": +7"},
        {"hp_inc", "HP: +25"},     {"hp_mul", "HP: x110%"},      {"speed_inc", ": +50"}};
    EXPECT_EQ(sword->getAppealMap(), labelled) << "option type 3 adds no coin entry";
    // The value map drops the label and writes the multiplication sign U+00D7, where the labelled
    // map uses the letter x.
    EXPECT_EQ(sword->getAppealVaueMap().at("hp_mul"), "\u00d7110%");
    EXPECT_EQ(sword->getAppealVaueMap().at("attack_inc"), "+3");

    auto armour = MasterItemModel::create(1000003);
    const std::map<std::string, std::string> coin = {{"coin_mul", "Coins: x130%"}};
    EXPECT_EQ(armour->getAppealMap(), coin);
    EXPECT_EQ(armour->getAppealVaueMap().at("coin_mul"), "\u00d7130%");
    // A multiplier is shown whenever it differs from 100, so a penalty such as 99 counts as
    // visible too.
    EXPECT_TRUE(MasterItemModel::isVisibleStatus(0, 99));
    EXPECT_FALSE(MasterItemModel::isVisibleStatus(0, 100));
}

TEST_F(ItemModelTest, KeyLookups)
{
    auto item = MasterItemModel::create(1000001);
    EXPECT_EQ(item->getStatusText("attack_mul"), "ATK");
    EXPECT_EQ(item->getStatusText("coin_mul"), "Coins");
    EXPECT_EQ(item->getStatusText("magic"), "");
    EXPECT_EQ(item->getIconPath("speed_inc"), "spd");
    EXPECT_EQ(item->getIconPath("defense_mul"), "def");
    EXPECT_EQ(MasterItemModel::getTaneIconPathByKey("defense_mul"), "image/ui/icon_seed_yellow_percentage.png");
    EXPECT_EQ(MasterItemModel::getTaneIconPathByKey("luck_inc"), "image/ui/icon_seed_purple_plus.png");
    // The ten seed keys, five statuses with _inc and _mul each, take up ids 5110000 to 5110009.
    // These two checks pin both ends, and a key outside the set gives 0.
    EXPECT_EQ(MasterItemModel::getTaneMasterIdByKey("hp_inc"), 5110000);
    EXPECT_EQ(MasterItemModel::getTaneMasterIdByKey("luck_mul"), 5110009);
    EXPECT_EQ(MasterItemModel::getTaneMasterIdByKey("coin_mul"), 0);
}

TEST_F(ItemModelTest, EnhancingCosts)
{
    auto item = MasterItemModel::create(1000001);
    // The cost covers the whole climb from the first level to the second. It is not a flat price
    // per level: the row holds 2 stones, yet two steps cost 17. An equal or lower target costs
    // nothing.
    EXPECT_EQ(item->getEnhancingCoinsCost(1, 3), 130);
    EXPECT_EQ(item->getEnhancingPowerStonesCost(1, 3), 17);
    EXPECT_EQ(item->getEnhancingCoinsCost(3, 3), 0);
    EXPECT_EQ(item->getEnhancingPowerStonesCost(5, 2), 0);
}

TEST_F(ItemModelTest, ClassificationById)
{
    // The ids sit on both sides of each range edge. Every special id listed is either a material
    // or a non-porter item, never both. Upper edges differ: 5039999 is still a ticket, but 5199999
    // is no longer a material and 5109999 is no materia. The negative id shows that the sign is
    // not dropped.
    struct Case {
        int id;
        bool levelUp, special, nonPorter, material, materia, tane, ticket;
    } cases[] = {
        {999999, false, false, false, false, false, false, false},
        {1000000, true, false, false, false, false, false, false},
        {3999999, true, false, false, false, false, false, false},
        {5000000, false, true, true, false, false, false, false},
        {5030000, false, true, true, false, false, false, true},
        {5039999, false, true, true, false, false, false, true},
        {5040000, false, true, true, false, false, false, false},
        {5099999, false, true, true, false, false, false, false},
        {5100000, false, true, false, true, true, false, false},
        {5109999, false, true, false, true, false, false, false},
        {5110000, false, true, false, true, false, true, false},
        {5119999, false, true, false, true, false, false, false},
        {5199998, false, true, false, true, false, false, false},
        {5199999, false, true, true, false, false, false, false},
        {5999999, false, true, true, false, false, false, false},
        {6000000, false, false, false, false, false, false, false},
        {-5030000, false, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MasterItemModel::canLevelUpFromId(c.id), c.levelUp) << c.id;
        EXPECT_EQ(MasterItemModel::isSpecialItem(c.id), c.special) << c.id;
        EXPECT_EQ(MasterItemModel::isNonPorterItem(c.id), c.nonPorter) << c.id;
        EXPECT_EQ(MasterItemModel::isMaterial(c.id), c.material) << c.id;
        EXPECT_EQ(MasterItemModel::isMateria(c.id), c.materia) << c.id;
        EXPECT_EQ(MasterItemModel::isTane(c.id), c.tane) << c.id;
        EXPECT_EQ(MasterItemModel::isTicket(c.id), c.ticket) << c.id;
    }
    EXPECT_TRUE(MasterItemModel::isWeapon(1000001));
    EXPECT_TRUE(MasterItemModel::isSheild(1000002));
    EXPECT_TRUE(MasterItemModel::isHeaddress(4000001));
    EXPECT_FALSE(MasterItemModel::isManagedItemBox(4000001));
    EXPECT_FALSE(MasterItemModel::isManagedItemBox(5030000));
    EXPECT_TRUE(MasterItemModel::isManagedItemBox(5100000));
    EXPECT_EQ(MasterItemModel::detectItemType(42), 0);
}

TEST_F(ItemModelTest, KindTestsOnTheRecord)
{
    using T = MasterItemModel;
    // In this table showing a level goes with being enhanceable, and selling goes with having an
    // icon. Accessories and type 7 can be sold but not enhanced, and armour can be enhanced but
    // not held in the hand.
    struct Case {
        T::ItemType type;
        bool showLevel, hand, enhance, sell, icon;
    } cases[] = {
        {T::ITEM_TYPE_WEAPON, true, true, true, true, true},      {T::ITEM_TYPE_SHIELD, true, true, true, true, true},
        {T::ITEM_TYPE_ARMOR, true, false, true, true, true},      {T::ITEM_TYPE_ACCESSORY, false, false, false, true, true},
        {T::ITEM_TYPE_5, false, false, false, false, false},      {T::ITEM_TYPE_HEADDRESS, false, false, false, false, false},
        {T::ITEM_TYPE_7, false, false, false, true, true},        {T::ITEM_TYPE_NONE, false, false, false, false, false},
    };
    // This id has no row, so the answers can come only from the type set in the loop.
    auto item = T::create(1234567);
    for (const auto& c : cases) {
        item->setType(c.type);
        EXPECT_EQ(item->shouldShowLevel(), c.showLevel) << c.type;
        EXPECT_EQ(item->canEquipHand(), c.hand) << c.type;
        EXPECT_EQ(item->canEnhance(), c.enhance) << c.type;
        EXPECT_EQ(item->canSell(), c.sell) << c.type;
        EXPECT_EQ(T::showWeaponTypeIcon(c.type), c.icon) << c.type;
    }
}

}  // namespace
