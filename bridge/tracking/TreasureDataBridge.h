// TreasureDataBridge: hands analytics events to the event-collection service through the game
// activity ("addTDEvent": the event's JSON, the database name, the table name). The activity
// also asks the native side for the service's endpoint and write key (exports of this file's
// source); both are deployment settings (tovra::ServiceSettings), the key is never logged.
// An event the activity cannot take is dropped. One instance, made on first use; no data.
// Main thread.
#pragma once

#include <string>

#include "platform/base/Value.h"

class TreasureDataBridge {
public:
    static TreasureDataBridge* getInstance();

    void addEvent(const std::string& json, const std::string& database, const std::string& table);
    void addEvent(const engine::Value::Map& values, const std::string& database, const std::string& table);

    std::string getApiEndPoint() const;
    std::string getApiKey() const;

private:
    TreasureDataBridge() = default;
};
