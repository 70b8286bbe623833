// Battle resume data: the keys of a boss continue and of a sequential battle, their texts, and
// two battles killed in a forked child right after their save and resumed in another child
// from the settings file alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/dungeon/BattleFixture.h"
#include "tests/support/BattleDriver.h"
#include "tests/support/JsonHelpers.h"

namespace {

using dungeontest::EnemyStats;
using dungeontest::makeEnemy;
using dungeontest::makePlayer;
using tovra::BattleManager;
using tovra::UserDefaultKeys;

tovra::UserDefaultManager* store() { return tovra::UserDefaultManager::getInstance(); }

class BattleResumeTest : public dungeontest::BattleFixture {
protected:
    // The battle's state as one line, to compare across processes.
    static std::string snapshot()
    {
        auto* b = battle();
        std::string text = "hp";
        for (int p = 0; p < 3; ++p) text += " " + std::to_string(b->getAllyHp(p));
        for (int i = 0; i < 3; ++i) {
            text += " " + std::to_string(i < static_cast<int>(b->getEnemyCount()) ? b->getEnemyHp(i) : -1);
        }
        text += " potions " + std::to_string(b->getPotions()) + " elapse " + std::to_string(b->getElapse()) +
                " attack " + std::to_string(b->getAttackScore()) + "/" + std::to_string(b->getAttackScoreBaseHp()) +
                " damage " + std::to_string(b->getDamageSum()) + " guard " + std::to_string(b->getGuardPercent1()) +
                "," + std::to_string(b->getGuardPercent2()) + "," + std::to_string(b->getGuardPercent3()) +
                " wave " + std::to_string(b->getWinSeqBattleCount()) + " " + b->getAllyConditionData() + " " +
                b->getEnemyConditionData();
        return text;
    }

    // What a sequential battle carries between waves.
    static std::string waveLine()
    {
        return "hp " + std::to_string(battle()->getAllyHp(0)) + " potions " + std::to_string(battle()->getPotions()) +
               " wave " + std::to_string(battle()->getWinSeqBattleCount());
    }

    // Runs `body` in a child; what it writes to the pipe comes back; its exit status too.
    static std::string inChild(const std::function<void(int fd)>& body, int* status)
    {
        int fds[2];
        if (pipe(fds) != 0) return "no pipe";
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            body(fds[1]);
            _exit(0);
        }
        close(fds[1]);
        std::string out;
        char buffer[4096];
        ssize_t n;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(n));
        close(fds[0]);
        waitpid(pid, status, 0);
        return out;
    }

    static void send(int fd, const std::string& text)
    {
        const std::string line = text + "\n";
        ssize_t written = write(fd, line.data(), line.size());
        (void)written;
    }
};

TEST_F(BattleResumeTest, ABossBattleKilledAtItsContinueResumes)
{
    auto* dungeon = tovra::DungeonManager::getInstance();
    dungeon->setPlayer(makePlayer("1", {.hp = 120, .attack = 60, .defense = 10, .speed = 12}));
    const auto setup = [] {
        testsupport::BattleDriver::Setup s;
        s.waves = {{makeEnemy({.id = 2, .hp = 400, .attack = 150, .defense = 20, .speed = 10}),
                    makeEnemy({.id = 3, .hp = 90, .attack = 30, .speed = 8})}};
        s.potions = 2;
        s.boss = true;
        return s;
    };
    random().seed(11);
    int status = 0;
    const std::string saved = inChild(
        [&](int fd) {
            testsupport::BattleDriver driver;
            driver.begin(setup());
            // A lasting condition on each side, so that conditions travel with the save.
            battle()->setAllyConditionData(R"({"ally_conditions":["{\"to\":0,\"skill\":3,\"turn\":1}"]})");
            battle()->setEnemyConditionData(R"({"enemy_conditions":["{\"to\":1,\"skill\":3,\"turn\":1}"]})");
            driver.afterContinueSave = [fd] {
                send(fd, snapshot());
                raise(SIGKILL);
            };
            driver.run();
            send(fd, "no continue");
        },
        &status);
    ASSERT_TRUE(WIFSIGNALED(status)) << saved;
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    ASSERT_NE(saved.find("hp 120 0 0"), std::string::npos) << saved;  // the party cured before the save

    const std::string resumed = inChild(
        [&](int fd) {
            testsupport::BattleDriver driver;
            driver.begin(setup());
            send(fd, snapshot());
            send(fd, battle()->isBattleExpendition() ? "in expendition" : "none");
            send(fd, driver.run() && driver.ended() ? "ended" : "did not end");
        },
        &status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(resumed, saved + "in expendition\nended\n");
}

