#include "platform/gameserver/TourEventAnswers.h"

#include <cstdlib>
#include <cstring>

#include "platform/gameserver/TourAnswers.h"

namespace platform::testing {

namespace {

constexpr int kEventTowerType = 5;

// A whole number the client sends as a number or as decimal text; 0 otherwise.
long wholeNumber(const json_t* value) {
    if (json_is_integer(value)) return static_cast<long>(json_integer_value(value));
    if (json_is_string(value)) return std::strtol(json_string_value(value), nullptr, 10);
    return 0;
}

// Whether the request is about the event's tower.
bool forTheEventTower(const json_t* request) {
    return wholeNumber(json_object_get(request, "tower_type")) == kEventTowerType &&
           wholeNumber(json_object_get(request, "tower_id")) == TourEventAnswers::kEventId;
}

json_t* floor(int height, json_t* next) {
    json_t* rooms = json_array();
    json_array_append_new(rooms, json_pack("{s:s, s:i}", "type", "mural", "mural_id", 1));
    if (next) json_array_append_new(rooms, next);
    return json_pack("{s:i, s:i, s:o}", "width", 1, "height", height, "rooms", rooms);
}

std::string dumped(json_t* value) {
    char* text = json_dumps(value, JSON_COMPACT);
    std::string out = text ? text : "{}";
    std::free(text);
    json_decref(value);
    return out;
}

}  // namespace

std::optional<GameServerFixture::Answer> TourEventAnswers::answer(const GameServerFixture::Request& request) {
    if (request.action != "dungeon/start" && request.action != "dungeon/end") return std::nullopt;
    json_t* body = json_loads(request.body.c_str(), 0, nullptr);
    const bool ours = forTheEventTower(body);
    json_decref(body);
    if (!ours) return std::nullopt;
    return GameServerFixture::Answer::json(request.action == "dungeon/start" ? dungeonStart() : dungeonEnd(request.body));
}

std::string TourEventAnswers::dungeonStart() {
    json_t* floors = json_array();
    for (int i = 1; i < kTowerHeight; ++i) json_array_append_new(floors, floor(3, nullptr));
    json_array_append_new(floors, floor(4, json_pack("{s:s, s:[i], s:[i]}", "type", "boss", "boss_id", kBoss,
                                                     "drop_coins", 30)));
    return dumped(json_pack("{s:s, s:s, s:s, s:i, s:o}", "signature", "tour-event", "explore_id", "tour-event",
                            "cool_time", "0", "visit_chain_count", 0, "floors", floors));
}

std::string TourEventAnswers::dungeonEnd(const std::string& body) {
    json_t* request = json_loads(body.c_str(), 0, nullptr);
    const auto piece = [request](const char* name) {
        return static_cast<json_int_t>(wholeNumber(json_object_get(request, name)));
    };
    const json_int_t attack = piece("battle_ranking_attack_score");
    const json_int_t guard = piece("battle_ranking_guard_score");
    const json_int_t turn = piece("battle_ranking_turn_score");
    json_decref(request);
    return dumped(json_pack("{s:i, s:{s:i, s:b, s:b, s:I, s:[], s:{s:I, s:I, s:I}}}", "event_tower_status", 1,
                            "coin_ranking", "rank", 1, "is_new_record", 1, "is_max_coins", 0, "ranking_points",
                            attack + guard + turn, "ranking_list", "score_detail", "attack", attack, "guard", guard,
                            "turn", turn));
}

std::string TourEventAnswers::rowsOf(const std::string& table) {
    // The sample master's rows as they are, and the one added.
    if (table == kEvent)
        return R"({"1": {"id": 1, "priority": 1, "max_tower_height": 30, "max_tower_level": 3, "character_id": 2,)"
               R"( "weekday": 127, "available": true, "start_time": "2024-01-01 00:00:00",)"
               R"( "end_time": "2030-01-01 00:00:00", "wallpaper_path": "image/event/1/wall.png"},)"
               R"("2": {"id": 2, "priority": 2, "weekday": 62, "event_span_group_id": 1, "available": true,)"
               R"( "required_event_id": 1},)"
               R"("3": {"id": 3, "priority": 3, "max_tower_height": 3, "max_tower_level": 1, "ranking_type": 2,)"
               R"( "tower_level_pattern_id": 9999,)"
               R"( "weekday": 127, "available": true, "start_time": "2024-01-01 00:00:00",)"
               R"( "end_time": "2030-01-01 00:00:00"}})";
    if (table == kTowerConfig)
        return R"({"1": {"id": 1, "priority": 1, "tower_type": 1, "my_tower": true, "start_turn": 30, "floor_bonus_turn": 10,)"
               R"( "win_bonus_turn": 2, "lose_penalty_turn": 3, "ally_type": 1, "map_show_all": true},)"
               R"("2": {"id": 2, "priority": 1, "tower_type": 1, "my_tower": false, "start_turn": 20, "ally_type": 2,)"
               R"( "revisit_limit_count": 3, "revisit_cool_down_seconds": 3600},)"
               R"("3": {"id": 3, "priority": 1, "tower_type": 3, "start_turn": 25, "ally_type": 1},)"
               R"("4": {"id": 4, "priority": 5, "tower_type": 3, "start_turn": 50, "free_turn": true,)"
               R"( "start_time": "2024-12-24 00:00:00", "end_time": "2024-12-26 23:59:59"},)"
               R"("5": {"id": 5, "priority": 1, "tower_type": 2, "dungeon_level": 1, "start_turn": 40, "map_show_stencil": true},)"
               R"("6": {"id": 6, "priority": 1, "tower_type": 5, "tower_id": 1, "start_turn": 35, "time_limit": 1800},)"
               R"("7": {"id": 7, "priority": 1, "tower_type": 10, "start_turn": 15, "big_tower": true},)"
               R"("8": {"id": 8, "priority": 2, "tower_type": 1, "my_tower": true, "scenario_from": 10, "start_turn": 45,)"
               R"( "down": true},)"
               R"("9": {"id": 9, "priority": 1, "tower_type": 5, "tower_id": 3, "start_turn": 30, "ally_type": 1}})";
    if (table == kEventText)
        return R"({"1": {"id": 1, "message_en": "Winter Tower", "message_ja": "冬の塔"},)"
               R"("2": {"id": 2, "message_en": "Weekday Rush", "message_ja": "平日ラッシュ"},)"
               R"("3": {"id": 3, "message_en": "Boss Rush", "message_ja": "ボスラッシュ"}})";
    return {};
}

void TourEventAnswers::patchMasterVersion(json_t* answer, const std::string& baseUrl) {
    std::string url = baseUrl;
    if (!url.empty() && url.back() == '/') url.pop_back();
    json_t* version = json_object_get(answer, "master_version");
    if (!json_is_object(version)) {
        version = json_object();
        json_object_set_new(answer, "master_version", version);
    }
    for (const char* table : kTables) {
        const std::string rows = rowsOf(table);
        json_object_set_new(version, table,
                            json_pack("{s:i, s:I, s:s, s:s}", "version", 2, "size", static_cast<json_int_t>(rows.size()),
                                      "hash", GameServerFixture::md5Hex(rows).c_str(), "path",
                                      (url + TourAnswers::pathOf(table)).c_str()));
    }
}

}  // namespace platform::testing
