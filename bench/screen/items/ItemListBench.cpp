// The item list over a box of 1,000 owned items (real store and master store on SQLite in a
// temporary folder, the box screen on the running scene's state stack):
//
// - Each of the six sorts of 1,000 items, keys read once per item: well under one frame.
// - A frame step of the box screen while a fling crosses the whole list: under 2 ms, beside
//   the frame step of an empty box in the same run. After the fling the table holds no more
//   rows than the visible ones plus the pool (checked; a breach is an error).
// - The multi-sell strip of 300 checked items builds only the cells in view (checked).
#include <benchmark/benchmark.h>
#include <jansson.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "bench/ui/BenchScene.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/files/Settings.h"
#include "screen/items/ItemHorizontalListTable.h"
#include "screen/items/ItemListState.h"
#include "screen/items/ItemListTable.h"
#include "screen/items/ItemListWideCell.h"
#include "bench/support/BenchPlayerData.h"
#include "bench/support/BenchSandbox.h"
#include "bench/support/SortBench.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "store/SharedJson.h"
#include "store/UserDefaultManager.h"
#include "ui/FastScrollView.h"

namespace {

constexpr int kItems = 1000;
constexpr int kMasters[] = {1, 2, 3, 4, 7, 9, 1000001, 1000002, 2000001, 3000001};

class Data {
public:
    static Data& get() {
        static Data data;
        return data;
    }
    bool ok = false;

private:
    Data() {
        auto* master = tovra::MasterDataManager::getInstance();
        master->init(tovra::MasterDataManager::kDefaultCacheSize);
        ok = master->installJsonData("item", tovra::SampleMasterData::table(tovra::MASTER_ITEM, 0));
        ok = ok && bench_support::loadPlayerData(answer());
        auto* m = tovra::UserDataManager::getInstance();
        ok = ok && m->getCurrentItems().size() == size_t(kItems);
    }

    static std::shared_ptr<json_t> answer() {
        json_t* items = json_array();
        for (int i = 0; i < kItems; ++i) {
            const std::string id = std::to_string(100000 + i * 7919 % kItems);
            const std::string at = "2026-01-" + std::to_string(10 + i % 20) + " 00:00:00";
            json_array_append_new(
                items, json_pack("{s:s,s:o}", "operation", "update", "data",
                                 json_pack("{s:s,s:i,s:i,s:b,s:s}", "id", id.c_str(), "item_id",
                                           kMasters[i % 10], "level", 1 + i % 9, "locked", i % 13 == 0, "obtained_at",
                                           at.c_str())));
        }
        json_t* info = json_pack("[{s:s,s:{s:i,s:i}}]", "operation", "update", "data", "current_equipment_id", 1,
                                 "max_item_count", 2000);
        json_t* presets = json_pack("[{s:s,s:{s:i}}]", "operation", "update", "data", "equipment_id", 1);
        return tovra::adoptJson(
            json_pack("{s:o,s:o,s:o}", "user_items", items, "user_info", info, "user_equipments", presets));
    }

    bench_support::BenchSandbox sandbox_{"itemlist", '\x43', '\x44'};
};

// The box screen over the state stack of a fresh scene.
tovra::ItemListState* openBox() {
    bench_scene::freshStack();
    return bench_scene::pushAndEnter(tovra::ItemListState::createBox());
}

int liveRows(tovra::ItemListTable* table) {
    int rows = 0;
    for (engine::Node* child : table->getChildren()) rows += dynamic_cast<tovra::ItemListWideCell*>(child) != nullptr;
    return rows;
}

void BM_SortBox1000(benchmark::State& state) {
    if (!Data::get().ok) {
        state.SkipWithError("the player data could not be set up");
        return;
    }
    const auto items = tovra::UserDataManager::getInstance()->getCurrentItems();
    auto* table = tovra::ItemListTable::createFromHome(engine::Rect(0, 0, 640, 960));
    table->retain();
    table->setPlayerModel(tovra::UserDataManager::getInstance()->getPlayerModel(-1));
    using Sort = void (tovra::ItemListTable::*)(bool);
    const Sort sorts[] = {&tovra::ItemListTable::sortByGet,  &tovra::ItemListTable::sortBySpec,
                          &tovra::ItemListTable::sortByLevel, &tovra::ItemListTable::sortBySell,
                          &tovra::ItemListTable::sortById,    &tovra::ItemListTable::sortByRarity};
    if (bench_support::timeSort(state, table, items, sorts[state.range(0)]) != size_t(kItems)) {
        state.SkipWithError("the sort lost items");
    }
    table->release();
}
BENCHMARK(BM_SortBox1000)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void BM_FrameStepFlingBox1000(benchmark::State& state) {
    if (!Data::get().ok) {
        state.SkipWithError("the player data could not be set up");
        return;
    }
    tovra::ItemListState* box = openBox();
    vantor::FastScrollView* view = box->getScrollView();
    engine::Layer* layer = view->getScrollLayer();
    const float top = layer->getPositionY();
    const float bottom = 0.f;
    float y = top;
    for (auto _ : state) {
        y += 90.f;  // a fast fling: more than a row a frame
        if (y > bottom) y = top;
        layer->setPositionY(y);
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    tovra::ItemListTable* table = box->getTable();
    const int visible = int(view->getContentSize().height / tovra::ItemListTable::CELL_HEIGHT_WIDE) + 2;
    const int live = liveRows(table);
    state.counters["rows"] = live;
    if (live > visible + int(table->getReusePool().size()) || live > visible + 4) {
        state.SkipWithError("the table holds more rows than the visible ones and the pool");
    }
    if (box->getShownItems().size() != size_t(kItems)) state.SkipWithError("the box lost items");
    engine::testing::resetDirector();
}
BENCHMARK(BM_FrameStepFlingBox1000)->Unit(benchmark::kMicrosecond);

void BM_FrameStepEmptyBox(benchmark::State& state) {
    if (!Data::get().ok) {
        state.SkipWithError("the player data could not be set up");
        return;
    }
    tovra::ItemListState* box = openBox();
    box->getTable()->setModel({});
    box->getTable()->reload();
    for (auto _ : state) {
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    engine::testing::resetDirector();
}
BENCHMARK(BM_FrameStepEmptyBox)->Unit(benchmark::kMicrosecond);

void BM_Strip300Checked(benchmark::State& state) {
    if (!Data::get().ok) {
        state.SkipWithError("the player data could not be set up");
        return;
    }
    engine::Scene* scene = bench_scene::freshScene();
    auto* view = vantor::FastScrollView::create();
    view->setScrollDirection(1);
    view->setContentSize(engine::Size(606.f, 160.f));
    scene->addChild(view);
    auto* strip = tovra::ItemHorizontalListTable::create();
    strip->setScroll(view);
    strip->prepare();
    view->getScrollLayer()->addChild(strip);
    auto items = tovra::UserDataManager::getInstance()->getCurrentItems();
    items.resize(300);
    strip->setCheckItems(items);
    int live = 0;
    for (auto _ : state) {
        strip->setModel(items);
        engine::Director::instance()->stepFrame(1.f / 60.f);
        live = strip->getLiveCellCount();
    }
    state.counters["cells"] = live;
    if (live < 1 || live > 7) state.SkipWithError("the strip built cells out of view");
    engine::testing::resetDirector();
}
BENCHMARK(BM_Strip300Checked)->Unit(benchmark::kMicrosecond);

}  // namespace
// The program's main is the one of the item book benchmark beside this file.
