// The strengthening dialogs' preview rebuild while a button repeats at its fastest (real store
// and master store on SQLite in a temporary folder, the dialogs on the running scene's stack):
//
// - A held seed counter: each repeat rebuilds the preview (master record, seed copy, appeal
//   maps, rows) in updateUI: under 2 ms a repeat, beside a frame of the same dialog without
//   repeat in the same run. The count must move with every repeat (checked).
// - The coin dialog's stepper going up and down: the same rebuild with the price (checked to
//   follow the target).
#include <benchmark/benchmark.h>
#include <jansson.h>

#include <string>

#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "bench/support/BenchPlayerData.h"
#include "bench/support/BenchSandbox.h"
#include "bench/ui/BenchScene.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "screen/items/ItemStrengthenCoinDialog.h"
#include "screen/items/ItemStrengthenTaneDialog.h"
#include "store/SharedJson.h"

namespace {

constexpr int kItem = 1100010;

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
        auto items = tovra::SampleMasterData::table(tovra::MASTER_ITEM, 0);
        json_object_set_new(items.get(), std::to_string(kItem).c_str(),
                            json_pack("{s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i,s:i}", "id", kItem, "type", 1,
                                      "max_level", 99, "enhancing_coins", 100, "attack_inc", 10, "defense_inc", 5,
                                      "hp_mul", 100, "attack_mul", 100, "defense_mul", 100, "speed_mul", 100,
                                      "luck_mul", 110, "rarity", 2));
        ok = master->installJsonData("item", items);
        ok = ok && bench_support::loadPlayerData(answer());
        auto* m = tovra::UserDataManager::getInstance();
        ok = ok && m->getUserItem("7") != nullptr && m->getUserTaneCount("attack_inc") == 1000000;
        m->setCoins(1000000000);
    }

    static std::shared_ptr<json_t> answer() {
        json_t* items = json_pack("[{s:s,s:{s:s,s:i,s:i,s:{s:i}}}]", "operation", "update", "data", "id", "7",
                                  "item_id", kItem, "level", 1, "plus", "attack_inc", 3);
        json_t* materials = json_pack("[{s:s,s:{s:i,s:i}},{s:s,s:{s:i,s:i}}]", "operation", "update", "data",
                                      "item_id", 5110002, "quantity", 1000000, "operation", "update", "data",
                                      "item_id", 5110004, "quantity", 1000000);
        json_t* info = json_pack("[{s:s,s:{s:i,s:i}}]", "operation", "update", "data", "current_equipment_id", 1,
                                 "max_item_count", 100);
        json_t* presets = json_pack("[{s:s,s:{s:i}}]", "operation", "update", "data", "equipment_id", 1);
        return tovra::adoptJson(json_pack("{s:o,s:o,s:o,s:o}", "user_items", items, "user_materials", materials,
                                          "user_info", info, "user_equipments", presets));
    }

    bench_support::BenchSandbox sandbox_{"strengthen", '\x45', '\x46'};
};

// The dialog `make` gives, pushed over the root of a fresh scene, its entrance finished.
template <class Make>
auto open(Make make) {
    bench_scene::freshStack();
    return bench_scene::pushAndEnter(make(tovra::UserDataManager::getInstance()->getUserItem("7")));
}

void BM_SeedCounterRepeat(benchmark::State& state) {
    if (!Data::get().ok) {
        state.SkipWithError("the player data could not be set up");
        return;
    }
    auto* dialog = open([](auto item) { return tovra::ItemStrengthenTaneDialog::create(item, false, ""); });
    long moves = 0;
    for (auto _ : state) {
        // Up to 90 chosen and back, as a held plus and then a held minus would.
        const bool up = (moves / 90) % 2 == 0;
        const int before = dialog->getChosen(0);
        dialog->setEvent(up ? tovra::ItemStrengthenTaneDialog::EVENT_PLUS_FIRST
                            : tovra::ItemStrengthenTaneDialog::EVENT_MINUS_FIRST,
                         0);
        dialog->update(0.f);
        if (dialog->getChosen(0) == before) {
            state.SkipWithError("a repeat did not move the count");
            break;
        }
        ++moves;
    }
    engine::testing::resetDirector();
}
BENCHMARK(BM_SeedCounterRepeat)->Unit(benchmark::kMicrosecond);

void BM_SeedDialogFrameWithoutRepeat(benchmark::State& state) {
    if (!Data::get().ok) {
        state.SkipWithError("the player data could not be set up");
        return;
    }
    open([](auto item) { return tovra::ItemStrengthenTaneDialog::create(item, false, ""); });
    for (auto _ : state) engine::Director::instance()->stepFrame(1.f / 60.f);
    engine::testing::resetDirector();
}
BENCHMARK(BM_SeedDialogFrameWithoutRepeat)->Unit(benchmark::kMicrosecond);

void BM_CoinStepperRepeat(benchmark::State& state) {
    if (!Data::get().ok) {
        state.SkipWithError("the player data could not be set up");
        return;
    }
    auto* dialog = open([](auto item) { return tovra::ItemStrengthenCoinDialog::create(item, false, ""); });
    long moves = 0;
    for (auto _ : state) {
        const bool up = (moves / 90) % 2 == 0;
        dialog->setEvent(up ? 1 : 2, 0);
        dialog->update(0.f);
        const int target = dialog->getTargetLevel();
        if (dialog->getPrice() != tovra::ItemStrengthenCoinDialog::getRequiredCoinsToEnhance(100, 1, target)) {
            state.SkipWithError("the price did not follow the target");
            break;
        }
        ++moves;
    }
    engine::testing::resetDirector();
}
BENCHMARK(BM_CoinStepperRepeat)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