TEST_F(BattleResumeTest, ASequentialBattleKilledBetweenWavesResumes)
{
    auto* dungeon = tovra::DungeonManager::getInstance();
    dungeon->setPlayer(makePlayer("1", {.hp = 300, .attack = 80, .speed = 15}));
    const auto setup = [] {
        testsupport::BattleDriver::Setup s;
        for (int wave = 0; wave < 3; ++wave) {
            s.waves.push_back({makeEnemy({.id = 10 + wave, .hp = 60, .attack = 45, .speed = 9})});
        }
        s.potions = 3;
        return s;
    };
    random().seed(5);
    int status = 0;
    const std::string saved = inChild(
        [&](int fd) {
            testsupport::BattleDriver driver;
            driver.begin(setup());
            driver.afterWave = [fd] {
                send(fd, waveLine());
                raise(SIGKILL);
            };
            driver.run();
        },
        &status);
    ASSERT_TRUE(WIFSIGNALED(status)) << saved;
    ASSERT_NE(saved.find("wave 1"), std::string::npos) << saved;

    const std::string resumed = inChild(
        [&](int fd) {
            testsupport::BattleDriver driver;
            driver.begin(setup());
            send(fd, waveLine());
            const bool ended = driver.run() && driver.ended();
            send(fd, ended ? "ended" : "did not end");
            send(fd, "waves won " + std::to_string(battle()->getWinSeqBattleCount()));
        },
        &status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(resumed.substr(0, saved.size()), saved);
    EXPECT_NE(resumed.find("ended\n"), std::string::npos) << resumed;
}

TEST_F(BattleResumeTest, BossKeysAndTheirReadBack)
{
    battle()->init(party(makePlayer("1", {.hp = 150})), {makeEnemy({.hp = 900})}, 4, 0);
    battle()->damageToAlly(0, 20);
    battle()->damageToEnemy(0, 100);
    battle()->setElapse(7);
    battle()->setAttackScore(55);
    battle()->setDamageSum(20);
    battle()->updateGuardScorePercent(0);
    battle()->saveBattleExpendition();
    EXPECT_EQ(store()->getIntegerForKey(UserDefaultKeys::KEY_BATTLE_IN_EXPENDITION, 0), 1);
    EXPECT_EQ(store()->getIntegerForKey(UserDefaultKeys::KEY_BATTLE_MY_HP, -1), 130);
    EXPECT_EQ(store()->getIntegerForKey(UserDefaultKeys::KEY_BATTLE_GUARDIAN_HP_1, -1), 0);
    EXPECT_EQ(store()->getIntegerForKey(UserDefaultKeys::KEY_BATTLE_BOSS_HP, -1), 800);
    EXPECT_EQ(store()->getIntegerForKey(UserDefaultKeys::KEY_BATTLE_FOLLOWER_HP_1, -1), 0);
    EXPECT_EQ(store()->getIntegerForKey(UserDefaultKeys::KEY_BATTLE_FOLLOWER_HP_2, -1), 0);
    EXPECT_EQ(store()->getIntegerForKey(UserDefaultKeys::KEY_RANKING_GUARD_PERCENTAGE_1, -1), 86);
    EXPECT_EQ(store()->getStringForKey(UserDefaultKeys::KEY_BATTLE_ALLY_CONDITION, "x"), R"({"ally_conditions":[]})");

    // A new battle against a boss and two followers takes only the boss's hit points back.
    battle()->init(party(makePlayer("1", {.hp = 150})),
                   {makeEnemy({.hp = 900}), makeEnemy({.hp = 50}), makeEnemy({.hp = 60})}, 0, 0);
    EXPECT_EQ(battle()->getAllyHp(0), 130);
    EXPECT_EQ(battle()->getEnemyHp(0), 800);
    EXPECT_EQ(battle()->getEnemyHp(1), 0);  // the stored 0 of a follower that did not exist
    EXPECT_EQ(battle()->getPotions(), 4);
    EXPECT_EQ(battle()->getElapse(), 7);
    EXPECT_EQ(battle()->getAttackScore(), 55);
    EXPECT_EQ(battle()->getGuardPercent1(), 86);

    // Cleared: the potions stay for the next wave, the ranking keys too.
    battle()->setPotions(2);
    battle()->clearBattleExpendition();
    EXPECT_FALSE(battle()->isBattleExpendition());
    EXPECT_EQ(store()->getIntegerForKey(UserDefaultKeys::KEY_BATTLE_CURE_COUNT, -1), 2);
    EXPECT_EQ(store()->getIntegerForKey(UserDefaultKeys::KEY_BATTLE_MY_HP, -1), 0);
    EXPECT_EQ(store()->getIntegerForKey(UserDefaultKeys::KEY_RANKING_ATTACK_SCORE, -1), 55);
    EXPECT_EQ(store()->getStringForKey(UserDefaultKeys::KEY_BATTLE_ENEMY_CONDITION, "x"), "");
}

// The hit points of a damaged save come back within 0 and each fighter's own maximum.
TEST_F(BattleResumeTest, DamagedHitPointsComeBackWithinEachFightersMaximum)
{
    battle()->saveBattleExpenditionDataAt(UserDefaultKeys::KEY_BATTLE_IN_EXPENDITION, 1);
    battle()->saveBattleExpenditionDataAt(UserDefaultKeys::KEY_BATTLE_MY_HP, 2147483647);
    battle()->saveBattleExpenditionDataAt(UserDefaultKeys::KEY_BATTLE_BOSS_HP, 1000000000);
    battle()->saveBattleExpenditionDataAt(UserDefaultKeys::KEY_BATTLE_FOLLOWER_HP_1, -5);
    battle()->saveBattleExpenditionDataAt(UserDefaultKeys::KEY_BATTLE_FOLLOWER_HP_2, 40);
    battle()->init(party(makePlayer("1", {.hp = 150})),
                   {makeEnemy({.hp = 900}), makeEnemy({.hp = 50}), makeEnemy({.hp = 60})}, 1, 0);
    EXPECT_EQ(battle()->getAllyHp(0), 150);
    EXPECT_EQ(battle()->getEnemyHp(0), 900);
    EXPECT_EQ(battle()->getEnemyHp(1), 0);
    EXPECT_EQ(battle()->getEnemyHp(2), 40);  // a sound value is kept
}

// A resumed boss battle whose follower was down at the save: the follower stays down and
// out of the first strike, which falls to the boss.
TEST_F(BattleResumeTest, AFollowerRestoredAtZeroHitPointsNeverStrikesFirst)
{
    battle()->saveBattleExpenditionDataAt(UserDefaultKeys::KEY_BATTLE_IN_EXPENDITION, 1);
    battle()->saveBattleExpenditionDataAt(UserDefaultKeys::KEY_BATTLE_MY_HP, 80);
    battle()->saveBattleExpenditionDataAt(UserDefaultKeys::KEY_BATTLE_BOSS_HP, 150);
    battle()->saveBattleExpenditionDataAt(UserDefaultKeys::KEY_BATTLE_FOLLOWER_HP_1, 0);
    // Both always strike first: the roll is below 200 whatever it is.
    battle()->init(party(makePlayer("1", {})),
                   {makeEnemy({.id = 2, .hp = 300, .firstStrike = 100}), makeEnemy({.id = 3, .firstStrike = 100})}, 1,
                   0);
    battle()->setBossBattle();
    ASSERT_TRUE(battle()->isDeadEnemy(1));
    EXPECT_EQ(battle()->selectNextPhase(), tovra::PHASE_ENEMY_ATTACK);
    EXPECT_EQ(battle()->getNextOrder(), 20);
    battle()->processNextPhase(tovra::PHASE_ENEMY_ATTACK);
    EXPECT_EQ(battle()->getPhaseEvent()->enemyAttackEvent->getFrom(), 0);
}

TEST_F(BattleResumeTest, ConditionTexts)
{
    battle()->init(party(makePlayer("1", {})), {makeEnemy({})}, 0, 0);
    const std::string text = R"({"ally_conditions":["{\"to\":2,\"skill\":1,\"turn\":3,\"ev\":true,\"eev\":false}"]})";
    battle()->setAllyConditionData(text);
    ASSERT_EQ(battle()->getAllyConditionModels().size(), 1u);
    EXPECT_EQ(battle()->getAllyConditionModels()[0]->getTo(), 2);
    EXPECT_TRUE(battle()->getAllyConditionModels()[0]->getFireEvent());
    EXPECT_EQ(testsupport::dumpJson(testsupport::parseJson(battle()->getAllyConditionData())),
              testsupport::dumpJson(testsupport::parseJson(text)));

    battle()->setAllyConditionData("");  // nothing changes
    EXPECT_EQ(battle()->getAllyConditionModels().size(), 1u);
    // Stored entries that are not texts name no condition and are skipped.
    battle()->setAllyConditionData(R"({"ally_conditions":[1,null,{"to":0,"skill":3},"{\"to\":1,\"skill\":3}",false]})");
    ASSERT_EQ(battle()->getAllyConditionModels().size(), 1u);
    EXPECT_EQ(battle()->getAllyConditionModels()[0]->getTo(), 1);
    EXPECT_EQ(battle()->getAllyConditionModels()[0]->getSkillId(), 3);
    battle()->setAllyConditionData("{\"ally_conditions\": [1, ");  // does not parse: empty
    EXPECT_TRUE(battle()->getAllyConditionModels().empty());
    battle()->setEnemyConditionData(R"({"enemy_conditions":["{\"to\":0,\"skill\":1}"]})");
    battle()->setEnemyConditionData(R"({"ally_conditions":[]})");  // no array of its own
    EXPECT_TRUE(battle()->getEnemyConditionModels().empty());

    // The resume flag set without condition keys leaves the lists as they were.
    battle()->setEnemyConditionData(R"({"enemy_conditions":["{\"to\":0,\"skill\":1}"]})");
    battle()->saveBattleExpenditionDataAt(UserDefaultKeys::KEY_BATTLE_IN_EXPENDITION, 1);
    battle()->saveBattleExpenditionStringDataAt(UserDefaultKeys::KEY_BATTLE_ENEMY_CONDITION, "");
    battle()->loadExpendition();
    EXPECT_EQ(battle()->getEnemyConditionModels().size(), 1u);
}

