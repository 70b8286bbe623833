/*
 * Builds floors in three ways and writes them back as JSON. Server JSON is sorted into static and
 * floating rooms, and FloorGenerator lays out the maze; stored JSON is read back room by room in
 * the form that putCurrentFloorModelModelArrayToString writes; fixed floors start from createGrid
 * and get their gates, types and data in code. Rooms lie row by row, so cell (x, y) is index y *
 * width + x. A gate belongs to one room, so a passage is set on both of its sides.
 */
#include "model/FloorModel.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "Classes/Util/LazyJSON.h"
#include "Classes/Util/StringUtil.h"
#include "app/Config.h"
#include "app/RandomManager.h"
#include "model/FloorGenerator.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {

struct TypeName {
    const char* name;
    RoomType type;
};

// A name missing here becomes ROOM_TYPE_NONE. The duel, final boss and battle companion types have
// no name, since the fixed floors set them directly.
constexpr TypeName kTypeNames[] = {
    {"start", ROOM_TYPE_START},         {"goal", ROOM_TYPE_GOAL},
    {"monster", ROOM_TYPE_MONSTER},     {"meet", ROOM_TYPE_MEET},
    {"item", ROOM_TYPE_ITEM},           {"boss", ROOM_TYPE_BOSS},
    {"board", ROOM_TYPE_BOARD},         {"key_item", ROOM_TYPE_KEY_ITEM},
    {"key_monster", ROOM_TYPE_KEY_MONSTER}, {"battle", ROOM_TYPE_BATTLE},
    {"dungeon_shop", ROOM_TYPE_DUNGEON_SHOP}, {"spa", ROOM_TYPE_SPA},
    {"mural", ROOM_TYPE_MURAL},         {"deco", ROOM_TYPE_DECO},
    {"porter", ROOM_TYPE_PORTER},       {"roof_boss", ROOM_TYPE_ROOF_BOSS},
    {"buyer", ROOM_TYPE_BUYER},         {"seq_boss", ROOM_TYPE_SEQ_BOSS},
    {"roof_seq_boss", ROOM_TYPE_ROOF_SEQ_BOSS}, {"grave", ROOM_TYPE_GRAVE},
};

// A stored floor whose room list is short is padded with empty rooms, but never beyond this
// many rooms, so a damaged size cannot make the writer run out of memory.
constexpr std::int64_t kMaxPaddedRooms = 10000;

RoomType typeOfEntry(json_t* entry) {
    return FloorModel::convertRoomTypeStringToId(LazyJSON::getStringByPath(entry, "type"));
}

// The elements of an array up to the first null (none for anything but an array).
template <typename Visit>
void eachEntry(json_t* array, Visit&& visit) {
    // Jansson's type check is false for null too, so a missing list counts as an empty one.
    if (!json_is_array(array)) return;
    for (std::size_t i = 0; i < json_array_size(array); ++i) {
        json_t* entry = json_array_get(array, i);
        // A null ends the walk instead of being skipped: of [a, null, b] only a is visited.
        if (!entry || json_is_null(entry)) return;
        visit(i, entry);
    }
}

// json_loads returns a new reference, which adoptJson holds while the room is created.
std::shared_ptr<RoomModel> seedRoom(RoomType type, const char* text) {
    const auto entry = adoptJson(json_loads(text, 0, nullptr));
    return RoomModel::create(type, entry.get());
}

std::string muralData(int muralId) {
    // The fixed text takes 31 characters, an int at most 11 and the terminator 1, so 43 of the 64
    // bytes can be used.
    char text[64];
    std::snprintf(text, sizeof text, "{\"type\": \"mural\", \"mural_id\": %d}", muralId);
    return text;
}

// Gates up, right, down, left of one room.
void setGates(RoomModel& room, int up, int right, int down, int left) {
    room.setGate(DIRECTION_UP, up);
    room.setGate(DIRECTION_RIGHT, right);
    room.setGate(DIRECTION_DOWN, down);
    room.setGate(DIRECTION_LEFT, left);
}

}  // namespace

