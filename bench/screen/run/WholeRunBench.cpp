// A whole run of one block of three floors, headless, at 60 frames a second of virtual time:
// the run built from a start answer as the start action builds it, every floor walked from its
// start room to its goal by the rooms' own slides (the room views built, sliding out and in
// until the arrival, as the dungeon scene moves them) with the run's step (reached, turns,
// auto-save) each time, a battle in every monster and boss room on the way (the headless battle
// driver, one step a frame), and the climb to the next floor. Counters: virtual seconds per wall
// second (target: at least 100) and per second of this thread's processor time; besides the
// frames, steps and battles of one run. The frames of the battles count one each, as the
// driver steps them, so the figure understates the screen's own pace (its phases take longer
// than a frame). The run saves itself after every step into the settings file, which syncs each
// write; the sandbox is on a memory file system where there is one (see RunBenchSetup.h), so
// the figure leaves out the disk (with TMPDIR=/tmp on a shared machine's disk the syncs take
// most of the wall time).
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/EventManager.h"
#include "app/RandomManager.h"
#include "bench/screen/run/RunBenchSetup.h"
#include "bench/ui/BenchScene.h"
#include "bench/view/RoomPictures.h"
#include "manager/BattleManager.h"
#include "manager/DungeonManager.h"
#include "master/MasterMonsterModel.h"
#include "model/FighterModel.h"
#include "model/FloorModel.h"
#include "bench/support/BenchAvatar.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "model/StatusModel.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "store/SharedJson.h"
#include "tests/support/BattleDriver.h"
#include "tests/support/RoomMoveDriver.h"

namespace {

using tovra::DungeonManager;

constexpr float kFrame = 1.f / 60.f;
constexpr int kArrivedEvent = 23;  // the new room has slid in
constexpr int kFloors = 3;

const char* const kStartAnswer = R"({"signature":"r","explore_id":"r","cool_time":"0","floors":[
    {"width": 4, "height": 4, "rooms": [{"type": "monster"}, {"type": "item"}, {"type": "monster"}]},
    {"width": 4, "height": 4, "rooms": [{"type": "monster"}, {"type": "monster"}]},
    {"width": 4, "height": 5, "rooms": [{"type": "boss"}, {"type": "monster"}]}]})";

DungeonManager* run() { return DungeonManager::getInstance(); }

struct Tally {
    int frames = 0;
    int steps = 0;
    int battles = 0;
    int floors = 0;
    bool ok = true;
};

void frame(Tally& tally) {
    engine::Director::instance()->stepFrame(kFrame);
    ++tally.frames;
}

// The shortest walk from the player's room to `to` through passages and doors.
std::vector<int> walkTo(int to) {
    const auto floor = run()->getFloorData();
    const int w = floor->getWidth(), h = floor->getHeight();
    const auto rooms = floor->getRooms();
    const int from = run()->getPlayerY() * w + run()->getPlayerX();
    std::map<int, std::pair<int, int>> came{{from, {-1, 0}}};
    std::deque<int> open{from};
    const int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
    while (!open.empty() && !came.count(to)) {
        const int at = open.front();
        open.pop_front();
        for (int dir = 0; dir < 4; ++dir) {
            const int x = at % w + dx[dir], y = at / w + dy[dir];
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            if (rooms[static_cast<std::size_t>(at)]->getGate(dir) == tovra::RoomModel::GATE_WALL) continue;
            const int next = y * w + x;
            if (came.emplace(next, std::make_pair(at, dir)).second) open.push_back(next);
        }
    }
    std::vector<int> path;
    if (!came.count(to)) return path;
    for (int at = to; came[at].first >= 0; at = came[at].first) path.insert(path.begin(), came[at].second);
    return path;
}

// The rooms to visit on the floor: every monster and boss room, then the goal.
std::vector<int> stops() {
    const auto floor = run()->getFloorData();
    std::vector<int> out;
    const auto& rooms = floor->getRooms();
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const auto type = rooms[i]->getType();
        if (type == tovra::ROOM_TYPE_MONSTER || type == tovra::ROOM_TYPE_BOSS) out.push_back(static_cast<int>(i));
    }
    out.push_back(floor->getGoalY() * floor->getWidth() + floor->getGoalX());
    return out;
}

tovra::BattleManager::Enemies enemiesOf(const tovra::RoomModel& room) {
    tovra::BattleManager::Enemies enemies;
    const auto data = tovra::adoptJson(json_loads(room.getData().c_str(), 0, nullptr));
    const std::size_t count = std::max<std::size_t>(1, std::min<std::size_t>(3, json_array_size(json_object_get(data.get(), "monster_ids"))));
    for (std::size_t i = 0; i < count; ++i) {
        auto enemy = tovra::FighterModel::create();
        enemy->setMonsterModel(tovra::MasterMonsterModel::create(2));
        enemies.push_back(enemy);
    }
    return enemies;
}

