// tovra::TrackingModelBase: one analytics event record: a flat map of named values (integers,
// texts, vectors of variants, none) written as one JSON object (keys in the map's hash order;
// the services treat the object as unordered; none is written as null). Each record kind sets
// every one of its keys with its first value when it is created. Main thread; not shared.
#pragma once

#include <string>

#include "platform/base/Value.h"

namespace tovra {

class TrackingModelBase {
public:
    virtual ~TrackingModelBase() = default;

    // The record kind's table name, which also names the event.
    virtual std::string getTableName() const = 0;
    virtual std::string toJsonString() const;

    void setInt(const char* key, int value);
    void setString(const char* key, const std::string& value);
    void setValue(const char* key, const engine::Value& value);
    // The same assignments, for keys the kind already created.
    void updateInt(const char* key, int value) { setInt(key, value); }
    void updateString(const char* key, const std::string& value) { setString(key, value); }
    void updateValue(const char* key, const engine::Value& value) { setValue(key, value); }
    // A vector holding one empty text (written as [""]).
    void setValueVector(const char* key);
    // The key's integer plus 1 (a missing key counts from 0).
    void incrementInt(const char* key);

    const engine::Value::Map& getValues() const { return values_; }
    // The value under the key (none when absent).
    engine::Value get(const char* key) const;

protected:
    TrackingModelBase() = default;
    // "tower_type", "tower_id" and "floor", which several record kinds carry.
    void setTowerKeys(int towerType, const std::string& towerId, int floor);

    engine::Value::Map values_;
};

}  // namespace tovra
