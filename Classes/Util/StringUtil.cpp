/*
 * Text helpers that work on bytes and return new strings, leaving their input untouched. The width
 * functions share one walk: characterAt reads a lead byte through getUTFTotalBytes and gives the
 * step and the width, where an ASCII byte counts 1 and anything else 2. truncate builds on both
 * the measuring and the cutting function, so the three must agree on these widths. The digest is
 * written out through toHex.
 */
#include "Classes/Util/StringUtil.h"

#include "Classes/Util/Converter.h"

#include <openssl/evp.h>

#include <algorithm>

namespace {

// One character of the width walk starting at `pos`: its byte count (never past the end)
// and its width.
struct Character {
    std::size_t bytes;
    int width;
};

// `pos` must lie inside the text. The step is at least 1, so the loops that call this always
// advance, and a character cut off at the end of the text takes just the bytes that are left.
Character characterAt(std::string_view text, std::size_t pos)
{
    const int announced = StringUtil::getUTFTotalBytes(static_cast<unsigned char>(text[pos]));
    if (announced == 0) {
        return {1, 1};
    }
    // A stray continuation byte counts as one byte of full width.
    const std::size_t bytes = announced == 1 ? 1 : static_cast<std::size_t>(announced);
    return {std::min(bytes, text.size() - pos), 2};
}

}  // namespace

std::string StringUtil::trim(std::string_view text, const char* chars)
{
    // With a null or empty set no character is stripped, so the text comes back as it was.
    const std::string_view set = chars ? std::string_view(chars) : std::string_view();
    const std::size_t first = text.find_first_not_of(set);
    if (first == std::string_view::npos) {
        return std::string();
    }
    const std::size_t last = text.find_last_not_of(set);
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> StringUtil::split(std::string_view text, char separator)
{
    // The view points at this call's own parameter, which outlives the inner call; the pieces are
    // copies of the text.
    return split(text, std::string_view(&separator, 1));
}

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view separator)
{
    // An empty separator would be found at `start` every time without moving it, and the loop
    // below would never end.
    if (separator.empty()) {
        return {std::string(text)};
    }
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest after the last separator is always added, so "a,,b" gives "a", "" and "b",
            // and an empty text gives one empty piece.
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::vector<int> StringUtil::splitToInt(std::string_view text, char separator)
{
    std::vector<int> numbers;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        const std::size_t end = at == std::string_view::npos ? text.size() : at;
        // Empty pieces are converted too, which keeps each number at the position of its piece.
        numbers.push_back(tovra::Converter::toInt(text.substr(start, end - start)));
        if (at == std::string_view::npos) {
            return numbers;
        }
        start = at + 1;
    }
}

int StringUtil::getUTFTotalBytes(unsigned char byte)
{
    int ones = 0;
    // Counts the leading one bits: 0x41 gives 0, a continuation byte such as 0x80 gives 1, and
    // 0xE3 (11100011) gives 3. The bound stops the count at 8 for 0xFF.
    while (ones < 8 && (byte & (0x80u >> ones))) {
        ++ones;
    }
    return ones;
}

int StringUtil::lengthByUsingZengaku(std::string_view text)
{
    int width = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const Character c = characterAt(text, pos);
        width += c.width;
        pos += c.bytes;
    }
    return width;
}

std::string StringUtil::safeSubString(std::string_view text, unsigned int n)
{
    // `n` counts full-width characters while the walk adds half-width units, hence the doubling,
    // done in 64 bits so that a large `n` cannot overflow.
    const unsigned long long limit = 2ull * n;
    unsigned long long width = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const Character c = characterAt(text, pos);
        width += static_cast<unsigned long long>(c.width);
        // Checked before `pos` moves, so a character that does not fit is left out whole: with `n`
        // = 1, "a" followed by a full-width character gives "a".
        if (width > limit) {
            break;
        }
        pos += c.bytes;
    }
    return std::string(text.substr(0, pos));
}

std::string StringUtil::truncate(std::string_view text, int n, std::string_view suffix)
{
    const int width = lengthByUsingZengaku(text);
    if (width <= n) {
        return std::string(text);
    }
    const int suffixWidth = lengthByUsingZengaku(suffix);
    if (suffixWidth == 0) {
        // Here `n` is in half-width units but safeSubString takes full-width ones; an odd `n`
        // rounds down.
        return safeSubString(text, n > 0 ? static_cast<unsigned int>(n / 2) : 0u);
    }
    // A suffix wider than the budget leaves no room for the text: the suffix alone remains.
    const int budget = (n - suffixWidth) / 2;
    // For `n` = 8 and the suffix "..." the budget is (8 - 3) / 2 = 2, so at most 4 units of text
    // and 3 of suffix remain.
    std::string result = safeSubString(text, budget > 0 ? static_cast<unsigned int>(budget) : 0u);
    result.append(suffix);
    return result;
}

std::string StringUtil::replaceEscapedLinebreak(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find("\\n", start);
        // Searches for two characters, a backslash and the letter n, which is why the next search
        // starts 2 further on.
        if (at == std::string_view::npos) {
            result.append(text.substr(start));
            return result;
        }
        result.append(text.substr(start, at - start));
        result.push_back('\n');
        start = at + 2;
    }
}

std::string StringUtil::escapeJSON(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 8);
    for (const char c : text) {
        if (c == '"') {
            result.push_back('\\');
        }
        result.push_back(c);
    }
    return result;
}

std::string StringUtil::digest(std::string_view text)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), md, &length, EVP_md5(), nullptr) != 1) {
        return std::string();
    }
    // An MD5 digest has 16 bytes, so the result is 32 hex digits; the empty text means that
    // hashing failed.
    return toHex(md, length);
}

std::string StringUtil::toHex(const unsigned char* bytes, std::size_t length)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex(length * 2, '0');
    for (std::size_t i = 0; i < length; ++i) {
        // The high half of the byte comes first: 0x3f is written as "3f".
        hex[2 * i] = kHex[bytes[i] >> 4];
        hex[2 * i + 1] = kHex[bytes[i] & 0x0f];
    }
    return hex;
}
