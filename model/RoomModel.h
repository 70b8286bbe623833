// tovra::RoomModel: one room of a floor grid: the event it holds (RoomType), that event's data
// as the text of one JSON object (or empty), whether the player has reached the room and
// finished its event, and the four gates (0 wall, 1 open passage, 2 door) indexed by
// tovra::Direction. Each room holds its own value for each of its sides.
//
// The data readers parse the data text once and keep the parsed copy until the data changes
// (our addition: views read them per room and frame). Main thread only, like the floors that
// own the rooms; nothing of the copy is stored, so a crash loses nothing.
#pragma once

#include <jansson.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "rules/TowerType.h"

namespace tovra {

// The event kind of a room. The server's floor JSON names most of them (FloorModel maps the
// names); the others are made by the floor builders and the run rules.
enum RoomType : int {
    ROOM_TYPE_NONE = 0,
    ROOM_TYPE_START = 1,
    ROOM_TYPE_GOAL = 2,
    ROOM_TYPE_MONSTER = 3,
    ROOM_TYPE_MEET = 4,
    ROOM_TYPE_OTHER_PLAYER = 5,
    ROOM_TYPE_ITEM = 6,
    ROOM_TYPE_ITEM_UNNAMED = 7,
    ROOM_TYPE_BOSS = 8,
    ROOM_TYPE_BOARD = 9,
    ROOM_TYPE_KEY_ITEM = 10,
    ROOM_TYPE_KEY_MONSTER = 11,
    ROOM_TYPE_KEY_BOSS = 12,
    ROOM_TYPE_UNNAMED_13 = 13,
    ROOM_TYPE_BATTLE = 14,
    ROOM_TYPE_DUNGEON_SHOP = 15,
    ROOM_TYPE_SPA = 16,
    ROOM_TYPE_MURAL = 17,
    ROOM_TYPE_BATTLE_COMPANION = 18,
    ROOM_TYPE_DECO = 19,
    ROOM_TYPE_PORTER = 20,
    ROOM_TYPE_DUEL = 21,
    ROOM_TYPE_ROOF_BOSS = 22,
    ROOM_TYPE_BUYER = 23,
    ROOM_TYPE_SEQ_BOSS = 24,
    ROOM_TYPE_KEY_SEQ_BOSS = 25,
    ROOM_TYPE_ROOF_SEQ_BOSS = 26,
    ROOM_TYPE_GRAVE = 27,
    ROOM_TYPE_FINAL_BOSS = 28,
};

class RoomModel {
public:
    static constexpr int GATE_WALL = 0;
    static constexpr int GATE_OPEN = 1;
    static constexpr int GATE_DOOR = 2;

    // An empty room: type 0, no data, not reached or finished, four walls.
    static std::shared_ptr<RoomModel> create();
    // A room from one entry of the server's floor JSON: the event kinds that carry data keep
    // the whole entry's text; a "boss" (8) or "seq_boss" (24) with a non-zero "key_id" becomes
    // 12 or 25; every other kind (start and goal included) gives an empty room.
    static std::shared_ptr<RoomModel> create(RoomType type, json_t* entry);

    virtual ~RoomModel() = default;

    virtual void setType(RoomType type) { type_ = type; }
    virtual RoomType getType() const { return type_; }
    virtual std::string getData() const { return data_; }
    virtual void setData(const std::string& data);
    virtual bool getReached() const { return reached_; }
    virtual void setReached(bool v) { reached_ = v; }
    virtual bool getFinished() const { return finished_; }
    virtual void setFinished(bool v) { finished_ = v; }

    // The gate on a side; a direction outside 0..3 throws std::out_of_range.
    int getGate(int dir) const;
    void setGate(int dir, int value);

    // Values at a dotted path of the data; 0, false or "" when the data is not JSON or the
    // path is missing or of another type.
    int getIntData(const std::string& key) const;
    bool getBoolData(const std::string& key) const;
    std::string getStringData(const std::string& key) const;
    // The JSON text of the top-level member named key (dots are part of the name) when it is
    // an object; otherwise "".
    std::string getDumpData(const std::string& key) const;
    // Set the top-level member key of the data object and store the whole object's text;
    // nothing changes when the data is not a JSON object.
    void setIntData(const std::string& key, int value);
    void setBoolData(const std::string& key, bool flag);

    // Gates: isMovable a passage, isOpenable a door (a direction outside 0..3 throws
    // std::out_of_range). The direction lists go up, down, left, right.
    bool isMovable(int dir) const;
    bool isOpenable(int dir) const;
    std::vector<Direction> getOpenDirection() const;
    std::vector<Direction> getDoorDirection() const;
    // Sides that are a passage or a door.
    int getOpenCount() const;
    // The upper side is a wall.
    bool canPlaceMural() const;

    bool isBattleRoom() const;
    bool showTanuponSmellDialog() const;
    // The one-character code of the type for debug prints; "-" for an unknown type.
    std::string getDebugString() const;

    // jansson's default form without indentation (", " and ": " separators).
    static std::string dumpDefault(const json_t* value);

private:
    friend class FloorModel;
    RoomModel() = default;
    // The stored-floor reader hands over the data text with its parsed form.
    void setDataParsed(std::string text, json_t* parsed);
    // The parsed data (null when it is not JSON); parsed at the first read after a change.
    json_t* parsed() const;
    void setMember(const std::string& key, json_t* value);
    std::vector<Direction> directionsWithGate(int value) const;

    RoomType type_ = ROOM_TYPE_NONE;
    std::string data_;
    bool reached_ = false;
    bool finished_ = false;
    std::array<int, 4> gate_{0, 0, 0, 0};
    mutable std::shared_ptr<json_t> parsed_;
    mutable bool parsedValid_ = false;
};

}  // namespace tovra
