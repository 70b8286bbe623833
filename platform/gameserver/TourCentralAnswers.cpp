/*
 * Answers the start of a central tower run and amends the two master tables that go with it. A
 * request passes from answer() to dungeonStart(), which builds the floors as JSON, while amend()
 * works apart from requests and edits the caller's rows in place. No state is kept between calls;
 * the two sides share only the class's constants.
 */
#include "platform/gameserver/TourCentralAnswers.h"

#include <cstdlib>

#include <jansson.h>

#include "platform/gameserver/AnswerJson.h"

namespace platform::testing {

using answer_json::dumped;

std::optional<GameServerFixture::Answer> TourCentralAnswers::answer(const GameServerFixture::Request& request) {
    if (request.action == "dungeon/start" && answer_json::bodyNumber(request.body, "tower_type") == kCentralTower)
        return GameServerFixture::Answer::json(dungeonStart(static_cast<int>(answer_json::bodyNumber(request.body, "tower_floor"))));
    return std::nullopt;
}

std::string TourCentralAnswers::dungeonStart(int floor) {
    json_t* floors = json_array();
    for (int i = 0; i < 3; ++i) {
        json_t* rooms = json_array();
        // `floor` is the requested floor and does not change with `i`: a start at 63 puts the boss
        // on all three floors, a start at 64 leaves all three room lists empty.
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
            // Only a value inside the row is set, never a key of `rows`, so the iteration stays
            // valid.
            if (json_integer_value(json_object_get(row, "tower_type")) == kCentralTower)
                json_object_set_new(row, "available_height", json_integer(kTowerHeight));
        }
        return true;
    }
    if (table == kMonster) {
        // A row already held under one of these ids is replaced.
        for (int boss : kFinalBosses)
            json_object_set_new(rows, std::to_string(boss).c_str(),
                                json_pack("{s:i, s:i, s:i, s:i, s:i, s:i, s:i}", "id", boss, "hp", 20, "attack", 4,
                                          "defense", 0, "speed", 1, "luck", 1, "skill", 0));
        return true;
    }
    return false;
}

}  // namespace platform::testing
