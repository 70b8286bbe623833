// The dungeon scene's frame step beside an empty scene's in the same program: in a balcony room
// (the landscape with its clouds, two allies) and while rooms slide (a step every 0.3 s); and
// createRoom per room type (targets: under 2 ms each). The run is the central tower's first
// block built from a sample start answer as the start action builds it; the player data is an
// empty store in a temporary folder.
#include <benchmark/benchmark.h>
#include <jansson.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "bench/ui/BenchScene.h"
#include "bench/screen/dungeon/DungeonBenchRun.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "master/sample/SampleMasterData.h"
#include "model/FloorModel.h"
#include "model/PlayerModel.h"
#include "model/RoomModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "platform/files/Settings.h"
#include "rules/DungeonGenerator.h"
#include "screen/dungeon/DungeonScene.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "view/Room.h"

namespace {

using bench_dungeon::Run;
using bench_dungeon::freshDungeon;
using bench_dungeon::openRow;
using bench_dungeon::run;

void BM_StepEmptyScene(benchmark::State& state) {
    bench_scene::freshScene();
    for (auto _ : state) engine::Director::instance()->stepFrame(1.f / 60.f);
    engine::testing::resetDirector();
}
BENCHMARK(BM_StepEmptyScene)->Unit(benchmark::kMicrosecond);

void BM_StepBalconyRoom(benchmark::State& state) {
    Run::ensure();
    openRow(3);
    run()->setIsInBalcony(true);
    run()->setTurn(1000);
    run()->removeAllyAt(tovra::ALLY_INDEX_LEFT);
    run()->removeAllyAt(tovra::ALLY_INDEX_RIGHT);
    run()->addAlly(tovra::PlayerModel::createWithParams("left", "l", 0));
    run()->addAlly(tovra::PlayerModel::createWithParams("right", "r", 0));
    tovra::DungeonScene* scene = freshDungeon();
    if (!scene || !scene->getBalconyOutside() || !scene->getAvatar(1)) {
        state.SkipWithError("no balcony scene with two allies");
        return;
    }
    for (auto _ : state) engine::Director::instance()->stepFrame(1.f / 60.f);
    run()->setIsInBalcony(false);
    engine::testing::resetDirector();
}
BENCHMARK(BM_StepBalconyRoom)->Unit(benchmark::kMicrosecond);

void BM_StepDuringSlides(benchmark::State& state) {
    Run::ensure();
    tovra::DungeonScene* scene = bench_dungeon::slidingDungeon();
    if (!scene) {
        state.SkipWithError("no dungeon scene");
        return;
    }
    int frame = 0;
    bool right = true;
    for (auto _ : state) {
        // A new step as soon as the last one has arrived: rooms are always sliding.
        if (frame++ % 20 == 0 && scene->getIsInputEnabled() && !scene->isLock()) {
            scene->move(right ? tovra::DIRECTION_RIGHT : tovra::DIRECTION_LEFT);
            right = !right;
        }
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    if (frame > 40 && run()->getPlayerX() != 0 && run()->getPlayerX() != 1) state.SkipWithError("the steps went astray");
    engine::testing::resetDirector();
}
BENCHMARK(BM_StepDuringSlides)->Unit(benchmark::kMicrosecond);

void BM_CreateRoom(benchmark::State& state) {
    Run::ensure();
    openRow(2);
    tovra::DungeonScene* scene = freshDungeon();
    if (!scene) {
        state.SkipWithError("no dungeon scene");
        return;
    }
    auto room = run()->getCurrentRoom();
    room->setType(static_cast<tovra::RoomType>(state.range(0)));
    room->setData(state.range(0) == tovra::ROOM_TYPE_MONSTER ? R"({"monster_ids": [1, 1, 1]})" : "{}");
    for (auto _ : state) {
        tovra::Room* view = scene->createRoom();
        benchmark::DoNotOptimize(view);
        engine::testing::drainReleasePool();
    }
    room->setType(tovra::ROOM_TYPE_NONE);
    engine::testing::resetDirector();
}
BENCHMARK(BM_CreateRoom)
    ->Arg(tovra::ROOM_TYPE_NONE)
    ->Arg(tovra::ROOM_TYPE_START)
    ->Arg(tovra::ROOM_TYPE_MONSTER)
    ->Arg(tovra::ROOM_TYPE_ITEM)
    ->Arg(tovra::ROOM_TYPE_SPA)
    ->Arg(tovra::ROOM_TYPE_DUNGEON_SHOP)
    ->Arg(tovra::ROOM_TYPE_PORTER)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
