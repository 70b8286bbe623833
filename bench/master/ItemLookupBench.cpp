// Item records by id from the process-wide master store, beside the bare indexed row load they
// build on. The item table holds 500 or 5,000 rows: a record lookup costs the same in both, as
// it converts the one row it reads and never the table.
//
// Target: an item record under 10 microseconds, within 3x of its row load.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "master/MasterDataManager.h"
#include "master/MasterItemModel.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"

namespace {

// The process-wide store in a temporary folder, holding an item table of `rows` rows.
class ItemTable {
public:
    static ItemTable& withRows(int rows)
    {
        static ItemTable table;
        if (table.rows_ != rows) {
            table.install(rows);
        }
        return table;
    }
    ~ItemTable() { std::filesystem::remove_all(root_); }

    std::vector<int> ids_;

private:
    ItemTable()
    {
        char pattern[] = "/tmp/tovra-item-bench-XXXXXX";
        root_ = mkdtemp(pattern);
        std::filesystem::create_directories(root_ + "/json");
        tovra::LocalStorageAndroid::setDirectories(root_ + "/assets", root_ + "/json");
        // A benchmark-only key; deployment keys never appear in code.
        tovra::CipherSettings::configure(std::string(16, '\x33'), std::string(16, '\x44'));
        tovra::MasterDataManager::getInstance()->init(tovra::MasterDataManager::kDefaultCacheSize);
    }
    void install(int rows)
    {
        auto* master = tovra::MasterDataManager::getInstance();
        const auto table = tovra::SampleMasterData::table(tovra::MASTER_ITEM, rows);
        master->installJsonData("item", table);
        ids_.clear();
        const char* key;
        json_t* row;
        json_object_foreach(table.get(), key, row) {
            ids_.push_back(std::stoi(key));
        }
        master->load(tovra::MASTER_ITEM, ids_[0]);  // builds the index once
        rows_ = rows;
    }

    std::string root_;
    int rows_ = -1;
};

void BM_ItemRecordById(benchmark::State& state)
{
    ItemTable& table = ItemTable::withRows(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        auto item = tovra::MasterItemModel::create(table.ids_[i]);
        benchmark::DoNotOptimize(item);
        i = (i + 7919) % table.ids_.size();
    }
    state.counters["rows"] = static_cast<double>(table.ids_.size());
}
BENCHMARK(BM_ItemRecordById)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_ItemRecordAtLevel(benchmark::State& state)
{
    ItemTable& table = ItemTable::withRows(5000);
    auto sword = tovra::MasterItemModel::create(1000001);
    int level = 1;
    for (auto _ : state) {
        sword->setLevel(level);
        benchmark::DoNotOptimize(sword->getAttackMul());
        level = level % 20 + 1;
    }
    state.counters["rows"] = static_cast<double>(table.ids_.size());
}
BENCHMARK(BM_ItemRecordAtLevel)->Unit(benchmark::kMicrosecond);

void BM_ItemRowLoadById(benchmark::State& state)
{
    ItemTable& table = ItemTable::withRows(static_cast<int>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        auto row = tovra::MasterDataManager::getInstance()->load(tovra::MASTER_ITEM, table.ids_[i]);
        benchmark::DoNotOptimize(row);
        i = (i + 7919) % table.ids_.size();
    }
}
BENCHMARK(BM_ItemRowLoadById)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
