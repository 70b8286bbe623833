// Benchmarks of the master-data store, each printed beside jansson parsing the same JSON alone:
//
//   first install of 85 packaged tables, 30 MB   vs reading and parsing the 85 files
//   load of one row by id in a 5,000-row table   vs parsing that row's JSON
//   sorted loadAll over 5,000 rows               vs parsing that table's JSON
//
// Targets: the install within 3x of its baseline; a lookup under 5 microseconds; the sorted
// loadAll under 20 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "platform/files/Files.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "store/SharedJson.h"

namespace {

constexpr std::size_t kInstallBytes = 30u * 1024u * 1024u;
constexpr int kLookupRows = 5000;

// A benchmark-only key; deployment keys never appear in code.
void useBenchCipher() { tovra::CipherSettings::configure(std::string(16, '\x11'), std::string(16, '\x22')); }

class Sandbox {
public:
    Sandbox()
    {
        char pattern[] = "/tmp/tovra-master-bench-XXXXXX";
        root_ = mkdtemp(pattern);
        std::filesystem::create_directories(root_ + "/json");
        tovra::LocalStorageAndroid::setDirectories(root_ + "/assets", root_ + "/json");
        engine::Files::instance().setPackageRoot(root_ + "/package");
        useBenchCipher();
        tovra::SampleMasterData::write(root_ + "/package/master_data", kInstallBytes, &summary_);
        for (int type = 0; type < tovra::MasterDataManager::kMasterTypeCount; ++type) {
            files_.push_back(root_ + "/package/master_data/" + tovra::MasterDataManager::getMasterTypeName(type) +
                             ".json");
        }
        manager_.init(tovra::MasterDataManager::kDefaultCacheSize);

        // The lookup table: 5,000 rows of "item".
        lookupTable_ = tovra::SampleMasterData::table(tovra::MASTER_ITEM, kLookupRows - 10);
        char* text = json_dumps(lookupTable_.get(), JSON_COMPACT);
        lookupText_ = text;
        free(text);
        const char* key;
        json_t* row;
        json_object_foreach(lookupTable_.get(), key, row) {
            keys_.emplace_back(key);
            char* rowText = json_dumps(row, JSON_COMPACT);
            rowTexts_.emplace_back(rowText);
            free(rowText);
        }
    }
    ~Sandbox() { std::filesystem::remove_all(root_); }

    tovra::MasterDataManager manager_;
    tovra::SampleMasterData::Summary summary_;
    std::vector<std::string> files_;
    std::shared_ptr<json_t> lookupTable_;
    std::string lookupText_;
    std::vector<std::string> keys_;
    std::vector<std::string> rowTexts_;

private:
    std::string root_;
};

Sandbox& sandbox()
{
    static Sandbox s;
    return s;
}

// The lookup table installed, and its index built once.
Sandbox& lookupSandbox()
{
    static bool installed = false;
    Sandbox& s = sandbox();
    if (!installed) {
        installed = true;
        s.manager_.installJsonData("item", s.lookupTable_);
        s.manager_.load(tovra::MASTER_ITEM, s.keys_[0]);
    }
    return s;
}

// Reading and parsing every packaged table file once, in seconds.
double parseAllFiles(const Sandbox& s)
{
    const auto start = std::chrono::steady_clock::now();
    for (const auto& path : s.files_) {
        const std::string text = engine::Files::instance().getString(path);
        auto json = tovra::adoptJson(json_loadb(text.data(), text.size(), 0, nullptr));
        benchmark::DoNotOptimize(json);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_InstallPackaged85Tables(benchmark::State& state)
{
    Sandbox& s = sandbox();
    double installed = 0;
    double parsed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        parsed += parseAllFiles(s);
        s.manager_.reset();  // a first install: every table empty, no version recorded
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        s.manager_.initFromLocalJson();
        installed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["MB"] = static_cast<double>(s.summary_.bytes) / (1024.0 * 1024.0);
    state.counters["rows"] = static_cast<double>(s.summary_.rows);
    state.counters["x_parse"] = parsed > 0 ? installed / parsed : 0;  // the target is 3 or less
    if (s.manager_.getCurrentVersionList().size() != 85) state.SkipWithError("not every table installed");
}
BENCHMARK(BM_InstallPackaged85Tables)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ParseOnly85Tables(benchmark::State& state)
{
    Sandbox& s = sandbox();
    for (auto _ : state) {
        parseAllFiles(s);
    }
}
BENCHMARK(BM_ParseOnly85Tables)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_LoadById5000Rows(benchmark::State& state)
{
    Sandbox& s = lookupSandbox();
    std::size_t i = 0;
    for (auto _ : state) {
        auto row = s.manager_.load(tovra::MASTER_ITEM, s.keys_[i]);
        benchmark::DoNotOptimize(row);
        i = (i + 7919) % s.keys_.size();
    }
}
BENCHMARK(BM_LoadById5000Rows)->Unit(benchmark::kMicrosecond);

void BM_ParseOneRow(benchmark::State& state)
{
    Sandbox& s = lookupSandbox();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& text = s.rowTexts_[i];
        auto json = tovra::adoptJson(json_loadb(text.data(), text.size(), 0, nullptr));
        benchmark::DoNotOptimize(json);
        i = (i + 7919) % s.rowTexts_.size();
    }
}
BENCHMARK(BM_ParseOneRow)->Unit(benchmark::kMicrosecond);

void BM_LoadAllSorted5000Rows(benchmark::State& state)
{
    Sandbox& s = lookupSandbox();
    for (auto _ : state) {
        auto rows = s.manager_.loadAll(tovra::MASTER_ITEM, true);
        if (rows.size() != s.keys_.size()) state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_LoadAllSorted5000Rows)->Unit(benchmark::kMillisecond);

void BM_ParseTable5000Rows(benchmark::State& state)
{
    Sandbox& s = lookupSandbox();
    for (auto _ : state) {
        auto json = tovra::adoptJson(json_loadb(s.lookupText_.data(), s.lookupText_.size(), 0, nullptr));
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_ParseTable5000Rows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
