/*
 * Turns decimal texts into numbers, and numbers, times and ids into display texts and image paths.
 * The two integer parsers share readLeadingInteger and differ in the bounds they pass. Date texts
 * go through getStringFromUnixtime, while relative-time texts pick a unit and hand a text key and
 * a count to phrase. The "HH:MM:SS" readers validate through readTimeOfDay, which itself calls
 * back into toInt, and the image methods build a file name with formatId and let imageOrFallback
 * choose the path. No state is kept here: current time, game texts and asset paths come from
 * GameClock, MasterTextLookup and AssetPathLookup.
 */
#include "Classes/Util/Converter.h"

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/GameClock.h"
#include "Classes/Util/MasterTextLookup.h"
#include "Classes/Util/TemplateModel.h"
#include "platform/base/ToFloat.h"
#include "platform/files/Files.h"

#include <cfloat>
#include <climits>
#include <cstdio>
#include <ctime>

namespace tovra {

namespace {

// The range from tab to carriage return also takes in newline, vertical tab and form feed, which
// gives the C locale's white space without asking a locale.
bool isStreamSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A byte below '0' gives a negative difference that the unsigned cast turns into a huge number, so
// one comparison checks both ends of the range.
bool isDigit(char c)
{
    return static_cast<unsigned>(c - '0') < 10u;
}

// Leading decimal integer as stream extraction reads it, saturated to [lowest, highest].
std::int64_t readLeadingInteger(std::string_view text, std::int64_t lowest, std::int64_t highest)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && isStreamSpace(*p)) {
        ++p;
    }
    bool negative = false;
    // One sign at most is taken: "+-5" stops at the second sign and reads as 0.
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // Growth stops once past every bound that matters here (the result saturates anyway); the
    // cap keeps magnitude * 10 + 9 inside 64 bits, so a long run of digits cannot wrap around
    // to a small number.
    constexpr std::uint64_t kCap = 1000000000000000000ull;
    std::uint64_t magnitude = 0;
    for (; p != end && isDigit(*p); ++p) {
        if (magnitude < kCap) {
            magnitude = magnitude * 10 + static_cast<std::uint64_t>(*p - '0');
        }
    }
    if (negative) {
        // The bound is negated in 64 bits, so INT_MIN becomes 2147483648 without overflow; lowest
        // must therefore stay above the 64-bit minimum. "-3000000000" reaches the bound and
        // returns -2147483648.
        return magnitude >= static_cast<std::uint64_t>(-lowest) ? lowest : -static_cast<std::int64_t>(magnitude);
    }
    return magnitude >= static_cast<std::uint64_t>(highest) ? highest : static_cast<std::int64_t>(magnitude);
}

// The pair for n starts at index 2n: 42 is found at 84 and 85.
constexpr char kTwoDigits[] =
    "00010203040506070809"
    "10111213141516171819"
    "20212223242526272829"
    "30313233343536373839"
    "40414243444546474849"
    "50515253545556575859"
    "60616263646566676869"
    "70717273747576777879"
    "80818283848586878889"
    "90919293949596979899";

// Gives the text length up front, which filling a buffer from the right needs. Comparisons spare a
// division per digit; ten digits are the most a 32-bit value can have.
int digitCount(std::uint32_t v)
{
    if (v < 10u) return 1;
    if (v < 100u) return 2;
    if (v < 1000u) return 3;
    if (v < 10000u) return 4;
    if (v < 100000u) return 5;
    if (v < 1000000u) return 6;
    if (v < 10000000u) return 7;
    if (v < 100000000u) return 8;
    if (v < 1000000000u) return 9;
    return 10;
}

