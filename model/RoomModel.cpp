/*
 * Keeps a room's event data as JSON text and its four gates as integers. The text is the master
 * copy: getters read a tree parsed from it on demand, while the member setters parse, edit and
 * write back the whole text. Any change of text must go through setData or setDataParsed, or the
 * getters would answer from an outdated tree. The gate queries and type tests use only the gate
 * array and the type, not the JSON.
 */
#include "model/RoomModel.h"

#include <cstdlib>
#include <stdexcept>

#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {

constexpr Direction kListOrder[] = {DIRECTION_UP, DIRECTION_DOWN, DIRECTION_LEFT, DIRECTION_RIGHT};

int checkedDirection(int dir) {
    // Checked before indexing, since gate_ has exactly four elements.
    if (dir < 0 || dir > 3) throw std::out_of_range("direction out of range");
    return dir;
}

// A non-zero integer "key_id" locks a boss room behind a key.
bool hasKey(json_t* entry) {
    // jansson returns null for a missing member or a non-object entry, and json_is_integer rejects
    // null. A "key_id" of 7 counts as a key; 0 or the string "7" does not.
    json_t* key = json_object_get(entry, "key_id");
    return json_is_integer(key) && json_integer_value(key) != 0;
}

}  // namespace

std::string RoomModel::dumpDefault(const json_t* value) {
    // JSON_ENCODE_ANY lets a bare number or string be dumped too, not only objects and arrays. The
    // returned buffer belongs to the caller, hence the free below, which accepts null.
    char* dumped = value ? json_dumps(value, JSON_ENCODE_ANY) : nullptr;
    std::string text = dumped ? dumped : "";
    std::free(dumped);
    return text;
}

std::shared_ptr<RoomModel> RoomModel::create() { return std::shared_ptr<RoomModel>(new RoomModel()); }

std::shared_ptr<RoomModel> RoomModel::create(RoomType type, json_t* entry) {
    // The room starts with type 0 and keeps it in the default case, so a caller that wants a start
    // or goal room has to set the type itself.
    auto room = create();
    switch (type) {
    case ROOM_TYPE_MONSTER: case ROOM_TYPE_MEET: case ROOM_TYPE_ITEM: case ROOM_TYPE_BOARD:
    case ROOM_TYPE_KEY_ITEM: case ROOM_TYPE_KEY_MONSTER: case ROOM_TYPE_UNNAMED_13: case ROOM_TYPE_BATTLE:
    case ROOM_TYPE_DUNGEON_SHOP: case ROOM_TYPE_SPA: case ROOM_TYPE_MURAL: case ROOM_TYPE_BATTLE_COMPANION:
    case ROOM_TYPE_DECO: case ROOM_TYPE_PORTER: case ROOM_TYPE_ROOF_BOSS: case ROOM_TYPE_BUYER:
    case ROOM_TYPE_ROOF_SEQ_BOSS: case ROOM_TYPE_GRAVE:
        room->type_ = type;
        room->data_ = dumpDefault(entry);
        break;
    case ROOM_TYPE_BOSS:
        room->type_ = hasKey(entry) ? ROOM_TYPE_KEY_BOSS : ROOM_TYPE_BOSS;
        room->data_ = dumpDefault(entry);
        break;
    case ROOM_TYPE_SEQ_BOSS:
        room->type_ = hasKey(entry) ? ROOM_TYPE_KEY_SEQ_BOSS : ROOM_TYPE_SEQ_BOSS;
        room->data_ = dumpDefault(entry);
        break;
    default:
        break;  // start, goal, the kinds only builders make and anything unknown: an empty room
    }
    return room;
}

void RoomModel::setData(const std::string& data) {
    data_ = data;
    // Both cache fields are cleared together, so the next read parses the new text.
    parsed_.reset();
    parsedValid_ = false;
}

void RoomModel::setDataParsed(std::string text, json_t* parsed) {
    data_ = std::move(text);
    // json_loads with flags 0 accepts only an object or array as root, so other values are dropped
    // here to match what parsed() would give. The caller must pass a tree that agrees with the
    // text; nothing compares them.
    parsed_ = json_is_object(parsed) || json_is_array(parsed) ? retainJson(parsed) : nullptr;
    parsedValid_ = true;
}

int RoomModel::getGate(int dir) const { return gate_[checkedDirection(dir)]; }
void RoomModel::setGate(int dir, int value) { gate_[checkedDirection(dir)] = value; }

json_t* RoomModel::parsed() const {
    // The flag is separate from the pointer because null is a valid result: empty or malformed
    // text is tried once, not at each read.
    if (!parsedValid_) {
        parsed_ = data_.empty() ? nullptr : adoptJson(json_loads(data_.c_str(), 0, nullptr));
        parsedValid_ = true;
    }
    return parsed_.get();
}

