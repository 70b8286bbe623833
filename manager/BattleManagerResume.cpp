// BattleManager: the resume data of a battle in the settings store (a boss battle continued
// after the party fell, a sequential battle between its waves).
#include <jansson.h>

#include <algorithm>

#include "manager/BattleManager.h"
#include "model/BattleConditionModel.h"
#include "model/FighterModel.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

namespace {

// The settings store is looked up on each call, so this file keeps no pointer of its own to it.
UserDefaultManager* store() { return UserDefaultManager::getInstance(); }

// Gives a text such as {"ally_conditions":["...","..."]}, where each element is a condition's own
// JSON kept as a string, the form readConditions hands to BattleConditionModel::create. With no
// conditions the result is {"ally_conditions":[]} and not an empty text. That matters on reading:
// the empty array clears the list, while an empty text would leave it as it was.
std::string conditionsText(const char* member, const BattleManager::Conditions& conditions)
{
    auto array = adoptJson(json_array());
    for (const auto& condition : conditions) {
        json_array_append_new(array.get(), json_string(condition->getJsonString().c_str()));
    }
    auto object = adoptJson(json_object());
    // The array's holder still has its reference here, so the call that takes a reference of its
    // own is needed. json_object_set_new would take over the holder's reference and leave one
    // reference with two owners.
    json_object_set(object.get(), member, array.get());
    return dumpCompactJson(object.get());
}

// Counterpart of conditionsText. The member name has to be the one used for writing, since an
// unknown member reads as no array and gives an empty list.
void readConditions(const char* member, const std::string& text, BattleManager::Conditions& conditions)
{
    if (text.empty()) {
        return;
    }
    // Cleared before parsing, so a damaged text ends with no conditions instead of those of the
    // state before.
    conditions.clear();
    auto parsed = adoptJson(json_loads(text.c_str(), 0, nullptr));
    // A top level that is not an object, or one without the member, gives null here, and
    // json_is_array accepts null as "no array".
    json_t* array = parsed ? json_object_get(parsed.get(), member) : nullptr;
    if (!json_is_array(array)) {
        return;
    }
    for (std::size_t i = 0; i < json_array_size(array); ++i) {
        json_t* element = json_array_get(array, i);
        if (element == nullptr) {
            break;
        }
        // A stored entry that is not a text names no condition.
        if (!json_is_string(element)) {
            continue;
        }
        conditions.push_back(BattleConditionModel::create(std::string(json_string_value(element))));
    }
}

}  // namespace

// Stores the live hit points, potions, conditions and scores, and sets the marker that
// isBattleExpendition() tests. Maximum hit points are not part of the save, so loadExpendition
// takes the limits from the fighters then in the battle.
void BattleManager::saveBattleExpendition()
{
    UserDefaultManager::Batch batch;
    auto* s = store();
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_IN_EXPENDITION, 1);
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_MY_HP, getAllyHp(POSITION_AVATAR));
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_GUARDIAN_HP_1, getAllyHp(POSITION_LEFT));
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_GUARDIAN_HP_2, getAllyHp(POSITION_RIGHT));
    // An index without an enemy is written as 0, which also replaces a number left by a larger
    // battle: with a boss and one follower, the second follower's key becomes 0.
    const auto enemyHp = [this](int index) {
        const auto it = enemies_.find(index);
        return it == enemies_.end() ? 0 : it->second->getCurrentHp();
    };
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_BOSS_HP, enemyHp(0));
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_FOLLOWER_HP_1, enemyHp(1));
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_FOLLOWER_HP_2, enemyHp(2));
    // The potion key is shared with the sequential battle's save, so whichever save ran last
    // decides its value.
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_CURE_COUNT, potions_);
    s->setStringForKey(UserDefaultKeys::KEY_BATTLE_ALLY_CONDITION, getAllyConditionData());
    s->setStringForKey(UserDefaultKeys::KEY_BATTLE_ENEMY_CONDITION, getEnemyConditionData());
    s->setIntegerForKey(UserDefaultKeys::KEY_RANKING_ATTACK_SCORE, attackScore_);
    s->setIntegerForKey(UserDefaultKeys::KEY_RANKING_ATTACK_SCORE_BASE_HP, attackScoreBaseHp_);
    s->setIntegerForKey(UserDefaultKeys::KEY_RANKING_TURN_SCORE, elapse_);
    s->setIntegerForKey(UserDefaultKeys::KEY_RANKING_DAMAGE_SUM, damageSum_);
    s->setIntegerForKey(UserDefaultKeys::KEY_RANKING_GUARD_PERCENTAGE_1, guardPercent_[0]);
    s->setIntegerForKey(UserDefaultKeys::KEY_RANKING_GUARD_PERCENTAGE_2, guardPercent_[1]);
    s->setIntegerForKey(UserDefaultKeys::KEY_RANKING_GUARD_PERCENTAGE_3, guardPercent_[2]);
    batch.commit();
}