// Hours, minutes and seconds of an "HH:MM:SS" text: 8 bytes and exactly two colons.
bool readTimeOfDay(std::string_view text, int& hours, int& minutes, int& seconds)
{
    if (text.size() != 8) {
        return false;
    }
    const std::size_t first = text.find(':');
    if (first == std::string_view::npos) {
        return false;
    }
    const std::size_t second = text.find(':', first + 1);
    if (second == std::string_view::npos || text.find(':', second + 1) != std::string_view::npos) {
        return false;
    }
    // The parts may differ in width and are not range-checked: "1:02:003" reads as 1, 2 and 3, and
    // "24:00:00" passes with 24 hours. The outputs are first written here, so a rejected text
    // leaves the caller's values alone.
    hours = Converter::toInt(text.substr(0, first));
    minutes = Converter::toInt(text.substr(first + 1, second - first - 1));
    seconds = Converter::toInt(text.substr(second + 1));
    return true;
}

// Loads the game text for the key as a template and assigns the number to its "#1#" mark. The
// number is narrowed to int, so callers pass a count of minutes, hours or days, not raw seconds.
std::string phrase(std::string_view key, std::int64_t number)
{
    const auto text = TemplateModel::create(MasterTextLookup::gameText(key));
    text->assign("#1#", static_cast<int>(number));
    return text->toString();
}

// Pads or not as the format says: "%07d" turns 1234 into "0001234". The finished text must stay
// below 96 bytes, because snprintf returns the length it wanted to write, and that length is used
// to read the buffer.
std::string formatId(const char* format, int id)
{
    char buffer[96];
    const int n = std::snprintf(buffer, sizeof buffer, format, id);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

// The asset path of the image when its file exists, else the asset path of the placeholder.
std::string imageOrFallback(const std::string& relativePath, const std::string& fallbackRelativePath)
{
    std::string path = AssetPathLookup::getAssetPath(relativePath);
    // The test runs on the resolved path, since a resolver may answer with a copy outside the
    // package. The placeholder is returned without such a test.
    if (engine::Files::instance().isFileExist(path)) {
        return path;
    }
    return AssetPathLookup::getAssetPath(fallbackRelativePath);
}

}  // namespace

int Converter::toInt(std::string_view text)
{
    return static_cast<int>(readLeadingInteger(text, INT_MIN, INT_MAX));
}

std::int32_t Converter::toUnixTime(std::string_view text)
{
    // A time beyond 2147483647 stops at that value instead of wrapping round to a negative one.
    return static_cast<std::int32_t>(readLeadingInteger(text, INT32_MIN, INT32_MAX));
}

// Checks the shape of the number by hand and leaves the conversion itself to engine::toFloat.
// Digits on both sides of the point are counted together, so "5." and ".5" pass, while "-" and
// "abc" give 0.
float Converter::toFloat(std::string_view text)
{
    // A stream reads digits only: no "inf" or "nan", and a lone "." is no number.
    std::size_t i = 0;
    while (i < text.size() && isStreamSpace(text[i])) {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t mantissaDigits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i) {
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return 0.0f;
    }
    // A stream takes an "e" after the mantissa as the start of an exponent; when no digit
    // follows ("1e", "2e+x") the whole read fails and gives 0, not the mantissa.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            ++j;
        }
        if (j == text.size() || !isDigit(text[j])) {
            return 0.0f;
        }
    }
    const float value = engine::toFloat(text);
    // A stream saturates out-of-range values at the largest float.
    if (value > FLT_MAX) {
        return FLT_MAX;
    }
    if (value < -FLT_MAX) {
        return -FLT_MAX;
    }
    return value;
}

