// Benchmarks of the document store against raw SQLite doing the same work on the same
// enciphered rows. Run once; every figure is printed beside its baseline.
//
//   findByType of a 5,000-record type, warm and cold (cache emptied first)
//                                               vs one SELECT + decipher + parse of those rows
//   findByType of a 30-record type, between writes and right after one
//   findByType of a 100-record type among 40 registered types, and findAll of those 40
//   a cached single-record read, 5,000 / 50,000 records
//   init of 32 types holding 10,000 records     vs reading them with raw SQLite on one thread
//   5,000 record writes as a first full user-data answer applies them, with its parts
//   50 settings writes one by one               vs the same 50 in one settings batch
// Benchmarks that write or load check what they produced, so a failure cannot pass as a fast
// figure.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dispatch/Dispatch.h"
#include "platform/files/Settings.h"
#include "store/CipherSettings.h"
#include "store/DataStore.h"
#include "store/DatabaseDAOCreator.h"
#include "store/LocalStorage.h"
#include "store/LocalStorageAndroid.h"
#include "store/SharedJson.h"
#include "store/UserDefaultManager.h"

namespace {

using tovra::adoptJson;

// A benchmark-only key; deployment keys never appear in code.
void useBenchCipher() { tovra::CipherSettings::configure(std::string(16, '\x11'), std::string(16, '\x22')); }

std::shared_ptr<json_t> userRecord(int i) {
    return adoptJson(json_pack("{s:i,s:i,s:i,s:i,s:s,s:i,s:b,s:[i,i,i],s:{s:i,s:i}}", "user_item_id", i, "item_id",
                               100000 + i % 977, "count", i % 99, "level", i % 50, "created_at", "2024-05-01 12:00:00",
                               "equip_slot", i % 6, "locked", i % 3 == 0, "options", i, i * 2, i * 3, "status",
                               "hp", i % 1000, "attack", i % 300));
}

class Sandbox {
public:
    Sandbox() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tovra-bench-XXXXXX";
        root_ = mkdtemp(pattern.data());
        tovra::LocalStorageAndroid::setDirectories(root_ + "/assets", root_);
        useBenchCipher();
    }
    ~Sandbox() { std::filesystem::remove_all(root_); }
    const std::string& root() const { return root_; }

private:
    std::string root_;
};

Sandbox& sandbox() {
    static Sandbox s;
    return s;
}

void fillType(const std::string& type, int first, int count) {
    sandbox();  // directories and key before the first table is made
    tovra::DatabaseDAOCreator creator(type);
    json_t* rows = json_object();
    for (int i = first; i < first + count; ++i) {
        json_object_set(rows, std::to_string(i).c_str(), userRecord(i).get());
    }
    creator.getDAOInstance()->insertObjectAsRow(adoptJson(rows));
}

// One SELECT of every row of a table, each value deciphered and parsed into one object.
std::shared_ptr<json_t> rawReadAll(const std::string& type) {
    sqlite3* db = nullptr;
    sqlite3_open_v2((sandbox().root() + "/" + type + "_database").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, ("SELECT identifier, json_value FROM " + type).c_str(), -1, &stmt, nullptr);
    json_t* result = json_object();
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const std::string bytes(static_cast<const char*>(sqlite3_column_blob(stmt, 1)),
                                static_cast<size_t>(sqlite3_column_bytes(stmt, 1)));
        const std::string text = tovra::LocalStorage::getDecryptedString(bytes);
        json_object_set_new(result, reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                            json_loadb(text.data(), text.size(), 0, nullptr));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return adoptJson(result);
}

// ---- findByType of 5,000 records ----------------------------------------------------------------

struct TypeStore {
    tovra::DataStore store;
    TypeStore(const std::string& type, int records) {
        fillType(type, 0, records);
        store.registerCreator(type, std::make_shared<tovra::DatabaseDAOCreator>(type));
        store.init(524288, false);
    }
};

TypeStore& readAllStore() {
    static TypeStore s("bench_read_all", 5000);
    return s;
}