bool BattleManager::isBattleExpendition() const
{
    return store()->getIntegerForKey(UserDefaultKeys::KEY_BATTLE_IN_EXPENDITION, 0) != 0;
}

// Writes the saved numbers into fighters that already exist, so the party and the enemies must be
// set before this runs. Without the marker nothing changes.
void BattleManager::loadExpendition()
{
    if (!isBattleExpendition()) {
        return;
    }
    auto* s = store();
    // Within 0 to the fighter's maximum: a damaged save's billion hit points would otherwise
    // build the boss's gauge one bar per 10,000 of them.
    const auto restore = [](const std::shared_ptr<FighterModel>& fighter, int hp) {
        if (fighter) {
            // With a maximum of 900, a stored 1200 becomes 900 and a stored -5 becomes 0. The
            // inner max keeps the upper bound from falling below 0, because std::clamp is
            // undefined when its bounds are reversed.
            fighter->setCurrentHp(std::clamp(hp, 0, std::max(0, fighter->getMaxHp())));
        }
    };
    restore(party_[POSITION_AVATAR], s->getIntegerForKey(UserDefaultKeys::KEY_BATTLE_MY_HP, 0));
    restore(party_[POSITION_LEFT], s->getIntegerForKey(UserDefaultKeys::KEY_BATTLE_GUARDIAN_HP_1, 0));
    restore(party_[POSITION_RIGHT], s->getIntegerForKey(UserDefaultKeys::KEY_BATTLE_GUARDIAN_HP_2, 0));
    const std::string* const enemyKeys[] = {&UserDefaultKeys::KEY_BATTLE_BOSS_HP,
                                            &UserDefaultKeys::KEY_BATTLE_FOLLOWER_HP_1,
                                            &UserDefaultKeys::KEY_BATTLE_FOLLOWER_HP_2};
    for (int i = 0; i < 3; ++i) {
        const int hp = s->getIntegerForKey(*enemyKeys[i], 0);
        // Uses the count as the test for an index, which holds while the enemies' keys run from 0
        // without gaps: two enemies admit 0 and 1. Keys beyond the count are read but not applied.
        if (static_cast<int>(enemies_.size()) > i) {
            restore(enemies_.at(i), hp);
        }
    }
    potions_ = s->getIntegerForKey(UserDefaultKeys::KEY_BATTLE_CURE_COUNT, 0);
    setAllyConditionData(s->getStringForKey(UserDefaultKeys::KEY_BATTLE_ALLY_CONDITION, ""));
    setEnemyConditionData(s->getStringForKey(UserDefaultKeys::KEY_BATTLE_ENEMY_CONDITION, ""));
    attackScore_ = s->getIntegerForKey(UserDefaultKeys::KEY_RANKING_ATTACK_SCORE, 0);
    attackScoreBaseHp_ = s->getIntegerForKey(UserDefaultKeys::KEY_RANKING_ATTACK_SCORE_BASE_HP, 0);
    elapse_ = s->getIntegerForKey(UserDefaultKeys::KEY_RANKING_TURN_SCORE, 0);
    damageSum_ = s->getIntegerForKey(UserDefaultKeys::KEY_RANKING_DAMAGE_SUM, 0);
    guardPercent_[0] = s->getIntegerForKey(UserDefaultKeys::KEY_RANKING_GUARD_PERCENTAGE_1, 0);
    guardPercent_[1] = s->getIntegerForKey(UserDefaultKeys::KEY_RANKING_GUARD_PERCENTAGE_2, 0);
    guardPercent_[2] = s->getIntegerForKey(UserDefaultKeys::KEY_RANKING_GUARD_PERCENTAGE_3, 0);
}

// Setting the marker to 0 is what stops loadExpendition. The ranking scores stay in the store, out
// of its reach while the marker is 0.
void BattleManager::clearBattleExpendition()
{
    UserDefaultManager::Batch batch;
    auto* s = store();
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_IN_EXPENDITION, 0);
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_MY_HP, 0);
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_GUARDIAN_HP_1, 0);
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_GUARDIAN_HP_2, 0);
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_BOSS_HP, 0);
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_FOLLOWER_HP_1, 0);
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_FOLLOWER_HP_2, 0);
    // Keeps the current potion count instead of 0, because loadSequentialBattleExpendition reads
    // the same key: with 3 potions left, 3 stays stored.
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_CURE_COUNT, potions_);
    s->setStringForKey(UserDefaultKeys::KEY_BATTLE_ALLY_CONDITION, "");
    s->setStringForKey(UserDefaultKeys::KEY_BATTLE_ENEMY_CONDITION, "");
    batch.commit();
}

void BattleManager::saveBattleExpenditionDataAt(const std::string& key, int value)
{
    store()->setIntegerForKey(key, value);
}

void BattleManager::saveBattleExpenditionStringDataAt(const std::string& key, const std::string& text)
{
    store()->setStringForKey(key, text);
}

