// The same battles fought through the battle screen (over a real dungeon scene, its phases
// presenting every step) and through the headless battle driver, from one seed, give the same
// log: every step's phases and rule draws, every hit, and every fighter's hit points once the
// step's playback has asked for the next step. No potion is tapped. The screen's locks are all returned.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <sstream>

#include "app/RandomManager.h"
#include "manager/DungeonManager.h"
#include "model/FighterModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Updatable.h"
#include "screen/battle/CommandPhase.h"
#include "tests/screen/battle/BattleFixture.h"
#include "tests/support/BattleDriver.h"

namespace battle_screen_test {
namespace {

using tovra::BattleManager;

constexpr uint32_t kSeed = 4242;

// One line per step and one per settled phase, the same for both ways of fighting.
class StepLog {
public:
    // Call after every frame: a new phase event is a step; once the step's playback has asked
    // for the next one, the fighters' hit points are settled.
    void observe()
    {
        auto* battle = BattleManager::getInstance();
        const auto event = battle->getPhaseEvent();
        const auto draws = tovra::RandomManager::getInstance()->rules().getDrawCount();
        if (event && event != last && event->getPhase() != tovra::PHASE_END) {
            last = event;
            std::ostringstream out;
            out << "step " << event->getPhase() << " -> " << battle->getPhase() << " draws " << (draws - drawsSeen) << "\n";
            if (event->allyAttackEvent) hits(out, "ally", event->allyAttackEvent->getAttack());
            if (event->enemyAttackEvent) hits(out, "enemy", event->enemyAttackEvent->getAttack());
            text += out.str();
            pendingHp = battle->getPhase() != tovra::PHASE_COMMAND;  // the command changes no hit points
        }
        drawsSeen = draws;
        settle();
    }

    // The hit points once the step's playback has asked for the next step. The screen calls it
    // from a frame update that runs after the actions and before the battle screen's step.
    void settle()
    {
        auto* battle = BattleManager::getInstance();
        if (pendingHp && battle->isNeedSync()) {
            pendingHp = false;
            std::ostringstream out;
            out << "hp";
            for (int p = 0; p < 3; ++p) out << " " << (battle->getAlly(p) ? battle->getAllyHp(p) : -1);
            out << " |";
            for (int i = 0; i < battle->getEnemyCount(); ++i) out << " " << battle->getEnemyHp(i);
            text += out.str() + "\n";
        }
    }
    // The battle has begun: its first event is no step.
    void begin()
    {
        last = BattleManager::getInstance()->getPhaseEvent();
        drawsSeen = tovra::RandomManager::getInstance()->rules().getDrawCount();
    }

    std::string text;

private:
    template <class Hits>
    static void hits(std::ostringstream& out, const char* side, const Hits& list)
    {
        for (const auto& hit : list) {
            out << "  " << side << " hit " << hit->getTo() << " damage " << hit->getDamage() << " hp " << hit->getCurrentHp()
                << (hit->getIsDead() ? " dead" : "") << (hit->getIsCritical() ? " critical" : "")
                << (hit->getIsResistance() ? " resisted" : "") << "\n";
        }
    }

    std::shared_ptr<tovra::BattlePhaseEvent> last;
    uint64_t drawsSeen = 0;
    bool pendingHp = false;
};

struct Fight {
    const char* name;
    tovra::RoomType type;
    const char* data;
    dungeontest::Stats player;
    int potions;
};

class BattleReplayTest : public BattleFixture, public testing::WithParamInterface<Fight> {
protected:
    void setPlayer(const dungeontest::Stats& stats)
    {
        d()->getPlayer()->setBaseStatus(dungeontest::makeStatus(stats));
        d()->getPlayer()->setBattleStatus(dungeontest::makeStatus(stats));
    }

    // The enemies of each wave exactly as the screen builds them from the room data.
    std::vector<BattleManager::Enemies> wavesOf(const Fight& fight)
    {
        auto* maker = tovra::BattleState::create();
        std::vector<BattleManager::Enemies> waves;
        if (fight.type == tovra::ROOM_TYPE_SEQ_BOSS) {
            int count = 1;
            for (int wave = 0; wave < count; ++wave) waves.push_back(maker->getAggregatedSeqentialMonsters(fight.data, count, wave));
        } else {
            waves.push_back(maker->getAggregatedMonsters(fight.data));
        }
        BattleManager::getInstance()->clear();
        return waves;
    }

