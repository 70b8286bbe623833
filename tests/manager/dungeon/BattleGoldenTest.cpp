// Whole battles played by the headless driver from fixed seeds, compared with their logs in
// golden/ (every step's phases and draws, every hit, every result): a normal battle with two
// guardians, a boss battle with a continue, three sequential waves and a duel. Beside them, a
// battle of fighters without speed or luck that still ends.
//
// TOVRA_UPDATE_GOLDEN=1 rewrites the logs instead of comparing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "manager/DuelManager.h"
#include "tests/manager/dungeon/BattleFixture.h"
#include "tests/support/BattleDriver.h"

namespace {

using dungeontest::EnemyStats;
using dungeontest::makeEnemy;
using dungeontest::makePlayer;
using testsupport::BattleDriver;

std::string goldenPath(const std::string& name)
{
    const char* root = std::getenv("TOVRA_SOURCE_DIR");
    return std::string(root ? root : ".") + "/tests/manager/dungeon/golden/" + name + ".txt";
}

void expectGolden(const std::string& name, const std::string& log)
{
    const std::string path = goldenPath(name);
    if (std::getenv("TOVRA_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << log;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden log " << path;
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(log, golden.str()) << name;
}

class BattleGoldenTest : public dungeontest::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        auto* dungeon = tovra::DungeonManager::getInstance();
        dungeon->setPlayer(makePlayer("1", {.hp = 260, .attack = 70, .defense = 15, .speed = 14, .luck = 12}));
    }
};

TEST_F(BattleGoldenTest, NormalBattleWithTwoGuardians)
{
    random().seed(101);
    BattleDriver driver;
    BattleDriver::Setup setup;
    setup.party = party(tovra::DungeonManager::getInstance()->getPlayer(),
                        makePlayer("21", {.hp = 180, .attack = 45, .speed = 11}),
                        makePlayer("22", {.hp = 150, .attack = 55, .speed = 16}));
    setup.waves = {{dungeontest::sampleMonster(2), dungeontest::sampleMonster(2)}};
    setup.potions = 2;
    driver.begin(setup);
    ASSERT_TRUE(driver.run());
    EXPECT_FALSE(battle()->isSingleBattle());
    expectGolden("normal", driver.log());
}

TEST_F(BattleGoldenTest, BossBattleWithAContinue)
{
    random().seed(7);
    BattleDriver driver;
    BattleDriver::Setup setup;
    setup.waves = {{makeEnemy({.id = 1, .hp = 2000, .attack = 400, .defense = 30, .speed = 12, .luck = 8,
                               .firstStrike = 100, .exp = 500, .coin = 300})}};
    setup.potions = 1;
    setup.boss = true;
    driver.begin(setup);
    ASSERT_TRUE(driver.run());
    EXPECT_NE(driver.log().find("continue: party cured and saved"), std::string::npos);
    EXPECT_NE(driver.log().find("continue declined"), std::string::npos);
    EXPECT_GT(battle()->getDamageSum(), 0);
    expectGolden("boss", driver.log());
}

TEST_F(BattleGoldenTest, ThreeSequentialWaves)
{
    random().seed(33);
    BattleDriver driver;
    BattleDriver::Setup setup;
    for (int wave = 0; wave < 3; ++wave) {
        setup.waves.push_back({makeEnemy({.id = 40 + wave, .hp = 120, .attack = 60, .speed = 9, .exp = 10, .coin = 4})});
    }
    driver.begin(setup);
    ASSERT_TRUE(driver.run());
    const std::string& log = driver.log();
    // Each wave won but the last leads to 10 and then 0; the third to 4.
    EXPECT_NE(log.find("phase 10 -> 10"), std::string::npos);
    EXPECT_NE(log.find("phase 0 -> 0"), std::string::npos);
    EXPECT_NE(log.find("phase 4 -> 4"), std::string::npos);
    EXPECT_EQ(battle()->getWinSeqBattleCount(), 3);
    expectGolden("waves", log);
}

TEST_F(BattleGoldenTest, DuelAgainstAnotherPlayer)
{
    auto* dungeon = tovra::DungeonManager::getInstance();
    dungeon->setTowerType(tovra::TOWER_TYPE_DUEL);
    tovra::DuelManager::getInstance()->setTime(120.0f);
    tovra::DuelManager::getInstance()->setIsWin(false);
    random().seed(55);
    auto rival = tovra::FighterModel::create();
    rival->setEnemyPlayerModel(makePlayer("77", {.hp = 200, .attack = 50, .defense = 12, .speed = 13, .luck = 9}));
    BattleDriver driver;
    BattleDriver::Setup setup;
    setup.waves = {{rival}};
    setup.avatarBattle = true;
    driver.begin(setup);
    ASSERT_TRUE(driver.run());
    const bool won = driver.log().find("phase 4 -> 4") != std::string::npos;
    EXPECT_EQ(tovra::DuelManager::getInstance()->getIsWin(), won);
    expectGolden("duel", driver.log());
}

TEST_F(BattleGoldenTest, FightersWithoutSpeedOrLuckStillEnd)
{
    // The party as given (a status recomputed from the base would raise the zeros to 1): every
    // ratio 0 / 0 without the guard, which would never let a gauge reach the threshold.
    random().seed(9);
    BattleDriver driver;
    driver.maxSteps = 2000;
    BattleDriver::Setup setup;
    setup.party = party(makePlayer("1", {.hp = 50, .attack = 30, .defense = 0, .speed = 0, .luck = 0, .coinMul = 0}));
    setup.waves = {{makeEnemy({.hp = 40, .attack = 20, .defense = 0, .speed = 0, .luck = 0})}};
    driver.begin(setup);
    ASSERT_EQ(battle()->getAlly(0)->getSpeed(), 0);
    EXPECT_TRUE(driver.run());
    EXPECT_TRUE(driver.ended());
}

}  // namespace
