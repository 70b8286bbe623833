/*
 * Recognises runs of one event tower by the request's tower type and id, builds their start and
 * end answers, and adds the master rows that describe the tower. answer() parses the body only to
 * decide whether the request belongs here; dungeonEnd() parses it again for the scores. Nothing is
 * remembered from start to end, so the end answer rests on its own request alone. TourAnswers asks
 * this class first and goes on to its own answers when it gets nullopt.
 */
#include "platform/gameserver/TourEventAnswers.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gameserver/AnswerJson.h"
#include "platform/gameserver/TourAnswers.h"

namespace platform::testing {

namespace {

using answer_json::dumped;

// The "tower_config" row in amend() writes the same 5 as a literal, so the two must change
// together.
constexpr int kEventTowerType = 5;

using answer_json::wholeNumber;

// Whether the request is about the event's tower.
bool forTheEventTower(const json_t* request) {
    return wholeNumber(json_object_get(request, "tower_type")) == kEventTowerType &&
           wholeNumber(json_object_get(request, "tower_id")) == TourEventAnswers::kEventId;
}

// Takes over the reference to `next`; a null `next` leaves the mural as the only room served.
json_t* floor(int height, json_t* next) {
    json_t* rooms = json_array();
    json_array_append_new(rooms, json_pack("{s:s, s:i}", "type", "mural", "mural_id", 1));
    if (next) json_array_append_new(rooms, next);
    return json_pack("{s:i, s:i, s:o}", "width", 1, "height", height, "rooms", rooms);
}


}  // namespace

std::optional<GameServerFixture::Answer> TourEventAnswers::answer(const GameServerFixture::Request& request) {
    // The action is tested first, so bodies of other actions are not parsed here.
    if (request.action != "dungeon/start" && request.action != "dungeon/end") return std::nullopt;
    json_t* body = json_loads(request.body.c_str(), 0, nullptr);
    // Text that is not JSON leaves `body` null, which json_object_get and json_decref both accept.
    const bool ours = forTheEventTower(body);
    json_decref(body);
    if (!ours) return std::nullopt;
    return GameServerFixture::Answer::json(request.action == "dungeon/start" ? dungeonStart() : dungeonEnd(request.body));
}

std::string TourEventAnswers::dungeonStart() {
    json_t* floors = json_array();
    // Counting from 1 leaves the last floor to the line below: a height of 3 gives two floors of
    // length 3, then the boss floor of length 4.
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
    // The scores are copied out as numbers, so the request can be released before the answer is
    // built.
    const json_int_t attack = piece("battle_ranking_attack_score");
    const json_int_t guard = piece("battle_ranking_guard_score");
    const json_int_t turn = piece("battle_ranking_turn_score");
    json_decref(request);
    // Pieces of 100, 20 and 3 give 123 ranking points. "[]" makes an empty list and takes no
    // argument, so "ranking_list" is followed directly by the next key. Each "I" reads a
    // json_int_t, the type piece() casts to.
    return dumped(json_pack("{s:i, s:{s:i, s:b, s:b, s:I, s:[], s:{s:I, s:I, s:I}}}", "event_tower_status", 1,
                            "coin_ranking", "rank", 1, "is_new_record", 1, "is_max_coins", 0, "ranking_points",
                            attack + guard + turn, "ranking_list", "score_detail", "attack", attack, "guard", guard,
                            "turn", turn));
}

// Edits `rows` in place and returns true for a table it serves; TourAnswers::rowsOf passes a deep
// copy, so the shared master rows stay unchanged.
bool TourEventAnswers::amend(const std::string& table, json_t* rows) {
    const std::string id = std::to_string(kEventId);
    if (table == kEvent) {
        json_object_set_new(rows, id.c_str(),
                            json_pack("{s:i, s:i, s:i, s:i, s:i, s:i, s:i, s:b, s:s, s:s}", "id", kEventId, "priority", 3,
                                      "max_tower_height", kTowerHeight, "max_tower_level", 1, "ranking_type", 2,
                                      "tower_level_pattern_id", 9999, "weekday", 127, "available", 1, "start_time",
                                      "2024-01-01 00:00:00", "end_time", "2030-01-01 00:00:00"));
        return true;
    }
    if (table == kEventText) {
        json_object_set_new(rows, id.c_str(),
                            json_pack("{s:i, s:s, s:s}", "id", kEventId, "message_en", "Boss Rush", "message_ja",
                                      "ボスラッシュ"));
        return true;
    }
    if (table == kTowerConfig) {
        // A row of its own, after every row the table holds.
        json_int_t next = 1;
        const char* key;
        json_t* row;
        // One more than the highest "id" field, whatever the order: ids 2, 7 and 4 give 8, and an
        // empty table gives 1. A row without an integer id counts as 0.
        json_object_foreach(rows, key, row) next = std::max(next, json_integer_value(json_object_get(row, "id")) + 1);
        json_object_set_new(rows, std::to_string(next).c_str(),
                            json_pack("{s:I, s:i, s:i, s:i, s:i, s:i}", "id", next, "priority", 1, "tower_type", 5,
                                      "tower_id", kEventId, "start_turn", 30, "ally_type", 1));
        return true;
    }
    return false;
}

}  // namespace platform::testing
