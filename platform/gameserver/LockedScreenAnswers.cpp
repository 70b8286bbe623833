/*
 * Builds the extra rows, the end-answer record and the one-shot faults for a tour of screens that
 * come over a locked scene. The row and record functions are static and work only on the JSON they
 * are given. Faults pass between threads through one map under a mutex: plant stores an answer by
 * action, and the next request for that action takes it out.
 */
#include "platform/gameserver/LockedScreenAnswers.h"

#include "platform/gameserver/AnswerJson.h"
#include "platform/gameserver/TourEventAnswers.h"

namespace platform::testing {

namespace {

using answer_json::dumped;
using answer_json::setInt;
using answer_json::setText;
using answer_json::update;

constexpr int kEventTowerType = 5;
// The own tower's story step the sample player stands at; its arrival shows the tower's story
// ("tower_drama_0" of the sample master).
constexpr int kSampleStep = 2;

}  // namespace

bool LockedScreenAnswers::amend(const std::string& table, json_t* rows) {
    if (table == "scenario_event") {
        // The set call takes over the packed row's reference, so nothing is released here; a
        // served row under the same key is replaced. This row targets scenario 1, the guide row
        // below kSampleStep, 2.
        json_object_set_new(rows, "unlock_balloon",
                            json_pack("{s:s, s:i, s:i}", "id", "unlock_balloon", "tower_type", 1, "target_scenario_id", 1));
        json_object_set_new(rows, "tutorial_force_balloon_tap_1",
                            json_pack("{s:s, s:i, s:i}", "id", "tutorial_force_balloon_tap_1", "tower_type", 1,
                                      "target_scenario_id", kSampleStep));
        return true;
    }
    // Rows are keyed by their id as text, so the event and its text both go under "4" and must
    // keep the same number.
    const std::string id = std::to_string(kFollowUpEventId);
    if (table == "event") {
        json_object_set_new(rows, id.c_str(),
                            json_pack("{s:i, s:i, s:i, s:i, s:i, s:i, s:b, s:s, s:s}", "id", kFollowUpEventId, "priority", 4,
                                      "required_event_id", TourEventAnswers::kEventId, "tower_drama_id", kDrama,
                                      "max_tower_height", TourEventAnswers::kTowerHeight, "weekday", 127, "available", 1,
                                      "start_time", "2024-01-01 00:00:00", "end_time", "2030-01-01 00:00:00"));
        return true;
    }
    if (table == "event_text") {
        json_object_set_new(rows, id.c_str(),
                            json_pack("{s:i, s:s, s:s}", "id", kFollowUpEventId, "message_en", "Boss Rush II", "message_ja",
                                      "ボスラッシュ2"));
        return true;
    }
    return false;
}

std::string LockedScreenAnswers::withEventTowerRecord(const std::string& endAnswer) {
    json_t* answer = json_loads(endAnswer.c_str(), 0, nullptr);
    if (!json_is_object(answer)) {
        // Unparsable text gives null, which json_decref accepts; other non-object JSON is
        // released, and either way the caller gets its text back unchanged.
        json_decref(answer);
        return endAnswer;
    }
    json_t* visit = json_object();
    setInt(visit, "tower_type", kEventTowerType);
    setText(visit, "tower_id", std::to_string(TourEventAnswers::kEventId));
    setInt(visit, "max_cleared_floor", TourEventAnswers::kTowerHeight);
    setInt(visit, "max_reached_floor", TourEventAnswers::kTowerHeight);
    json_t* block = json_array();
    json_array_append_new(block, update(visit));
    // Replaces a "user_tower_visits" block already in the answer, so this record is the only visit
    // left.
    json_object_set_new(answer, "user_tower_visits", block);
    return dumped(answer);
}

bool LockedScreenAnswers::plant(const std::string& action, const std::string& fault) {
    if (fault != "maintenance") return false;
    std::lock_guard<std::mutex> lock(mutex_);
    // One fault is held per action: planting twice before a request leaves a single answer, the
    // later one.
    planted_.insert_or_assign(action, GameServerFixture::Answer::errorList(kMaintenance, 400, "under maintenance"));
    return true;
}

std::optional<GameServerFixture::Answer> LockedScreenAnswers::answer(const GameServerFixture::Request& request) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = planted_.find(request.action);
    if (it == planted_.end()) return std::nullopt;
    // Moved out before the erase, which destroys the map's entry; a second request for the action
    // then finds nothing and gets nullopt.
    GameServerFixture::Answer planted = std::move(it->second);
    planted_.erase(it);
    return planted;
}

}  // namespace platform::testing
