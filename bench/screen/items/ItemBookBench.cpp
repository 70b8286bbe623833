// The item book screen over a real store and master store (SQLite in a temporary folder).
//
// - Opening a book of 3,000 unread records (load, the read marks in one batch, the master
//   lookups, the first sort, the first cells): under 200 ms, beside an empty book in the same
//   run.
// - A fling across the grid of 3,000 entries, 37 px a frame: the frame step under 2 ms, with the
//   live cells bounded by the visible rows (a run that leaves more cells than that fails).
#include <benchmark/benchmark.h>
#include <jansson.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/ui/BenchScene.h"
#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Image.h"
#include "platform/files/Files.h"
#include "platform/files/Settings.h"
#include "screen/items/ItemBookState.h"
#include "screen/items/ItemBookTable.h"
#include "bench/support/BenchPictures.h"
#include "bench/support/BenchSandbox.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "store/SharedJson.h"
#include "store/UserDefaultManager.h"
#include "ui/FastScrollView.h"

namespace {

constexpr int kItems = 3000;

json_t* update(json_t* data) { return json_pack("{s:s,s:o}", "operation", "update", "data", data); }

class Data {
public:
    static Data& get() {
        static Data data;
        return data;
    }
    bool ok = false;

    // The book holds `records` unread records (ids 1000000 + i, every tenth of album 0).
    bool storeBook(int records) {
        auto* m = tovra::UserDataManager::getInstance();
        m->deleteByType(tovra::UserDataManager::BLOCK_ITEM_BOOKS);
        json_t* books = json_array();
        for (int i = 0; i < records; ++i) {
            json_array_append_new(books, update(json_pack("{s:i,s:s}", "item_id", 1000000 + i, "obtained_at",
                                                          std::to_string(1700000000 + (i * 7919) % 100000).c_str())));
        }
        const bool stored = m->updateInfos("u1", tovra::adoptJson(json_pack("{s:o}", "user_item_books", books)));
        dispatch::testing::drainMain();
        return stored && m->getItemBooksList(false).size() == static_cast<size_t>(records);
    }

private:
    Data() {
        writePictures();
        auto* master = tovra::MasterDataManager::getInstance();
        master->init(tovra::MasterDataManager::kDefaultCacheSize);
        json_t* items = json_object();
        for (int i = 0; i < kItems; ++i) {
            const int id = 1000000 + i;
            json_object_set_new(items, std::to_string(id).c_str(),
                                json_pack("{s:i,s:i,s:i,s:i,s:i,s:i}", "id", id, "type", 1 + i % 4, "album_id",
                                          i % 10 == 0 ? 0 : 1 + (i * 37) % kItems, "rarity", 1 + i % 5, "max_level", 10,
                                          "attack_mul", 100));
        }
        master->installJsonData("item", tovra::adoptJson(items));
        auto* m = tovra::UserDataManager::getInstance();
        m->init(524288);
        m->setUid("u1");
        ok = true;
    }

    // The pictures the book draws, as a package would hold them: the build's set (the frame's
    // and the buttons') and one per item where the set has none. The set's files are links to
    // the build's own, so an item the set holds keeps its picture and is never written over.
    void writePictures() {
        const std::string package = sandbox_.root() + "/package/";
        if (!bench_support::installPictureSet(package)) return;
        engine::Files::instance().setPackageRoot(package);
        const std::string files = package + platform::PictureSet::kPackagedFolder;
        for (int i = 0; i < kItems; ++i) {
            char name[40];
            std::snprintf(name, sizeof name, "image/items/i%07d.png", 1000000 + i);
            if (std::filesystem::exists(files + name)) continue;
            std::filesystem::create_directories(std::filesystem::path(files + name).parent_path());
            engine::Image(16, 16, engine::Rgba(200, 200, 200, 255)).writePng(files + name);
        }
    }

    bench_support::BenchSandbox sandbox_{"itembook", '\x41', '\x42'};
};

void BM_OpenItemBook(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    if (!Data::get().ok) {
        state.SkipWithError("the player data could not be set up");
        return;
    }
    bench_scene::freshStack();
    size_t shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!Data::get().storeBook(records)) {
            state.ResumeTiming();
            state.SkipWithError("the book records could not be stored");
            break;
        }
        state.ResumeTiming();
        tovra::ItemBookState* book = tovra::ItemBookState::create();
        if (book == nullptr) {
            state.SkipWithError("no book");
            break;
        }
        StateManager::getInstance()->pushState(book, nullptr);
        engine::Director::instance()->stepFrame(1.f / 60.f);
        shown = book->getAllEntries().size();
        state.PauseTiming();
        if (tovra::UserDataManager::getInstance()->isItemsBookNew()) {
            state.SkipWithError("the records were not marked read");
        }
        StateManager::getInstance()->popState();
        engine::testing::drainReleasePool();
        state.ResumeTiming();
    }
    // Every tenth record is of album 0 and left out.
    if (shown != static_cast<size_t>(records - (records + 9) / 10)) state.SkipWithError("wrong entry count");
    state.counters["entries"] = static_cast<double>(shown);
    engine::testing::resetDirector();
}
BENCHMARK(BM_OpenItemBook)->Arg(0)->Arg(kItems)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FlingAcrossTheBook(benchmark::State& state) {
    if (!Data::get().ok || !Data::get().storeBook(kItems)) {
        state.SkipWithError("the player data could not be set up");
        return;
    }
    bench_scene::freshStack();
    tovra::ItemBookState* book = tovra::ItemBookState::create();
    StateManager::getInstance()->pushState(book, nullptr);
    for (int i = 0; i < 60; ++i) engine::Director::instance()->stepFrame(1.f / 60.f);
    vantor::FastScrollView* view = book->getScrollView();
    engine::Layer* layer = view->getScrollLayer();
    const float top = layer->getPositionY();
    float y = top;
    for (auto _ : state) {
        y += 37.f;
        if (y > 0.f) y = top;
        layer->setPositionY(y);
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    // Cells live only for the rows in view (and the pool around them): 680 / 124 rows plus two.
    const size_t cells = book->getGrid()->getChildrenCount();
    const size_t bound = (680 / 124 + 3) * 5;
    if (cells > bound) state.SkipWithError("more live cells than the visible rows need");
    state.counters["cells"] = static_cast<double>(cells);
    engine::testing::resetDirector();
}
BENCHMARK(BM_FlingAcrossTheBook)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