TEST_F(BattleResumeTest, GuardianHitPointsAcrossWaves)
{
    auto left = makePlayer("g1", {.hp = 90});
    auto right = makePlayer("g2", {.hp = 70});
    // Two waves won; g1 fought the last one and kept 33, g9 fought an earlier one.
    store()->setIntegerForKey(UserDefaultKeys::KEY_SEQ_CURRENT_BATTLE_COUNT, 2);
    store()->setIntegerForKey(UserDefaultKeys::KEY_SEQ_BATTLE_MY_HP, 41);
    store()->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_CURE_COUNT, 5);
    store()->setStringForKey(UserDefaultKeys::KEY_SEQ_DECK_GUARDIAN_HPS, R"({"g1":33,"g9":12})");
    battle()->init(party(makePlayer("1", {.hp = 100}), left, right), {makeEnemy({})}, 0, 4);
    EXPECT_EQ(battle()->getWinSeqBattleCount(), 2);
    EXPECT_EQ(battle()->getPotions(), 5);
    EXPECT_EQ(battle()->getAllyHp(0), 41);
    EXPECT_EQ(battle()->getAllyHp(1), 33);
    EXPECT_EQ(battle()->getAllyHp(2), 70);  // joins now: full hit points
    battle()->damageToAlly(2, 20);
    battle()->saveSequentialBattleExpendition();
    EXPECT_EQ(testsupport::dumpJson(testsupport::parseJson(
                  store()->getStringForKey(UserDefaultKeys::KEY_SEQ_DECK_GUARDIAN_HPS, ""))),
              R"({"g1":33,"g2":50,"g9":12})");
    EXPECT_EQ(battle()->getGuardianCurrentHpsJson("not json"), R"({"g1":33,"g2":50})");

    // A stored text that does not parse gives every guardian full hit points.
    store()->setStringForKey(UserDefaultKeys::KEY_SEQ_DECK_GUARDIAN_HPS, "{broken");
    EXPECT_EQ(battle()->loadGuardianCurrentHps("g1", 90), 90);

    // No wave won: the sequential keys are erased at the start.
    store()->setIntegerForKey(UserDefaultKeys::KEY_SEQ_CURRENT_BATTLE_COUNT, 0);
    battle()->init(party(makePlayer("1", {.hp = 100}), left, right), {makeEnemy({})}, 0, 3);
    EXPECT_EQ(store()->getStringForKey(UserDefaultKeys::KEY_SEQ_DECK_GUARDIAN_HPS, "x"), "");
    EXPECT_EQ(battle()->getAllyHp(0), 100);
}

}  // namespace