std::shared_ptr<FloorModel> FloorModel::createEmpty() { return std::shared_ptr<FloorModel>(new FloorModel()); }

// An index outside the list gives null, which lets the balcony methods test a position by asking
// for its room.
std::shared_ptr<RoomModel> FloorModel::getRoom(int index) const {
    if (index < 0 || index >= static_cast<int>(rooms_.size())) return nullptr;
    return rooms_[static_cast<std::size_t>(index)];
}

// --- server floor JSON ---

std::shared_ptr<FloorModel> FloorModel::create(json_t* floor) { return makeFloor(floor, {}, {}); }

std::shared_ptr<FloorModel> FloorModel::createFloorWithDeco(json_t* floor) {
    // The two deco rooms go in ahead of the server's rooms, so if makeFloor has to drop a deco, it
    // is the one with picture_at 1.
    Rooms statics;
    statics.push_back(seedRoom(ROOM_TYPE_DECO, "{\"type\": \"deco\", \"picture_at\": 1}"));
    statics.push_back(seedRoom(ROOM_TYPE_DECO, "{\"type\": \"deco\", \"picture_at\": 2}"));
    return makeFloor(floor, std::move(statics), {});
}

std::shared_ptr<FloorModel> FloorModel::createMuralFloor(json_t* floor, int muralId) {
    Rooms statics;
    // A mural room counts as static and is not a deco, so makeFloor never drops it to save space.
    statics.push_back(seedRoom(ROOM_TYPE_MURAL, muralData(muralId).c_str()));
    return makeFloor(floor, std::move(statics), {});
}

// Rooms passed in by the caller stay at the front of their lists; the server's entries are
// appended behind them in their own order.
std::shared_ptr<FloorModel> FloorModel::makeFloor(json_t* floor, Rooms staticRooms, Rooms floatingRooms) {
    const int width = LazyJSON::getIntegerByPath(floor, "width");
    const int height = LazyJSON::getIntegerByPath(floor, "height");
    eachEntry(LazyJSON::getArrayByPath(floor, "rooms"), [&](std::size_t, json_t* entry) {
        const RoomType type = typeOfEntry(entry);
        auto room = RoomModel::create(type, entry);
        (isStaticEvent(type) ? staticRooms : floatingRooms).push_back(std::move(room));
    });
    // Multiplied in 64 bits so that large sizes cannot overflow before the comparison.
    const auto area = static_cast<std::int64_t>(width) * height;
    const auto count = static_cast<std::int64_t>(staticRooms.size() + floatingRooms.size());
    // When the rooms outnumber the cells, the first deco room gives way. A 3 x 3 floor with 10
    // rooms has 9 < 10, so one deco is removed and 9 remain. At most one goes, and without a deco
    // the lists stay unchanged.
    if (area < count && !staticRooms.empty()) {
        for (auto it = staticRooms.begin(); it != staticRooms.end(); ++it) {
            if ((*it)->getType() == ROOM_TYPE_DECO) {
                // The erase invalidates the iterator, so the loop has to end right here.
                staticRooms.erase(it);
                break;
            }
        }
    }
    return FloorGenerator::generate(staticRooms, floatingRooms, width, height);
}

// --- stored floor JSON ---

std::shared_ptr<FloorModel> FloorModel::create(const std::string& text) {
    // Empty text means there is no floor and gives null; text that does not parse gives a null
    // root instead, which createFromStored turns into a floor without rooms.
    if (text.empty()) return nullptr;
    const auto root = adoptJson(json_loads(text.c_str(), 0, nullptr));
    return createFromStored(root.get());
}