void BM_FindByType5000(benchmark::State& state) {
    auto& s = readAllStore();
    for (auto _ : state) {
        auto all = s.store.findByType("bench_read_all");
        if (json_object_size(all.get()) != 5000) state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(BM_FindByType5000)->Unit(benchmark::kMillisecond);

// Nothing cached: every record comes from the table.
void BM_FindByType5000Cold(benchmark::State& state) {
    auto& s = readAllStore();
    for (auto _ : state) {
        state.PauseTiming();
        s.store.clearAllCache();
        state.ResumeTiming();
        auto all = s.store.findByType("bench_read_all");
        if (json_object_size(all.get()) != 5000) state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(BM_FindByType5000Cold)->Unit(benchmark::kMillisecond);

void BM_RawSelectDecipherParse5000(benchmark::State& state) {
    readAllStore();
    for (auto _ : state) {
        auto all = rawReadAll("bench_read_all");
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(BM_RawSelectDecipherParse5000)->Unit(benchmark::kMillisecond);

// ---- findByType of small types, as a screen's read-back does it ------------------------------------

// 30 records a type, every one cached: the reads between writes list each table once, the read
// after a write lists it again.
TypeStore& smallTypeStore() {
    static TypeStore s("bench_small_type", 30);
    return s;
}

void BM_FindByTypeSmall(benchmark::State& state) {
    auto& s = smallTypeStore();
    const bool writeFirst = state.range(0) != 0;
    const auto record = userRecord(7);
    for (auto _ : state) {
        if (writeFirst) {
            state.PauseTiming();
            if (!s.store.update("bench_small_type", "7", adoptJson(json_deep_copy(record.get())))) {
                state.SkipWithError("the update failed");
            }
            json_object_set_new(record.get(), "count", json_integer(state.iterations()));
            state.ResumeTiming();
        }
        auto all = s.store.findByType("bench_small_type");
        if (json_object_size(all.get()) != 30) state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(BM_FindByTypeSmall)->ArgName("after_write")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// ---- findByType of 100 records among 40 types, as the player data has them --------------------------

constexpr int kManyTypes = 40;
constexpr int kManyTypesRecords = 100;

// Types named like the player blocks (a shared prefix), 100 records in the one read and 10 in
// every other, all cached.
struct ManyTypesStore {
    tovra::DataStore store;
    std::vector<std::string> types;
    ManyTypesStore() {
        for (int t = 0; t < kManyTypes; ++t) {
            types.push_back("bench_user_block_" + std::to_string(t));
            fillType(types.back(), 0, t == kManyTypes / 2 ? kManyTypesRecords : 10);
            store.registerCreator(types.back(), std::make_shared<tovra::DatabaseDAOCreator>(types.back()));
        }
        store.init(524288, false);
    }
    const std::string& readType() const { return types[kManyTypes / 2]; }
};

ManyTypesStore& manyTypesStore() {
    static ManyTypesStore s;
    return s;
}

void BM_FindByType100Of40Types(benchmark::State& state) {
    auto& s = manyTypesStore();
    for (auto _ : state) {
        auto all = s.store.findByType(s.readType());
        if (json_object_size(all.get()) != kManyTypesRecords) state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(BM_FindByType100Of40Types)->Unit(benchmark::kMicrosecond);

// Identifiers repeat across the types, so the object holds 100 (the later type wins each).
void BM_FindAll40Types(benchmark::State& state) {
    auto& s = manyTypesStore();
    for (auto _ : state) {
        auto all = s.store.findAll();
        if (json_object_size(all.get()) != kManyTypesRecords) state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(all);
    }
}
BENCHMARK(BM_FindAll40Types)->Unit(benchmark::kMicrosecond);

// ---- cached single-record read -------------------------------------------------------------------

void BM_CachedRead(benchmark::State& state) {
    sandbox();
    const int records = static_cast<int>(state.range(0));
    const std::string type = "bench_cached_" + std::to_string(records);
    tovra::DataStore store;
    store.registerCreator(type, std::make_shared<tovra::DatabaseDAOCreator>(type));
    store.init(524288, false);
    std::vector<std::string> keys;
    for (int i = 0; i < records; ++i) keys.push_back(std::to_string(i));
    for (int i = 0; i < records; ++i) store.putAndResizeOnCache(type, keys[i], userRecord(i));
    int i = 0;
    for (auto _ : state) {
        auto record = store.findByIdentifier(type, keys[i]);
        benchmark::DoNotOptimize(record);
        i = (i + 7919) % records;
    }
}
BENCHMARK(BM_CachedRead)->Arg(5000)->Arg(50000)->Unit(benchmark::kNanosecond);

// ---- init of 32 types, 10,000 records in all ---------------------------------------------------------

constexpr int kInitTypes = 32;
constexpr int kInitRecords = 10000;

void fillInitTypes() {
    static bool filled = false;
    if (filled) return;
    filled = true;
    for (int t = 0; t < kInitTypes; ++t) {
        const int per = kInitRecords / kInitTypes + (t < kInitRecords % kInitTypes ? 1 : 0);
        fillType("bench_init_" + std::to_string(t), t * 1000, per);
    }
}

void BM_InitParallel32Types(benchmark::State& state) {
    fillInitTypes();
    for (auto _ : state) {
        tovra::DataStore store;
        for (int t = 0; t < kInitTypes; ++t) {
            const std::string type = "bench_init_" + std::to_string(t);
            store.registerCreator(type, std::make_shared<tovra::DatabaseDAOCreator>(type));
        }
        store.init(524288, false);
        state.PauseTiming();
        size_t loaded = 0;
        for (int t = 0; t < kInitTypes; ++t) {
            loaded += json_object_size(store.findByTypeFromCache("bench_init_" + std::to_string(t)).get());
        }
        if (loaded != kInitRecords) {
            state.SkipWithError("wrong count");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InitParallel32Types)->Unit(benchmark::kMillisecond);

void BM_RawSerialRead32Types(benchmark::State& state) {
    fillInitTypes();
    for (auto _ : state) {
        size_t total = 0;
        for (int t = 0; t < kInitTypes; ++t) total += json_object_size(rawReadAll("bench_init_" + std::to_string(t)).get());
        if (total != kInitRecords) state.SkipWithError("wrong count");
    }
}
BENCHMARK(BM_RawSerialRead32Types)->Unit(benchmark::kMillisecond);

// ---- 5,000 writes as a first full user-data answer applies them ---------------------------------------
// Each record goes through insertOrUpdateAndResize into an empty store: a comparison with the
// cache, a table lookup that finds nothing, then a cache put, an index pair and one INSERT,
// each its own transaction.

constexpr int kAnswerRecords = 5000;

// A fresh store with one empty type, and the answer's records ready to write (untimed).
struct AnswerFixture {
    std::string type;
    std::unique_ptr<tovra::DataStore> store;
    std::vector<std::shared_ptr<json_t>> records;
};

AnswerFixture freshAnswer(const std::string& type) {
    AnswerFixture f{type, std::make_unique<tovra::DataStore>(), {}};
    f.store->registerCreator(type, std::make_shared<tovra::DatabaseDAOCreator>(type));
    f.store->init(524288, false);
    for (int i = 0; i < kAnswerRecords; ++i) f.records.push_back(userRecord(i));
    return f;
}

// What a fresh table object finds on disk after the writes. On a miss the benchmark is marked
// failed and the caller leaves its loop at once: the timer may not be touched after that.
bool checkStored(benchmark::State& state, const std::string& type) {
    tovra::DatabaseDAOCreator creator(type);
    std::vector<std::string> identifiers;
    if (!creator.getDAOInstance()->getAllIdentifier(identifiers) || identifiers.size() != kAnswerRecords) {
        state.SkipWithError("wrong count");
        return false;
    }
    return true;
}

void BM_FirstUserDataAnswer5000(benchmark::State& state) {
    sandbox();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto [type, store, records] = freshAnswer("bench_answer_" + std::to_string(round++));
        state.ResumeTiming();
        for (int i = 0; i < kAnswerRecords; ++i) store->insertOrUpdateAndResize(type, std::to_string(i), records[i]);
        state.PauseTiming();
        if (!checkStored(state, type)) break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstUserDataAnswer5000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same writes with the answer's block applied as one batch (one commit for the type).
void BM_FirstUserDataAnswer5000Batched(benchmark::State& state) {
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto [type, store, records] = freshAnswer("bench_answer_batched_" + std::to_string(round++));
        state.ResumeTiming();
        tovra::DataStore::Batch batch(*store, type);
        for (int i = 0; i < kAnswerRecords; ++i) store->insertOrUpdateAndResize(type, std::to_string(i), records[i]);
        if (!batch.commit()) {
            state.SkipWithError("commit failed");
            break;
        }
        state.PauseTiming();
        if (!checkStored(state, type)) break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstUserDataAnswer5000Batched)->Unit(benchmark::kMillisecond)->Iterations(3);

// Its parts, on the same rows: the per-record INSERT transactions, the lookups that miss, and
// the serialising and enciphering.
void BM_Part_Insert5000OwnTransactions(benchmark::State& state) {
    sandbox();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string type = "bench_part_insert_" + std::to_string(round++);
        tovra::DatabaseDAOCreator creator(type);
        auto dao = creator.getDAOInstance();
        std::vector<std::shared_ptr<json_t>> records;
        for (int i = 0; i < kAnswerRecords; ++i) records.push_back(userRecord(i));
        state.ResumeTiming();
        for (int i = 0; i < kAnswerRecords; ++i) dao->insert(std::to_string(i), records[i]);
        state.PauseTiming();
        if (!checkStored(state, type)) break;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Part_Insert5000OwnTransactions)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Part_TableLookupMiss5000(benchmark::State& state) {
    readAllStore();
    tovra::DatabaseDAOCreator creator("bench_read_all");
    auto dao = creator.getDAOInstance();
    for (auto _ : state) {
        for (int i = 0; i < kAnswerRecords; ++i) benchmark::DoNotOptimize(dao->findByIdentifier("miss" + std::to_string(i)));
    }
}
BENCHMARK(BM_Part_TableLookupMiss5000)->Unit(benchmark::kMillisecond);

void BM_Part_SerialiseEncipher5000(benchmark::State& state) {
    sandbox();
    tovra::DatabaseDAOCreator creator("bench_serialise");
    auto dao = creator.getDAOInstance();
    std::vector<std::shared_ptr<json_t>> records;
    for (int i = 0; i < kAnswerRecords; ++i) records.push_back(userRecord(i));
    for (auto _ : state) {
        for (const auto& r : records) benchmark::DoNotOptimize(dao->getEncryptedString(r.get()));
    }
}
BENCHMARK(BM_Part_SerialiseEncipher5000)->Unit(benchmark::kMillisecond);

// ---- 50 settings writes, as saving one dungeon move does ------------------------------------------

constexpr int kMoveKeys = 50;

void useBenchSettings() {
    engine::Settings::setFilePath(sandbox().root() + "/settings.tsv");
    // A store that already holds a run's worth of keys, as in play.
    auto* store = tovra::UserDefaultManager::getInstance();
    tovra::UserDefaultManager::Batch batch;
    for (int i = 0; i < 150; ++i) store->setStringForKey("key_present_" + std::to_string(i), "value");
}

// Whether the file, read afresh, holds the last round's values.
void checkSettings(benchmark::State& state, int round) {
    engine::Settings::destroyInstance();
    auto* store = tovra::UserDefaultManager::getInstance();
    for (int k = 0; k < kMoveKeys; ++k) {
        if (store->getIntegerForKey("key_move_" + std::to_string(k), -1) != round) {
            state.SkipWithError("settings not stored");
            return;
        }
    }
}

// batch 0: each set replaces the file on its own; batch 1: the 50 sets go out in one replace.
void BM_Settings50Sets(benchmark::State& state) {
    useBenchSettings();
    auto* store = tovra::UserDefaultManager::getInstance();
    const bool batched = state.range(0) != 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        std::optional<tovra::UserDefaultManager::Batch> batch;
        if (batched) batch.emplace();
        for (int k = 0; k < kMoveKeys; ++k) store->setIntegerForKey("key_move_" + std::to_string(k), round);
        if (batch && !batch->commit()) state.SkipWithError("batch not written");
    }
    checkSettings(state, round);
}
BENCHMARK(BM_Settings50Sets)->ArgName("batch")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One stored value of 64 KiB with a line break in every 8 bytes and a backslash at its end,
// written out in a batch: the file's escaping reads a value a bounded number of times however
// many characters it escapes (a search per escape to the value's end made this quadratic).
void BM_SettingsEscapedValue(benchmark::State& state) {
    useBenchSettings();
    std::string value;
    for (int i = 0; i < 8192; ++i) value += "abcdefg\n";
    value += '\\';
    engine::Settings& settings = engine::Settings::instance();
    for (auto _ : state) {
        engine::Settings::Batch batch;
        settings.setString("escaped", value);
        if (!batch.commit()) state.SkipWithError("batch not written");
    }
    engine::Settings::destroyInstance();
    if (engine::Settings::instance().getString("escaped") != value) state.SkipWithError("value not stored");
}
BENCHMARK(BM_SettingsEscapedValue)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
