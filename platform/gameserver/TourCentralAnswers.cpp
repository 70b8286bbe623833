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

bool TourCentralAnswers::amend(const std::string& table, json_t* rows) {
    if (table == kScenario) {
        // The central tower's story row, whatever its id.
        const char* key;
        json_t* row;
        json_object_foreach(rows, key, row) {
            if (json_integer_value(json_object_get(row, "tower_type")) == kCentralTower)
                json_object_set_new(row, "available_height", json_integer(kTowerHeight));
        }
        return true;
    }
    if (table == kMonster) {
        for (int boss : kFinalBosses)
            json_object_set_new(rows, std::to_string(boss).c_str(),
                                json_pack("{s:i, s:i, s:i, s:i, s:i, s:i, s:i}", "id", boss, "hp", 20, "attack", 4,
                                          "defense", 0, "speed", 1, "luck", 1, "skill", 0));
        return true;
    }
    return false;
}

}  // namespace platform::testing
