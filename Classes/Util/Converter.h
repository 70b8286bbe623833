#pragma once
// tovra::Converter: numbers to text and back, unix times to date texts, relative-time phrases,
// weekday names and image paths by master id. All static and stateless; any thread.
//
// Three calendars are in use and each operation keeps to its own: date texts, weekdays and
// getLocalTimeStampWithRelativeTime use the device's local zone; getUnixTimeStampFromDateTime
// and getGlobalTimeStampWithRelativeTime use UTC; the game day of tovra::Compare runs on a
// fixed UTC+9. "Now" is tovra::GameClock::now(). Phrases and weekday names are game texts read
// through tovra::MasterTextLookup.
//
// toInt, fastIntegerToString and toMoney sit on hot paths (master rows, lists): no streams,
// no locale, no allocation beyond the result.

#include <cstdint>
#include <ctime>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>

namespace tovra {

class Converter {
public:
    Converter() = delete;

    // Leading decimal int as a text stream reads it: white space skipped, optional sign, digits
    // up to the first other byte; 0 when there is no number; out of range saturates.
    static int toInt(std::string_view text);
    // Likewise for a float in the C locale (fixed or exponent form); 0 when there is no number.
    static float toFloat(std::string_view text);
    // Likewise for a count of seconds (the server sends times as decimal texts).
    static std::int32_t toUnixTime(std::string_view text);
    // The same sign-extended to 64 bits and held unsigned, as records keep their times.
    static std::uint64_t toUnixTime64(std::string_view text)
    {
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(toUnixTime(text)));
    }

    // The value as a text stream in the C locale writes it; a text comes back unchanged.
    template <typename T>
    static std::string toString(const T& value)
    {
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        stream << value;
        return stream.str();
    }
    static std::string toString(const std::string& value) { return value; }
    static std::string toString(const char* value) { return value ? std::string(value) : std::string(); }
    static std::string toString(int value) { return fastIntegerToString(value); }

    // Decimal form through a two-digit table; exact for every int, INT_MIN included.
    static std::string fastIntegerToString(int value);
    // Decimal with "," between groups of three digits from the right: -1234 gives "-1,234".
    static std::string toMoney(std::int64_t value);

    // The time in the local zone by a strftime format; at most 19 characters ("" beyond that).
    static std::string getStringFromUnixtime(std::time_t time, const char* format);
    static std::string getFormattedDateString(std::time_t time);                     // "%Y/%m/%d %H:%M"
    static std::string getFormattedDateStringForTicket(std::time_t time);            // "~%m/%d %H:%M"
    static std::string getFormattedDateStringForPhotoShoot(std::time_t time);        // "%Y/%m/%d"
    // "%Y_%m_%d_%H_%M_%S": the hour is part of the name, so shots taken an hour apart at the
    // same minute and second get different files.
    static std::string getFormattedDateStringForPhotoShootFileName(std::time_t time);
    static std::string getFormattedDateStringForLimit(std::time_t time);             // "%H:%M"
    static std::string getFormattedDateStringForKivoLog(std::time_t time);           // "%Y%m%d %H%M%S"
    static std::string getFormattedDateStringForTDLog(std::time_t time);             // "%Y/%m/%d %H:%M:%S"

    // A "%Y-%m-%d %H:%M:%S" text read as a UTC date and time; 0 unless exactly 19 bytes long.
    static std::int64_t getUnixTimeStampFromDateTime(std::string_view text);
    // "HH:MM:SS" as seconds since midnight; 0 unless 8 bytes splitting into three parts at ":".
    static std::int64_t getDayTimeStampIntByRelativeTime(std::string_view text);
    // The given time of day (UTC) on the UTC calendar day of `time`; 0 for a bad text.
    static std::int64_t getGlobalTimeStampWithRelativeTime(std::time_t time, std::string_view text);
    // The given local time of day on the local calendar day of `time`; 0 for a bad text.
    static std::int64_t getLocalTimeStampWithRelativeTime(std::time_t time, std::string_view text);
    // The local weekday of the game's current time, 0 = Sunday to 6 = Saturday.
    static int getWeekDayValue();

    // How long ago a past time was ("txt_minutes_ago" and its siblings).
    static std::string getTimestampAgo(std::time_t time);
    // How long until a future end time ("txt_end_at_minute", "_hour", "_day").
    static std::string getEventByString(std::time_t endTime);
    // A duration in hours and minutes.
    static std::string getTimestampBetween(std::int64_t seconds);
    // The names of the days whose bits are set (bit 0 Sunday .. bit 6 Saturday), Monday first,
    // Sunday last, joined by the game text "txt_weekday_separator".
    static std::string getStringFromWeekdayBitFlag(int mask);
    // Item and monster references ("#item_id:N#", "#monster_id:N#") replaced by their names.
    static std::string convertMasterIdToName(const std::string& text);

    // Asset paths of images by master id; a missing file gives its placeholder image.
    static std::string createItemImageFilePath(int itemId);
    static std::string createPresetFaceImageFilePath(int faceId);
    static std::string createMonsterImageFilePath(int monsterId);
    static std::string createMonsterThumbnailImageFilePath(int monsterId);
    static std::string createTowerThumbnailImageFilePath(int towerType);
};

}  // namespace tovra
