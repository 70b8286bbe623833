#include "platform/gameserver/TourOtherTowerAnswers.h"

#include "platform/gameserver/AnswerJson.h"

namespace platform::testing {

namespace {

using answer_json::dumped;
using answer_json::setInt;
using answer_json::setText;
using answer_json::update;

// The sample master's plain monster (fills a floor's count) and its boss (the room the owner
// takes on a tower's top floor).
constexpr int kMonster = 5;
constexpr int kBoss = 3;
// The rival's sword: the starting weapon, with its attack seeds at the most an item takes.
constexpr int kRivalSword = 1000000;
constexpr int kRivalSwordSeeds = 100;

json_t* player(const char* id, const char* name) {
    json_t* p = json_object();
    setText(p, "user_id", id);
    setText(p, "name", name);
    setInt(p, "level", 1);
    return p;
}

// The room a swipe up from the start leads to, in `owner`'s tower.
json_t* roomPastTheStart(const std::string& owner) {
    json_t* room = json_object();
    if (owner == TourOtherTowerAnswers::kCompanionOwner) {
        setText(room, "type", "meet");
        setInt(room, "level", 1);  // shown as stored
        json_object_set_new(room, "player", player(TourOtherTowerAnswers::kMetPlayer, TourOtherTowerAnswers::kMetName));
    } else {
        setText(room, "type", "boss");
        json_object_set_new(room, "boss_id", json_pack("[i]", kBoss));
        json_object_set_new(room, "drop_coins", json_pack("[i]", 30));
    }
    return room;
}

json_t* monsterRoom() {
    return json_pack("{s:s, s:[i], s:[i]}", "type", "monster", "monster_ids", kMonster, "drop_coins", 5);
}

// One floor one room wide and four long: a player's tower hangs two pictures where a room has a
// bare far wall, of which such a floor has one (its far end); with more rooms served than it
// holds the generator's only layout is the picture at the far end, the start next to it, the
// first room served after the start and the goal at the near end (the monster rooms only fill
// the count).
json_t* floor(const std::string& owner) {
    json_t* rooms = json_array();
    json_array_append_new(rooms, roomPastTheStart(owner));
    json_array_append_new(rooms, monsterRoom());
    json_array_append_new(rooms, monsterRoom());
    return json_pack("{s:i, s:i, s:o}", "width", 1, "height", 4, "rooms", rooms);
}

bool served(const std::string& owner) {
    return owner == TourOtherTowerAnswers::kCompanionOwner || owner == TourOtherTowerAnswers::kRivalOwner;
}

// The request's "tower_id" when it asks for a player's tower (type 1), else "".
std::string playerTowerOf(const std::string& body) {
    json_t* request = json_loads(body.c_str(), 0, nullptr);
    const json_t* type = json_object_get(request, "tower_type");
    const json_t* id = json_object_get(request, "tower_id");
    const bool player = (json_is_integer(type) && json_integer_value(type) == 1) ||
                        (json_is_string(type) && std::string(json_string_value(type)) == "1");
    std::string out = player && json_is_string(id) ? json_string_value(id) : "";
    json_decref(request);
    return out;
}

}  // namespace

std::optional<GameServerFixture::Answer> TourOtherTowerAnswers::answer(const GameServerFixture::Request& request) {
    if (request.action != "tower/info" && request.action != "dungeon/start") return std::nullopt;
    const std::string owner = playerTowerOf(request.body);
    if (!served(owner)) return std::nullopt;
    return GameServerFixture::Answer::json(request.action == "tower/info" ? towerInfo(owner) : dungeonStart(owner));
}

std::string TourOtherTowerAnswers::towerInfo(const std::string& owner) {
    if (!served(owner)) return {};
    const bool companion = owner == kCompanionOwner;
    json_t* ownerPlayer = player(owner.c_str(), companion ? kCompanionName : kRivalName);
    if (!companion) {
        // The rival's starting sword enhanced with the most attack seeds an item takes: its first
        // blow ends the tour's player's battle, so the battle is lost after one command whatever
        // the dice say.
        json_object_set_new(ownerPlayer, "equipments",
                            json_pack("{s:{s:s, s:i, s:i, s:{s:i}}}", "right", "id", "1", "item_id", kRivalSword, "level",
                                      1, "plus", "attack_inc", kRivalSwordSeeds));
    }
    // The rival's tower is one floor high: the entry starts a run on its top floor.
    json_t* info = json_object();
    setInt(info, "max_height", companion ? 3 : 1);
    setInt(info, "available_at", 0);
    setInt(info, "reached_floor", 1);
    json_object_set_new(info, "owner_player", ownerPlayer);
    json_object_set_new(info, "owner_tower_decorations", json_array());
    return dumped(info);
}

std::string TourOtherTowerAnswers::dungeonStart(const std::string& owner) {
    if (!served(owner)) return {};
    json_t* floors = json_array();
    for (int i = 0; i < 3; ++i) json_array_append_new(floors, floor(owner));
    return dumped(json_pack("{s:s, s:s, s:s, s:i, s:o}", "signature", "tour-other", "explore_id", "tour-other",
                            "cool_time", "0", "visit_chain_count", 0, "floors", floors));
}

void TourOtherTowerAnswers::patchUserData(json_t* answer) {
    json_t* maps = json_object_get(answer, "user_maps");
    if (!json_is_array(maps)) {
        maps = json_array();
        json_object_set_new(answer, "user_maps", maps);
    }
    for (const auto& [id, name] : {std::pair{kCompanionOwner, kCompanionName}, std::pair{kRivalOwner, kRivalName}}) {
        json_t* map = json_object();
        setText(map, "id", id);
        setText(map, "received_at", "100");
        json_object_set_new(map, "player", player(id, name));
        json_array_append_new(maps, update(map));
    }
}

}  // namespace platform::testing
