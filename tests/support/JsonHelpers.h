// JSON in tests: parse a literal into a shared value, and print a value in one canonical form
// (compact, keys sorted) so that results compare as text.
#pragma once

#include <jansson.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace testsupport {

// Any JSON value (objects, arrays, scalars); null when the text does not parse.
inline std::shared_ptr<json_t> parseJson(const std::string& text) {
    json_t* value = json_loadb(text.data(), text.size(), JSON_DECODE_ANY, nullptr);
    if (!value) return nullptr;
    return std::shared_ptr<json_t>(value, [](json_t* j) { json_decref(j); });
}

// Compact, with the members of objects in their own order; "null" for a missing value.
inline std::string dumpJsonInOrder(const json_t* value, size_t flags = 0) {
    if (!value) return "null";
    char* text = json_dumps(value, flags | JSON_COMPACT | JSON_ENCODE_ANY);
    if (!text) return "<unprintable>";
    std::string out(text);
    std::free(text);
    return out;
}

// Compact with sorted keys; "null" for a missing value.
inline std::string dumpJson(const json_t* value) { return dumpJsonInOrder(value, JSON_SORT_KEYS); }
inline std::string dumpJson(const std::shared_ptr<json_t>& value) { return dumpJson(value.get()); }

}  // namespace testsupport
