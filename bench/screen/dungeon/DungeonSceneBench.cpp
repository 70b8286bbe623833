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
#include "bench/view/RoomPictures.h"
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
#include "bench/support/BenchSandbox.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "view/Room.h"

namespace {

constexpr const char* kStartAnswer = R"({"signature":"b","explore_id":"b","cool_time":"0","floors":[
    {"width": 4, "height": 4, "rooms": [{"type": "monster"}, {"type": "item"}]},
    {"width": 4, "height": 4, "rooms": [{"type": "monster"}]},
    {"width": 4, "height": 5, "rooms": [{"type": "boss"}]}]})";

// The store, the master data and a started run, once per process.
class Run {
public:
    static void ensure() { static Run run; }

private:
    Run() {
        auto* master = tovra::MasterDataManager::getInstance();
        master->init(tovra::MasterDataManager::kDefaultCacheSize);
        for (int type = 0; type < tovra::MasterDataManager::kMasterTypeCount; ++type)
            master->installJsonData(tovra::MasterDataManager::getMasterTypeName(type), tovra::SampleMasterData::table(type, 0));
        tovra::UserDataManager::getInstance()->init(524288);
        tovra::UserDataManager::getInstance()->setUid("bench");
        tovra::DungeonGenerator::install();
        std::shared_ptr<json_t> answer(json_loads(kStartAnswer, 0, nullptr), json_decref);
        ok_ = tovra::DungeonManager::getInstance()->initForStart(answer, tovra::TOWER_TYPE_CENTRAL, "0", 1, 1, 9, 2, 1,
                                                                  "", {}, nullptr, 1);
    }
    bench_support::BenchSandbox sandbox_{"dungeon", '\x39', '\x4a'};
    bool ok_ = false;
};

tovra::DungeonManager* run() { return tovra::DungeonManager::getInstance(); }

// An open width x 1 row of empty rooms with the player at its left end.
void openRow(int width) {
    auto floor = tovra::FloorModel::createEmpty();
    floor->setWidth(width);
    floor->setHeight(1);
    tovra::FloorModel::Rooms rooms;
    for (int x = 0; x < width; ++x) {
        auto room = tovra::RoomModel::create();
        room->setGate(tovra::DIRECTION_RIGHT, x < width - 1 ? 1 : 0);
        room->setGate(tovra::DIRECTION_LEFT, x > 0 ? 1 : 0);
        rooms.push_back(room);
    }
    floor->setRooms(rooms);
    run()->setFloorData(floor);
    run()->setPosition(0, 0);
}

void declarePictures() {
    for (int n : {1, 3}) bench_room::declareRoomArt(n);
    for (const char* picture :
         {"image/dungeon/balcony/balcony_3.png", "image/dungeon/balcony/balcony_3_wall.png",
          "image/home/common/home_cloud01.png", "image/home/common/home_cloud02.png", "image/home/common/home_cloud03.png",
          "image/dungeon/common/map_room.png", "image/dungeon/common/map_gate.png", "image/dungeon/common/map_player.png",
          "image/ui/btn_inventory.png", "image/ui/btn_equipment.png", "image/dungeon/common/room_fade.png",
          "image/avatar/common/avatar_arm.png", "image/avatar/common/avatar_body.png",
          "image/avatar/common/avatar_face_base.png", "image/avatar/face/f1.png", "image/ui/shadow.png",
          "image/ui/treasure_box.png", "image/monsters/empty_m.png"})
        engine::testing::declareImage(picture, 120, 120);
}

// The dungeon scene on the running director, entered.
tovra::DungeonScene* freshDungeon() {
    bench_scene::freshScene();
    declarePictures();
    engine::testing::setRunningScene(tovra::DungeonScene::createScene());
    engine::Director::instance()->stepFrame(1.f / 60.f);
    return dynamic_cast<tovra::DungeonScene*>(StateManager::getInstance()->getScene());
}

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
    openRow(2);
    run()->setTurn(1 << 30);
    tovra::DungeonScene* scene = freshDungeon();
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