std::shared_ptr<FloorModel> FloorModel::createFromStored(json_t* stored) {
    // Stands in for a missing object so that the reads below need no null checks; the variable
    // owns it until the floor is filled.
    const auto empty = stored ? nullptr : adoptJson(json_object());
    json_t* object = stored ? stored : empty.get();
    auto floor = createEmpty();
    floor->width_ = LazyJSON::getIntegerByPath(object, "width");
    floor->height_ = LazyJSON::getIntegerByPath(object, "height");
    floor->startX_ = LazyJSON::getIntegerByPath(object, "startX");
    floor->startY_ = LazyJSON::getIntegerByPath(object, "startY");
    floor->goalX_ = LazyJSON::getIntegerByPath(object, "goalX");
    floor->goalY_ = LazyJSON::getIntegerByPath(object, "goalY");
    floor->shopX_ = LazyJSON::getIntegerByPath(object, "shopX");
    floor->shopY_ = LazyJSON::getIntegerByPath(object, "shopY");
    floor->isBossFloor_ = LazyJSON::getBoolByPath(object, "isBoss");
    eachEntry(LazyJSON::getArrayByPath(object, "rooms"), [&](std::size_t, json_t* stored) {
        auto room = RoomModel::create();
        // The type is stored as the enum's number, not its name, so renumbering RoomType would
        // change the meaning of floors already stored.
        room->setType(static_cast<RoomType>(LazyJSON::getIntegerByPath(stored, "type")));
        room->setReached(LazyJSON::getIntegerByPath(stored, "reach") != 0);
        room->setFinished(LazyJSON::getIntegerByPath(stored, "fin") != 0);
        // The room receives the value together with text dumped from it, so the two agree. Without
        // a data key the room keeps its initial data.
        if (json_t* data = json_object_get(stored, "data")) room->setDataParsed(RoomModel::dumpDefault(data), data);
        json_t* gate = LazyJSON::getArrayByPath(stored, "gate");
        // The position in the array is the direction number, as in the writer's loop. A missing or
        // short array leaves the remaining gates as created, and an element that is no integer
        // becomes 0.
        for (std::size_t i = 0; i < 4 && i < json_array_size(gate); ++i) {
            json_t* value = json_array_get(gate, i);
            room->setGate(static_cast<int>(i), json_is_integer(value) ? static_cast<int>(json_integer_value(value)) : 0);
        }
        floor->rooms_.push_back(std::move(room));
    });
    return floor;
}

std::string FloorModel::putCurrentFloorModelModelArrayToString() const {
    const auto root = adoptJson(json_object());
    json_t* object = root.get();
    json_object_set_new(object, "width", json_integer(width_));
    json_object_set_new(object, "height", json_integer(height_));
    json_object_set_new(object, "startX", json_integer(startX_));
    json_object_set_new(object, "startY", json_integer(startY_));
    json_object_set_new(object, "goalX", json_integer(goalX_));
    json_object_set_new(object, "goalY", json_integer(goalY_));
    json_object_set_new(object, "isBoss", json_boolean(isBossFloor_));
    json_object_set_new(object, "shopX", json_integer(shopX_));
    json_object_set_new(object, "shopY", json_integer(shopY_));
    json_t* rooms = json_array();
    // The object takes over the array here, yet the pointer stays usable for appending as long as
    // root lives.
    json_object_set_new(object, "rooms", rooms);

    // The size decides how many rooms are written, not the list: a short list is padded with empty
    // rooms and a longer one is cut off.
    std::int64_t count = static_cast<std::int64_t>(width_) * height_;
    if (count < 0) count = 0;
    const auto listed = static_cast<std::int64_t>(rooms_.size());
    // Only padding is limited, never listed rooms. A size of 200 x 200 asks for 40000: with 25
    // rooms listed 10000 are written, with 12000 listed all 12000.
    if (count > listed && count > kMaxPaddedRooms) count = listed > kMaxPaddedRooms ? listed : kMaxPaddedRooms;
    const auto empty = RoomModel::create();
    for (std::int64_t i = 0; i < count; ++i) {
        const RoomModel& room = i < listed ? *rooms_[static_cast<std::size_t>(i)] : *empty;
        json_t* stored = json_object();
        json_object_set_new(stored, "reach", json_integer(room.getReached() ? 1 : 0));
        json_object_set_new(stored, "fin", json_integer(room.getFinished() ? 1 : 0));
        json_object_set_new(stored, "type", json_integer(room.getType()));
        json_t* data = room.parsed();
        // json_object_set_new takes over a reference, so the room's own value needs an extra one
        // or it would be freed along with this document.
        json_object_set_new(stored, "data", data ? json_incref(data) : json_object());
        json_t* gate = json_array();
        for (int dir = 0; dir < 4; ++dir) json_array_append_new(gate, json_integer(room.getGate(dir)));
        json_object_set_new(stored, "gate", gate);
        json_array_append_new(rooms, stored);
    }
    return RoomModel::dumpDefault(object);
}

