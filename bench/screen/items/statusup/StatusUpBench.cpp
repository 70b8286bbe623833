// The status point screen under a held plus at its fastest repeat (real store and master store on
// SQLite in a temporary folder, the screen on the running scene's stack): every repeat moves a
// step and rebuilds the preview (the base status with the points, calculateStatus with the
// equipment, the ability effect of the run's two guardians on the weapon). Each measured frame is
// one repeat (frames of the repeat interval, the finger held on the plus); the same screen's frame
// without a finger is measured in the same run first. Reported: step_ms (a frame carrying one
// repeat), idle_ms, x_idle (the ratio) and target_ms (2). The pool must move with every repeat
// (checked); before it runs dry the screen is reset outside the timing, the finger still down.
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <chrono>
#include <string>

#include "bench/support/BenchPlayerData.h"
#include "bench/support/BenchSandbox.h"
#include "bench/ui/BenchScene.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterFloorStatusLockModel.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "model/PlayerModel.h"
#include "model/UserItemModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "rules/TowerType.h"
#include "screen/items/StatusUpState.h"
#include "store/SharedJson.h"
#include "ui/CounterButton.h"

namespace {

constexpr int kWeapon = 1100020;
constexpr int kPoints = 100000;  // a step of 3000: 33 repeats before the pool runs dry
constexpr double kTargetMs = 2.0;

class Data {
public:
    static Data& get() {
        static Data data;
        return data;
    }
    bool ok = false;

private:
    Data() {
        auto* master = tovra::MasterDataManager::getInstance();
        master->init(tovra::MasterDataManager::kDefaultCacheSize);
        auto items = tovra::SampleMasterData::table(tovra::MASTER_ITEM, 0);
        json_object_set_new(items.get(), std::to_string(kWeapon).c_str(),
                            json_pack("{s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i}", "id", kWeapon, "type", 1,
                                      "equip_type", 1, "max_level", 99, "attack_inc", 10, "hp_inc", 5, "hp_mul", 100,
                                      "attack_mul", 110, "defense_mul", 100, "speed_mul", 100, "luck_mul", 100,
                                      "rarity", 2));
        ok = master->installJsonData("item", items);
        // Two abilities on weapons, over two statuses each, three growth rows each.
        ok = ok && master->installJsonData("ability", tovra::adoptJson(json_loads(R"({
            "1": {"id": 1, "max_level": 3, "equip_type": 1, "param_type1": "attack", "param_type2": "hp"},
            "2": {"id": 2, "max_level": 3, "equip_type": 1, "param_type1": "speed", "param_type2": "luck"}})",
                                                                           0, nullptr)));
        ok = ok && master->installJsonData("ability_growth", tovra::adoptJson(json_loads(R"({
            "11": {"id": 11, "ability_id": 1, "ability_level": 1, "required_exp": 0, "multiplier1": 105, "multiplier2": 103},
            "12": {"id": 12, "ability_id": 1, "ability_level": 2, "required_exp": 100, "multiplier1": 110, "multiplier2": 106},
            "13": {"id": 13, "ability_id": 1, "ability_level": 3, "required_exp": 250, "multiplier1": 120, "multiplier2": 110},
            "21": {"id": 21, "ability_id": 2, "ability_level": 1, "required_exp": 0, "multiplier1": 104, "multiplier2": 102},
            "22": {"id": 22, "ability_id": 2, "ability_level": 2, "required_exp": 100, "multiplier1": 108, "multiplier2": 104},
            "23": {"id": 23, "ability_id": 2, "ability_level": 3, "required_exp": 250, "multiplier1": 112, "multiplier2": 106}})",
                                                                                  0, nullptr)));
        ok = ok && master->installJsonData("scenario_event", tovra::adoptJson(json_object()));
        master->initPreloadModels();
        ok = ok && bench_support::loadPlayerData(answer());
        auto* m = tovra::UserDataManager::getInstance();
        ok = ok && m->getGuardianInfo("1") != nullptr && m->getGuardianInfo("2") != nullptr;
    }

    static std::shared_ptr<json_t> answer() {
        json_t* guardians = json_pack(
            "[{s:s,s:{s:s,s:s,s:s,s:i,s:i}},{s:s,s:{s:s,s:s,s:s,s:i,s:i}}]", "operation", "update", "data", "id",
            "i1", "guardian_id", "1", "name", "G1", "ability_id", 1, "ability_exp", 120, "operation", "update", "data",
            "id", "i2", "guardian_id", "2", "name", "G2", "ability_id", 2, "ability_exp", 300);
        json_t* info = json_pack("[{s:s,s:{s:i,s:i}}]", "operation", "update", "data", "current_equipment_id", 1,
                                 "max_item_count", 100);
        return tovra::adoptJson(json_pack("{s:o,s:o}", "user_guardian_infos", guardians, "user_info", info));
    }

    bench_support::BenchSandbox sandbox_{"statusup", '\x53', '\x54'};
};

