// Battle participants built from avatars and monsters over real master rows (the sample tables
// with the test's items, skills, blood and condition rows laid over them): equipment types,
// regist element types, condition and blood skills, enemy rewards, hit points and the blood
// multipliers.
#include <gtest/gtest.h>

#include "master/MasterBloodAttackSkillModel.h"
#include "master/MasterBloodDefenseSkillModel.h"
#include "master/MasterMonsterModel.h"
#include "master/MasterType.h"
#include "model/FighterModel.h"
#include "model/PlayerModel.h"
#include "tests/master/SampleOverlay.h"

namespace {

using tovra::FighterModel;
using tovra::PlayerModel;
using tovra::UserItemModel;

// The tests share one set of overlay rows, installed afresh before each of them. They build
// avatars with avatar() or take monster 901, hand them to a FighterModel and compare its getters
// with numbers traced from these rows, so a changed row means changed expectations further down.
class FighterModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace tovra;
        // A factor of 100 in these five columns leaves the status as it was: the bare avatar's
        // attack of 10 becomes 30 with the weapon's attack_inc of 20, not some scaled value.
        const char* muls = R"("hp_mul": 100, "attack_mul": 100, "defense_mul": 100, "speed_mul": 100, "luck_mul": 100)";
        // The item rows point into the tables installed below by id: skill 31, blood attack skills
        // 41 and 42, blood defense skills 51 and 52, condition groups 7 and 8. Item 1000902 names
        // blood attack skill 49, which gets no row on purpose.
        mastertest::installSampleWith(MASTER_ITEM, std::string(R"({
            "1000900": {"id": 1000900, "type": 1, "equip_type": 2, "element_type": 4, "max_level": 1, "skill": 31,
                        "blood_attack_skill": 41, "attack_inc": 20, )") + muls + R"(},
            "1000901": {"id": 1000901, "type": 1, "equip_type": 1, "max_level": 1, "blood_attack_skill": 42, )" + muls + R"(},
            "1000902": {"id": 1000902, "type": 1, "equip_type": 1, "max_level": 1, "blood_attack_skill": 49, )" + muls + R"(},
            "3000900": {"id": 3000900, "type": 3, "equip_type": 3, "element_type": 1, "max_level": 1,
                        "condition_defense_group_id": 7, "blood_defense_skill": 51, )" + muls + R"(},
            "2000900": {"id": 2000900, "type": 2, "equip_type": 1, "element_type": 2, "max_level": 1,
                        "condition_defense_group_id": 8, "blood_defense_skill": 52, )" + muls + R"(}})");
        // The weapon 1000900 and monster 901 both name this skill, so both reach condition attack
        // skill 61 through it.
        mastertest::installSampleWith(MASTER_SKILL, R"({"31": {"id": 31, "skill_rate": 20, "condition_attack_skill": 61}})");
        // Both rows target blood 2. Row 42 holds 100 percent, the multiplier that changes nothing,
        // and serves as the neutral case.
        mastertest::installSampleWith(MASTER_BLOOD_ATTACK_SKILL, R"({
            "41": {"id": 41, "target_blood_id": 2, "multiplier": 150},
            "42": {"id": 42, "target_blood_id": 2, "multiplier": 100}})");
        // The two rows target the same blood, so a body and a left hand worn together show how
        // several multipliers combine.
        mastertest::installSampleWith(MASTER_BLOOD_DEFENSE_SKILL, R"({
            "51": {"id": 51, "target_blood_id": 3, "multiplier": 80},
            "52": {"id": 52, "target_blood_id": 3, "multiplier": 50}})");
        // Items and monsters name a group, while a fighter lists the ids of the rows in it: group
        // 7 gives 71 and 72, group 8 gives 81.
        mastertest::installSampleWith(MASTER_CONDITION_DEFENSE_SKILL, R"({
            "71": {"id": 71, "group_id": 7, "skill_type": 2, "skill_rate": 30},
            "72": {"id": 72, "group_id": 7, "skill_type": 3, "skill_rate": 30},
            "81": {"id": 81, "group_id": 8, "skill_type": 2, "skill_rate": 60}})");
        // The status values, exp, coins and first strike rate all differ from one another, so a
        // getter that reads a wrong column among them fails its check.
        mastertest::installSampleWith(MASTER_MONSTER, R"({
            "901": {"id": 901, "equip_type": 3, "attack_element_type": 4, "defense_element_type": 2,
                    "use_resistance": true, "character_type": 5, "blood_id": 3, "condition_defense_group_id": 8,
                    "hp": 700, "attack": 90, "defense": 40, "speed": 12, "luck": 7, "exp": 33, "coins": 21,
                    "first_attack_rate": 60, "skill": 31}})");
    }

    // Item ids come in the order right hand, body, left hand, and 0 leaves a slot empty, so
    // avatar(0, 3000900) wears the body alone. updateStatus() runs after the slots are filled,
    // because the status has to be computed with the equipment in place.
    static std::shared_ptr<PlayerModel> avatar(int right = 0, int body = 0, int left = 0) {
        auto p = PlayerModel::createWithParams("Ann", "42", 6);
        if (right) p->setRightHand(UserItemModel::create("101", right, 1, true, "0", false));
        if (body) p->setBody(UserItemModel::create("102", body, 1, true, "0", false));
        if (left) p->setLeftHand(UserItemModel::create("103", left, 1, true, "0", false));
        p->updateStatus();
        return p;
    }
};

