// The recipe list over a box of 1,000 owned items and 300 owned recipes (real store and master
// store on SQLite in a temporary folder, the list screen on the running scene's state stack):
//
// - A reload of the 300 rows (rows, both sorts, the holdings snapshot, the visible rows
//   filled again) and a frame step while a fling crosses the whole list: under 2 ms, beside the
//   frame step of an empty list in the same run. The holdings are read once per reload, not
//   once per row (a row count other than the 300 owned and 30 daily ones is an error).
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <string>

#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "bench/support/BenchPlayerData.h"
#include "bench/support/BenchSandbox.h"
#include "bench/ui/BenchScene.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterRecipeModel.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "screen/items/RecipeListState.h"
#include "screen/items/RecipeListTable.h"
#include "store/SharedJson.h"
#include "ui/FastScrollView.h"

namespace {

constexpr int kItems = 1000;
constexpr int kRecipes = 300;
// The owned recipes plus the daily tenth of them offered again as today's recipes.
constexpr size_t kRows = kRecipes + kRecipes / 10;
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
        ok = master->installJsonData("item", tovra::SampleMasterData::table(tovra::MASTER_ITEM, 0)) &&
             master->installJsonData("item_text", tovra::SampleMasterData::table(tovra::MASTER_ITEM_TEXT, 0)) &&
             master->installJsonData("recipe", recipes());
        ok = ok && bench_support::loadPlayerData(answer());
        auto* m = tovra::UserDataManager::getInstance();
        ok = ok && m->getCurrentItems().size() == size_t(kItems) && m->getUserRecipes(false).size() == size_t(kRecipes) &&
             tovra::MasterRecipeModel::getAvailableRecipes().size() == size_t(kRecipes);
    }

    // Three-slot recipes of weapons and materials; one in ten is daily (every day, no window).
    static std::shared_ptr<json_t> recipes() {
        json_t* table = json_object();
        for (int i = 1; i <= kRecipes; ++i) {
            json_object_set_new(table, std::to_string(i).c_str(),
                                json_pack("{s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:b,s:i}", "id", i,
                                          "product_id", kMasters[6 + i % 4], "required_coins", 100 * i,
                                          "ingredients_1", kMasters[i % 10], "ingredients_level_1", 1 + i % 5,
                                          "ingredients_count_1", 1 + i % 3, "ingredients_2", 5100001,
                                          "ingredients_count_2", 2, "ingredients_3", kMasters[(i + 3) % 10],
                                          "ingredients_count_3", 1, "daily", i % 10 == 0, "weekday", 127));
        }
        return tovra::adoptJson(table);
    }

    static std::shared_ptr<json_t> answer() {
        json_t* items = json_array();
        for (int i = 0; i < kItems; ++i) {
            const std::string id = std::to_string(100000 + i * 7919 % kItems);
            json_array_append_new(items, json_pack("{s:s,s:{s:s,s:i,s:i,s:b,s:s}}", "operation", "update", "data",
                                                   "id", id.c_str(), "item_id", kMasters[i % 10], "level", 1 + i % 9,
                                                   "locked", i % 13 == 0, "obtained_at", "2026-01-01 00:00:00"));
        }
        json_t* books = json_array();
        for (int i = 1; i <= kRecipes; ++i) {
            const std::string at = "2026-01-" + std::to_string(10 + i % 20) + " 00:00:00";
            json_array_append_new(books, json_pack("{s:s,s:{s:i,s:s}}", "operation", "update", "data", "recipe_id",
                                                   i, "obtained_at", at.c_str()));
        }
        json_t* materials =
            json_pack("[{s:s,s:{s:i,s:i}}]", "operation", "update", "data", "item_id", 5100001, "quantity", 50);
        json_t* info = json_pack("[{s:s,s:{s:i,s:i}}]", "operation", "update", "data", "current_equipment_id", 1,
                                 "max_item_count", 2000);
        json_t* presets = json_pack("[{s:s,s:{s:i}}]", "operation", "update", "data", "equipment_id", 1);
        return tovra::adoptJson(json_pack("{s:o,s:o,s:o,s:o,s:o}", "user_items", items, "user_recipe_books", books,
                                          "user_materials", materials, "user_info", info, "user_equipments", presets));
    }

    bench_support::BenchSandbox sandbox_{"recipelist", '\x45', '\x46'};
};

// The list screen over the state stack of a fresh scene, its rows in after the entrance.
tovra::RecipeListState* openList() {
    bench_scene::freshStack();
    return bench_scene::pushAndEnter(tovra::RecipeListState::create());
}

bool ready(benchmark::State& state) {
    if (!Data::get().ok) {
        state.SkipWithError("the player data could not be set up");
        return false;
    }
    return true;
}

void BM_ReloadRecipes300(benchmark::State& state) {
    if (!ready(state)) return;
    tovra::RecipeListState* list = openList();
    for (auto _ : state) {
        list->reload(false);
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    state.counters["rows"] = double(list->getTable()->getModel().size());
    if (list->getTable()->getModel().size() != kRows) state.SkipWithError("the list lost rows");
    engine::testing::resetDirector();
}
BENCHMARK(BM_ReloadRecipes300)->Unit(benchmark::kMicrosecond);

void BM_FrameStepFlingRecipes300(benchmark::State& state) {
    if (!ready(state)) return;
    tovra::RecipeListState* list = openList();
    engine::Layer* layer = list->getScrollView()->getScrollLayer();
    const float top = layer->getPositionY();
    float y = top;
    for (auto _ : state) {
        y += 90.f;  // a fast fling: more than half a row a frame
        if (y > 0.f) y = top;
        layer->setPositionY(y);
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    state.counters["rows"] = double(list->getTable()->getModel().size());
    if (list->getTable()->getModel().size() != kRows) state.SkipWithError("the list lost rows");
    engine::testing::resetDirector();
}
BENCHMARK(BM_FrameStepFlingRecipes300)->Unit(benchmark::kMicrosecond);

void BM_FrameStepEmptyRecipeList(benchmark::State& state) {
    if (!ready(state)) return;
    tovra::RecipeListState* list = openList();
    list->getTable()->setModel({});
    list->getTable()->reload();
    for (auto _ : state) {
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    engine::testing::resetDirector();
}
BENCHMARK(BM_FrameStepEmptyRecipeList)->Unit(benchmark::kMicrosecond);

}  // namespace
