// Player-data queries over a real store and master store (SQLite in a temporary folder), with
// the caches on as after sign-in.
//
// - The avatars of 300 guardians wearing four items each: under 30 ms for all 300, beside one
//   pass building the 300 guardian records.
// - The ungained drop items of a tower over 3,000 floor rows and 20,000 pattern rows: under 1 ms.
// - The free items among 5,000 cached items: under 2 ms; one cached item lookup: under 1 us.
#include <benchmark/benchmark.h>
#include <jansson.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "manager/GuardianDeckManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "model/PlayerModel.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/files/Settings.h"
#include "bench/support/BenchSandbox.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "store/SharedJson.h"

namespace {

// Times player-data queries against one shared data set. The first benchmark to call ready()
// builds Data, which fills the master store, feeds the user manager a generated answer and waits
// for the background load; later benchmarks reuse the result. If that setup fails, ok stays false
// and the benchmarks report an error instead of timings. The result checks rest on numbers fixed
// by the generators in installMaster() and answer(), so a change to a generator or a constant has
// to be carried into those checks.
constexpr int kGuardians = 300;
// The free-item check subtracts a literal 500, the tenth of these items that answer() locks, so
// the two change together: 6,000 items would lock 600. The cached lookup also needs item 2500 to
// exist.
constexpr int kItems = 5000;
constexpr int kFloors = 3000;
constexpr int kPatterns = 20000;

// The "o" format takes over the caller's reference, so data must be a new reference that the
// caller does not release afterwards.
json_t* update(json_t* data) { return json_pack("{s:s,s:o}", "operation", "update", "data", data); }

class Data {
public:
    // Built at the first call and kept until the process exits. Google Benchmark may enter a
    // benchmark function several times to settle its iteration count, and the static keeps those
    // entries from repeating the setup.
    static Data& get() {
        static Data data;
        return data;
    }
    bool ok = false;

private:
    Data() {
        // sandbox_ has its own member initializer, so it is already constructed when this body
        // starts and the stores are first used after it.
        installMaster();
        auto* m = tovra::UserDataManager::getInstance();
        m->init(524288);
        m->setUid("u1");
        ok = m->updateInfos("u1", answer());
        dispatch::testing::drainMain();
        tovra::GuardianDeckManager::getInstance()->sync(tovra::adoptJson(json_array()));
        m->loadBigMaster();
        // The chain stops at the first failure: a failed updateInfos() skips the wait, and the
        // load state is read only once the background wait has succeeded.
        ok = ok && dispatch::testing::waitBackgroundIdle() && m->getBigMasterLoadState() == 3;
    }

    static void installMaster() {
        auto* master = tovra::MasterDataManager::getInstance();
        master->init(tovra::MasterDataManager::kDefaultCacheSize);
        json_t* items = json_object();
        for (int type = 1; type <= 4; ++type) {
            // The ids run from 1000000 to 4000000, one per type. answer() gives its items just
            // these four ids, so an id added there needs a row here.
            const int id = type * 1000000;
            json_object_set_new(items, std::to_string(id).c_str(),
                                json_pack("{s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i}", "id", id, "type", type, "max_level",
                                          10, "hp_inc", 5, "hp_mul", 105, "attack_mul", 100, "defense_mul", 100,
                                          "speed_mul", 100, "luck_mul", 100));
        }
        master->installJsonData("item", tovra::adoptJson(items));
        json_t* floors = json_object();
        // As 60 is a multiple of 3, a floor number keeps one type: rows 31, 91 and 151 are all
        // floor 31 of type 2. The pattern ids wrap at 500 to stay within those generated below;
        // row 495 gets 495, 2 and 8.
        for (int i = 1; i <= kFloors; ++i) {
            json_object_set_new(floors, std::to_string(i).c_str(),
                                json_pack("{s:i,s:i,s:i,s:i,s:i,s:i}", "id", i, "type", 1 + i % 3, "floor", i % 60,
                                          "item_pattern_id_type1", i % 500, "item_pattern_id_type2", (i + 7) % 500,
                                          "item_pattern_id_type3", (i + 13) % 500));
        }
        master->installJsonData("floor", tovra::adoptJson(floors));
        json_t* patterns = json_object();
        // Each pattern id gets 40 rows but only 8 distinct items, each repeated 5 times, because
        // the item id wraps at 4,000. Pattern 0 holds items 100, 600, 1100 and so on up to 3600.
        for (int i = 1; i <= kPatterns; ++i) {
            json_object_set_new(patterns, std::to_string(i).c_str(),
                                json_pack("{s:i,s:i,s:i}", "id", i, "pattern_id", i % 500, "item_id", 100 + i % 4000));
        }
        master->installJsonData("item_pattern", tovra::adoptJson(patterns));
    }

