// Avatar and item records over a real master store (SQLite in a temporary folder).
//
// - updateStatus of an avatar wearing ten items with options, beside the bare arithmetic of
//   the same numbers. Target: under 5 microseconds per call.
// - 1,000 owned items read from their JSON texts, beside jansson parsing the same texts plus one
//   indexed item-row load each. Target: within 3x of that.
#include <benchmark/benchmark.h>
#include <jansson.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "model/PlayerModel.h"
#include "rules/StatusCalculator.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "store/SharedJson.h"

namespace {

// Times two paths through one process-wide master store, each paired with a cheaper baseline that
// gives its figure a scale. The store is built on the first Master::get(), which the benchmarks
// that need it reach before their timed loops, so setup stays out of the figures. The item rows,
// the worn outfit and the literals of the bare arithmetic describe the same ten items and must
// change together. The outfit names its items one by one (four fixed places plus six accessories),
// so this count cannot change alone.
constexpr int kItems = 10;

// The master store with ten items (each with a coin option) and the option table.
class Master {
public:
    static Master& get() {
        // Built once, on the first call, and destroyed at normal program exit, when the destructor
        // deletes the temporary folder.
        static Master master;
        return master;
    }
    ~Master() { std::filesystem::remove_all(root_); }

private:
    Master() {
        // A writable array, because mkdtemp replaces the six X characters in place.
        char pattern[] = "/tmp/tovra-player-bench-XXXXXX";
        root_ = mkdtemp(pattern);
        std::filesystem::create_directories(root_ + "/json");
        tovra::LocalStorageAndroid::setDirectories(root_ + "/assets", root_ + "/json");
        // A benchmark-only key; deployment keys never appear in code.
        tovra::CipherSettings::configure(std::string(16, '\x31'), std::string(16, '\x32'));
        auto* master = tovra::MasterDataManager::getInstance();
        master->init(tovra::MasterDataManager::kDefaultCacheSize);
        json_t* items = json_object();
        for (int i = 0; i < kItems; ++i) {
            const int id = masterId(i);
            // The object takes over the new row's reference, so rows need no json_decref here. The
            // format string must match the arguments pair by pair, as json_pack cannot check their
            // types.
            json_object_set_new(items, std::to_string(id).c_str(),
                                json_pack("{s:i,s:i,s:i,s:s,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i}", "id", id, "type",
                                          i < 4 ? i + 1 : 4, "max_level", 10, "option", "1", "hp_inc", 10 + i,
                                          "hp_mul", 101 + i, "attack_inc", 3, "attack_mul", 105, "defense_mul", 100,
                                          "speed_mul", 102, "luck_mul", 100, "rarity", 2));
        }
        master->installJsonData("item", tovra::adoptJson(items));
        // The table key is the text "1", matching the "option" value in each item row.
        master->installJsonData("option", tovra::adoptJson(json_pack("{s:{s:i,s:i,s:i}}", "1", "id", 1,
                                                                     "option_type", 1, "param", 110)));
        // Requests one row from each table during setup, so the first load of either table falls
        // outside the timed loops.
        master->load(tovra::MASTER_ITEM, masterId(0));
        master->load(tovra::MASTER_OPTION, 1);
    }
    std::string root_;

public:
    // Ids stay distinct across the switch at 4: indexes 0 to 3 give 1000001, 2000001, 3000001 and
    // 4000001, and indexes 4 to 9 give 4000006 to 4000011.
    static int masterId(int i) { return i < 4 ? (i + 1) * 1000000 + 1 : 4000002 + i; }
};

std::shared_ptr<tovra::PlayerModel> dressed() {
    // The store must exist before the items below are created from its ids.
    Master::get();
    auto p = tovra::PlayerModel::createWithParams("bench", "1", 6);
    const auto item = [](int i) {
        std::string id = "u";
        id += std::to_string(i);
        return tovra::UserItemModel::create(id, Master::masterId(i), 1, true, "0", false);
    };
    p->setRightHand(item(0));
    p->setLeftHand(item(1));
    p->setBody(item(2));
    p->setHead(item(3));
    // Slots count from 1, so slots 1 to 6 take items 4 to 9 and no item is worn twice.
    for (int slot = 1; slot <= 6; ++slot) p->setAccessoryAt(slot, item(3 + slot));
    return p;
}

void BM_UpdateStatusTenItemsWithOptions(benchmark::State& state) {
    auto p = dressed();
    for (auto _ : state) {
        p->updateStatus();
        benchmark::DoNotOptimize(p->getBattleStatus()->getHp());
    }
}
BENCHMARK(BM_UpdateStatusTenItemsWithOptions);

// The same sums, percentages and multiplications on numbers already at hand.
void BM_BareStatusArithmeticOfTenItems(benchmark::State& state) {
    std::vector<int> hpMul, attackMul, speedMul, coin;
    int hpInc = 0;
    for (int i = 0; i < kItems; ++i) {
        // Mirrors hp_inc of the rows: 10 + 11 + ... + 19 = 145, so the HP line below starts from
        // 245.
        hpInc += 10 + i;
        hpMul.push_back(101 + i);
        attackMul.push_back(105);
        speedMul.push_back(102);
        coin.push_back(110);
    }
    for (auto _ : state) {
        using tovra::StatusCalculator;
        int sum = StatusCalculator::multiply(100 + hpInc, StatusCalculator::calculateMul(100, hpMul));
        sum += StatusCalculator::multiply(10 + 30, StatusCalculator::calculateMul(100, attackMul));
        sum += StatusCalculator::multiply(10, StatusCalculator::calculateMul(100, {}));
        sum += StatusCalculator::multiply(5, StatusCalculator::calculateMul(100, speedMul));
        sum += StatusCalculator::multiply(1, StatusCalculator::calculateMul(100, {}));
        sum += StatusCalculator::multiply(100, StatusCalculator::calculateMul(100, coin));
        // All six results go into one sum, so keeping it alive stops the compiler from dropping
        // any of them.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BareStatusArithmeticOfTenItems);

std::vector<std::string> itemTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < 1000; ++i) {
        std::string text = R"({"id":"u)";
        text += std::to_string(i);
        text += R"(","item_id":)";
        // Each row is used by 100 texts. For i = 17 the text has id u17, item_id 4000009 and level
        // 3; levels run from 1 to 5, within the rows' max_level of 10.
        text += std::to_string(Master::masterId(i % kItems));
        text += R"(,"level":)";
        text += std::to_string(1 + i % 5);
        text += R"(,"option":"1","obtained_at":"1700000000","is_user_item":true,"locked":false,"plus":{"hp_inc":3}})";
        texts.push_back(text);
    }
    return texts;
}

