// The guardian list over a roster of 500 guardians (real store on SQLite in a temporary folder,
// the list screen on the running scene's state stack):
//
// - Each of the six sorts of 300 rows, keys read once per row: well under one frame.
// - A reload of the plain list (the roster read with figures, the rows, the sort, the table):
//   under 50 ms.
// - A frame step of the list while a fling crosses 300 rows: under 2 ms, beside the frame step of
//   an empty list in the same run. After the fling the table holds no more rows than the visible
//   ones plus the pool (checked; a breach is an error).
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <string>
#include <vector>

#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "bench/support/BenchPlayerData.h"
#include "bench/support/BenchSandbox.h"
#include "bench/support/SortBench.h"
#include "bench/ui/BenchScene.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "screen/guardians/GuardianListCell.h"
#include "screen/guardians/GuardianListState.h"
#include "screen/guardians/GuardianListTable.h"
#include "store/SharedJson.h"
#include "ui/FastScrollView.h"

namespace {

constexpr int kGuardians = 500;
constexpr int kSorted = 300;

class Data {
public:
    static Data& get() {
        static Data data;
        return data;
    }
    bool ok = false;

private:
    Data() {
        tovra::MasterDataManager::getInstance()->init(tovra::MasterDataManager::kDefaultCacheSize);
        ok = bench_support::loadPlayerData(answer());
        auto* m = tovra::UserDataManager::getInstance();
        ok = ok && m->getGuardiansInfo(false).size() == size_t(kGuardians);
    }

    static std::shared_ptr<json_t> answer() {
        json_t* guardians = json_array();
        for (int i = 0; i < kGuardians; ++i) {
            const std::string id = std::to_string(1000 + i * 7919 % kGuardians);
            const std::string at = "2026-01-" + std::to_string(10 + i % 20) + " 00:00:00";
            json_array_append_new(
                guardians,
                json_pack("{s:s,s:o}", "operation", "update", "data",
                          json_pack("{s:s,s:s,s:s,s:i,s:i,s:i,s:i,s:s,s:b}", "id", ("i" + id).c_str(), "guardian_id",
                                    id.c_str(), "name", ("G" + id).c_str(), "stamina", 1 + i % 5, "rarity", 1 + i % 4,
                                    "battle_wins", i % 17, "battle_loses", i % 11, "obtained_at", at.c_str(), "locked",
                                    i % 9 == 0)));
        }
        json_t* info = json_pack("[{s:s,s:{s:i,s:i}}]", "operation", "update", "data", "max_guardian_count", 600,
                                 "current_guardian_deck_id", 1);
        // The equipment block as the user-data download carries it (it switches the
        // guardian-equipment cache on).
        return tovra::adoptJson(json_pack("{s:o,s:o,s:o}", "user_guardian_infos", guardians, "user_info", info,
                                          "user_guardian_equipments", json_array()));
    }

    bench_support::BenchSandbox sandbox_{"guardianlist", '\x47', '\x48'};
};

tovra::GuardianListState* openList() {
    bench_scene::freshStack();
    return bench_scene::pushAndEnter(tovra::GuardianListState::createList());
}

// The first 300 rows of the roster, figures made.
std::vector<tovra::GuardianListTable::Row> rows300() {
    std::vector<tovra::GuardianListTable::Row> rows;
    for (const auto& g : tovra::UserDataManager::getInstance()->getGuardiansInfo(true)) {
        if (rows.size() == size_t(kSorted)) break;
        rows.emplace_back(g, false, false, false);
    }
    return rows;
}

int liveRows(tovra::GuardianListTable* table) {
    int rows = 0;
    for (engine::Node* child : table->getChildren()) rows += dynamic_cast<tovra::GuardianListCell*>(child) != nullptr;
    return rows;
}

void BM_SortGuardians300(benchmark::State& state) {
    if (!Data::get().ok) {
        state.SkipWithError("the player data could not be set up");
        return;
    }
    const auto rows = rows300();
    auto* table = tovra::GuardianListTable::createList();
    table->retain();
    using Sort = void (tovra::GuardianListTable::*)(bool);
    const Sort sorts[] = {&tovra::GuardianListTable::sortByGet,          &tovra::GuardianListTable::sortByWinsLoses,
                          &tovra::GuardianListTable::sortByWins,         &tovra::GuardianListTable::sortByAttackPoints,
                          &tovra::GuardianListTable::sortByDefensePoints, &tovra::GuardianListTable::sortByRarity};
    if (bench_support::timeSort(state, table, rows, sorts[state.range(0)]) != size_t(kSorted)) {
        state.SkipWithError("the sort lost rows");
    }
    table->release();
}
BENCHMARK(BM_SortGuardians300)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_ReloadGuardians500(benchmark::State& state) {
    if (!Data::get().ok) {
        state.SkipWithError("the player data could not be set up");
        return;
    }
    tovra::GuardianListState* list = openList();
    for (auto _ : state) list->reload(false);
    if (list->getTable()->getModel().size() != size_t(kGuardians)) state.SkipWithError("the reload lost guardians");
    engine::testing::resetDirector();
}
BENCHMARK(BM_ReloadGuardians500)->Unit(benchmark::kMillisecond);

void BM_FrameStepFlingGuardians300(benchmark::State& state) {
    if (!Data::get().ok) {
        state.SkipWithError("the player data could not be set up");
        return;
    }
    tovra::GuardianListState* list = openList();
    tovra::GuardianListTable* table = list->getTable();
    vantor::FastScrollView* view = list->getScrollView();
    table->setModel(rows300());
    table->reload();
    view->setScrollSize(engine::Size(view->getContentSize().width, table->getContentSize().height));
    view->scrollToTop();
    engine::Layer* layer = view->getScrollLayer();
    const float top = layer->getPositionY();
    float y = top;
    for (auto _ : state) {
        y += 90.f;  // a fast fling: more than half a row a frame
        if (y > 0.f) y = top;
        layer->setPositionY(y);
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    const int visible = int(view->getContentSize().height / tovra::GuardianListTable::CELL_HEIGHT) + 2;
    const int live = liveRows(table);
    state.counters["rows"] = live;
    if (live > visible + int(table->getReusePool().size()) || live > visible + 4) {
        state.SkipWithError("the table holds more rows than the visible ones and the pool");
    }
    engine::testing::resetDirector();
}
BENCHMARK(BM_FrameStepFlingGuardians300)->Unit(benchmark::kMicrosecond);

void BM_FrameStepEmptyGuardianList(benchmark::State& state) {
    if (!Data::get().ok) {
        state.SkipWithError("the player data could not be set up");
        return;
    }
    tovra::GuardianListState* list = openList();
    list->getTable()->setModel({});
    list->getTable()->reload();
    for (auto _ : state) engine::Director::instance()->stepFrame(1.f / 60.f);
    engine::testing::resetDirector();
}
BENCHMARK(BM_FrameStepEmptyGuardianList)->Unit(benchmark::kMicrosecond);

}  // namespace

// The program's main is the one of the draw lists benchmark beside this file.
