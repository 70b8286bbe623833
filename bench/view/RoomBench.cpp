// Rooms: create plus setModel per room type (textures cached) beside an empty view tree, and a
// full room stepped at 1/60 (four marked doors, wallpaper, four breathing enemies, spa, swipe
// hint, finger guide and a 30-coin shower started again as each one lands) beside the empty
// scene of the battle benchmark (targets: under 2 ms each).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "app/ScreenManager.h"
#include "app/ViewBase.h"
#include "bench/view/RoomPictures.h"
#include "manager/DungeonManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterType.h"
#include "master/sample/SampleMasterData.h"
#include "model/FloorModel.h"
#include "model/RoomModel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineTesting.h"
#include "platform/files/Files.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "view/Room.h"

namespace {

// The master rows a room reads and the shader sources, in a temporary folder of the process.
class RoomAssets {
public:
    // Built once on first use and kept until the program exits, so the repeated calls of a
    // benchmark function share one folder and one filled store.
    static void ensure() { static RoomAssets assets; }
    ~RoomAssets() { std::filesystem::remove_all(root_); }

private:
    RoomAssets()
    {
        char pattern[] = "/tmp/tovra-room-bench-XXXXXX";
        root_ = mkdtemp(pattern);
        std::filesystem::create_directories(root_ + "/json");
        // The stream that writes a file does not create its folder, so the shader folder has to
        // exist before the next two statements.
        std::filesystem::create_directories(root_ + "/package/shader");
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete on disk before the package root is pointed at them. Their text is a bare
        // minimum, not working mask shaders.
        std::ofstream(root_ + "/package/shader/alpha_mask.vsh") << "void main() {}\n";
        std::ofstream(root_ + "/package/shader/alpha_mask.fsh") << "uniform sampler2D u_mask;\n";
        // The rooms' pictures are declared by name (freshRoomScene); their labels' fonts are
        // the packaged set's, by the same names.
        std::error_code ec;
        // The error_code overload reports a failed copy through ec instead of throwing. ec is not
        // read, so the benchmarks go on without the copied fonts.
        std::filesystem::copy(std::string(TOVRA_PICTURE_SET_DIR) + "/files/fonts", root_ + "/package/fonts",
                              std::filesystem::copy_options::recursive, ec);
        // Set after the shaders and fonts are in place, so no lookup through the new root can come
        // before its files. The setting is process-wide and stays for the rest of the program.
        engine::Files::instance().setPackageRoot(root_ + "/package");
        tovra::LocalStorageAndroid::setDirectories(root_ + "/assets", root_ + "/json");
        // A benchmark-only key; deployment keys never appear in code.
        tovra::CipherSettings::configure(std::string(16, '\x37'), std::string(16, '\x48'));
        auto* master = tovra::MasterDataManager::getInstance();
        master->init(tovra::MasterDataManager::kDefaultCacheSize);
        // A wider set than monsters alone, because the room types also show murals, boards,
        // characters and items. A room type that reads another master table needs that table added
        // here.
        for (int type : {tovra::MASTER_MONSTER, tovra::MASTER_EFFECT, tovra::MASTER_ITEM, tovra::MASTER_MURAL,
                         tovra::MASTER_EVENT, tovra::MASTER_CHARACTER, tovra::MASTER_BOARD_TEXT})
            master->installJsonData(tovra::MasterDataManager::getMasterTypeName(type), tovra::SampleMasterData::table(type, 0));
    }
    std::string root_;
};

// Data that makes each room type place its object.
std::string dataOf(int type)
{
    // Types that take the same shape of data share a case. The default is an empty JSON object and
    // not an empty string, so a type without a case still gets text that parses.
    switch (type) {
    case tovra::ROOM_TYPE_START: return R"({"tutorial": 1, "d": 0})";
    case tovra::ROOM_TYPE_MONSTER: case tovra::ROOM_TYPE_KEY_MONSTER: case tovra::ROOM_TYPE_ROOF_BOSS:
        // The ids repeat on purpose: id 1 three times asks for three monsters but only one monster
        // row.
        return R"({"monster_ids": [1, 1, 1]})";
    case tovra::ROOM_TYPE_BOSS: case tovra::ROOM_TYPE_KEY_BOSS: return R"({"boss_id": [1]})";
    case tovra::ROOM_TYPE_SEQ_BOSS: case tovra::ROOM_TYPE_KEY_SEQ_BOSS: case tovra::ROOM_TYPE_ROOF_SEQ_BOSS:
    case tovra::ROOM_TYPE_FINAL_BOSS:
        // A list of lists, unlike the flat monster list above: first a group of two ids, then a
        // group of one.
        return R"({"seq_monster_ids": [[1, 1], [1]]})";
    case tovra::ROOM_TYPE_MEET: case tovra::ROOM_TYPE_OTHER_PLAYER: return R"({"player": {"user_id": "9", "name": "P"}, "level": 3})";
    case tovra::ROOM_TYPE_BOARD: return R"({"id": 1})";
    case tovra::ROOM_TYPE_UNNAMED_13: return R"({"d": 2})";
    case tovra::ROOM_TYPE_BATTLE: case tovra::ROOM_TYPE_BATTLE_COMPANION:
        return R"({"party": {"player": {"user_id": "5", "name": "K"}, "guardians": [{"user_id": "6"}, {"user_id": "7"}]}})";
    case tovra::ROOM_TYPE_MURAL: return R"({"mural_id": 1})";
    default: return "{}";
    }
}

// Gives each benchmark a reset director, a sized view and the room pictures declared anew. Call it
// before creating any view, since the room is added to the scene it returns.
engine::Scene* freshRoomScene()
{
    engine::testing::resetDirector();
    engine::View* view = engine::View::create("room bench");
    view->setFrameSize(640.f, 960.f);
    engine::Director::instance()->setView(view);
    tovra::ScreenManager::getInstance()->init();
    tovra::AssetPathLookup::setResolver([](const std::string& name) { return name; });
    // Both benchmarks pass 3 as the first argument of Room::create; a different number there needs
    // its art declared here as well.
    for (int n : {0, 3}) bench_room::declareRoomArt(n);
    // These pictures share one size, 120 x 120, so the timings say nothing about the real
    // proportions. A picture that a room newly asks for has to be added under its exact name,
    // because the resolver above changes nothing.
    for (const char* picture :
         {"image/dungeon/common/room_fade.png", "image/dungeon/common/gate_c_door_mask.png", "image/dungeon/common/gate_c_mask.png",
          "image/dungeon/common/gate_c_door1.png", "image/dungeon/common/gate_c_door3.png", "image/dungeon/common/gate_s_door1.png",
          "image/dungeon/common/gate_s_door3.png", "image/dungeon/common/gate_c_keyhole.png", "image/dungeon/common/gate_s_keyhole.png",
          "image/dungeon/mark/gate_c_mark1.png", "image/dungeon/mark/gate_c_mark2.png", "image/dungeon/mark/gate_s_mark3.png",
          "image/dungeon/mark/gate_s_mark4.png", "image/decoration/w1.png", "image/monsters/m0000001.png", "image/ui/shadow.png",
          "image/ui/treasure_box.png", "image/ui/treasure_lid_open.png", "image/ui/treasure_lid_close.png",
          "image/ui/treasure_flash.png", "image/ui/treasure_beam.png", "image/dungeon/common/circle0.png",
          "image/dungeon/common/spa.png", "image/home/common/home_cloud01.png", "image/home/common/home_cloud02.png",
          "image/home/common/home_cloud03.png", "image/ui/navi_finger.png", "image/ui/navi_gesture.png",
          "image/dungeon/common/grave.png", "image/dungeon/mural/mural1.png", "image/monsters/empty_m.png",
          "image/home/common/board_base.png", "image/ui/coin.png", "image/ui/icon_arrow.png", "image/ui/icon_update.png",
          "image/avatar/common/avatar_arm.png", "image/avatar/common/avatar_body.png", "image/avatar/common/avatar_face_base.png",
          "image/avatar/common/avatar_face_mask.png", "image/avatar/common/empty_b.png", "image/avatar/common/empty_h.png",
          "image/avatar/common/empty_s.png", "image/avatar/common/empty_w.png", "image/avatar/face/f1.png"})
        engine::testing::declareImage(picture, 120, 120);
    engine::testing::declareImage("image/effect/fx1.png", 340, 170);
    engine::Scene* scene = engine::Scene::create();
    engine::testing::setRunningScene(scene);
    return scene;
}

// A 3 x 3 floor of passages with the player in the middle; the four neighbours hold keys.
void useFloor()
{
    // The rooms are one flat list of width x height entries, three to a line. The player's place
    // (1, 1) is index 1 * 3 + 1 = 4, and its neighbours are 4 - 3 = 1, 4 - 1 = 3, 4 + 1 = 5 and 4
    // + 3 = 7, the four indices given keys below. The corners 0, 2, 6 and 8 stay without data.
    auto floor = tovra::FloorModel::createEmpty();
    floor->setWidth(3);
    floor->setHeight(3);
    tovra::FloorModel::Rooms rooms;
    for (int i = 0; i < 9; ++i) rooms.push_back(tovra::RoomModel::create());
    rooms[1]->setData(R"({"key_id": 5000006})");
    rooms[3]->setData(R"({"key_id": 5000004})");
    rooms[5]->setData(R"({"key_id": 5000005})");
    rooms[7]->setData(R"({"key_id": 5000003})");
    floor->setRooms(rooms);
    auto* dungeon = tovra::DungeonManager::getInstance();
    // The floor goes in before the position, which is a place on that floor. The manager is shared
    // by the process, so this replaces whatever floor an earlier benchmark left.
    dungeon->setFloorData(floor);
    dungeon->setPosition(1, 1);
}

// The floor under the room figures: two plain views are created, attached, removed and freed. What
// a room costs beyond this is its own building work.
void BM_CreateEmptyViewTree(benchmark::State& state)
{
    engine::Scene* scene = freshRoomScene();
    for (auto _ : state) {
        ViewBase* tree = ViewBase::create();
        tree->addChild(ViewBase::create());
        scene->addChild(tree);
        tree->removeFromParent(true);
        // Created views wait in the release pool until it is drained. Draining inside the loop
        // counts the freeing in the time and keeps memory from growing with the iteration count.
        engine::testing::drainReleasePool();
    }
    engine::testing::resetDirector();
}
BENCHMARK(BM_CreateEmptyViewTree)->Unit(benchmark::kMicrosecond);

// The model is built once outside the loop, so only the room's life is timed: create, attach,
// setModel, remove and free. The benchmark argument is the room type.
void BM_CreateRoomAndSetModel(benchmark::State& state)
{
    RoomAssets::ensure();
    engine::Scene* scene = freshRoomScene();
    useFloor();
    const int type = static_cast<int>(state.range(0));
    auto model = tovra::RoomModel::create();
    model->setType(static_cast<tovra::RoomType>(type));
    // Doors on all four sides, matching the floor, where each neighbour of the player holds a key.
    for (int d = 0; d < 4; ++d) model->setGate(d, tovra::RoomModel::GATE_DOOR);
    model->setData(dataOf(type));
    // The manager's current room gets the same data as the model, so code that reads either one
    // sees the same content. It needs the floor and position from useFloor, so it must come after
    // that call.
    tovra::DungeonManager::getInstance()->getCurrentRoom()->setData(dataOf(type));
    for (auto _ : state) {
        tovra::Room* room = tovra::Room::create(3, false, false, false, false);
        // The room joins the running scene before setModel, the same order as in the full-room
        // benchmark, so the two stay comparable.
        scene->addChild(room);
        room->setModel(model);
        room->remove();
        // Frees the removed room within its own iteration, as the empty tree does, so both figures
        // include destruction.
        engine::testing::drainReleasePool();
    }
    engine::testing::resetDirector();
    tovra::AssetPathLookup::resetResolver();
}
// Both ends are included, so this registers 29 benchmarks, one for each type value from 0 to 28. A
// type added past 28 is not measured until the range grows.
BENCHMARK(BM_CreateRoomAndSetModel)->DenseRange(0, 28)->Unit(benchmark::kMicrosecond);

// The room is built once and stays; the loop times frame steps and the coin showers.
void BM_StepFullRoom(benchmark::State& state)
{
    RoomAssets::ensure();
    engine::Scene* scene = freshRoomScene();
    useFloor();
    auto model = tovra::RoomModel::create();
    model->setType(tovra::ROOM_TYPE_MONSTER);
    for (int d = 0; d < 4; ++d) model->setGate(d, tovra::RoomModel::GATE_DOOR);
    // Written out here instead of taken from dataOf, which lists three monsters; this room has
    // four.
    model->setData(R"({"monster_ids": [1, 1, 1, 1]})");
    tovra::Room* room = tovra::Room::create(3, false, false, false, false);
    scene->addChild(room);
    room->setModel(model);
    // The extras are added to a room that already has its model, and before the first frame, so
    // every timed step includes them.
    room->setDecoration(1);
    room->addSpaEvent();
    room->addFlickView(2, false);
    room->addForceTreasureOpenGuide();
    int frame = 0;
    for (auto _ : state) {
        // True on frames 0, 120, 240 and so on, which is every two simulated seconds. The restart
        // goes by frame count alone and does not check that the coins have landed. A run of 300
        // iterations drops three showers, 90 coins in all.
        if (frame++ % 120 == 0) room->dropCoins(30);
        engine::Director::instance()->stepFrame(1.f / 60.f);
    }
    // Equals the number of iterations, which tells how many showers the average covers.
    state.counters["frames"] = frame;
    engine::testing::resetDirector();
    // The identity resolver from freshRoomScene is process-wide, so it is taken back once the
    // scene is gone.
    tovra::AssetPathLookup::resetResolver();
}
BENCHMARK(BM_StepFullRoom)->Unit(benchmark::kMicrosecond);

}  // namespace
