/*
 * Keeps the values of a record in one map and encodes that map anew on each toJsonString call, so
 * the text shows the values of that moment. The setters assign by key, which creates a missing
 * entry or replaces the old one, whatever kind of value it held.
 */
#include "bridge/tracking/TrackingModelBase.h"

#include "Classes/Util/JSONEncoder.h"

namespace tovra {

std::string TrackingModelBase::toJsonString() const { return JSONEncoder::mapToJSON(values_); }

void TrackingModelBase::setInt(const char* key, int value) { values_[key] = engine::Value(value); }

void TrackingModelBase::setString(const char* key, const std::string& value) { values_[key] = engine::Value(value); }

void TrackingModelBase::setValue(const char* key, const engine::Value& value) { values_[key] = value; }

void TrackingModelBase::setValueVector(const char* key) {
    values_[key] = engine::Value(engine::Value::List{engine::Value(std::string())});
}

void TrackingModelBase::incrementInt(const char* key) {
    const auto it = values_.find(key);
    const int current = it == values_.end() ? 0 : it->second.asInt();
    values_[key] = engine::Value(current + 1);
}

void TrackingModelBase::setTowerKeys(int towerType, const std::string& towerId, int floor) {
    setInt("tower_type", towerType);
    setString("tower_id", towerId);
    setInt("floor", floor);
}

// Looks up with find, so asking for an absent key does not add it; such a key and one holding none
// give the same answer.
engine::Value TrackingModelBase::get(const char* key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? engine::Value() : it->second;
}

}  // namespace tovra
