// The friend cache and the event schedule's questions on a real store (SQLite in a temporary
// folder):
//  - storing a page of 30 platform friends as the friend fill does (one batch for the page)
//    against the same page written record by record; target: at least 10 times faster;
//  - the home screen's four news checks and its popup pick over 50 schedule entries against one
//    read of the settings store; target: under 0.5 ms.
#include <benchmark/benchmark.h>

#include <jansson.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "manager/EventScheduleManager.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/files/Settings.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace {

// Compares two ways of storing friend pages, and the schedule questions with a single settings
// read. The benchmarks share one store, opened on first use in a temporary folder. While they run,
// Summary copies their times by name into four globals, from which main() prints the comparisons.
// The targets are printed and not enforced: a miss does not change the exit code.
constexpr int kPageSize = 30;
constexpr int kScheduleEntries = 50;

// Written by Summary::ReportRuns() and read by main() after the runs. Zero means that no time was
// recorded, for example because a filter left the benchmark out.
double batchedSeconds = 0, perRecordSeconds = 0, questionsSeconds = 0, settingsReadSeconds = 0;

// mkdtemp() replaces the X characters in the string it is given, so the pattern must be writable,
// and the static makes later calls return the same folder. If no benchmark opened the store, the
// call at the end of main() creates the folder just to remove it.
std::string folder() {
    static const std::string dir = [] {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/tovra-bench-social-XXXXXX";
        return std::string(mkdtemp(pattern.data()) ? pattern : "");
    }();
    return dir;
}

// The directories, settings path and cipher are set before the manager is initialised, so its
// first access already goes to the temporary folder. Later calls return the stored pointer and
// cost little, even inside a timed loop.
tovra::UserDataManager* openStore() {
    static tovra::UserDataManager* store = [] {
        const std::string root = folder();
        std::filesystem::create_directories(root + "/json");
        std::filesystem::create_directories(root + "/assets");
        tovra::LocalStorageAndroid::setDirectories(root + "/assets", root + "/json");
        engine::Settings::setFilePath(root + "/settings.tsv");
        tovra::CipherSettings::configure(std::string(16, 'k'), std::string(16, 'v'));
        auto* m = tovra::UserDataManager::getInstance();
        m->init(524288);
        m->setUid("u1");
        return m;
    }();
    return store;
}

// A page of new friends: other ids at each call, so every write inserts.
std::shared_ptr<json_t> page() {
    // The counter runs on across both storing benchmarks: the first page holds mid-0 to mid-29,
    // the next mid-30 to mid-59. The count check in storePages() relies on no id coming back.
    static int next = 0;
    auto contacts = tovra::adoptJson(json_array());
    for (int i = 0; i < kPageSize; ++i) {
        const std::string id = "mid-" + std::to_string(next++);
        json_array_append_new(contacts.get(), json_pack("{s:s, s:s, s:s}", "mid", id.c_str(), "displayName", "Friend",
                                                        "pictureUrl", "https://img.invalid/f.png"));
    }
    return contacts;
}

template <class Store>
void storePages(benchmark::State& state, Store store) {
    auto* m = openStore();
    // Clears the friends left by an earlier benchmark, so the final count can be compared with
    // this run's pages alone.
    m->deleteByType(tovra::UserDataManager::BLOCK_SOCIAL_GAME_FRIENDS);
    int pages = 0;
    for (auto _ : state) {
        // Building the page is left out of the time. contacts keeps the page alive while store()
        // works on the bare pointer.
        state.PauseTiming();
        auto contacts = page();
        state.ResumeTiming();
        store(contacts.get());
        ++pages;
    }
    // Twenty pages must leave 600 friends. This shows that the measured path stored whole pages,
    // so a fast time cannot come from dropped records.
    if (m->getSocialGameFriendsTotalCount() != pages * kPageSize) state.SkipWithError("wrong number of stored friends");
    state.counters["contacts"] = kPageSize;
}

void BM_FriendPageInOneBatch(benchmark::State& state) {
    storePages(state, [](json_t* contacts) { tovra::SocialManager::getInstance()->storeFriendPage(true, contacts); });
}
// The fixed iteration count limits how far the table grows, here to 600 rows. Real time includes
// waiting for storage, which CPU time would leave out, and it is the figure Summary reads.
BENCHMARK(BM_FriendPageInOneBatch)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_FriendPageRecordByRecord(benchmark::State& state) {
    storePages(state, [](json_t* contacts) { openStore()->updateSocialGameFriendsCache(contacts); });
}
// Five pages are enough for the comparison, as the times are per iteration and so per page in both
// benchmarks.
BENCHMARK(BM_FriendPageRecordByRecord)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