TEST_F(FighterModelTest, AvatarWithoutEquipment) {
    auto p = avatar();
    // The same avatar passes through both roles. Only the guardian id may differ: the avatar's own
    // id "42" for a guardian, an empty text for the player.
    for (bool guardian : {false, true}) {
        auto f = FighterModel::create();
        f->setPlayerModel(p, guardian);
        EXPECT_EQ(f->getGuardianId(), guardian ? "42" : "");
        EXPECT_EQ(f->getId(), 0);
        EXPECT_FALSE(f->getIsMonster());
        EXPECT_EQ(f->getName(), "Ann");
        EXPECT_EQ(f->getLevel(), 1);
        EXPECT_EQ(f->getMaxHp(), 100);
        EXPECT_EQ(f->getCurrentHp(), 100);
        EXPECT_EQ(f->getAttack(), 10);
        EXPECT_EQ(f->getDefense(), 10);
        EXPECT_EQ(f->getSpeed(), 5);
        EXPECT_EQ(f->getLuck(), 1);
        EXPECT_EQ(f->getAtkEquipType(), 0);
        EXPECT_EQ(f->getDefEquipType(), 0);
        EXPECT_EQ(f->getAtkElementType(), 0);
        // With no equipment the list holds a single 0 instead of being empty. Once a body is worn
        // the 0 is gone and its element stands there alone.
        EXPECT_EQ(f->getRegistElementTypes(), std::vector<int>{0});
        EXPECT_TRUE(f->getAttackBloodSkillModels().empty());
        EXPECT_TRUE(f->getDefenseBloodSkillModels().empty());
        EXPECT_TRUE(f->getConditionAttackSkills().empty());
        EXPECT_TRUE(f->getConditionDefenseSkills().empty());
        EXPECT_TRUE(f->getSkills().empty());
        // The multipliers are factors, not percentages, so 1.0 means that no blood skill changes
        // the damage.
        EXPECT_FLOAT_EQ(f->getBloodAttackMul(2), 1.0f);
        EXPECT_FLOAT_EQ(f->getBloodDefenseMul(3), 1.0f);
    }
    auto g = FighterModel::create();
    // The shorter call gives the same guardian id as setPlayerModel with the flag set to true.
    g->setGuardianPlayerModel(p);
    EXPECT_EQ(g->getGuardianId(), "42");
}