    static std::shared_ptr<json_t> answer() {
        json_t* infos = json_array();
        json_t* equipments = json_array();
        json_t* guardianItems = json_array();
        static const char* kSlots[] = {"right", "left", "body", "head"};
        for (int g = 1; g <= kGuardians; ++g) {
            const std::string id = std::to_string(g);
            // json_pack() copies its strings, so the temporaries behind c_str() need to last only
            // to the end of this statement.
            json_array_append_new(infos, update(json_pack("{s:s,s:s,s:s,s:i,s:i}", "id", ("i" + id).c_str(),
                                                          "guardian_id", id.c_str(), "name", "G", "stamina", 10,
                                                          "ability_id", 1)));
            json_t* equipment = json_pack("{s:s,s:s}", "id", ("e" + id).c_str(), "guardian_id", id.c_str());
            // Guardian 47 gets items "g47_0" (right) to "g47_3" (head), with item ids 1000000 to
            // 4000000. The same string goes into the slot and the item's own record, which ties
            // the two together. The "g" prefix keeps these ids apart from the plain numbers in
            // user_items.
            for (int s = 0; s < 4; ++s) {
                const std::string itemId = "g" + id + "_" + std::to_string(s);
                json_object_set_new(equipment, kSlots[s], json_string(itemId.c_str()));
                json_array_append_new(guardianItems,
                                      update(json_pack("{s:s,s:i,s:i,s:s}", "id", itemId.c_str(), "item_id",
                                                       (s + 1) * 1000000, "level", 3, "guardian_id", id.c_str())));
            }
            json_array_append_new(equipments, update(equipment));
        }
        json_t* items = json_array();
        for (int i = 1; i <= kItems; ++i) {
            json_array_append_new(items, update(json_pack("{s:s,s:i,s:i,s:b}", "id", std::to_string(i).c_str(),
                                                          "item_id", (1 + i % 4) * 1000000, "level", 1 + i % 5,
                                                          "locked", i % 10 == 0)));
        }
        json_t* presets = json_array();
        // The presets use items 1 to 5, 11 to 15 and 21 to 25. None is a multiple of 10, so no
        // worn item is also locked and the free-item check can subtract both groups without
        // counting one twice.
        for (int p = 1; p <= 5; ++p) {
            json_array_append_new(presets, update(json_pack("{s:i,s:s,s:s,s:s}", "equipment_id", p, "right",
                                                            std::to_string(p).c_str(), "body",
                                                            std::to_string(10 + p).c_str(), "accessory1",
                                                            std::to_string(20 + p).c_str())));
        }
        json_t* books = json_array();
        // Lists ids 100, 103 and so on up to 3097. Of pattern 0's eight items only 100 and 1600
        // are among them, so six remain unlisted and the tower query has something to count.
        for (int i = 0; i < 1000; ++i) json_array_append_new(books, update(json_pack("{s:i}", "item_id", 100 + i * 3)));
        // Each "o" hands its tree to the new root, so the returned pointer owns the whole answer
        // and the local arrays need no release.
        return tovra::adoptJson(json_pack(
            "{s:[o],s:o,s:o,s:o,s:o,s:o,s:o}", "user_info",
            update(json_pack("{s:i,s:i,s:i}", "current_equipment_id", 1, "accessory_slot_count", 6, "max_item_count",
                             9000)),
            "user_items", items, "user_equipments", presets, "user_guardian_infos", infos, "user_guardian_equipments",
            equipments, "user_guardian_items", guardianItems, "user_item_books", books));
    }

