#include "platform/files/Base64.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> makeReverse() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto kReverse = makeReverse();

}  // namespace

std::string base64Encode(const std::string& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    const auto at = [&](size_t k) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[k])); };
    // Whole groups are written in place (the settings store encodes every stored value).
    out.resize(bytes.size() / 3 * 4);
    char* to = out.data();
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        *to++ = kAlphabet[v >> 18 & 63];
        *to++ = kAlphabet[v >> 12 & 63];
        *to++ = kAlphabet[v >> 6 & 63];
        *to++ = kAlphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest == 1) {
        const uint32_t v = at(i) << 16;
        out.push_back(kAlphabet[v >> 18 & 63]);
        out.push_back(kAlphabet[v >> 12 & 63]);
        out += "==";
    } else if (rest == 2) {
        const uint32_t v = at(i) << 16 | at(i + 1) << 8;
        out.push_back(kAlphabet[v >> 18 & 63]);
        out.push_back(kAlphabet[v >> 12 & 63]);
        out.push_back(kAlphabet[v >> 6 & 63]);
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> base64Decode(const std::string& text) {
    const size_t size = text.size();
    if (size % 4 != 0) return std::nullopt;
    if (size == 0) return std::string();
    // Only the last group may end in one or two "="; anywhere else "=" is a bad character.
    const size_t pad = text[size - 1] == '=' ? (text[size - 2] == '=' ? 2 : 1) : 0;
    const size_t whole = pad ? size - 4 : size;
    const auto digit = [&](size_t k) { return static_cast<int32_t>(kReverse[static_cast<uint8_t>(text[k])]); };
    // Whole groups are written in place (the settings store decodes every value it reads).
    std::string out(size / 4 * 3 - pad, '\0');
    char* to = out.data();
    for (size_t i = 0; i < whole; i += 4) {
        const int32_t a = digit(i), b = digit(i + 1), c = digit(i + 2), d = digit(i + 3);
        if ((a | b | c | d) < 0) return std::nullopt;
        const uint32_t v = static_cast<uint32_t>(a << 18 | b << 12 | c << 6 | d);
        *to++ = static_cast<char>(v >> 16 & 0xFF);
        *to++ = static_cast<char>(v >> 8 & 0xFF);
        *to++ = static_cast<char>(v & 0xFF);
    }
    if (pad) {
        const int32_t a = digit(whole), b = digit(whole + 1), c = pad == 1 ? digit(whole + 2) : 0;
        if ((a | b | c) < 0) return std::nullopt;
        const uint32_t v = static_cast<uint32_t>(a << 18 | b << 12 | c << 6);
        // Bits that the padding drops must be zero, so every byte string has one encoding.
        if ((pad == 1 ? v & 0xFF : v & 0xFFFF) != 0) return std::nullopt;
        *to++ = static_cast<char>(v >> 16 & 0xFF);
        if (pad == 1) *to = static_cast<char>(v >> 8 & 0xFF);
    }
    return out;
}

}  // namespace engine
