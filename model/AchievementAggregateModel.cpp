/*
 * Keeps a map of named counters and turns it into JSON text and back. Counts are added by name at
 * any time, but enemy drops count only after the drop flag was raised. Reading a text back only
 * returns a map; the caller must pass it to setAggregateStoreData for the set to take it over.
 */
#include "model/AchievementAggregateModel.h"

#include <jansson.h>

#include "Classes/Util/Converter.h"
#include "store/SharedJson.h"

namespace tovra {

const std::string AchievementAggregateModel::ENEMY_TREASURE_DROP_KEY = "enemy_treasure_drop_count";
const std::string AchievementAggregateModel::OTHER_USER_MEET_COUNT = "other_user_meet_count";
const std::string AchievementAggregateModel::OTHER_USER_GREET_COUNT = "other_user_greet_count";
const std::string AchievementAggregateModel::SKILL_EXECUTIVE_COUNT = "skill_executive_count";
const std::string AchievementAggregateModel::COMBO_EXECUTIVE_COUNT = "combo_executive_count";

namespace {
AchievementAggregateModel::Counters basicCounters() {
    return {{AchievementAggregateModel::ENEMY_TREASURE_DROP_KEY, 0},
            {AchievementAggregateModel::OTHER_USER_MEET_COUNT, 0},
            {AchievementAggregateModel::OTHER_USER_GREET_COUNT, 0}};
}
}  // namespace

std::shared_ptr<AchievementAggregateModel> AchievementAggregateModel::create() {
    std::shared_ptr<AchievementAggregateModel> model(new AchievementAggregateModel());
    model->initialize();
    return model;
}

void AchievementAggregateModel::initialize() { counters_ = basicCounters(); }

void AchievementAggregateModel::updateStoreCount(const std::string& name, int n) { counters_[name] += n; }

// Each call uses up the flag, whatever n is: after one setEnemyDropTrasure, calls with 2 and then
// 3 add 2 in all.
void AchievementAggregateModel::updateEnemyTrasureData(int n) {
    if (enemyDropFlag_) counters_[ENEMY_TREASURE_DROP_KEY] += n;
    enemyDropFlag_ = false;
}

std::string AchievementAggregateModel::toJsonString() const {
    // Written by hand: the receiver expects this exact form (names and counts in quotes).
    const auto quoted = [](const std::string& text) {
        // Going through jansson escapes quotes and backslashes in a name; a name that is not valid
        // UTF-8 gives no value and becomes an empty string.
        const auto value = adoptJson(json_string(text.c_str()));
        return value ? dumpCompactJson(value.get()) : std::string("\"\"");
    };
    std::string text = "{";
    for (const auto& [name, count] : counters_) {
        text += quoted(name) + ":\"" + std::to_string(count) + "\",";
    }
    // Drops the comma after the last pair; with no counters the text is still "{" and the result
    // is "{}".
    if (text.size() > 1) text.pop_back();
    return text + "}";
}

AchievementAggregateModel::Counters AchievementAggregateModel::toMapFromJsonString(const std::string& text) {
    const auto root = adoptJson(json_loads(text.c_str(), 0, nullptr));
    if (!root) {
        if (counters_.empty()) initialize();
        return counters_;
    }
    // Starting from the basic counters keeps all three present even when the text omits them;
    // {"combo_executive_count":"4"} gives four entries.
    Counters counters = basicCounters();
    const char* name;
    json_t* value;
    json_object_foreach(root.get(), name, value) {
        if (json_is_string(value)) {
            counters[name] = Converter::toInt(json_string_value(value));
        } else if (json_is_integer(value)) {
            counters[name] = static_cast<int>(json_integer_value(value));
        } else {
            counters[name] = 0;
        }
    }
    return counters;
}

}  // namespace tovra