std::string Converter::fastIntegerToString(int value)
{
    if (value == 0) {
        return "0";
    }
    const bool negative = value < 0;
    // Negating in unsigned arithmetic is defined for INT_MIN too, giving 2147483648. Its ten
    // digits and the sign fill the 11-byte buffer exactly, which is why the buffer holds no
    // terminator.
    std::uint32_t magnitude = negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    const std::size_t length = static_cast<std::size_t>(digitCount(magnitude)) + (negative ? 1u : 0u);
    // Filled from the right in a local buffer, then copied once into the (short-string) result.
    char buffer[11];
    char* out = buffer + length;
    // Two digits are taken per division. For -1234 the length is 5; the loop writes "34" and
    // leaves 12, the step after it writes "12", and the sign lands on the first byte.
    while (magnitude >= 100u) {
        const std::uint32_t pair = (magnitude % 100u) * 2u;
        magnitude /= 100u;
        *--out = kTwoDigits[pair + 1];
        *--out = kTwoDigits[pair];
    }
    if (magnitude >= 10u) {
        *--out = kTwoDigits[magnitude * 2u + 1];
        *--out = kTwoDigits[magnitude * 2u];
    } else {
        *--out = static_cast<char>('0' + magnitude);
    }
    if (negative) {
        *--out = '-';
    }
    return std::string(buffer, length);
}

std::string Converter::toMoney(std::int64_t value)
{
    if (value == 0) {
        return "0";
    }
    // 19 digits, 6 separators and a sign.
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* out = end;
    // As in fastIntegerToString, unsigned negation keeps the lowest 64-bit value exact.
    std::uint64_t magnitude = value < 0 ? 0ull - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    int written = 0;
    while (magnitude != 0) {
        // The count covers digits and not commas, and the comma is written just before the next
        // digit, so 123456 gives "123,456" with no comma in front.
        if (written > 0 && written % 3 == 0) {
            *--out = ',';
        }
        *--out = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++written;
    }
    if (value < 0) {
        *--out = '-';
    }
    return std::string(out, end);
}

std::string Converter::getStringFromUnixtime(std::time_t time, const char* format)
{
    std::tm fields{};
    if (!format || !localtime_r(&time, &fields)) {
        return std::string();
    }
    // Room for 19 characters and the terminator, which "%Y/%m/%d %H:%M:%S" with a four-digit year
    // uses up fully. When the text does not fit, strftime returns 0 and the result is empty; a
    // longer format needs a larger buffer.
    char buffer[20];
    const std::size_t n = std::strftime(buffer, sizeof buffer, format, &fields);
    return std::string(buffer, n);
}

std::string Converter::getFormattedDateString(std::time_t time)
{
    return getStringFromUnixtime(time, "%Y/%m/%d %H:%M");
}

std::string Converter::getFormattedDateStringForTicket(std::time_t time)
{
    return getStringFromUnixtime(time, "~%m/%d %H:%M");
}

std::string Converter::getFormattedDateStringForPhotoShoot(std::time_t time)
{
    return getStringFromUnixtime(time, "%Y/%m/%d");
}

std::string Converter::getFormattedDateStringForPhotoShootFileName(std::time_t time)
{
    return getStringFromUnixtime(time, "%Y_%m_%d_%H_%M_%S");
}

std::string Converter::getFormattedDateStringForLimit(std::time_t time)
{
    return getStringFromUnixtime(time, "%H:%M");
}

std::string Converter::getFormattedDateStringForKivoLog(std::time_t time)
{
    return getStringFromUnixtime(time, "%Y%m%d %H%M%S");
}

std::string Converter::getFormattedDateStringForTDLog(std::time_t time)
{
    return getStringFromUnixtime(time, "%Y/%m/%d %H:%M:%S");
}

std::int64_t Converter::getUnixTimeStampFromDateTime(std::string_view text)
{
    if (text.size() != 19) {
        return 0;
    }
    // strptime needs a terminated text, which a string_view does not promise, hence the copy. The
    // length check above guarantees that it fits.
    char buffer[20];
    text.copy(buffer, 19);
    buffer[19] = '\0';
    // The fields are read as UTC and converted by timegm, so neither the device's zone nor its
    // daylight-saving rules enter. A text that does not parse keeps the fields read so far.
    std::tm fields{};
    strptime(buffer, "%Y-%m-%d %H:%M:%S", &fields);
    return static_cast<std::int64_t>(timegm(&fields));
}