TEST_F(FighterModelTest, EquipmentGivesTypesSkillsAndBlood) {
    auto f = FighterModel::create();
    f->setPlayerModel(avatar(1000900, 3000900, 2000900), false);
    EXPECT_EQ(f->getAttack(), 30);  // the weapon's +20
    EXPECT_EQ(f->getAtkEquipType(), 2);
    EXPECT_EQ(f->getAtkElementType(), 4);
    EXPECT_EQ(f->getDefEquipType(), 3);  // the body's; the left hand leaves it
    // The order is part of the check: the body's element 1 comes first, then the left hand's 2.
    EXPECT_EQ(f->getRegistElementTypes(), (std::vector<int>{1, 2}));
    // The body's group 7 is expanded first into 71 and 72, then the left hand's group 8 into 81.
    EXPECT_EQ(f->getConditionDefenseSkills(), (std::vector<int>{71, 72, 81}));
    // This id is found in two steps: the weapon's row names skill 31, and the row of skill 31
    // names 61.
    EXPECT_EQ(f->getConditionAttackSkills(), std::vector<int>{61});
    ASSERT_EQ(f->getSkills().size(), 1u);
    EXPECT_EQ(f->getSkills()[0]->getId(), 31);
    // Blood skills act against a target's blood and give the wearer none. A blood id of its own
    // appears only on the monster below.
    EXPECT_EQ(f->getBlood(), 0);

    // 150 % against blood 2 only; 80 % and 50 % against blood 3, largest first: 80, then 40.
    EXPECT_FLOAT_EQ(f->getBloodAttackMul(2), 1.5f);
    EXPECT_FLOAT_EQ(f->getBloodAttackMul(3), 1.0f);
    EXPECT_FLOAT_EQ(f->getBloodAttackMul(0), 1.0f);
    ASSERT_TRUE(f->getBloodAttackSkill(2));
    EXPECT_EQ(f->getBloodAttackSkill(2)->getId(), 41);
    EXPECT_FALSE(f->getBloodAttackSkill(0));
    // Both defense skills count here: 0.8 times 0.5 is 0.4.
    EXPECT_FLOAT_EQ(f->getBloodDefenseMul(3), 0.4f);
    ASSERT_TRUE(f->getBloodDefenseSkill(3));
    // Although two skills act together, the lookup returns one, the skill with the larger
    // multiplier: 51 with 80 rather than 52 with 50.
    EXPECT_EQ(f->getBloodDefenseSkill(3)->getId(), 51);
    EXPECT_FALSE(f->getBloodDefenseSkill(2));

    // The body alone: one regist entry, one group.
    auto body = FighterModel::create();
    body->setPlayerModel(avatar(0, 3000900), false);
    EXPECT_EQ(body->getRegistElementTypes(), std::vector<int>{1});
    EXPECT_EQ(body->getConditionDefenseSkills(), (std::vector<int>{71, 72}));
}

TEST_F(FighterModelTest, BloodSkillsOfOneHundredPercentOrWithoutARowNeverApply) {
    auto hundred = FighterModel::create();
    hundred->setPlayerModel(avatar(1000901), false);
    // The row of skill 42 exists, so the skill is listed. Its 100 percent only keeps it out of the
    // lookup by blood, which returns null for blood 2.
    EXPECT_EQ(hundred->getAttackBloodSkillModels().size(), 1u);
    EXPECT_FLOAT_EQ(hundred->getBloodAttackMul(2), 1.0f);
    EXPECT_FALSE(hundred->getBloodAttackSkill(2));

    auto missing = FighterModel::create();
    missing->setPlayerModel(avatar(1000902), false);
    // Skill 49 has no row, so it is dropped while the list is built and the multiplier falls back
    // to 1.
    EXPECT_TRUE(missing->getAttackBloodSkillModels().empty());
    EXPECT_FLOAT_EQ(missing->getBloodAttackMul(2), 1.0f);
}