// The room's battle, a driver step a frame, the room view idling meanwhile.
void fight(Tally& tally, const std::shared_ptr<tovra::RoomModel>& room) {
    testsupport::BattleDriver driver;
    driver.logging = false;
    testsupport::BattleDriver::Setup setup;
    setup.waves = {enemiesOf(*room)};
    setup.potions = run()->getPotions();
    setup.boss = room->getType() == tovra::ROOM_TYPE_BOSS;
    driver.begin(setup);
    while (driver.frame()) {
        frame(tally);
        if (driver.steps() > 10000) {
            tally.ok = false;
            break;
        }
    }
    frame(tally);
    tovra::BattleManager::getInstance()->clear();
    ++tally.battles;
    run()->addEncountered(2, 1);
    run()->addDefeated(2);
    run()->addCoins(5);
    room->setType(tovra::ROOM_TYPE_NONE);
    run()->autoSave();
}

// One step through a gate: the room views slide until the new one has arrived.
void step(Tally& tally, test_support::RoomMoveDriver& views, int direction) {
    const int x = run()->getPlayerX(), y = run()->getPlayerY();
    tovra::EventManager::getInstance()->clear();
    if (!views.move(direction)) {
        tally.ok = false;
        return;
    }
    // The views took the place; the run's own step (reached, turns, save) starts from the old one.
    run()->setPosition(x, y);
    run()->move(static_cast<tovra::Direction>(direction));
    for (int i = 0; i < 120 && tovra::EventManager::getInstance()->getEvent().event != kArrivedEvent; ++i) frame(tally);
    tovra::EventManager::getInstance()->clear();
    engine::testing::drainReleasePool();
    ++tally.steps;
}

Tally playRun() {
    Tally tally;
    const auto answer = tovra::adoptJson(json_loads(kStartAnswer, 0, nullptr));
    if (!run()->initForStart(answer, tovra::TOWER_TYPE_CENTRAL, "0", 1, 1, kFloors, 2, 1, "", {}, nullptr, 1)) {
        tally.ok = false;
        return tally;
    }
    run()->setPlayer(bench_support::benchAvatar());
    run()->setTurn(1000);

    engine::Scene* scene = bench_scene::freshScene();
    bench_dungeon::declarePictures();
    for (int floor = 1; floor <= kFloors && tally.ok; ++floor) {
        engine::Node* layer = engine::Node::create();
        scene->addChild(layer);
        test_support::RoomMoveDriver views(layer, 3);
        views.setPlayer(run()->getPlayerX(), run()->getPlayerY());
        views.enter();
        for (int i = 0; i < 30; ++i) frame(tally);  // the floor's first room settles
        for (const int stop : stops()) {
            for (const int direction : walkTo(stop)) {
                step(tally, views, direction);
                const auto room = run()->getCurrentRoom();
                if (room->getType() == tovra::ROOM_TYPE_MONSTER || room->getType() == tovra::ROOM_TYPE_BOSS) fight(tally, room);
                if (!tally.ok) break;
            }
        }
        const auto goal = run()->getFloorData();
        tally.ok = tally.ok && run()->getPlayerX() == goal->getGoalX() && run()->getPlayerY() == goal->getGoalY();
        ++tally.floors;
        layer->removeFromParent();
        if (floor < kFloors) {
            int status = 99;
            run()->goUpstairsAsync([&status](int s) { status = s; });
            dispatch::testing::drainMain();
            tally.ok = tally.ok && status == 0 && run()->getFloorNum() == floor + 1;
        }
        engine::testing::drainReleasePool();
    }
    return tally;
}

void BM_WholeRunOfThreeFloors(benchmark::State& state) {
    bench_run::Setup::ensure();
    Tally last;
    long frames = 0;
    double wall = 0;
    double cpu = 0;
    uint32_t seed = 0;
    for (auto _ : state) {
        tovra::RandomManager::getInstance()->seed(++seed);
        const double cpuBegin = bench_run::threadMicros();
        const auto begin = std::chrono::steady_clock::now();
        last = playRun();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        cpu += (bench_run::threadMicros() - cpuBegin) / 1e6;
        frames += last.frames;
        if (!last.ok) break;
    }
    engine::testing::resetDirector();
    run()->setIsInExpedition(false);
    if (!last.ok || last.floors != kFloors || last.battles < kFloors) {
        state.SkipWithError("the run did not reach every floor's goal with its battles");
        return;
    }
    state.counters["virtual_s_per_wall_s"] = frames * static_cast<double>(kFrame) / wall;
    state.counters["virtual_s_per_cpu_s"] = frames * static_cast<double>(kFrame) / cpu;
    state.counters["frames"] = last.frames;
    state.counters["steps"] = last.steps;
    state.counters["battles"] = last.battles;
}
BENCHMARK(BM_WholeRunOfThreeFloors)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
