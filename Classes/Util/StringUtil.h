#pragma once
// StringUtil: text operations beyond std::string on UTF-8 byte strings: trimming, splitting,
// display width (every non-ASCII character counts as full width, two half-width units), cutting
// to a width without ever splitting a character, two escape rewrites and the MD5 hex digest.
// All static and stateless; any thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class StringUtil {
public:
    StringUtil() = delete;

    // Removes every leading and trailing byte found in `chars` (a zero-terminated set).
    static std::string trim(std::string_view text, const char* chars);

    // The pieces between separators, empty pieces kept: n separators give n + 1 pieces.
    static std::vector<std::string> split(std::string_view text, char separator);
    // The same with a separator of one or more bytes; an empty separator gives the whole text.
    static std::vector<std::string> split(std::string_view text, std::string_view separator);
    // The character split with each piece read by tovra::Converter::toInt (non-numeric: 0).
    static std::vector<int> splitToInt(std::string_view text, char separator);

    // True for any byte of 0x80 or above (lead or continuation byte alike).
    static bool isLeadUTF8(unsigned char byte) { return byte >= 0x80; }
    // The number of leading one bits: 0 for ASCII, 1 for a continuation byte, 2..4 for leads.
    static int getUTFTotalBytes(unsigned char byte);

    // Display width in half-width units: ASCII 1, any other character 2.
    static int lengthByUsingZengaku(std::string_view text);
    // The longest prefix of display width at most 2 * n that ends on a character boundary.
    static std::string safeSubString(std::string_view text, unsigned int n);
    // The text cut to a display width of n, the suffix included; unchanged when it fits.
    static std::string truncate(std::string_view text, int n, std::string_view suffix);

    // Every backslash followed by "n" becomes one line feed.
    static std::string replaceEscapedLinebreak(std::string_view text);
    // Every double quote gets a backslash in front; nothing else changes.
    static std::string escapeJSON(std::string_view text);

    // MD5 of the bytes as 32 lower-case hex digits.
    static std::string digest(std::string_view text);
    // Lower-case hexadecimal of bytes (a digest), two digits a byte.
    static std::string toHex(const unsigned char* bytes, std::size_t length);
};