    std::string throughDriver(const Fight& fight)
    {
        testsupport::BattleDriver driver;
        driver.logging = false;
        testsupport::BattleDriver::Setup setup;
        setup.waves = wavesOf(fight);
        setup.potions = fight.potions;
        setup.boss = fight.type != tovra::ROOM_TYPE_MONSTER;
        tovra::RandomManager::getInstance()->rules().seed(kSeed);
        StepLog log;
        driver.begin(setup);
        log.begin();
        bool going = true;
        for (int frame = 0; going && frame < 100000; ++frame) {
            going = driver.frame();
            log.observe();
        }
        BattleManager::getInstance()->clear();
        BattleManager::getInstance()->removeAllCondition();
        return log.text;
    }

    std::string throughScreen()
    {
        tovra::RandomManager::getInstance()->rules().seed(kSeed);
        StepLog log;
        EXPECT_NE(pushBattle(), nullptr);
        log.begin();
        // One frame at a time, so that every frame is observed: a press where the battle
        // waits for one (the fight button, the summary, a dialog's closing button), released
        // on the next frame.
        struct Probe : engine::Updatable {
            StepLog* log = nullptr;
            void update(float) override { log->settle(); }
        } probe;
        probe.log = &log;
        auto* scheduler = engine::Director::getInstance()->scheduler();
        scheduler->scheduleUpdate(&probe, std::numeric_limits<int>::min(), false);
        std::optional<engine::Vec2> pressed;
        for (int frame = 0; battle && frame < 60 * 600; ++frame) {
            if (pressed) {
                engine::testing::touchUp(0, *pressed);
                pressed.reset();
            } else {
                auto* top = StateManager::getInstance()->getCurrent();
                auto phase = battle->getCurrentPhase();
                const bool active = top == battle && phase && phase->isActive();
                if (top != battle && dealStatusPoints(top)) {
                    // dealt without a touch
                } else if (top != battle) {
                    pressed = closingTap(top->getName());
                } else if (active && phase.get() == battle->getCommandPhase().get()) {
                    pressed = engine::Vec2(320.f, 96.f);
                } else if (active && BattleManager::getInstance()->getPhase() == tovra::PHASE_COMPLETE) {
                    pressed = engine::Vec2(320.f, 480.f);
                }
                if (pressed) engine::testing::touchDown(0, *pressed);
            }
            frames(1);
            if (battle) log.observe();
        }
        if (pressed) engine::testing::touchUp(0, *pressed);
        scheduler->unscheduleUpdate(&probe);
        EXPECT_EQ(battle, nullptr) << "the battle did not end";
        return log.text;
    }
};

TEST_P(BattleReplayTest, ScreenAndHeadlessDriverGiveTheSameLog)
{
    const Fight& fight = GetParam();
    enterBattleRoom(fight.type, fight.data);
    setPlayer(fight.player);
    std::vector<std::shared_ptr<tovra::UserItemModel>> potions;
    for (int k = 0; k < fight.potions; ++k)
        potions.push_back(item("potion" + std::to_string(k), tovra::DungeonManager::POTION_ITEM_ID));
    d()->setItems(potions);
    const std::string driverLog = throughDriver(fight);
    ASSERT_NE(driverLog.find("step"), std::string::npos);

    const std::string screenLog = throughScreen();
    EXPECT_EQ(screenLog, driverLog);
    // Each fight shows what it is there for.
    const std::string name = fight.name;
    const char* mark = name == "critical" ? "-> 3" : name == "waves" ? "-> 10" : name == "conditions" ? "-> 9" : "-> 1";
    EXPECT_NE(driverLog.find(mark), std::string::npos) << driverLog;
    seconds(3.f);  // the effects and numbers of the last step remove themselves
    expectLocksReturned();
}

INSTANTIATE_TEST_SUITE_P(
    Fights, BattleReplayTest,
    testing::Values(Fight{"normal", tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [2, 2]})", {600, 60, 20, 20, 10}, 0},
                    Fight{"critical", tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1]})", {900, 30, 10, 5, 5}, 2},
                    Fight{"waves", tovra::ROOM_TYPE_SEQ_BOSS, R"({"seq_monster_ids": [[2], [2], [2]], "script_ids": [0, 0, 0]})",
                          {2000, 120, 30, 40, 10}, 0},
                    Fight{"conditions", tovra::ROOM_TYPE_MONSTER, R"({"monster_ids": [1], "skill": [1]})",
                          {40000, 900, 1800, 5, 5}, 0}),
    [](const testing::TestParamInfo<Fight>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace battle_screen_test