// --- fixed floors ---

std::shared_ptr<FloorModel> FloorModel::createGrid(int width, int height) {
    auto floor = createEmpty();
    floor->width_ = width;
    floor->height_ = height;
    for (int i = 0; i < width * height; ++i) floor->rooms_.push_back(RoomModel::create());
    return floor;
}

std::shared_ptr<FloorModel> FloorModel::createSemiFinalFloor() {
    // One id for each of rooms 1 to 10, taken as i - 1: room 1 gets 7 and room 10 gets 22.
    static constexpr int kMuralIds[] = {7, 2, 4, 6, 1, 11, 15, 17, 21, 22};
    auto floor = createGrid(12, 1);
    floor->goalX_ = 11;
    for (int i = 0; i < 12; ++i) {
        RoomModel& room = *floor->rooms_[static_cast<std::size_t>(i)];
        // Neighbours open towards each other along the single row, so room 0 opens only to the
        // right and room 11 only to the left.
        if (i <= 10) room.setGate(DIRECTION_RIGHT, RoomModel::GATE_OPEN);
        if (i >= 1) room.setGate(DIRECTION_LEFT, RoomModel::GATE_OPEN);
        if (i >= 1 && i <= 10) {
            room.setType(ROOM_TYPE_MURAL);
            room.setData(muralData(kMuralIds[i - 1]));
        }
    }
    floor->rooms_[11]->setType(ROOM_TYPE_GOAL);
    return floor;
}

std::shared_ptr<FloorModel> FloorModel::createFinalFloor() {
    auto floor = createGrid(1, 7);
    floor->startX_ = Config::FINAL_FLOOR_START_POS_X;
    floor->startY_ = Config::FINAL_FLOOR_START_POS_Y;
    floor->isBossFloor_ = true;
    // The floor is one cell wide, so the room index equals y and the boss in room 0 is at the top
    // of the column.
    for (int y = 0; y < 7; ++y) {
        RoomModel& room = *floor->rooms_[static_cast<std::size_t>(y)];
        if (y <= 5) room.setGate(DIRECTION_DOWN, RoomModel::GATE_OPEN);
        if (y >= 1) room.setGate(DIRECTION_UP, RoomModel::GATE_OPEN);
    }
    // The fixed text takes 113 characters and ten ints at most 110, so with the terminator 224 of
    // the 256 bytes can be used.
    char data[256];
    std::snprintf(data, sizeof data,
                  "{\"seq_monster_ids\":[[%d],[%d]], \"drop_coins\":[[%d],[%d]], \"seq_skill\":[[%d],[%d]], "
                  "\"exp_revision\":[[%d],[%d]], \"script_ids\":[%d, %d]}",
                  Config::FINAL_FLOOR_BOSS_ID, Config::FINAL_FLOOR_BOSS_2_ID, 0, 0, 0, 0, 0, 0,
                  Config::FINAL_FLOOR_BOSS_SCRIPT_ID, Config::FINAL_FLOOR_BOSS_2_SCRIPT_ID);
    // The type and data go to the same room; each list in the data holds one element per boss, in
    // fighting order.
    floor->rooms_[0]->setType(ROOM_TYPE_FINAL_BOSS);
    floor->rooms_[0]->setData(data);
    return floor;
}

