/*
 * Writes placeholder pictures, builds a run from a fixed JSON answer and swaps the running scene
 * for a dungeon scene. The order matters: the pictures are on disk before the scene is created,
 * the generator is installed before the run is initialised, and the run is ready before the scene
 * that shows it. A failing step ends the call with its reason, and the running scene is replaced
 * only after the others have succeeded.
 */
#include "road/DungeonHostHooks.h"

#include <jansson.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "manager/DungeonManager.h"
#include "model/FloorModel.h"
#include "platform/engine/Director.h"
#include "platform/engine/Image.h"
#include "platform/engine/Scene.h"
#include "platform/files/Files.h"
#include "rules/DungeonGenerator.h"
#include "screen/dungeon/DungeonScene.h"

namespace {

// The first block of floors of a sample central-tower run, as the start action answers it.
constexpr const char* kSampleStart = R"({"signature":"sample","explore_id":"sample","cool_time":"0","floors":[
    {"width": 4, "height": 4, "rooms": [{"type": "monster"}, {"type": "item"}]},
    {"width": 4, "height": 4, "rooms": [{"type": "monster"}, {"type": "item"}]},
    {"width": 4, "height": 5, "rooms": [{"type": "boss"}, {"type": "monster"}]}],
    "balcony": [{"type": "item"}, {"type": "spa"}]})";

// One picture to write: the name the asset lookup takes, the size in pixels and the single colour
// that fills it.
struct Placeholder {
    const char* name;
    int width, height;
    engine::Rgba fill;
};

// Flat pictures at the sizes the room view and the header lay out, written where the asset
// lookup finds each one, when nothing is there yet.
const Placeholder kPlaceholders[] = {
    {"image/dungeon/room/room_3.png", 768, 744, engine::Rgba(150, 128, 104, 255)},
    {"image/dungeon/room/gate_c_3.png", 300, 360, engine::Rgba(70, 62, 56, 255)},
    {"image/dungeon/room/gate_c_floor_3.png", 200, 100, engine::Rgba(96, 84, 70, 255)},
    {"image/dungeon/room/gate_s_3.png", 120, 500, engine::Rgba(70, 62, 56, 255)},
    {"image/dungeon/room/gate_s_mask_3.png", 100, 440, engine::Rgba(0, 0, 0, 255)},
    {"image/dungeon/common/gate_c_door1.png", 240, 300, engine::Rgba(140, 80, 30, 255)},
    {"image/dungeon/common/gate_s_door1.png", 100, 440, engine::Rgba(140, 80, 30, 255)},
    {"image/dungeon/common/map_room.png", 36, 36, engine::Rgba(200, 200, 200, 255)},
    {"image/dungeon/common/map_gate.png", 12, 12, engine::Rgba(160, 160, 160, 255)},
    {"image/dungeon/common/map_player.png", 24, 24, engine::Rgba(240, 60, 60, 255)},
    {"image/ui/btn_inventory.png", 100, 100, engine::Rgba(90, 130, 200, 255)},
    {"image/ui/btn_equipment.png", 100, 100, engine::Rgba(90, 170, 110, 255)},
};

// Returns an empty text on success, else the reason. The first picture that cannot be written ends
// the loop; those written before it stay on disk, and a later call passes over them.
std::string writePlaceholders() {
    const std::string root = engine::Files::instance().packageRoot();
    if (root.empty()) return "no package folder";
    std::error_code ec;
    for (const Placeholder& p : kPlaceholders) {
        // Where the picture is looked up: the packaged copy, relative to the package folder.
        std::filesystem::path path = tovra::AssetPathLookup::getAssetPath(p.name);
        // An absolute path from the lookup is used as it is. A relative one goes under the package
        // folder: with the root "/pkg", "image/a.png" becomes "/pkg/image/a.png".
        if (path.is_relative()) path = std::filesystem::path(root) / path;
        // A file already there is kept, so a flat colour does not replace real art.
        if (std::filesystem::exists(path)) continue;
        // With ec this call reports trouble without throwing; the reason returned to the caller
        // comes from the write below.
        std::filesystem::create_directories(path.parent_path(), ec);
        std::string error;
        if (!engine::Image(p.width, p.height, p.fill).writePng(path.string(), &error)) return error;
    }
    return "";
}

}  // namespace

extern "C" const char* tovra_host_open_sample_dungeon() {
    static std::string text;
    if (const std::string error = writePlaceholders(); !error.empty()) {
        text = "dungeon: " + error;
        return text.c_str();
    }
    tovra::DungeonGenerator::install();
    auto* run = tovra::DungeonManager::getInstance();
    // The shared pointer owns the parsed tree and gives it back through json_decref once the last
    // holder lets go. json_loads returns null for text it cannot parse, and json_decref accepts
    // null.
    std::shared_ptr<json_t> answer(json_loads(kSampleStart, 0, nullptr), json_decref);
    if (!run->initForStart(answer, tovra::TOWER_TYPE_CENTRAL, "0", 1, 1, 9, 2, 1, "", {}, nullptr, 1)) {
        text = "dungeon: the sample floors could not be built";
        return text.c_str();
    }
    engine::Scene* scene = tovra::DungeonScene::createScene();
    if (!scene) {
        text = "dungeon: no scene";
        return text.c_str();
    }
    engine::Director::instance()->replaceScene(scene);
    auto floor = run->getFloorData();
    // The floor may be null here, in which case the size reads "0x0" and the rest of the line is
    // still filled from the run.
    text = "dungeon: central tower floor " + std::to_string(run->getFloorNum()) + ", room (" +
           std::to_string(run->getPlayerX()) + ", " + std::to_string(run->getPlayerY()) + ") of " +
           std::to_string(floor ? floor->getWidth() : 0) + "x" + std::to_string(floor ? floor->getHeight() : 0) +
           ", " + std::to_string(run->getTurn()) + " turns";
    return text.c_str();
}
