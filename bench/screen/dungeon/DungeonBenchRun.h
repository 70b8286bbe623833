// The run of the dungeon-screen benchmarks: the player data an empty store in a temporary
// folder, the sample master data, the central tower's first block built from a sample start
// answer as the start action builds it (once per process), and the dungeon scene on the
// running director. Main thread only.
#pragma once

#include <jansson.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/StateManager.h"
#include "bench/support/BenchSandbox.h"
#include "bench/ui/BenchScene.h"
#include "bench/view/RoomPictures.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "master/sample/SampleMasterData.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "platform/files/Settings.h"
#include "rules/DungeonGenerator.h"
#include "screen/dungeon/DungeonScene.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"

namespace bench_dungeon {

constexpr const char* kStartAnswer = R"({"signature":"b","explore_id":"b","cool_time":"0","floors":[
    {"width": 4, "height": 4, "rooms": [{"type": "monster"}, {"type": "item"}]},
    {"width": 4, "height": 4, "rooms": [{"type": "monster"}]},
    {"width": 4, "height": 5, "rooms": [{"type": "boss"}]}]})";

// The sample master data installed, the player store signed in as "bench" and the floor builder
// installed: what a run needs besides the sandbox.
inline void installRunData() {
    auto* master = tovra::MasterDataManager::getInstance();
    master->init(tovra::MasterDataManager::kDefaultCacheSize);
    for (int type = 0; type < tovra::MasterDataManager::kMasterTypeCount; ++type)
        master->installJsonData(tovra::MasterDataManager::getMasterTypeName(type), tovra::SampleMasterData::table(type, 0));
    tovra::UserDataManager::getInstance()->init(524288);
    tovra::UserDataManager::getInstance()->setUid("bench");
    tovra::DungeonGenerator::install();
}

// The store, the master data and a started run, once per process.
class Run {
public:
    static void ensure() { static Run run; }

private:
    Run() {
        installRunData();
        std::shared_ptr<json_t> answer(json_loads(kStartAnswer, 0, nullptr), json_decref);
        ok_ = tovra::DungeonManager::getInstance()->initForStart(answer, tovra::TOWER_TYPE_CENTRAL, "0", 1, 1, 9, 2, 1,
                                                                  "", {}, nullptr, 1);
    }
    bench_support::BenchSandbox sandbox_{"dungeon", '\x39', '\x4a'};
    bool ok_ = false;
};

inline tovra::DungeonManager* run() { return tovra::DungeonManager::getInstance(); }

// An open width x 1 row of empty rooms with the player at its left end.
inline void openRow(int width) {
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

inline void declarePictures() {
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
inline tovra::DungeonScene* freshDungeon() {
    bench_scene::freshScene();
    declarePictures();
    engine::testing::setRunningScene(tovra::DungeonScene::createScene());
    engine::Director::instance()->stepFrame(1.f / 60.f);
    return dynamic_cast<tovra::DungeonScene*>(StateManager::getInstance()->getScene());
}

// The dungeon scene over an open row of two rooms with turns that never run out, for steps back
// and forth without end; null when the scene could not be made.
inline tovra::DungeonScene* slidingDungeon() {
    openRow(2);
    run()->setTurn(1 << 30);
    return freshDungeon();
}

}  // namespace bench_dungeon
