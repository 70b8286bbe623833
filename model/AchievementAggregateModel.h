// tovra::AchievementAggregateModel: the run's named achievement counters (treasures dropped by
// enemies, players met and greeted, skills and combos executed) and the flag that an enemy
// dropped a treasure in the current battle. The run's auto-save keeps toJsonString's text and
// the end-of-run request sends it. Held by shared pointer; main thread.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace tovra {

class AchievementAggregateModel {
public:
    // Kept in name order, so the same counters always give the same text: a resumed run saves,
    // and the end of the run sends, its counters in the order it read them back.
    using Counters = std::map<std::string, int>;

    static const std::string ENEMY_TREASURE_DROP_KEY;  // "enemy_treasure_drop_count"
    static const std::string OTHER_USER_MEET_COUNT;    // "other_user_meet_count"
    static const std::string OTHER_USER_GREET_COUNT;   // "other_user_greet_count"
    static const std::string SKILL_EXECUTIVE_COUNT;    // "skill_executive_count"
    static const std::string COMBO_EXECUTIVE_COUNT;    // "combo_executive_count"

    // A set holding the three basic counters (drops, meetings, greetings) at 0.
    static std::shared_ptr<AchievementAggregateModel> create();

    void initialize();
    // counters[name] += n; an absent name starts from 0.
    void updateStoreCount(const std::string& name, int n);
    void setEnemyDropTrasure() { enemyDropFlag_ = true; }
    // Adds n drops when an enemy dropped a treasure since the last call; clears the flag.
    void updateEnemyTrasureData(int n);
    bool getEnemyDropFlag() const { return enemyDropFlag_; }

    // {"name":"count",...} without blanks, every count a decimal string, in name order.
    std::string toJsonString() const;
    // The counters of a counter text (string or integer counts; the basic counters are always
    // there). A text that is not JSON gives a copy of this set's counters (initialised first
    // when it has none). The set itself is not changed, apart from that initialisation.
    Counters toMapFromJsonString(const std::string& text);
    void setAggregateStoreData(const Counters& counters) { counters_ = counters; }
    const Counters& getCounters() const { return counters_; }

private:
    AchievementAggregateModel() = default;

    Counters counters_;
    bool enemyDropFlag_ = false;
};

}  // namespace tovra
