#include "platform/gameserver/TourCentralAnswers.h"

#include <cstdlib>

#include <jansson.h>

namespace platform::testing {

namespace {

// A request's integer field, sent as a number or as its text; 0 when absent.
long intOf(const std::string& body, const char* key) {
    json_t* request = json_loads(body.c_str(), 0, nullptr);
    const json_t* value = json_object_get(request, key);
    const long out = json_is_integer(value)  ? static_cast<long>(json_integer_value(value))
                     : json_is_string(value) ? std::strtol(json_string_value(value), nullptr, 10)
                                             : 0;
    json_decref(request);
    return out;
}

std::string dumped(json_t* value) {
    char* text = json_dumps(value, JSON_COMPACT);
    std::string out = text ? text : "{}";
    std::free(text);
    json_decref(value);
    return out;
}

}  // namespace

std::optional<GameServerFixture::Answer> TourCentralAnswers::answer(const GameServerFixture::Request& request) {
    if (request.action == "dungeon/start" && intOf(request.body, "tower_type") == kCentralTower)
        return GameServerFixture::Answer::json(dungeonStart(static_cast<int>(intOf(request.body, "tower_floor"))));
    return std::nullopt;
}

std::string TourCentralAnswers::dungeonStart(int floor) {
    json_t* floors = json_array();
    for (int i = 0; i < 3; ++i) {
        json_t* rooms = json_array();
        if (floor < kTopBlockFloor)
            json_array_append_new(rooms,
                                  json_pack("{s:s, s:[i], s:[i]}", "type", "boss", "boss_id", kBoss, "drop_coins", 30));
        json_array_append_new(floors, json_pack("{s:i, s:i, s:o}", "width", 1, "height", 2, "rooms", rooms));
    }
    return dumped(json_pack("{s:s, s:s, s:s, s:i, s:o}", "signature", "tour", "explore_id", "tour-central", "cool_time",
                            "0", "visit_chain_count", 0, "floors", floors));
}

std::string TourCentralAnswers::rowsOf(const std::string& table) {
    // The sample master's rows as they are, and the ones changed or added.
    if (table == kScenario)
        return R"({"1": {"id": 1, "tower_type": 1, "available_height": 3, "level": 1, "conditions": 1, "conditions_param": 0,)"
               R"( "conditions_param2": 1},)"
               R"("2": {"id": 2, "tower_type": 1, "available_height": 6, "level": 1, "conditions": 3, "conditions_param": 3},)"
               R"("3": {"id": 3, "tower_type": 3, "available_height": 66, "level": 1, "conditions": 1, "conditions_param": 3},)"
               R"("4": {"id": 4, "tower_type": 1, "available_height": 9, "level": 2, "conditions": 1, "conditions_param": 6,)"
               R"( "conditions_param2": 1},)"
               R"("5": {"id": 5, "tower_type": 2, "available_height": 5, "level": 1, "conditions": 3, "conditions_param": 10}})";
    if (table == kMonster)
        return R"({"1": {"id": 1, "album_id": 1, "equip_type": 1, "attack_element_type": 1, "defense_element_type": 2,)"
               R"( "use_resistance": true, "character_type": 1, "blood_id": 1, "condition_defense_group_id": 1,)"
               R"( "hp": 5000, "attack": 2000, "defense": 1500, "speed": 1000, "luck": 500, "exp": 120, "coins": 80,)"
               R"( "first_attack_rate": 10, "px": 0, "py": 20, "skill": 1, "rate": 30, "item_id_type1": 5100001,)"
               R"( "weight_type1": 70, "item_id_type2": 1000001, "weight_type2": 30},)"
               R"("2": {"id": 2, "album_id": 2, "hp": 300, "attack": 40, "defense": 20, "speed": 30, "luck": 10, "exp": 8,)"
               R"( "coins": 5, "skill": 0},)"
               R"("3": {"id": 3, "album_id": 3, "equip_type": 1, "hp": 60, "attack": 6, "defense": 0, "speed": 20,)"
               R"( "luck": 10, "exp": 40, "coins": 30, "skill": 0, "item_id_type1": 1000002, "weight_type1": 100},)"
               R"("4": {"id": 4, "album_id": 4, "hp": 40, "attack": 8, "defense": 4, "speed": 3, "luck": 1, "exp": 12,)"
               R"( "coins": 8, "skill": 0, "item_id_type1": 5100001, "weight_type1": 100},)"
               R"("5": {"id": 5, "album_id": 5, "hp": 30, "attack": 6, "defense": 2, "speed": 2, "luck": 1, "exp": 9,)"
               R"( "coins": 6, "skill": 0},)"
               R"("113000": {"id": 113000, "hp": 1, "skill": 0},)"
               R"("114000": {"id": 114000, "hp": 1, "skill": 0},)"
               R"("127000": {"id": 127000, "hp": 1, "skill": 0},)"
               R"("136000": {"id": 136000, "hp": 20, "attack": 4, "defense": 0, "speed": 1, "luck": 1, "skill": 0},)"
               R"("136001": {"id": 136001, "hp": 20, "attack": 4, "defense": 0, "speed": 1, "luck": 1, "skill": 0}})";
    return {};
}

std::string TourCentralAnswers::pathOf(const std::string& table) { return "/master/" + table + ".json"; }

std::string TourCentralAnswers::masterVersion(const std::string& baseUrl) {
    std::string url = baseUrl;
    if (!url.empty() && url.back() == '/') url.pop_back();
    json_t* version = json_object();
    for (const char* table : {kScenario, kMonster}) {
        const std::string rows = rowsOf(table);
        json_object_set_new(version, table,
                            json_pack("{s:i, s:I, s:s, s:s}", "version", 2, "size", static_cast<json_int_t>(rows.size()),
                                      "hash", GameServerFixture::md5Hex(rows).c_str(), "path",
                                      (url + pathOf(table)).c_str()));
    }
    return dumped(version);
}

}  // namespace platform::testing