// The run: the avatar with the weapon, the two guardians beside it.
void setUpRun() {
    tovra::DungeonManager* dungeon = tovra::DungeonManager::getInstance();
    dungeon->setTowerType(tovra::TOWER_TYPE_CENTRAL);
    auto player = tovra::PlayerModel::createWithInit();
    player->setRightHand(tovra::UserItemModel::create("w1", kWeapon, 20, false, "2026-01-01 00:00:00", false));
    player->updateStatus();
    dungeon->setPlayer(player);
    dungeon->removeAllyAt(tovra::ALLY_INDEX_LEFT);
    dungeon->removeAllyAt(tovra::ALLY_INDEX_RIGHT);
    auto* m = tovra::UserDataManager::getInstance();
    dungeon->addAlly(m->getPlayerGuardianModel("1"));
    dungeon->addAlly(m->getPlayerGuardianModel("2"));
}

// The screen pushed over the root of a fresh scene, its entrance finished.
tovra::StatusUpState* open() {
    bench_scene::freshStack();
    setUpRun();
    tovra::StatusUpState* screen = tovra::StatusUpState::create(tovra::MasterFloorStatusLockModel::createDefault());
    if (screen == nullptr) return nullptr;
    screen->setDealPoint(kPoints);
    screen->setBattleStatus(tovra::DungeonManager::getInstance()->getPlayer()->getBattleStatus());
    return bench_scene::pushAndEnter(screen);
}

double msPerFrame(int frames, float dt) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) engine::Director::instance()->stepFrame(dt);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_StatusUpHeldPlus(benchmark::State& state) {
    if (!Data::get().ok) {
        state.SkipWithError("the player data or master rows could not be set up");
        return;
    }
    tovra::StatusUpState* screen = open();
    if (screen == nullptr) {
        state.SkipWithError("the screen could not be built");
        return;
    }
    constexpr float dt = CounterButton::REPEAT_SECONDS;  // one repeat per frame at the fastest
    const double idleMs = msPerFrame(300, dt);

    const engine::Vec2 plus = screen->getPlusButton(1)->convertToWorldSpaceAR(engine::Vec2::Zero);
    engine::testing::touchDown(0, plus);
    // Past the acceleration (0.12, 0.18, 0.24 s): every tick repeats.
    for (int i = 0; i < 20; ++i) engine::Director::instance()->stepFrame(dt);
    const int step = tovra::StatusUpState::stepFor(kPoints);
    double heldMs = 0;
    long frames = 0;
    for (auto _ : state) {
        const int before = screen->getDealPoint();
        const auto start = std::chrono::steady_clock::now();
        engine::Director::instance()->stepFrame(dt);
        heldMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        ++frames;
        if (screen->getDealPoint() != before - step) {
            state.SkipWithError("a frame of the held plus did not move one step");
            break;
        }
        if (screen->getDealPoint() < 2 * step) {  // keep plus enabled: the finger stays down
            state.PauseTiming();
            screen->setEvent(tovra::StatusUpState::EVENT_RESET, 0);
            screen->update(0.f);
            state.ResumeTiming();
        }
    }
    engine::testing::touchUp(0, plus);
    const double stepMs = frames > 0 ? heldMs / double(frames) : 0;
    state.counters["step_ms"] = stepMs;
    state.counters["idle_ms"] = idleMs;
    state.counters["x_idle"] = idleMs > 0 ? stepMs / idleMs : 0;
    state.counters["target_ms"] = kTargetMs;
    engine::testing::resetDirector();
}
BENCHMARK(BM_StatusUpHeldPlus)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