TEST_F(FighterModelTest, AnotherPlayersAvatarAsAnEnemy) {
    auto p = avatar(1000900, 3000900);
    p->setLevel(7);
    p->getBaseStatus()->setAttack(50);  // recomputed by the builder: 50 + 20
    auto f = FighterModel::create();
    f->setEnemyPlayerModel(p);
    // The reward follows the level, with 70 for level 7, while coins stay at 0.
    EXPECT_EQ(f->getExp(), 70);
    EXPECT_EQ(f->getCoin(), 0);
    EXPECT_EQ(f->getAttack(), 70);
    // An avatar met as an enemy carries the id reserved for unknown monsters, where the player's
    // own avatar has 0. It still does not count as a monster.
    EXPECT_EQ(f->getId(), tovra::MasterMonsterModel::UNKNOWN_MONSTER_ID);
    EXPECT_EQ(f->getGuardianId(), "");
    EXPECT_FALSE(f->getIsMonster());
    EXPECT_EQ(f->getAtkEquipType(), 2);
    EXPECT_EQ(f->getRegistElementTypes(), std::vector<int>{1});
    EXPECT_EQ(f->getConditionDefenseSkills(), (std::vector<int>{71, 72}));
    EXPECT_EQ(f->getConditionAttackSkills(), std::vector<int>{61});
    // The weapon names blood skill 41 and the body 51, yet both lists stay empty: in this role
    // equipment passes on types and condition skills but no blood skills.
    EXPECT_TRUE(f->getAttackBloodSkillModels().empty());
    EXPECT_TRUE(f->getDefenseBloodSkillModels().empty());
    EXPECT_EQ(f->getBlood(), 0);
}

TEST_F(FighterModelTest, MonsterFromItsRow) {
    auto f = FighterModel::create();
    f->setMonsterModel(tovra::MasterMonsterModel::create(901));
    EXPECT_TRUE(f->getIsMonster());
    EXPECT_EQ(f->getId(), 901);
    EXPECT_EQ(f->getMaxHp(), 700);
    EXPECT_EQ(f->getCurrentHp(), 700);
    EXPECT_EQ(f->getAttack(), 90);
    EXPECT_EQ(f->getDefense(), 40);
    EXPECT_EQ(f->getSpeed(), 12);
    EXPECT_EQ(f->getLuck(), 7);
    EXPECT_EQ(f->getLevel(), 1);
    EXPECT_EQ(f->getBlood(), 3);
    EXPECT_EQ(f->getAtkEquipType(), 3);
    // A monster's row has one equip_type, which serves for both attack and defense.
    EXPECT_EQ(f->getDefEquipType(), 3);
    EXPECT_EQ(f->getAtkElementType(), 4);
    // The row's defense_element_type ends up as the weak element. It does not enter the regist
    // list, which keeps its single 0.
    EXPECT_EQ(f->getWeakElementType(), 2);
    EXPECT_EQ(f->getRegistElementTypes(), std::vector<int>{0});
    EXPECT_EQ(f->getcharacterType(), 5);
    EXPECT_EQ(f->getExp(), 33);
    EXPECT_EQ(f->getCoin(), 21);
    EXPECT_EQ(f->getFirstStrike(), 60);
    EXPECT_TRUE(f->getUseResistance());
    EXPECT_EQ(f->getConditionDefenseSkills(), std::vector<int>{81});
    EXPECT_EQ(f->getConditionAttackSkills(), std::vector<int>{61});
    EXPECT_TRUE(f->getAttackBloodSkillModels().empty());
}

TEST_F(FighterModelTest, HitPointsStayBetweenZeroAndMaximum) {
    auto f = FighterModel::create();
    f->setMaxHp(100);
    f->setCurrentHp(30);
    f->minusCurrentHp(50);
    EXPECT_EQ(f->getCurrentHp(), 0);
    f->plusCurrentHp(60);
    EXPECT_EQ(f->getCurrentHp(), 60);
    // 60 plus 2147483647 does not fit a 32-bit int, so the cap at the maximum has to hold without
    // the sum wrapping to a negative number.
    f->plusCurrentHp(2147483647);
    EXPECT_EQ(f->getCurrentHp(), 100);
    // 100 minus 2147483647 still fits an int but is far below zero, and the result must stop at 0.
    f->minusCurrentHp(2147483647);
    EXPECT_EQ(f->getCurrentHp(), 0);
}

}  // namespace