std::string BattleManager::getAllyConditionData() const { return conditionsText("ally_conditions", allyConditions_); }

std::string BattleManager::getEnemyConditionData() const
{
    return conditionsText("enemy_conditions", enemyConditions_);
}

void BattleManager::setAllyConditionData(const std::string& text)
{
    readConditions("ally_conditions", text, allyConditions_);
}

void BattleManager::setEnemyConditionData(const std::string& text)
{
    readConditions("enemy_conditions", text, enemyConditions_);
}

// Saves what carries over from wave to wave: the waves won, the hit points and the potions.
// Enemies and conditions are not included.
void BattleManager::saveSequentialBattleExpendition()
{
    UserDefaultManager::Batch batch;
    auto* s = store();
    s->setIntegerForKey(UserDefaultKeys::KEY_SEQ_CURRENT_BATTLE_COUNT, winSeqBattleCount_);
    s->setIntegerForKey(UserDefaultKeys::KEY_SEQ_BATTLE_MY_HP, getAllyHp(POSITION_AVATAR));
    s->setIntegerForKey(UserDefaultKeys::KEY_BATTLE_CURE_COUNT, potions_);
    // The stored text is read first and only the present guardians are changed in it, so guardians
    // outside the party keep their numbers.
    s->setStringForKey(UserDefaultKeys::KEY_SEQ_DECK_GUARDIAN_HPS,
                       getGuardianCurrentHpsJson(s->getStringForKey(UserDefaultKeys::KEY_SEQ_DECK_GUARDIAN_HPS, "")));
    batch.commit();
}

// Must run before loadMyCurrentHps and loadGuardianCurrentHps, which look at the wave count set
// here to choose between stored and full hit points. A count of 0 means there is nothing to
// resume: leftovers are wiped and potions_ keeps its value.
void BattleManager::loadSequentialBattleExpendition()
{
    winSeqBattleCount_ = store()->getIntegerForKey(UserDefaultKeys::KEY_SEQ_CURRENT_BATTLE_COUNT, 0);
    if (winSeqBattleCount_ == 0) {
        clearSequentialBattleExpendition();
    } else {
        potions_ = store()->getIntegerForKey(UserDefaultKeys::KEY_BATTLE_CURE_COUNT, 0);
    }
}

void BattleManager::clearSequentialBattleExpendition()
{
    UserDefaultManager::Batch batch;
    auto* s = store();
    s->setIntegerForKey(UserDefaultKeys::KEY_SEQ_CURRENT_BATTLE_COUNT, 0);
    s->setIntegerForKey(UserDefaultKeys::KEY_SEQ_BATTLE_MY_HP, 0);
    s->setStringForKey(UserDefaultKeys::KEY_SEQ_DECK_GUARDIAN_HPS, "");
    batch.commit();
}

// Merges into the old text: from {"7":120,"9":80}, with guardian 9 in the party at 50, comes
// {"7":120,"9":50}. An empty or unreadable text, or one that is not an object, starts from an
// empty object.
std::string BattleManager::getGuardianCurrentHpsJson(const std::string& text) const
{
    std::shared_ptr<json_t> object;
    if (!text.empty()) {
        object = adoptJson(json_loads(text.c_str(), 0, nullptr));
    }
    if (!json_is_object(object.get())) {
        object = adoptJson(json_object());
    }
    for (int p = POSITION_LEFT; p <= POSITION_RIGHT; ++p) {
        if (party_[p]) {
            // Replaces an entry already stored under the same id, and the object takes over the
            // new number's reference.
            json_object_set_new(object.get(), party_[p]->getGuardianId().c_str(), json_integer(party_[p]->getCurrentHp()));
        }
    }
    return dumpCompactJson(object.get());
}

// Before the first win nothing has been carried over, so the avatar has full hit points.
int BattleManager::loadMyCurrentHps(int maxHp) const
{
    if (winSeqBattleCount_ == 0) {
        return maxHp;
    }
    return store()->getIntegerForKey(UserDefaultKeys::KEY_SEQ_BATTLE_MY_HP, maxHp);
}

// Falls back to maxHp before the first win, without a readable text, or when the id is absent or
// not a whole number. A stored 0 is a valid entry and is returned as 0, so a fallen guardian does
// not come back at full.
int BattleManager::loadGuardianCurrentHps(const std::string& guardianId, int maxHp) const
{
    if (winSeqBattleCount_ == 0) {
        return maxHp;
    }
    const std::string text = store()->getStringForKey(UserDefaultKeys::KEY_SEQ_DECK_GUARDIAN_HPS, "");
    if (text.empty()) {
        return maxHp;
    }
    auto object = adoptJson(json_loads(text.c_str(), 0, nullptr));
    json_t* value = json_is_object(object.get()) ? json_object_get(object.get(), guardianId.c_str()) : nullptr;
    return json_is_integer(value) ? static_cast<int>(json_integer_value(value)) : maxHp;
}

}  // namespace tovra