std::shared_ptr<FloorModel> FloorModel::createDuelTower(json_t*, int) {
    // The rooms used form the middle column: 22 is the start cell (2, 4), 17 lies above it and 12
    // above that. The doors are set in pairs, so the duel room 17 is the only way from the start
    // to the goal room.
    auto floor = createGrid(5, 5);
    floor->startX_ = 2;
    floor->startY_ = 4;
    floor->goalX_ = 1;  // the goal cell stays (1, 0) although the goal room is room 12
    floor->isBossFloor_ = true;
    floor->rooms_[12]->setGate(DIRECTION_DOWN, RoomModel::GATE_DOOR);
    floor->rooms_[12]->setType(ROOM_TYPE_GOAL);
    floor->rooms_[17]->setGate(DIRECTION_UP, RoomModel::GATE_DOOR);
    floor->rooms_[17]->setGate(DIRECTION_DOWN, RoomModel::GATE_DOOR);
    floor->rooms_[17]->setType(ROOM_TYPE_DUEL);
    floor->rooms_[22]->setGate(DIRECTION_UP, RoomModel::GATE_DOOR);
    return floor;
}

std::shared_ptr<FloorModel> FloorModel::createBattleTower(json_t* floorJson, int withBoard) {
    struct Layout {
        int index, up, right, down, left;
        RoomType type;
    };
    // Each row holds the room index, the gates up, right, down and left, and the type. Room 6 has
    // 2 upwards and 1 downwards, while room 1 above it has 1 downwards, so the two sides of a
    // passage may carry different values. Rooms not listed stay as createGrid made them.
    static constexpr Layout kLayout[] = {
        {1, 0, 0, 1, 0, ROOM_TYPE_GOAL},  {5, 0, 0, 1, 0, ROOM_TYPE_GOAL},  {6, 2, 0, 1, 0, ROOM_TYPE_NONE},
        {7, 0, 0, 1, 0, ROOM_TYPE_GOAL},  {10, 2, 0, 1, 0, ROOM_TYPE_NONE}, {11, 1, 0, 1, 0, ROOM_TYPE_NONE},
        {12, 2, 0, 1, 0, ROOM_TYPE_NONE}, {15, 1, 1, 0, 0, ROOM_TYPE_NONE}, {16, 1, 1, 1, 1, ROOM_TYPE_NONE},
        {17, 1, 0, 0, 1, ROOM_TYPE_NONE}, {21, 1, 2, 0, 0, ROOM_TYPE_NONE}, {22, 0, 0, 0, 1, ROOM_TYPE_SPA},
    };
    auto floor = createGrid(5, 5);
    floor->startX_ = Config::BATTLE_TOWER_START_POS_X;
    floor->startY_ = Config::BATTLE_TOWER_START_POS_Y;
    floor->goalX_ = 1;
    for (const Layout& layout : kLayout) {
        RoomModel& room = *floor->rooms_[static_cast<std::size_t>(layout.index)];
        setGates(room, layout.up, layout.right, layout.down, layout.left);
        room.setType(layout.type);
    }
    // Only the value 1 places the board. Room 16 is neither a battle room nor a companion, so the
    // entries below do not overwrite it.
    if (withBoard == 1) {
        floor->rooms_[16]->setType(ROOM_TYPE_BOARD);
        floor->rooms_[16]->setData("{\"id\":6}");
    }
    floor->rooms_[22]->setData("{\"key_id\":5000006}");
    // Server entries 0, 1 and 2 belong to these rooms. Adding 5 moves one row down on a grid 5
    // wide, so the companions are rooms 11, 15 and 17.
    static constexpr int kBattleRooms[] = {6, 10, 12};
    eachEntry(LazyJSON::getArrayByPath(floorJson, "rooms"), [&](std::size_t j, json_t* entry) {
        // The position counts entries of every type, so a non-battle entry leaves its own room
        // plain and does not shift the following ones.
        if (j >= 3 || typeOfEntry(entry) != ROOM_TYPE_BATTLE) return;
        // Both rooms get the same text, so the companion carries the data of the battle above it.
        const std::string data = RoomModel::dumpDefault(entry);
        RoomModel& battle = *floor->rooms_[static_cast<std::size_t>(kBattleRooms[j])];
        battle.setType(ROOM_TYPE_BATTLE);
        battle.setData(data);
        RoomModel& companion = *floor->rooms_[static_cast<std::size_t>(kBattleRooms[j] + 5)];
        companion.setType(ROOM_TYPE_BATTLE_COMPANION);
        companion.setData(data);
    });
    return floor;
}

