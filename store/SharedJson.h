// Shared JSON values: records travel as std::shared_ptr<json_t> whose deleter drops the JSON
// library's reference. adoptJson takes over a new reference (what json_loads or json_object
// return); retainJson adds a reference to a borrowed value.
#pragma once

#include <jansson.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace tovra {

inline std::shared_ptr<json_t> adoptJson(json_t* owned) {
    if (!owned) return nullptr;
    return std::shared_ptr<json_t>(owned, [](json_t* j) { json_decref(j); });
}

inline std::shared_ptr<json_t> retainJson(json_t* borrowed) {
    if (!borrowed) return nullptr;
    return adoptJson(json_incref(borrowed));
}

// The value as compact JSON text (any value, not only objects and arrays); "" for null.
inline std::string dumpCompactJson(const json_t* value) {
    char* dumped = value ? json_dumps(value, JSON_COMPACT | JSON_ENCODE_ANY) : nullptr;
    std::string text = dumped ? dumped : "";
    std::free(dumped);
    return text;
}

}  // namespace tovra