void fillSchedule() {
    const long now = openStore()->getCurrentTimestamp();
    auto schedules = tovra::adoptJson(json_object());
    // Start times lie between 3,600 and 3,551 seconds in the past and the end is a day ahead, so
    // all entries stay open during the run. Every third entry is a popup: 17 of 50, from e0 to
    // e48.
    for (int i = 0; i < kScheduleEntries; ++i) {
        const std::string from = std::to_string(now - 3600 + i), to = std::to_string(now + 86400);
        json_object_set_new(schedules.get(), ("e" + std::to_string(i)).c_str(),
                            json_pack("{s:i, s:i, s:i, s:s, s:s, s:s, s:s, s:b, s:i}", "id", i, "priority", i % 7,
                                      "weekday", 127, "list_start_time", from.c_str(), "list_end_time", to.c_str(),
                                      "event_start_time", from.c_str(), "event_end_time", to.c_str(), "popup",
                                      i % 3 == 0, "notification_target", i % 4));
    }
    auto reply = tovra::adoptJson(json_object());
    // json_object_set() adds a reference of its own, while the schedules pointer keeps and later
    // releases its own. The _new form would take over that same reference and lead to a double
    // release.
    json_object_set(reply.get(), "event_schedules", schedules.get());
    tovra::EventScheduleManager::getInstance()->parseResponse(reply);
    // Every entry seen already: each check walks the whole list.
    auto* settings = tovra::UserDefaultManager::getInstance();
    // All four keys are needed because the benchmark joins its checks with ||. A single check that
    // found news would end the chain and leave the later ones unmeasured.
    for (const auto& key : {tovra::UserDefaultKeys::KEY_LAST_VIEW_EVENT_SCHEDULE, tovra::UserDefaultKeys::KEY_LAST_VIEW_SHOP,
                            tovra::UserDefaultKeys::KEY_LAST_VIEW_INVITATION,
                            tovra::UserDefaultKeys::KEY_LAST_VIEW_POWER_STONE}) {
        settings->setIntegerForKey(key, static_cast<int>(now));
    }
}

void BM_ScheduleNewsAndPopup50Entries(benchmark::State& state) {
    // Google Benchmark may enter this function several times with growing iteration counts, so the
    // same ids e0 to e49 are parsed again. The size check at the end shows that the list still has
    // 50 entries and did not grow.
    fillSchedule();
    auto* schedule = tovra::EventScheduleManager::getInstance();
    int popups = 0;
    for (auto _ : state) {
        bool news = schedule->hasNewEventSchedule() || schedule->hasNewInvitationEvent() ||
                    schedule->hasNewPowerStoneEvent() || schedule->hasNewShopEvent();
        benchmark::DoNotOptimize(news);
        // Adds 1 for each popup found, so after the loop the sum must equal the number of
        // iterations.
        popups += schedule->getPopupModel() != nullptr;
    }
    if (popups != static_cast<int>(state.iterations())) state.SkipWithError("no popup entry found");
    if (schedule->getEventScheduleList().size() != kScheduleEntries) state.SkipWithError("wrong number of entries");
}
BENCHMARK(BM_ScheduleNewsAndPopup50Entries)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_OneSettingsRead(benchmark::State& state) {
    // Called for its effect: it sets the settings path, which nothing else would have done when
    // this benchmark runs alone.
    openStore();
    auto* settings = tovra::UserDefaultManager::getInstance();
    for (auto _ : state) {
        int value = settings->getIntegerForKey(tovra::UserDefaultKeys::KEY_LAST_VIEW_SHOP, 0);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_OneSettingsRead)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Keeps each run's mean real time per iteration, for the summary lines.
class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            // The adjusted time is per iteration in the run's own unit: 2.5 from a millisecond
            // benchmark becomes 0.0025 seconds. This lets main() compare benchmarks registered
            // with different units.
            const double seconds = run.GetAdjustedRealTime() * unitSeconds(run.time_unit);
            const std::string name = run.benchmark_name();
            // Matches part of the name because the full one carries suffixes, such as
            // /iterations:20/real_time. Renaming a benchmark means changing its text here, or its
            // summary line disappears.
            if (name.find("FriendPageInOneBatch") != std::string::npos) batchedSeconds = seconds;
            if (name.find("FriendPageRecordByRecord") != std::string::npos) perRecordSeconds = seconds;
            if (name.find("ScheduleNewsAndPopup") != std::string::npos) questionsSeconds = seconds;
            if (name.find("OneSettingsRead") != std::string::npos) settingsReadSeconds = seconds;
        }
        // The base class prints the usual result table; without this call only the summary lines
        // would appear.
        ConsoleReporter::ReportRuns(runs);
    }

private:
    static double unitSeconds(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond: return 1e-9;
        case benchmark::kMicrosecond: return 1e-6;
        case benchmark::kMillisecond: return 1e-3;
        default: return 1.0;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Binds the main thread before any benchmark can use the managers.
    dispatch::bindMainThread();
    benchmark::Initialize(&argc, argv);
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    // Both times are needed, as the ratio divides by the batched one. With 2 ms in a batch and 30
    // ms record by record it prints 15.0x.
    if (batchedSeconds > 0 && perRecordSeconds > 0) {
        std::printf("friend page of %d: %.3f ms in one batch, %.3f ms record by record: %.1fx (target at least 10x)\n",
                    kPageSize, batchedSeconds * 1e3, perRecordSeconds * 1e3, perRecordSeconds / batchedSeconds);
    }
    if (questionsSeconds > 0) {
        std::printf("four news checks and the popup over %d entries: %.4f ms (target under 0.5 ms); one settings read "
                    "%.4f ms\n",
                    kScheduleEntries, questionsSeconds * 1e3, settingsReadSeconds * 1e3);
    }
    benchmark::Shutdown();
    // The dispatcher is shut down before the folder is removed, so that the deletion comes after
    // its work has ended.
    dispatch::testing::shutdown();
    std::filesystem::remove_all(folder());
    return 0;
}