// The path is an arch: the start lies under the left end of the top row and the goal under its
// right end. With size 5 these are rooms 5 and 9, and rooms 0 to 4 take the events.
std::shared_ptr<FloorModel> FloorModel::createBalcony(json_t* entries, int size) {
    auto floor = createGrid(size, size);
    floor->startY_ = 1;
    floor->goalX_ = size - 1;
    floor->goalY_ = 1;
    for (int i = 0; i < size; ++i) {
        RoomModel& room = *floor->rooms_[static_cast<std::size_t>(i)];
        if (i < size - 1) room.setGate(DIRECTION_RIGHT, RoomModel::GATE_OPEN);
        if (i > 0) room.setGate(DIRECTION_LEFT, RoomModel::GATE_OPEN);
        if (i == 0 || i == size - 1) room.setGate(DIRECTION_DOWN, RoomModel::GATE_OPEN);
    }
    RoomModel& start = *floor->rooms_[static_cast<std::size_t>(size)];
    start.setGate(DIRECTION_UP, RoomModel::GATE_OPEN);
    start.setType(ROOM_TYPE_START);
    RoomModel& goal = *floor->rooms_[static_cast<std::size_t>(2 * size - 1)];
    goal.setGate(DIRECTION_UP, RoomModel::GATE_OPEN);
    goal.setType(ROOM_TYPE_GOAL);

    // The grave is placed before the shuffle because its room, index 2, must then be left out of
    // the free positions: with size 5 these are 0, 1, 3 and 4.
    const bool grave = assignBalconyGraveEvent(floor, entries, 2);
    std::vector<int> positions;
    for (int i = 0; i < size; ++i) {
        if (!(grave && i == 2)) positions.push_back(i);
    }
    auto* random = RandomManager::getInstance();
    // A Fisher-Yates shuffle running upwards: position k swaps with one from 0 to k, itself
    // included. It starts at 1 because the first element alone has nothing to swap with.
    for (std::size_t k = 1; k < positions.size(); ++k) {
        const auto j = static_cast<std::size_t>(random->generate()) % (k + 1);
        std::swap(positions[k], positions[j]);
    }
    return assignBalconyEvent(floor, entries, positions);
}

std::shared_ptr<FloorModel> FloorModel::createCentralBalcony(json_t* entries) { return createBalcony(entries, 5); }

std::shared_ptr<FloorModel> FloorModel::createMyBalcony(json_t* entries) { return createBalcony(entries, 4); }

bool FloorModel::assignBalconyGraveEvent(const std::shared_ptr<FloorModel>& floor, json_t* entries, int index) {
    // The walk cannot be stopped from inside the visitor, so this flag turns later visits into
    // no-ops and only the first grave entry counts.
    bool placed = false;
    eachEntry(entries, [&](std::size_t, json_t* entry) {
        if (placed || typeOfEntry(entry) != ROOM_TYPE_GRAVE) return;
        if (auto room = floor->getRoom(index)) {
            room->setType(ROOM_TYPE_GRAVE);
            room->setData(RoomModel::dumpDefault(entry));
        }
        placed = true;
    });
    return placed;
}

std::shared_ptr<FloorModel> FloorModel::assignBalconyEvent(const std::shared_ptr<FloorModel>& floor, json_t* entries,
                                                           const std::vector<int>& positions) {
    eachEntry(entries, [&](std::size_t j, json_t* entry) {
        const RoomType type = typeOfEntry(entry);
        // Entry j takes positions[j], and j counts grave entries as well: for item, grave, spa the
        // item goes to positions[0] and the spa to positions[2]. Entries beyond the last position
        // are left out.
        if (j >= positions.size() || type == ROOM_TYPE_GRAVE) return;
        if (auto room = floor->getRoom(positions[j])) {
            room->setType(type);
            room->setData(RoomModel::dumpDefault(entry));
        }
    });
    return floor;
}