int RoomModel::getIntData(const std::string& key) const {
    json_t* root = parsed();
    return root ? LazyJSON::getIntegerByPath(root, key) : 0;
}

bool RoomModel::getBoolData(const std::string& key) const {
    json_t* root = parsed();
    return root ? LazyJSON::getBoolByPath(root, key) : false;
}

std::string RoomModel::getStringData(const std::string& key) const {
    json_t* root = parsed();
    return root ? LazyJSON::getStringByPath(root, key) : std::string();
}

std::string RoomModel::getDumpData(const std::string& key) const {
    // json_object_get gives null for a null or non-object root, so no check is needed first.
    json_t* member = json_object_get(parsed(), key.c_str());
    return json_is_object(member) ? dumpDefault(member) : std::string();
}

void RoomModel::setMember(const std::string& key, json_t* value) {
    // Works on a fresh tree, so the cached one is never edited in place.
    const auto root = data_.empty() ? nullptr : adoptJson(json_loads(data_.c_str(), 0, nullptr));
    if (!json_is_object(root.get())) {
        // This method owns the value it is given. On this early exit it must release it; on the
        // normal path json_object_set_new takes the reference over.
        json_decref(value);
        return;
    }
    json_object_set_new(root.get(), key.c_str(), value);
    // Storing through setData also drops the cached tree. With {"n": 3}, setting "n" to 5 stores
    // {"n": 5}, and the next getter parses that.
    setData(dumpDefault(root.get()));
}

void RoomModel::setIntData(const std::string& key, int value) { setMember(key, json_integer(value)); }
void RoomModel::setBoolData(const std::string& key, bool flag) { setMember(key, json_boolean(flag)); }

bool RoomModel::isMovable(int dir) const { return getGate(dir) == GATE_OPEN; }
bool RoomModel::isOpenable(int dir) const { return getGate(dir) == GATE_DOOR; }

std::vector<Direction> RoomModel::directionsWithGate(int value) const {
    std::vector<Direction> result;
    for (Direction dir : kListOrder) {
        // Indexes the array directly, without the range check, because kListOrder holds only the
        // four valid directions.
        if (gate_[dir] == value) result.push_back(dir);
    }
    return result;
}

std::vector<Direction> RoomModel::getOpenDirection() const { return directionsWithGate(GATE_OPEN); }
std::vector<Direction> RoomModel::getDoorDirection() const { return directionsWithGate(GATE_DOOR); }

int RoomModel::getOpenCount() const {
    int count = 0;
    for (int gate : gate_) {
        // setGate stores any integer, so the two values are tested by name: gates 1, 2, 0, 1 count
        // as 3, and a gate of 5 would not count.
        if (gate == GATE_OPEN || gate == GATE_DOOR) ++count;
    }
    return count;
}

bool RoomModel::canPlaceMural() const { return gate_[DIRECTION_UP] == GATE_WALL; }

bool RoomModel::isBattleRoom() const {
    // A type not listed gives false, so a new kind of battle room must be added here.
    switch (type_) {
    case ROOM_TYPE_MONSTER: case ROOM_TYPE_BOSS: case ROOM_TYPE_KEY_MONSTER: case ROOM_TYPE_KEY_BOSS:
    case ROOM_TYPE_BATTLE: case ROOM_TYPE_ROOF_BOSS: case ROOM_TYPE_SEQ_BOSS: case ROOM_TYPE_KEY_SEQ_BOSS:
    case ROOM_TYPE_ROOF_SEQ_BOSS:
        return true;
    default:
        return false;
    }
}

bool RoomModel::showTanuponSmellDialog() const {
    switch (type_) {
    case ROOM_TYPE_NONE: case ROOM_TYPE_START: case ROOM_TYPE_ITEM: case ROOM_TYPE_ITEM_UNNAMED:
    case ROOM_TYPE_KEY_ITEM: case ROOM_TYPE_MURAL: case ROOM_TYPE_DECO:
        return true;
    default:
        return false;
    }
}

std::string RoomModel::getDebugString() const {
    // Indexed by type 0..28.
    static const char* const kCodes[] = {" ", "S", "G", "m", "a", "a", "i", "i", "b", "t", "i", "m", "b", "f", "x",
                                         "$", "o", "=", "t", "=", "p", "-", "R", "B", "b", "b", "R", "#", "-"};
    const int type = type_;
    // The bound follows the table's size, so a new type needs its code appended in enum order.
    // Codes are not unique: types 8, 12, 24 and 25 all print "b", and 21 and 28 print the same "-"
    // as an unknown type.
    if (type < 0 || type >= static_cast<int>(sizeof(kCodes) / sizeof(kCodes[0]))) return "-";
    return kCodes[type];
}

}  // namespace tovra
