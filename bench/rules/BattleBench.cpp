// Battle steps over the headless driver's battles (the avatar against two monsters, three
// sequential waves of one), master rows from the sample in a real store. Each step (choosing and
// executing a phase, the condition step's effects) is timed alone; counters p50 and p99
// (microseconds) and steps per battle. Target: a step under 50 microseconds at p99, 0.3 % of
// a 16.7 ms frame. The step that wins a wave also writes the sequential resume data into the
// settings file (one atomic file replace); it is counted apart (save_step_us, its median), as
// that time is the disk's.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/BenchAvatar.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterMonsterModel.h"
#include "master/sample/SampleMasterData.h"
#include "model/FighterModel.h"
#include "model/PlayerModel.h"
#include "model/StatusModel.h"
#include "platform/files/Settings.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "tests/support/BattleDriver.h"

namespace {

class Fixture {
public:
    static Fixture& get()
    {
        static Fixture fixture;
        return fixture;
    }
    ~Fixture() { std::filesystem::remove_all(root_); }

private:
    Fixture()
    {
        char pattern[] = "/tmp/tovra-battle-bench-XXXXXX";
        root_ = mkdtemp(pattern);
        std::filesystem::create_directories(root_ + "/json");
        tovra::LocalStorageAndroid::setDirectories(root_ + "/assets", root_ + "/json");
        engine::Settings::setFilePath(root_ + "/settings.tsv");
        // A benchmark-only key; deployment keys never appear in code.
        tovra::CipherSettings::configure(std::string(16, '\x41'), std::string(16, '\x42'));
        auto* master = tovra::MasterDataManager::getInstance();
        master->init(tovra::MasterDataManager::kMasterTypeCount * 4);
        for (int type = 0; type < tovra::MasterDataManager::kMasterTypeCount; ++type) {
            master->installJsonData(tovra::MasterDataManager::getMasterTypeName(type),
                                    tovra::SampleMasterData::table(type, 0));
        }
        tovra::DungeonManager::getInstance()->setPlayer(bench_support::benchAvatar());
        tovra::DungeonManager::getInstance()->setTowerType(tovra::TOWER_TYPE_EVENT);
    }

    std::string root_;
};

std::shared_ptr<tovra::FighterModel> monster(int id)
{
    auto enemy = tovra::FighterModel::create();
    enemy->setMonsterModel(tovra::MasterMonsterModel::create(id));
    return enemy;
}

void runBattles(benchmark::State& state, int waves, int enemies)
{
    Fixture::get();
    std::vector<double> micros;
    std::vector<double> saves;
    int battles = 0;
    uint32_t seed = 0;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) {
            tovra::RandomManager::getInstance()->seed(++seed);
            testsupport::BattleDriver driver;
            driver.logging = false;
            testsupport::BattleDriver::Setup setup;
            for (int w = 0; w < waves; ++w) {
                tovra::BattleManager::Enemies wave;
                for (int e = 0; e < enemies; ++e) wave.push_back(monster(2));
                setup.waves.push_back(wave);
            }
            setup.potions = 2;
            driver.begin(setup);
            while (true) {
                const auto begin = std::chrono::steady_clock::now();
                const bool more = driver.frame();
                const auto end = std::chrono::steady_clock::now();
                const double us = std::chrono::duration<double, std::micro>(end - begin).count();
                const bool saved = tovra::BattleManager::getInstance()->getPhase() == tovra::PHASE_NEXT_WAVE;
                (saved ? saves : micros).push_back(us);
                if (!more || driver.steps() > 10000) break;
            }
            ++battles;
            tovra::BattleManager::getInstance()->clear();
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[static_cast<std::size_t>(0.99 * static_cast<double>(micros.size() - 1))];
    state.counters["steps_per_battle"] = static_cast<double>(micros.size() + saves.size()) / battles;
    if (!saves.empty()) {
        std::sort(saves.begin(), saves.end());
        state.counters["save_step_us"] = saves[saves.size() / 2];
    }
}

void BM_BattleSteps(benchmark::State& state) { runBattles(state, 1, 2); }
BENCHMARK(BM_BattleSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SequentialBattleSteps(benchmark::State& state) { runBattles(state, 3, 1); }
BENCHMARK(BM_SequentialBattleSteps)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