std::int64_t Converter::getDayTimeStampIntByRelativeTime(std::string_view text)
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (!readTimeOfDay(text, hours, minutes, seconds)) {
        return 0;
    }
    // "01:30:05" gives 3600 + 1800 + 5 = 5405. Widening before multiplying keeps large hour values
    // from overflowing an int.
    return static_cast<std::int64_t>(hours) * 3600 + static_cast<std::int64_t>(minutes) * 60 + seconds;
}

std::int64_t Converter::getGlobalTimeStampWithRelativeTime(std::time_t time, std::string_view text)
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::tm fields{};
    if (!readTimeOfDay(text, hours, minutes, seconds) || !gmtime_r(&time, &fields)) {
        return 0;
    }
    // Only the time of day is replaced; the date stays that of `time`. With time 100000 (2 January
    // 1970, 03:46:40 UTC) and "01:00:00" the result is 90000. timegm carries excess over, so
    // "24:00:00" means midnight of the following day.
    fields.tm_hour = hours;
    fields.tm_min = minutes;
    fields.tm_sec = seconds;
    return static_cast<std::int64_t>(timegm(&fields));
}

std::int64_t Converter::getLocalTimeStampWithRelativeTime(std::time_t time, std::string_view text)
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    std::tm fields{};
    if (!readTimeOfDay(text, hours, minutes, seconds) || !localtime_r(&time, &fields)) {
        return 0;
    }
    // Same replacement as in the UTC variant, but the date was split in the device's zone and
    // mktime joins it there.
    fields.tm_hour = hours;
    fields.tm_min = minutes;
    fields.tm_sec = seconds;
    // Whether daylight saving applies is decided at the target time of day, not taken over from
    // `time`, so the wall-clock time holds on the days the clocks change.
    fields.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&fields));
}

int Converter::getWeekDayValue()
{
    const std::time_t now = GameClock::now();
    std::tm fields{};
    if (!localtime_r(&now, &fields)) {
        // This fallback cannot be told apart from Sunday.
        return 0;
    }
    return fields.tm_wday;
}

std::string Converter::getTimestampAgo(std::time_t time)
{
    // Subtracting in 64 bits avoids overflow. A time in the future is clamped to 0 below and reads
    // as less than a minute ago.
    std::int64_t s = static_cast<std::int64_t>(GameClock::now()) - static_cast<std::int64_t>(time);
    if (s < 0) {
        s = 0;
    }
    // Exactly 604800 seconds still goes on to "txt_days_ago" with 7; one second more switches to
    // the open-ended text.
    if (s > 604800) {
        return phrase("txt_more_days_ago", 7);
    }
    if (s < 60) {
        return phrase("txt_less_minute_ago", 1);
    }
    if (s < 3600) {
        return phrase("txt_minutes_ago", s / 60);
    }
    // Counts round down: 7199 seconds is 1 hour and 172799 seconds is 1 day.
    if (s >= 86400) {
        return phrase("txt_days_ago", s / 86400);
    }
    return phrase("txt_hours_ago", s / 3600);
}

std::string Converter::getEventByString(std::time_t endTime)
{
    std::int64_t s = static_cast<std::int64_t>(endTime) - static_cast<std::int64_t>(GameClock::now());
    if (s < 0) {
        s = 0;
    }
    // There is no separate text for under a minute: 59 seconds left, or an end already past, shows
    // 0 minutes.
    if (s < 3600) {
        return phrase("txt_end_at_minute", s / 60);
    }
    if (s >= 86400) {
        return phrase("txt_end_at_day", s / 86400);
    }
    return phrase("txt_end_at_hour", s / 3600);
}