void BM_ThousandItemsFromJson(benchmark::State& state) {
    Master::get();
    const auto texts = itemTexts();
    for (auto _ : state) {
        // The returned temporary dies at the end of each statement, so its destruction is timed
        // too.
        for (const auto& text : texts) benchmark::DoNotOptimize(tovra::UserItemModel::createFromJsonString(text));
    }
}
// One iteration covers all 1,000 texts, so a result in milliseconds reads equally as microseconds
// per item.
BENCHMARK(BM_ThousandItemsFromJson)->Unit(benchmark::kMillisecond);

void BM_ThousandJsonParsesAndRowLoads(benchmark::State& state) {
    Master::get();
    const auto texts = itemTexts();
    auto* master = tovra::MasterDataManager::getInstance();
    for (auto _ : state) {
        for (const auto& text : texts) {
            json_t* json = json_loads(text.c_str(), 0, nullptr);
            // json_object_get lends its reference, so the id is copied out before json_decref
            // frees the tree.
            const int id = static_cast<int>(json_integer_value(json_object_get(json, "item_id")));
            benchmark::DoNotOptimize(master->load(tovra::MASTER_ITEM, id));
            json_decref(json);
        }
    }
}
BENCHMARK(BM_ThousandJsonParsesAndRowLoads)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
