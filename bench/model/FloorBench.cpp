// Floor records as the run's auto-save and the room views use them.
//
// - The stored-floor round trip (read the stored text, write it again) of a 7 x 7 floor whose
//   rooms carry realistic event data, alternated with jansson loading and dumping the same
//   text; the ratio is reported as a counter. Target: within 2x of jansson.
// - RoomModel::getIntData on a room whose data text is about 300 bytes, as the room views read
//   it. Target: under 2 microseconds per call.
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "rules/DungeonGenerator.h"
#include "store/SharedJson.h"

namespace {

using FloorModel = tovra::FloorModel;

// An event entry of about 300 bytes, as the server sends monsters, items and players.
std::string eventEntry(const char* type, int n) {
    return std::string("{\"type\": \"") + type + "\", \"level\": " + std::to_string(10 + n) +
           ", \"monster_id\": " + std::to_string(1200 + n) +
           ", \"drop\": {\"item_id\": 3000100, \"level\": 2, \"rate\": 35}, \"room_event_id\": " + std::to_string(n) +
           ", \"penalty_turns\": 3, \"is_mimic\": false, \"player\": {\"name\": \"Visitor " + std::to_string(n) +
           "\", \"face\": \"preset://face_image/4\", \"level\": 31, \"title\": 12005}, \"next\": {\"stage\": 2, "
           "\"kind\": \"continue\"}, \"tutorial\": 0, \"current\": 1}";
}

std::string storedFloorText() {
    FloorModel::Rooms statics, floatings;
    const auto add = [](FloorModel::Rooms& to, tovra::RoomType type, const char* name, int n) {
        const auto entry = tovra::adoptJson(json_loads(eventEntry(name, n).c_str(), 0, nullptr));
        to.push_back(tovra::RoomModel::create(type, entry.get()));
    };
    add(statics, tovra::ROOM_TYPE_BOSS, "boss", 0);
    add(statics, tovra::ROOM_TYPE_KEY_ITEM, "key_item", 1);
    for (int n = 2; n < 30; ++n) add(floatings, n % 3 ? tovra::ROOM_TYPE_MONSTER : tovra::ROOM_TYPE_ITEM, "monster", n);
    add(floatings, tovra::ROOM_TYPE_DUNGEON_SHOP, "dungeon_shop", 30);
    return tovra::DungeonGenerator::generate(statics, floatings, 7, 7)->putCurrentFloorModelModelArrayToString();
}

void BM_StoredFloorRoundTripAgainstJansson(benchmark::State& state) {
    const std::string text = storedFloorText();
    using Clock = std::chrono::steady_clock;
    Clock::duration records{}, bare{};
    bool same = true;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const std::string written = FloorModel::create(text)->putCurrentFloorModelModelArrayToString();
        const auto t1 = Clock::now();
        json_t* parsed = json_loads(text.c_str(), 0, nullptr);
        char* dumped = json_dumps(parsed, 0);
        const auto t2 = Clock::now();
        same = same && written == dumped;
        std::free(dumped);
        json_decref(parsed);
        records += t1 - t0;
        bare += t2 - t1;
    }
    if (!same) state.SkipWithError("the round trip changed the stored text");
    const double n = static_cast<double>(state.iterations());
    state.counters["records_us"] = std::chrono::duration<double, std::micro>(records).count() / n;
    state.counters["jansson_us"] = std::chrono::duration<double, std::micro>(bare).count() / n;
    state.counters["ratio"] = std::chrono::duration<double>(records).count() /
                              std::max(1e-12, std::chrono::duration<double>(bare).count());
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_StoredFloorRoundTripAgainstJansson)->Unit(benchmark::kMicrosecond);

void BM_RoomIntDataOn300Bytes(benchmark::State& state) {
    auto room = tovra::RoomModel::create();
    room->setData(eventEntry("monster", 7));
    long long sum = 0;
    for (auto _ : state) {
        sum += room->getIntData("level");
        benchmark::DoNotOptimize(sum);
    }
    if (sum != 17LL * state.iterations()) state.SkipWithError("wrong level read");
    state.counters["data_bytes"] = static_cast<double>(room->getData().size());
}
BENCHMARK(BM_RoomIntDataOn300Bytes)->Unit(benchmark::kNanosecond);

}  // namespace