std::string Converter::getTimestampBetween(std::int64_t seconds)
{
    if (seconds < 60) {
        return phrase("txt_less_minute_ago", 1);
    }
    if (seconds < 3600) {
        return phrase("txt_show_period_minute", seconds / 60);
    }
    // Hours are the largest unit, so 90000 seconds shows as 25 hours.
    std::string text = phrase("txt_show_period_time", seconds / 3600);
    // The minute part is left out when it would be 0: 3659 seconds gives the hour text alone, 3660
    // adds 1 minute.
    if (seconds % 3600 >= 60) {
        text += phrase("txt_show_period_minute", (seconds % 3600) / 60);
    }
    return text;
}

std::string Converter::getStringFromWeekdayBitFlag(int mask)
{
    // Holds bit numbers in display order, and the same number indexes kKeys. Mask 65 (bits 0 and
    // 6) therefore gives Saturday, the separator, then Sunday; mask 0 gives an empty text.
    static constexpr int kOrder[] = {1, 2, 3, 4, 5, 6, 0};
    static constexpr const char* kKeys[] = {"txt_weekday_0", "txt_weekday_1", "txt_weekday_2", "txt_weekday_3",
                                            "txt_weekday_4", "txt_weekday_5", "txt_weekday_6"};
    std::string text;
    bool any = false;
    for (const int day : kOrder) {
        if ((mask & (1 << day)) == 0) {
            continue;
        }
        if (any) {
            text += MasterTextLookup::gameText("txt_weekday_separator");
        }
        text += MasterTextLookup::gameText(kKeys[day]);
        any = true;
    }
    return text;
}

std::string Converter::convertMasterIdToName(const std::string& text)
{
    const auto model = TemplateModel::create(text);
    model->replaceMasterDataAll();
    return model->toString();
}

std::string Converter::createItemImageFilePath(int itemId)
{
    // Ranges of 9999 ids (not 10000) from each pack start share the start's image.
    const auto inPack = [itemId](int start) { return itemId >= start && itemId <= start + 9998; };
    // This choice matters only when the item's own file is missing: 5012345 tries its own image
    // first and then uses that of 5010000.
    std::string fallback;
    if (itemId >= 1000000 && itemId < 2000000) {
        fallback = "image/avatar/common/empty_w.png";
    } else if (itemId >= 2000000 && itemId < 3000000) {
        fallback = "image/avatar/common/empty_s.png";
    } else if (itemId >= 3000000 && itemId < 4000000) {
        fallback = "image/avatar/common/empty_b.png";
    } else if (inPack(5010000)) {
        fallback = formatId("image/items/i%07d.png", 5010000);
    } else if (inPack(5020000)) {
        fallback = formatId("image/items/i%07d.png", 5020000);
    } else if (inPack(5030000)) {
        fallback = "image/ui/lottery_icon_get.png";
    } else if (itemId < 6000000) {
        fallback = "image/avatar/common/empty_w.png";
    } else {
        fallback = "image/avatar/common/empty_h.png";
    }
    return imageOrFallback(formatId("image/items/i%07d.png", itemId), fallback);
}

std::string Converter::createPresetFaceImageFilePath(int faceId)
{
    // Face and tower numbers are not zero-padded, unlike item and monster ids: face 12 is
    // "f12.png".
    return imageOrFallback(formatId("image/avatar/face/f%d.png", faceId), "image/avatar/face/f1.png");
}

std::string Converter::createMonsterImageFilePath(int monsterId)
{
    return imageOrFallback(formatId("image/monsters/m%07d.png", monsterId), "image/monsters/empty_m.png");
}

std::string Converter::createMonsterThumbnailImageFilePath(int monsterId)
{
    return imageOrFallback(formatId("image/monsters_t/t_m%07d.png", monsterId), "image/monsters_t/empty_t_m.png");
}

std::string Converter::createTowerThumbnailImageFilePath(int towerType)
{
    return imageOrFallback(formatId("image/home/warpzone/warpzone_icon_%d.png", towerType),
                           "image/home/warpzone/warpzone_icon_0.png");
}

}  // namespace tovra