std::shared_ptr<FloorModel> FloorModel::createRoof(json_t* entries) {
    auto floor = createGrid(1, 1);
    floor->isBossFloor_ = true;
    RoomModel& room = *floor->rooms_[0];
    // The type when there are no entries. Every entry overwrites the same room, so the last one
    // decides.
    room.setType(ROOM_TYPE_MURAL);
    eachEntry(entries, [&](std::size_t, json_t* entry) {
        room.setType(typeOfEntry(entry));
        room.setData(RoomModel::dumpDefault(entry));
    });
    return floor;
}

// --- room-type sets ---

RoomType FloorModel::convertRoomTypeStringToId(const std::string& name) {
    for (const TypeName& entry : kTypeNames) {
        if (name == entry.name) return entry.type;
    }
    return ROOM_TYPE_NONE;
}

bool FloorModel::isStaticEvent(int type) {
    // makeFloor places these types in the static list and any other, unknown names included, in
    // the floating one.
    switch (type) {
    case ROOM_TYPE_START: case ROOM_TYPE_GOAL: case ROOM_TYPE_BOSS: case ROOM_TYPE_KEY_ITEM:
    case ROOM_TYPE_KEY_MONSTER: case ROOM_TYPE_KEY_BOSS: case ROOM_TYPE_MURAL: case ROOM_TYPE_DECO:
    case ROOM_TYPE_SEQ_BOSS: case ROOM_TYPE_KEY_SEQ_BOSS:
        return true;
    default:
        return false;
    }
}

bool FloorModel::isContinueEvent(int type) {
    switch (type) {
    case ROOM_TYPE_DUNGEON_SHOP: case ROOM_TYPE_SPA: case ROOM_TYPE_PORTER: case ROOM_TYPE_BUYER:
    case ROOM_TYPE_GRAVE:
        return true;
    default:
        return false;
    }
}

std::vector<std::string> FloorModel::getNextContinueEvents() const {
    std::vector<std::string> result;
    // The results follow room order; a room whose data gives no "next" text adds nothing.
    for (const auto& room : rooms_) {
        if (!isContinueEvent(room->getType())) continue;
        std::string next = room->getDumpData("next");
        if (!next.empty()) result.push_back(std::move(next));
    }
    return result;
}

bool FloorModel::existTanuponRoom() const {
    for (const auto& room : rooms_) {
        if (room->getType() == ROOM_TYPE_DUNGEON_SHOP) return true;
    }
    return false;
}

int FloorModel::getRandomId(const std::string& ids, const std::string& weights) {
    const std::vector<int> idList = StringUtil::splitToInt(ids, ',');
    const std::vector<int> weightList = StringUtil::splitToInt(weights, ',');
    if (idList.size() != weightList.size()) throw std::invalid_argument("array size is invalid");
    // Summed in 64 bits so that the range check below sees the true total before it is narrowed to
    // int.
    std::int64_t sum = 0;
    for (int weight : weightList) sum += weight;
    if (sum <= 0 || sum > INT32_MAX) throw std::invalid_argument("weights are invalid");
    int r = RandomManager::getInstance()->getInt(0, static_cast<int>(sum));
    // Walks the weights until the draw falls inside one. With ids 10, 20, 30, weights 1, 3, 6 and
    // a draw of 5, the rest goes from 5 to 4 to 1, and 1 < 6 picks 30. A weight of 0 is never
    // picked, as the rest is not below 0.
    for (std::size_t i = 0; i < weightList.size(); ++i) {
        if (r < weightList[i]) return idList[i];
        r -= weightList[i];
    }
    // Only reachable with negative weights.
    throw std::invalid_argument("weights are invalid");
}

}  // namespace tovra
