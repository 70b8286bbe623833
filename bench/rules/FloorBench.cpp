// Floor generation. Three floors are generated per server answer on the main thread, inside
// one 16.7 ms frame.
//
// - 1,000 seeds each on 5x3, 10x10, 20x20 and 40x40 with a shop, a key room, a mural and a few
//   floating rooms; counters p50 and p99 (microseconds) and the time per room. Beside it the
//   same rooms made and the same number of draws taken alone. Targets: p99 under 1 ms on 5x3
//   and 2 ms on 10x10; the time per room within 2x from 10x10 to 40x40.
// - 10,000 failing attempts on 5x3 (more key rooms than dead ends) until the last attempt is
//   used. Target: under 0.5 s.
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/RandomManager.h"
#include "manager/DungeonManager.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "rules/DungeonGenerator.h"

namespace {

using tovra::DungeonGenerator;

std::shared_ptr<tovra::RoomModel> templ(const char* text)
{
    json_t* entry = json_loads(text, 0, nullptr);
    const auto type = tovra::FloorModel::convertRoomTypeStringToId(json_string_value(json_object_get(entry, "type")));
    auto room = tovra::RoomModel::create(type, entry);
    json_decref(entry);
    return room;
}

struct Templates {
    DungeonGenerator::Rooms statics{templ(R"({"type": "key_item", "item_id": 5000006})"),
                                    templ(R"({"type": "mural", "mural_id": 1})")};
    DungeonGenerator::Rooms floatings{templ(R"({"type": "dungeon_shop", "id": 1})"),
                                      templ(R"({"type": "monster", "level": 3})"),
                                      templ(R"({"type": "monster", "level": 4})"),
                                      templ(R"({"type": "item", "item_id": 1000001})")};
};

void reportPercentiles(benchmark::State& state, std::vector<double>& micros, int rooms)
{
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) { return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["p50_us_per_room"] = at(0.50) / rooms;
}

void BM_GenerateFloor(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    tovra::DungeonManager::getInstance()->setTowerType(tovra::TOWER_TYPE_CENTRAL);
    const Templates t;
    std::vector<double> micros;
    uint32_t seed = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            tovra::RandomManager::getInstance()->seed(++seed);
            const auto begin = std::chrono::steady_clock::now();
            auto floor = DungeonGenerator::generate(t.statics, t.floatings, width, height);
            const auto end = std::chrono::steady_clock::now();
            if (!floor) {
                state.SkipWithError("no floor");
                return;
            }
            benchmark::DoNotOptimize(floor);
            micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        }
    }
    reportPercentiles(state, micros, width * height);
}
BENCHMARK(BM_GenerateFloor)->Args({5, 3})->Args({10, 10})->Args({20, 20})->Args({40, 40})->Iterations(1)->Unit(benchmark::kMillisecond);

// The floor's rooms and about as many draws as one attempt takes, without the maze.
void BM_RoomsAndDrawsAlone(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const int rooms = width * height;
    const int draws = (width - 1) * height + width * (height - 1) + 3 + rooms;
    std::vector<double> micros;
    uint32_t seed = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            auto* random = tovra::RandomManager::getInstance();
            random->seed(++seed);
            const auto begin = std::chrono::steady_clock::now();
            DungeonGenerator::Rooms grid;
            grid.reserve(static_cast<std::size_t>(rooms));
            for (int r = 0; r < rooms; ++r) grid.push_back(tovra::RoomModel::create());
            int sum = 0;
            for (int d = 0; d < draws; ++d) sum += random->generate();
            const auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(sum);
            benchmark::DoNotOptimize(grid);
            micros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        }
    }
    reportPercentiles(state, micros, rooms);
}
BENCHMARK(BM_RoomsAndDrawsAlone)->Args({5, 3})->Args({10, 10})->Args({20, 20})->Args({40, 40})->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TenThousandFailingAttempts(benchmark::State& state)
{
    tovra::DungeonManager::getInstance()->setTowerType(tovra::TOWER_TYPE_CENTRAL);
    DungeonGenerator::Rooms keys;
    for (int i = 0; i < 16; ++i) keys.push_back(templ(R"({"type": "key_item"})"));
    for (auto _ : state) {
        tovra::RandomManager::getInstance()->seed(7);
        auto floor = DungeonGenerator::generate(keys, {}, 5, 3);
        if (!floor) {
            state.SkipWithError("no floor");
            return;
        }
        benchmark::DoNotOptimize(floor);
    }
}
BENCHMARK(BM_TenThousandFailingAttempts)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
