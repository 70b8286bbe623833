// The run's save and the story checks, on real files:
//   one move of a run on a floor of about 40 KB, saved by autoSave in one settings batch,
//   beside the same keys and values written one at a time (a file replace each);
//   a story check (an unlock, a tutorial step, the current step itself) over 500 scenario rows;
//   the story mail check over 1,000 event names.
// Targets: the batched save under 5 ms a move; each story check under 50 microseconds; the
// mail check under 5 ms. A benchmark whose set-up does not hold reports an error.
#include <benchmark/benchmark.h>

#include <jansson.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "manager/DungeonManager.h"
#include "manager/FloorManager.h"
#include "manager/ScenarioManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "model/FloorModel.h"
#include "model/PlayerModel.h"
#include "net/HttpHeaderUtil.h"
#include "platform/files/Settings.h"
#include "rules/DungeonGenerator.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "store/SharedJson.h"
#include "store/UserDefaultManager.h"

namespace {

using tovra::DungeonManager;

constexpr size_t kFloorBytes = 40 * 1024;
constexpr int kScenarioRows = 500;
constexpr int kMailNames = 1000;

std::string folder() {
    static const std::string dir = [] {
        std::string pattern = std::filesystem::temp_directory_path().string() + "/tovra-bench-run-XXXXXX";
        std::string made = mkdtemp(pattern.data()) ? pattern : "";
        std::filesystem::create_directories(made + "/json");
        std::filesystem::create_directories(made + "/assets");
        tovra::LocalStorageAndroid::setDirectories(made + "/assets", made + "/json");
        tovra::CipherSettings::configure(std::string(16, 'k'), std::string(16, 'v'));
        tovra::HttpHeaderUtil::setValues("3.1.0", "3.1.0", "13", "Bench/1", "client-key");
        return made;
    }();
    return dir;
}

// A 12 x 12 floor whose event rooms carry enough data for a stored floor of about 40 KB.
bool makeRun() {
    const std::string pad(280, 'p');
    std::string rooms;
    for (int i = 0; i < 100; ++i) {
        rooms += std::string(i ? "," : "") + R"({"type":")" + (i % 3 ? "item" : "monster") + R"(","pad":")" + pad +
                 R"("})";
    }
    const std::string floor = R"({"width": 12, "height": 12, "rooms": [)" + rooms + "]}";
    auto floors = tovra::adoptJson(json_loads(("[" + floor + "," + floor + "," + floor + "]").c_str(), 0, nullptr));
    tovra::DungeonGenerator::install();
    auto* manager = tovra::FloorManager::getInstance();
    auto* run = DungeonManager::getInstance();
    run->setTowerType(tovra::TOWER_TYPE_CENTRAL);
    run->setTowerId("0");
    if (!manager->generateFloor(1, floors.get())) return false;
    run->setFloorData(manager->getFloor(1));
    run->setFloorNum(1);
    run->setFloorNextSyncNum(4);
    run->setStartFloors(manager->getFloorJson());
    run->setPlayer(tovra::PlayerModel::createWithParams("P1", "1", 12));
    run->setIsInExpedition(true);
    run->setPosition(run->getFloorData()->getStartX(), run->getFloorData()->getStartY());
    return true;
}

// The floor's start room and a neighbour the player walks between (each move spends a turn
// and saves the run).
std::pair<tovra::Direction, tovra::Direction> walk() {
    auto* run = DungeonManager::getInstance();
    const int x = run->getPlayerX();
    return x + 1 < run->getFloorData()->getWidth() ? std::pair(tovra::DIRECTION_RIGHT, tovra::DIRECTION_LEFT)
                                                   : std::pair(tovra::DIRECTION_LEFT, tovra::DIRECTION_RIGHT);
}

void BM_AutoSaveMoveInOneBatch(benchmark::State& state) {
    engine::Settings::setFilePath(folder() + "/batched.tsv");
    if (!makeRun()) {
        state.SkipWithError("the floor was not built");
        return;
    }
    auto* run = DungeonManager::getInstance();
    const size_t floorBytes = run->getFloorData()->putCurrentFloorModelModelArrayToString().size();
    if (floorBytes < kFloorBytes * 9 / 10) {
        state.SkipWithError("the floor is smaller than 36 KB");
        return;
    }
    run->setTurn(1000000);
    const auto [there, back] = walk();
    run->move(there);  // the first save makes the file and its entries
    bool out = false;
    for (auto _ : state) {
        run->move(out ? there : back);
        out = !out;
    }
    state.counters["floor_bytes"] = static_cast<double>(floorBytes);
    state.counters["keys"] = static_cast<double>(engine::Settings::instance().keys().size());
}

