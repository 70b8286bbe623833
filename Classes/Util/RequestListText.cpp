/*
 * One template, list, writes the brackets and commas, while the append function passed to it
 * decides how an item looks; the public methods only choose that function.
 */
#include "Classes/Util/RequestListText.h"

#include <cstdio>

namespace tovra {

namespace {

void appendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

template <class T, class Append>
std::string list(const std::vector<T>& items, Append append) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        append(out, items[i]);
    }
    out += ']';
    return out;
}

}  // namespace

std::string RequestListText::quoted(const std::vector<std::string>& identifiers) {
    return list(identifiers, appendQuoted);
}

std::string RequestListText::quoted(const std::vector<int>& numbers) {
    return list(numbers, [](std::string& out, int n) { appendQuoted(out, std::to_string(n)); });
}

std::string RequestListText::plain(const std::vector<int>& numbers) {
    return list(numbers, [](std::string& out, int n) { out += std::to_string(n); });
}

// Naming the vector's type selects the overload for texts.
std::string RequestListText::one(const std::string& identifier) { return quoted(std::vector<std::string>{identifier}); }

std::string RequestListText::one(int number) { return plain(std::vector<int>{number}); }

}  // namespace tovra
