// The warp map over the own tower's home scene with 500 map players, 50 bookmarks and the tower
// history filled by 100 visits (the store keeps its newest ones): opening it (create, push,
// first frame; its build reads the map players twice) beside pushing an empty state in the same
// run (target: under 50 ms on the main thread), and a frame of the open map with its stencil
// map, twinkles, "new" mark and the 500-row list being dragged, beside the empty scene's frame
// of this program (target: under 2 ms a frame). The player data is a store in a temporary folder.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/State.h"
#include "app/StateManager.h"
#include "bench/support/BenchSandbox.h"
#include "bench/ui/BenchScene.h"
#include "manager/UserDataManager.h"
#include "model/PlayerModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Layer.h"
#include "screen/home/HomeScene.h"
#include "screen/home/WarpzoneState.h"
#include "screen/social/PlayerListTable.h"
#include "store/SharedJson.h"
#include "store/UserDefaultManager.h"
#include "ui/FastScrollView.h"

namespace {

// The player store is filled once, and each benchmark then builds a home scene and works on the
// state stack above it. The two opening benchmarks run the same template and differ only in the
// state they make, so the gap between their times is what the map costs over an empty state. The
// third benchmark opens the map once, outside the timing, and measures single frames while the
// list's layer moves. A run that gets through its loop finishes with a fresh scene and a director
// reset, so no open screen stays behind for the next one.
constexpr int kMaps = 500;
constexpr int kBookmarks = 50;
constexpr int kVisits = 100;

// The data is pasted in as it stands, without escaping, so it must already be valid JSON text.
std::string upd(const std::string& data) { return "{\"operation\":\"update\",\"data\":" + data + "}"; }

class Store {
public:
    // The static local runs the constructor on the first call only. Callers ask for it before
    // their loops, which keeps the filling out of the measured time.
    static Store& ensure() {
        static Store store;
        return store;
    }
    size_t history() const { return history_; }

private:
    Store() {
        tovra::UserDataManager* user = tovra::UserDataManager::getInstance();
        user->init(524288);
        user->setUid("bench");
        std::string maps;
        // Ids run from 100001 to 100500. Bookmarks start at 200001 and visits at 300001, so no
        // player appears in two of the groups.
        for (int i = 1; i <= kMaps; ++i) {
            const std::string id = std::to_string(100000 + i);
            maps += (i > 1 ? "," : "") + upd("{\"id\":\"" + id + "\",\"received_at\":\"" + std::to_string(i) +
                                               "\",\"player\":{\"user_id\":\"" + id + "\",\"name\":\"P" + id + "\"}}");
        }
        std::string bookmarks;
        for (int i = 1; i <= kBookmarks; ++i) {
            const std::string id = std::to_string(200000 + i);
            bookmarks += (i > 1 ? "," : "") + upd("{\"id\":\"b" + id + "\",\"player\":{\"user_id\":\"" + id +
                                                    "\",\"name\":\"B" + id + "\"}}");
        }
        const std::string answer = "{\"user_maps\":[" + maps + "],\"user_bookmarks\":[" + bookmarks + "]}";
        json_error_t error;
        json_t* parsed = json_loads(answer.c_str(), 0, &error);
        // The shared pointer takes over the one reference json_loads returned and drops it with
        // json_decref. Text that does not parse gives null and stores nothing, which the row check
        // of the dragging benchmark then reports.
        if (parsed) {
            user->updateInfos("bench", std::shared_ptr<json_t>(parsed, json_decref));
        }
        for (int i = 1; i <= kVisits; ++i) {
            user->addUserTowerHistory(tovra::PlayerModel::createWithParams("V" + std::to_string(i),
                                                                           std::to_string(300000 + i), 0));
        }
        // Read back after the visits, so the counter shows how many the store kept, not the 100
        // that were added.
        history_ = user->getUserTowerHistory().size();
    }
    // As a member it is built before the constructor's body runs, so the sandbox is in place when
    // the user data manager is initialised.
    bench_support::BenchSandbox sandbox_{"warpzone", '\x31', '\x42'};
    size_t history_ = 0;
};

void declareImages() {
    engine::testing::declareImage("image/home/common/home_mountain.png", 1000, 200);
    engine::testing::declareImage("image/home/common/home_grassland.png", 900, 100);
    engine::testing::declareImage("image/home/warpzone/warpzone_map.png", 600, 300);
    for (int kind : {1, 2, 3, 10}) {
        engine::testing::declareImage("image/home/warpzone/warpzone_icon_" + std::to_string(kind) + ".png", 60, 80);
    }
    engine::testing::declareImage("image/ui/twinkle.png", 16, 16);
}

// Returns null when the scene could not be created or when the state manager's current scene is
// not a home scene; callers must check. The 30 steps give the scene half a second of its own time
// before anything is pushed.
tovra::HomeScene* ownHome() {
    bench_scene::freshScene();
    declareImages();
    engine::Scene* scene = tovra::HomeScene::createScene(tovra::HomeScene::MOVE_TYPE_DUNGEON);
    if (!scene) return nullptr;
    engine::testing::setRunningScene(scene);
    engine::testing::stepFrames(30, 1.f / 60.f);
    return dynamic_cast<tovra::HomeScene*>(StateManager::getInstance()->getScene());
}

class EmptyState : public State {
public:
    static EmptyState* create() {
        auto* state = new EmptyState();
        // A state whose view failed has not been handed to releaseLater yet, so it is deleted
        // directly.
        if (!state->initView(true)) {
            delete state;
            return nullptr;
        }
        state->releaseLater();
        return state;
    }
};

// Timed are make, the push and one frame; reading the rows, the pop and the frame after it are
// not. Popping in each round lets every opening start from the bare home scene. The cost of
// pausing falls on both benchmarks alike, so it hardly affects their comparison.
template <class Make>
void openAndPop(benchmark::State& state, Make make) {
    Store& store = Store::ensure();
    if (!ownHome()) {
        state.SkipWithError("no home scene");
        return;
    }
    // Stays 0 for the empty state, as the cast to WarpzoneState fails there.
    size_t rows = 0;
    for (auto _ : state) {
        State* screen = make();
        if (!screen) {
            state.SkipWithError("the screen was not made");
            break;
        }
        StateManager::getInstance()->pushState(screen, nullptr);
        engine::testing::stepFrames(1, 1.f / 60.f);
        state.PauseTiming();
        if (auto* warp = dynamic_cast<tovra::WarpzoneState*>(screen)) rows = warp->getMapList()->getData().size();
        StateManager::getInstance()->popState();
        engine::testing::stepFrames(1, 1.f / 60.f);
        state.ResumeTiming();
    }
    state.counters["map_rows"] = double(rows);
    state.counters["history"] = double(store.history());
    bench_scene::freshScene();
    engine::testing::resetDirector();
}

void BM_PushEmptyState(benchmark::State& state) {
    openAndPop(state, [] { return static_cast<State*>(EmptyState::create()); });
}
BENCHMARK(BM_PushEmptyState)->Unit(benchmark::kMicrosecond);

// The reset is part of make, so its time counts towards the opening.
void BM_OpenWarpMap(benchmark::State& state) {
    openAndPop(state, [] {
        // Every kind shows as new again, so each opening twinkles as the first one does.
        tovra::UserDefaultManager::getInstance()->reset();
        return static_cast<State*>(tovra::WarpzoneState::create());
    });
}
BENCHMARK(BM_OpenWarpMap)->Unit(benchmark::kMicrosecond);

void BM_WarpMapFrameWhileDragging(benchmark::State& state) {
    Store::ensure();
    if (!ownHome()) {
        state.SkipWithError("no home scene");
        return;
    }
    tovra::UserDefaultManager::getInstance()->reset();
    tovra::WarpzoneState* warp = tovra::WarpzoneState::create();
    if (!warp) {
        state.SkipWithError("no warp map");
        return;
    }
    StateManager::getInstance()->pushState(warp, nullptr);
    // One second of frames passes before the start position is read, so the opening is not part of
    // the measured frames.
    engine::testing::stepFrames(60, 1.f / 60.f);
    engine::Layer* layer = warp->getScrollView()->getScrollLayer();
    const float top = layer->getPositionY();
    // The distance the list can travel: its height less the height of the visible window.
    const float length = warp->getMapList()->getContentSize().height - warp->getScrollView()->getContentSize().height;
    float offset = 0.f;
    for (auto _ : state) {
        offset += 37.f;
        // Past the end the drag jumps back to the start. With a length of 100 the offsets would
        // run 37, 74, 0, 37. A list no taller than the window would stay at 0 and never move.
        if (offset > length) offset = 0.f;
        layer->setPositionY(top + offset);
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    state.counters["map_rows"] = double(warp->getMapList()->getData().size());
    // With fewer rows the frames would not measure the intended load, so the result is turned into
    // an error.
    if (warp->getMapList()->getData().size() != size_t(kMaps)) state.SkipWithError("the map list lost rows");
    bench_scene::freshScene();
    engine::testing::resetDirector();
}
BENCHMARK(BM_WarpMapFrameWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
