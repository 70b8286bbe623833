#pragma once
// Fixtures shared by the helper tests: a pinned time zone, a small game-text table installed as
// the master text source, and a pinned game clock. Each restores what it changed.

#include "Classes/Util/GameClock.h"
#include "Classes/Util/MasterTextLookup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>

namespace utiltest {

// Sets TZ for its lifetime and fails the test when the zone did not load: without time-zone
// data the C library silently runs in UTC, and a zone's case would test nothing.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ")) {
            m_previous = old;
        }
        setenv("TZ", zone, 1);
        tzset();
        // UTC offsets at 2024-01-01 12:00:00 UTC (no daylight saving in any of them then).
        static const std::map<std::string, long> kOffsets = {
            {"UTC", 0}, {"Asia/Tokyo", 9 * 3600}, {"America/New_York", -5 * 3600}};
        const auto expected = kOffsets.find(zone);
        if (expected == kOffsets.end()) {
            ADD_FAILURE() << "no known offset for the time zone " << zone;
            return;
        }
        const std::time_t instant = 1704110400;
        std::tm local{};
        localtime_r(&instant, &local);
        EXPECT_EQ(local.tm_gmtoff, expected->second) << "the time zone " << zone << " did not load (tzdata missing?)";
    }
    ~ScopedTimeZone()
    {
        if (m_previous) {
            setenv("TZ", m_previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> m_previous;
};

// A few rows of game texts, item names and monster names, as the master data would give them.
class ScopedMasterTexts {
public:
    explicit ScopedMasterTexts(std::map<std::string, std::string> texts,
                               std::map<int, std::string> items = {},
                               std::map<int, std::string> monsters = {})
    {
        tovra::MasterTextLookup::Source source;
        source.gameText = [texts = std::move(texts)](std::string_view key) {
            const auto it = texts.find(std::string(key));
            return it == texts.end() ? std::string() : it->second;
        };
        source.itemName = [items = std::move(items)](int id) {
            const auto it = items.find(id);
            return it == items.end() ? std::string() : it->second;
        };
        source.monsterName = [monsters = std::move(monsters)](int id) {
            const auto it = monsters.find(id);
            return it == monsters.end() ? std::string() : it->second;
        };
        tovra::MasterTextLookup::setSource(std::move(source));
    }
    ~ScopedMasterTexts() { tovra::MasterTextLookup::resetSource(); }
    ScopedMasterTexts(const ScopedMasterTexts&) = delete;
    ScopedMasterTexts& operator=(const ScopedMasterTexts&) = delete;
};

class ScopedGameClock {
public:
    explicit ScopedGameClock(std::int32_t now)
    {
        tovra::GameClock::setSource([now] { return now; });
    }
    ~ScopedGameClock() { tovra::GameClock::resetSource(); }
    ScopedGameClock(const ScopedGameClock&) = delete;
    ScopedGameClock& operator=(const ScopedGameClock&) = delete;
};

}  // namespace utiltest
