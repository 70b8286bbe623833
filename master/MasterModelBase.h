// tovra::MasterModelBase: the base of the master record classes. It holds no data; its static
// helpers give the language and platform names of the player's settings, the localised text
// of a text-table row, the optional date window many tables carry, and the column readers that
// turn a converted row (column name to text) into typed fields. An absent column reads as the
// empty text, so every reader yields 0, false, 0 time or "" for it and no lookup fails.
// Stateless: any thread, as far as the master store allows.
#pragma once

#include <cstdint>
#include <string>

#include "master/MasterDataManager.h"

namespace tovra {

class MasterModelBase {
public:
    using Row = MasterDataManager::Row;

    // "ja", "en" or "fr" for the language setting 0, 1 or 2; "ja" otherwise.
    static std::string getLocale();
    // "ios" for the platform setting 0, "android" for 1; "ios" otherwise.
    static std::string getPlatform();
    // Column field + "_" + locale of the row with that id in table `type`; "" when absent.
    static std::string getText(int type, const std::string& field, int id);
    static std::string getText(int type, const std::string& field, const std::string& id);
    // Both bounds inclusive; an empty or malformed bound is open.
    static bool isWithinOrEmptyDatetime(long now, const std::string& startTime, const std::string& endTime);

    // Column readers. The text of the column, "" when absent.
    static const std::string& readText(const Row& row, const char* column);
    // The leading number (0 when there is none).
    static int readInt(const Row& row, const char* column);
    // The whole text as an optional "-" and 1 to 10 digits, else 0.
    static int readWholeInt(const Row& row, const char* column);
    // True exactly for the text "true".
    static bool readBool(const Row& row, const char* column);
    // A UTC "%Y-%m-%d %H:%M:%S" date and time in seconds; 0 (an open bound) otherwise.
    static std::uint64_t readTime(const Row& row, const char* column);
    static float readFloat(const Row& row, const char* column);

protected:
    MasterModelBase() = default;
    ~MasterModelBase() = default;
};

}  // namespace tovra