    bench_support::BenchSandbox sandbox_{"playerdata", '\x41', '\x42'};
};

tovra::UserDataManager* ready(benchmark::State& state) {
    // SkipWithError() marks the run as failed but does not leave the function, so callers have to
    // return on null before their loop.
    if (!Data::get().ok) {
        state.SkipWithError("the player data could not be set up");
        return nullptr;
    }
    return tovra::UserDataManager::getInstance();
}

void BM_GuardianAvatars300(benchmark::State& state) {
    auto* m = ready(state);
    if (!m) return;
    for (auto _ : state) {
        int dressed = 0;
        // One iteration covers all 300 guardians, so the reported time is for the whole set; 30 ms
        // means 0.1 ms per avatar. Testing the body slot catches an avatar that was built without
        // its items.
        for (int g = 1; g <= kGuardians; ++g) {
            const auto avatar = m->getPlayerGuardianModel(std::to_string(g));
            dressed += avatar && avatar->getBody() ? 1 : 0;
        }
        if (dressed != kGuardians) state.SkipWithError("a guardian avatar is missing its items");
        benchmark::DoNotOptimize(dressed);
    }
}
BENCHMARK(BM_GuardianAvatars300)->Unit(benchmark::kMillisecond);

void BM_GuardianRecords300(benchmark::State& state) {
    auto* m = ready(state);
    if (!m) return;
    for (auto _ : state) {
        const auto records = m->getGuardiansInfo(false);
        if (records.size() != kGuardians) state.SkipWithError("wrong guardian count");
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_GuardianRecords300)->Unit(benchmark::kMillisecond);

void BM_UngainedItemsOfATower(benchmark::State& state) {
    auto* m = ready(state);
    if (!m) return;
    int count = 0;
    for (auto _ : state) {
        count = m->getUngainedItemsNum(2, "47", 30);
        benchmark::DoNotOptimize(count);
    }
    // count keeps the last result, so this check stays outside the timed loop. Without it, a query
    // that matched nothing could pass as a fast one.
    if (count < 1) state.SkipWithError("no ungained item found");
}
BENCHMARK(BM_UngainedItemsOfATower)->Unit(benchmark::kMicrosecond);

void BM_FreeItemsOf5000(benchmark::State& state) {
    auto* m = ready(state);
    if (!m) return;
    for (auto _ : state) {
        // The expected size is 5,000 - 500 - 15 = 4,485.
        const auto free = m->getFreeItems();
        // 500 are locked, 15 worn in a preset.
        if (free.size() != kItems - 500 - 15) state.SkipWithError("wrong free item count");
        benchmark::DoNotOptimize(free.data());
    }
}
BENCHMARK(BM_FreeItemsOf5000)->Unit(benchmark::kMillisecond);

void BM_CachedUserItem(benchmark::State& state) {
    auto* m = ready(state);
    if (!m) return;
    // Built before the loop so that the timing covers the lookup and not the making of the string.
    const std::string id = "2500";
    for (auto _ : state) {
        auto item = m->getUserItem(id);
        if (!item) state.SkipWithError("item missing");
        benchmark::DoNotOptimize(item);
    }
}
BENCHMARK(BM_CachedUserItem)->Unit(benchmark::kNanosecond);

}  // namespace

// Supplies main(). Since the benchmarks get their data through ready(), a filter can run any one
// of them alone.
BENCHMARK_MAIN();