void BM_SameKeysWrittenOneAtATime(benchmark::State& state) {
    engine::Settings::setFilePath(folder() + "/single.tsv");
    if (!makeRun()) {
        state.SkipWithError("the floor was not built");
        return;
    }
    DungeonManager::getInstance()->autoSave();
    auto& settings = engine::Settings::instance();
    auto* store = tovra::UserDefaultManager::getInstance();
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& key : settings.keys()) entries.emplace_back(key, store->getDecryptedDecodedString(settings.getString(key)));
    if (entries.size() < 45) {
        state.SkipWithError("the save wrote fewer keys than expected");
        return;
    }
    for (auto _ : state) {
        for (const auto& [key, value] : entries) settings.setString(key, store->getEncryptedEncodedString(value));
    }
    state.counters["keys"] = static_cast<double>(entries.size());
}

// 500 scenario rows of the main story, reached up to row 250, and the event rows the checks
// and the mail check read.
bool installStory() {
    static const bool installed = [] {
        folder();
        engine::Settings::setFilePath(folder() + "/story.tsv");
        auto* master = tovra::MasterDataManager::getInstance();
        master->init(tovra::MasterDataManager::kDefaultCacheSize);
        auto scenario = tovra::adoptJson(json_object());
        for (int id = 1; id <= kScenarioRows; ++id) {
            json_t* row = json_pack("{s:i,s:i,s:i,s:i,s:i,s:i}", "id", id, "tower_type", 1, "available_height", id * 3,
                                    "level", id, "conditions", 1, "conditions_param", id * 3);
            json_object_set_new(scenario.get(), std::to_string(id).c_str(), row);
        }
        auto events = tovra::adoptJson(json_object());
        const auto event = [&](const std::string& name, int target, const std::string& arg1) {
            json_object_set_new(events.get(), name.c_str(),
                                json_pack("{s:s,s:i,s:i,s:s,s:s}", "id", name.c_str(), "tower_type", 1,
                                          "target_scenario_id", target, "event_arg1", arg1.c_str(), "event_arg2", ""));
        };
        event("unlock_shop_main", 200, "");
        event("tutorial_unlock_deal_status", 250, "");
        for (int i = 1; i <= kMailNames; ++i) event("mail_local_" + std::to_string(i), i % 400, std::to_string(i % 20 + 1));
        auto mails = tovra::adoptJson(json_object());
        for (int i = 1; i <= 20; ++i) {
            json_object_set_new(mails.get(), std::to_string(i).c_str(),
                                json_pack("{s:i,s:i,s:s}", "id", i, "album_id", 0, "title", "t"));
        }
        if (!master->installJsonData("scenario", scenario) || !master->installJsonData("scenario_event", events) ||
            !master->installJsonData("local_mail", mails)) {
            return false;
        }
        auto* user = tovra::UserDataManager::getInstance();
        user->init(524288);
        user->reset();
        user->setUid("u1");
        auto answer = tovra::adoptJson(json_loads(R"({"user_tower_visits":[{"operation":"update","data":
            {"tower_type":1,"tower_id":"u1","max_cleared_floor":750}}]})",
                                                  0, nullptr));
        return user->updateInfos("u1", answer);
    }();
    return installed;
}

template <class Check>
void storyCheck(benchmark::State& state, Check check, int expected) {
    if (!installStory()) {
        state.SkipWithError("the story rows were not installed");
        return;
    }
    auto* story = tovra::ScenarioManager::getInstance();
    if (story->getCurrentScenarioNumber(tovra::TOWER_TYPE_PLAYER, false) != 250) {
        state.SkipWithError("the story does not stand at step 250");
        return;
    }
    (void)check(story);  // the first check builds the row index and the step cache
    for (auto _ : state) {
        const int answer = check(story);
        benchmark::DoNotOptimize(answer);
        if (answer != expected) {
            state.SkipWithError("a check gave the wrong answer");
            break;
        }
    }
}

void BM_StoryCurrentStepOf500Rows(benchmark::State& state) {
    storyCheck(state, [](tovra::ScenarioManager* s) { return s->getCurrentScenarioNumber(tovra::TOWER_TYPE_PLAYER, false); },
               250);
}

void BM_StoryUnlockCheck(benchmark::State& state) {
    storyCheck(state, [](tovra::ScenarioManager* s) { return s->checkVisibleShop() ? 1 : 0; }, 1);
}

void BM_StoryTutorialStepCheck(benchmark::State& state) {
    storyCheck(state, [](tovra::ScenarioManager* s) { return s->checkLockAutoDealStatus() ? 1 : 0; }, 1);
}

void BM_StoryMailOver1000Names(benchmark::State& state) {
    if (!installStory()) {
        state.SkipWithError("the story rows were not installed");
        return;
    }
    auto* story = tovra::ScenarioManager::getInstance();
    story->checkFireEventMail();  // the first one builds the row index of the event names
    for (auto _ : state) story->checkFireEventMail();
}

}  // namespace

BENCHMARK(BM_AutoSaveMoveInOneBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SameKeysWrittenOneAtATime)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoryCurrentStepOf500Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoryUnlockCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoryTutorialStepCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoryMailOver1000Names)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
