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
        return GameServerFixture::Answer::json(dungeonStart());
    return std::nullopt;
}

std::string TourCentralAnswers::dungeonStart() {
    json_t* floors = json_array();
    for (int i = 0; i < 3; ++i) {
        json_t* boss = json_pack("{s:s, s:[i], s:[i]}", "type", "boss", "boss_id", kBoss, "drop_coins", 30);
        json_array_append_new(floors, json_pack("{s:i, s:i, s:[o]}", "width", 1, "height", 2, "rooms", boss));
    }
    return dumped(json_pack("{s:s, s:s, s:s, s:i, s:o}", "signature", "tour", "explore_id", "tour-central", "cool_time",
                            "0", "visit_chain_count", 0, "floors", floors));
}

}  // namespace platform::testing
