/*
 * Turns the server's floor, balcony and roof arrays into FloorModel objects and keeps the JSON
 * text of each beside them. generateFloor has buildBlock fill a local map according to the
 * tutorial state and the tower type, then moves it into place and clears the balcony and roof.
 * generateBalcony and generateBossRoof must therefore run after generateFloor, or their results
 * are wiped. Floors are looked up by floor number, not by their index in the array.
 */
#include "manager/FloorManager.h"

#include <cstdlib>

#include "Classes/Util/LazyJSON.h"
#include "app/Config.h"
#include "app/RandomManager.h"
#include "manager/DungeonManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterMuralPatternModel.h"
#include "master/MasterStaticFloorModel.h"
#include "model/FloorModel.h"
#include "platform/base/Log.h"

namespace tovra {

namespace {

constexpr const char* kTag = "FloorManager";

// The central tower's semi-final and final floors.
constexpr int SEMI_FINAL_FLOOR = 67;
constexpr int FINAL_FLOOR = 68;

// jansson's default form: no indentation, ", " and ": " between members.
std::string unindentedText(const json_t* value)
{
    // json_dumps allocates the text, so it is copied and then released with free. A null value or
    // a failed dump gives an empty string.
    char* dumped = value ? json_dumps(value, JSON_ENCODE_ANY) : nullptr;
    std::string text = dumped ? dumped : "";
    std::free(dumped);
    return text;
}

// The result is a borrowed reference that lives as long as the array; it is null for an index past
// the end.
json_t* floorAt(const json_t* floors, std::size_t index)
{
    return json_array_get(floors, index);
}

}  // namespace

FloorManager* FloorManager::getInstance()
{
    static FloorManager* instance = new FloorManager();
    return instance;
}

bool FloorManager::generateFloor(int firstFloor, const json_t* floors)
{
    Floors block;
    if (!buildBlock(firstFloor, floors, block)) {
        platform::log(platform::Priority::Warn, kTag, "the floors from %d could not be built; the block stays",
                      firstFloor);
        return false;
    }
    floors_ = std::move(block);
    hasBalcony_ = false;
    hasRoof_ = false;
    balcony_.reset();
    roof_.reset();
    balconyJson_.clear();
    roofJson_.clear();
    // The whole array is saved as it was passed, even when the tutorial branch built its floors
    // without reading it; a null array leaves an empty text.
    floorJson_ = unindentedText(floors);
    return true;
}

bool FloorManager::buildBlock(int firstFloor, const json_t* floors, Floors& block)
{
    DungeonManager* dungeon = DungeonManager::getInstance();
    // The tutorial returns before the array checks, so a null array is accepted here. Its floors
    // are numbered 1 to 3 whatever firstFloor is.
    if (dungeon->isMyTower() && UserDataManager::getInstance()->isTutorial()) {
        static const char* const kTutorials[] = {"tutorial_1", "tutorial_2", "tutorial_3"};
        for (int i = 0; i < 3; ++i) {
            auto floor = FloorModel::create(MasterStaticFloorModel::create(kTutorials[i])->getJson());
            if (!floor) {
                return false;
            }
            block[i + 1] = floor;
        }
        return true;
    }
    const int towerType = dungeon->getTowerType();
    const std::size_t needed = towerType == TOWER_TYPE_DUEL ? 1 : 3;
    if (!json_is_array(floors) || json_array_size(floors) < needed) {
        return false;
    }
    // The needed entries are checked before a factory runs, so the branches below can index them
    // freely. Entries beyond the needed count are ignored.
    for (std::size_t i = 0; i < needed; ++i) {
        if (!json_is_object(floorAt(floors, i))) {
            return false;
        }
    }
    switch (towerType) {
    case TOWER_TYPE_DUEL:
        block[firstFloor] = FloorModel::createDuelTower(floorAt(floors, 0), firstFloor);
        break;
    case TOWER_TYPE_CENTRAL: {
        const auto pattern =
            MasterMuralPatternModel::get(TOWER_TYPE_CENTRAL, firstFloor / Config::FLOOR_SEPARATE_NORMAL);
        // At most one floor of the block becomes the mural, at a random offset. Without a pattern
        // the offset is -1, which matches no i, so pattern is not dereferenced.
        const int muralFloor = pattern ? RandomManager::getInstance()->generate() % 3 : -1;
        for (int i = 0; i < 3; ++i) {
            block[firstFloor + i] = i == muralFloor
                                        ? FloorModel::createMuralFloor(floorAt(floors, i), pattern->getMuralId())
                                        : FloorModel::create(floorAt(floors, i));
        }
        // The floor after the block decides whether the ending floors join it. For firstFloor 64
        // the test is made on 67; if it passes, the block holds 64 to 66 and gains 67 and 68. The
        // find checks keep a floor already built from the server's data.
        if (dungeon->isEndingFloor(TOWER_TYPE_CENTRAL, firstFloor + 3)) {
            if (block.find(SEMI_FINAL_FLOOR) == block.end()) {
                block[SEMI_FINAL_FLOOR] = FloorModel::createSemiFinalFloor();
            }
            if (block.find(FINAL_FLOOR) == block.end()) {
                block[FINAL_FLOOR] = FloorModel::createFinalFloor();
            }
        }
        break;
    }
    case TOWER_TYPE_PLAYER:
        for (int i = 0; i < 3; ++i) {
            block[firstFloor + i] = FloorModel::createFloorWithDeco(floorAt(floors, i));
        }
        break;
    default:
        for (int i = 0; i < 3; ++i) {
            block[firstFloor + i] = FloorModel::create(floorAt(floors, i));
        }
        break;
    }
    // One empty result from a factory rejects the whole block, so generateFloor does not install a
    // partly built one.
    for (const auto& [number, floor] : block) {
        if (!floor) {
            return false;
        }
    }
    return true;
}

void FloorManager::generateBalcony(const json_t* response)
{
    json_t* entries = LazyJSON::getArrayByPath(response, "balcony");
    if (!json_is_array(entries)) {
        return;
    }
    switch (DungeonManager::getInstance()->getTowerType()) {
    case TOWER_TYPE_CENTRAL:
        balcony_ = FloorModel::createCentralBalcony(entries);
        hasBalcony_ = true;
        break;
    case TOWER_TYPE_PLAYER:
        balcony_ = FloorModel::createMyBalcony(entries);
        hasBalcony_ = true;
        break;
    default:
        break;
    }
    // The text is kept for the other tower types too, although they get no balcony model and
    // hasBalcony_ is left alone.
    balconyJson_ = unindentedText(entries);
}

void FloorManager::generateBossRoof(const json_t* response)
{
    json_t* entries = LazyJSON::getArrayByPath(response, "roof");
    DungeonManager* dungeon = DungeonManager::getInstance();
    // Cleared ahead of the array check, so a response without a roof also drops the flag of an
    // earlier one.
    dungeon->setRequireBossBackground(false);
    if (!json_is_array(entries)) {
        return;
    }
    roof_ = FloorModel::createRoof(entries);
    hasRoof_ = true;
    for (std::size_t i = 0; i < json_array_size(entries); ++i) {
        json_t* entry = json_array_get(entries, i);
        if (entry == nullptr) {
            break;
        }
        // Each entry overwrites the flag, so the last one read decides: true followed by false
        // ends as false.
        dungeon->setRequireBossBackground(LazyJSON::getBoolByPath(entry, "require_boss_background"));
    }
    roofJson_ = unindentedText(entries);
}

std::shared_ptr<FloorModel> FloorManager::getFloor(int number)
{
    // Indexing adds an empty pointer under an unknown number, which is why this method is not
    // const.
    return floors_[number];
}

}  // namespace tovra
