/*
 * Keeps ten seed counts that can be reached by name, and turns a count into a status bonus.
 * Creation from JSON, getTaneCount and setTaneCount go through countOf, which pairs the key table
 * with the member fields; getTaneAdditionalSpec builds on getTaneCount.
 */
#include "model/TaneStructModel.h"

#include <algorithm>

namespace {

// The order must match the fields array in countOf, which pairs the two by index. A new key needs
// an entry in both and a higher loop bound there.
constexpr const char* kKeys[] = {"hp_inc",      "hp_mul",      "attack_inc", "attack_mul", "defense_inc",
                                 "defense_mul", "speed_inc",   "speed_mul",  "luck_inc",   "luck_mul"};

}  // namespace

namespace tovra {

std::shared_ptr<TaneStructModel> TaneStructModel::create(const std::string& text)
{
    json_error_t error;
    json_t* json = json_loads(text.c_str(), JSON_DECODE_ANY, &error);
    // A failed parse leaves json null, which the other create turns into zero counts and
    // json_decref ignores.
    auto record = create(json);
    json_decref(json);
    return record;
}

std::shared_ptr<TaneStructModel> TaneStructModel::create(const json_t* json)
{
    std::shared_ptr<TaneStructModel> record(new TaneStructModel());
    if (json_is_object(json)) {
        for (const char* key : kKeys) {
            const json_t* value = json_object_get(json, key);
            // Counts from JSON are stored as they come; the cap of 100 applies in setTaneCount.
            if (json_is_integer(value)) {
                *record->countOf(key) = static_cast<int>(json_integer_value(value));
            }
        }
    }
    return record;
}

std::shared_ptr<TaneStructModel> TaneStructModel::createCopy(const TaneStructModel& other)
{
    return std::shared_ptr<TaneStructModel>(new TaneStructModel(other));
}

int* TaneStructModel::countOf(const std::string& key)
{
    int* const fields[] = {&m_hpIncCount,      &m_hpMulCount,    &m_attackIncCount, &m_attackMulCount,
                           &m_defenseIncCount, &m_defenseMulCount, &m_speedIncCount, &m_speedMulCount,
                           &m_luckIncCount,    &m_luckMulCount};
    for (int i = 0; i < 10; ++i) {
        if (key == kKeys[i]) {
            return fields[i];
        }
    }
    return nullptr;
}

int TaneStructModel::getTaneCount(const std::string& key) const
{
    // The cast lets a const reader share countOf; nothing is written through the pointer.
    const int* count = const_cast<TaneStructModel*>(this)->countOf(key);
    return count ? *count : 0;
}

void TaneStructModel::setTaneCount(const std::string& key, int count)
{
    // The cap is an upper bound alone: 150 is stored as 100, while -5 stays -5.
    if (int* field = countOf(key)) {
        *field = std::min(count, MAX_ENHANCE_TANE_COUNT);
    }
}

int TaneStructModel::getTaneAdditionalSpec(const std::string& key) const
{
    const int n = getTaneCount(key);
    if (key == "hp_inc") {
        return n * 50;
    }
    if (key == "attack_inc" || key == "defense_inc") {
        return n * 30;
    }
    if (key == "speed_inc") {
        return n * 20;
    }
    if (key == "luck_inc") {
        return n * 10;
    }
    // Integer division drops the remainder, so 19 seeds of "hp_mul" give 1 and 9 give 0.
    return key.find("mul") != std::string::npos ? n / 10 : 0;
}

}  // namespace tovra
