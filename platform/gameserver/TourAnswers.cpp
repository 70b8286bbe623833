#include "platform/gameserver/TourAnswers.h"

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/gameserver/AnswerJson.h"
#include "platform/gameserver/TourCentralAnswers.h"
#include "platform/gameserver/TourEventAnswers.h"

namespace platform::testing {

namespace {

using answer_json::dumped;

// The sample master's monsters: a plain one (too little experience for a level and no drop, so
// its battle ends without the level screen), the boss, and one no party of the sample player's
// beats.
constexpr int kMonster = 5;
constexpr int kBoss = 3;
constexpr int kStrongMonster = 1;

json_t* monsterRoom() {
    return json_pack("{s:s, s:[i], s:[i]}", "type", "monster", "monster_ids", kMonster, "drop_coins", 5);
}

// One floor, one room wide and four long. The own tower's floors hang two decoration pictures on
// rooms with a bare far wall, of which a one-wide floor has one, the far end; with more rooms
// served than the floor holds one picture is left out, and the only layout the maze generator
// can finish is: the picture at the far end, the start next to it, `next` after the start,
// the goal at the near end. The monster rooms beside `next` only fill the count (no room is
// left for them).
json_t* floor(json_t* next) {
    json_t* rooms = json_array();
    json_array_append_new(rooms, next);
    json_array_append_new(rooms, monsterRoom());
    json_array_append_new(rooms, monsterRoom());
    return json_pack("{s:i, s:i, s:o}", "width", 1, "height", 4, "rooms", rooms);
}

int potionsIn(const std::string& body) { return static_cast<int>(answer_json::bodyNumber(body, "potion_count")); }

// Whether the run's bag at its end ("after_items", a JSON text of items) holds the ticket.
bool endsWithTicket(const std::string& body) {
    json_t* request = json_loads(body.c_str(), 0, nullptr);
    const json_t* text = json_object_get(request, "after_items");
    json_t* items = json_is_string(text) ? json_loads(json_string_value(text), 0, nullptr)
                                         : json_incref(const_cast<json_t*>(text));
    bool found = false;
    size_t i;
    json_t* item;
    json_array_foreach(items, i, item) {
        found = found || answer_json::wholeNumber(json_object_get(item, "item_id")) == TourAnswers::kTicketId;
    }
    json_decref(items);
    json_decref(request);
    return found;
}


}  // namespace

std::optional<GameServerFixture::Answer> TourAnswers::answer(const GameServerFixture::Request& request) {
    if (auto event = TourEventAnswers::answer(request)) return event;  // the event tower's runs
    if (request.action == "dungeon/start")
        return GameServerFixture::Answer::json(dungeonStart(potionsIn(request.body)));
    if (request.action == "dungeon/end" && endsWithTicket(request.body)) return GameServerFixture::Answer::json(dungeonEnd());
    return std::nullopt;
}

std::string TourAnswers::dungeonStart(int potions) {
    json_t* floors = json_array();
    for (int i = 0; i < 3; ++i) {
        json_t* next = nullptr;
        if (potions == kPotionsForTheTicket) {
            next = json_pack("{s:s, s:i}", "type", "item", "item_id", kTicketId);
        } else if (potions == kPotionsForTheStrongBoss) {
            next = json_pack("{s:s, s:[i], s:[i]}", "type", "boss", "boss_id", kStrongMonster, "drop_coins", 30);
        } else if (potions > 0) {
            next = monsterRoom();
        } else {
            // A boss with a key: the generator stands it before the goal, behind a locked door
            // from the start.
            next = json_pack("{s:s, s:[i], s:[i], s:i}", "type", "boss", "boss_id", kBoss, "drop_coins", 30, "key_id",
                             kDoorKeyId);
        }
        json_array_append_new(floors, floor(next));
    }
    return dumped(json_pack("{s:s, s:s, s:s, s:i, s:o}", "signature", "tour", "explore_id", "tour", "cool_time", "0",
                            "visit_chain_count", 0, "floors", floors));
}

std::string TourAnswers::dungeonEnd() {
    // Its sharing event runs for a day from the server's clock.
    return dumped(json_pack("{s:[{s:i, s:i, s:I}]}", "share_tickets", "ticket_id", kTicketId, "event_status", 0,
                            "end_time", static_cast<json_int_t>(platform::now() + 24 * 60 * 60)));
}

bool TourAnswers::amend(const std::string& table, json_t* rows) {
    if (table == kScenarioEvent) {
        json_object_set_new(rows, "tutorial_free_turn",
                            json_pack("{s:s, s:i, s:i}", "id", "tutorial_free_turn", "tower_type", 1, "target_scenario_id", 3));
        return true;
    }
    if (table == kBossLoseTips) {
        json_object_set_new(rows, "3",
                            json_pack("{s:i, s:i, s:i, s:i, s:i}", "id", 3, "tower_type", 1, "floor_index", 0, "item_id_1",
                                      kAdvisedItems[0], "item_id_2", kAdvisedItems[1]));
        return true;
    }
    return false;
}

std::vector<std::string> TourAnswers::servedTables() {
    std::vector<std::string> tables = {kScenarioEvent, kBossLoseTips};
    tables.insert(tables.end(), std::begin(TourEventAnswers::kTables), std::end(TourEventAnswers::kTables));
    tables.insert(tables.end(), std::begin(TourCentralAnswers::kTables), std::end(TourCentralAnswers::kTables));
    return tables;
}

std::string TourAnswers::rowsOf(const ServedMasterRows& master, const std::string& table, const Amend& more) {
    // The handed rows, amended by whichever of the tour's answers serves the table (and by the
    // variant's).
    const std::shared_ptr<json_t> handed = master.table(table);
    json_t* rows = handed ? json_deep_copy(handed.get()) : json_object();
    if (!amend(table, rows) && !TourEventAnswers::amend(table, rows) && !TourCentralAnswers::amend(table, rows)) {
        json_decref(rows);
        return {};
    }
    if (more) more(table, rows);
    return dumped(rows);
}

std::string TourAnswers::pathOf(const std::string& table) { return "/master/" + table + ".json"; }

std::string TourAnswers::masterVersion(const ServedMasterRows& master, const std::string& baseUrl, const Amend& more) {
    std::string url = baseUrl;
    if (!url.empty() && url.back() == '/') url.pop_back();
    json_t* version = json_object();
    for (const std::string& table : servedTables()) {
        const std::string rows = rowsOf(master, table, more);
        json_object_set_new(version, table.c_str(),
                            json_pack("{s:i, s:I, s:s, s:s}", "version", 2, "size", static_cast<json_int_t>(rows.size()),
                                      "hash", GameServerFixture::md5Hex(rows).c_str(), "path",
                                      (url + pathOf(table)).c_str()));
    }
    return dumped(version);
}

void TourAnswers::patchUserData(json_t* answer) {
    size_t i;
    json_t* op;
    // One accessory slot open, so the sheet's next one shows its unlock price.
    json_array_foreach(json_object_get(answer, "user_info"), i, op) {
        if (json_t* info = json_object_get(op, "data"); json_is_object(info))
            json_object_set_new(info, "accessory_slot_count", json_integer(1));
    }
    // Guardians with faces of their own and an ability: a guardian's sheet edits the face and
    // opens the ability's detail. (The sample's guardians carry their guardian ids, and its
    // player has deck 1 chosen.)
    json_array_foreach(json_object_get(answer, "user_guardian_infos"), i, op) {
        json_t* info = json_object_get(op, "data");
        if (!json_is_object(info)) continue;
        json_object_set_new(info, "guardian_type", json_integer(1));
        json_object_set_new(info, "ability_id", json_integer(1));
    }
}

}  // namespace platform::testing
