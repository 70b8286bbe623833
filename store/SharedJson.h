// Shared JSON values: records travel as std::shared_ptr<json_t> whose deleter drops the JSON
// library's reference. adoptJson takes over a new reference (what json_loads or json_object
// return); retainJson adds a reference to a borrowed value.
#pragma once

#include <jansson.h>

#include <memory>

namespace tovra {

inline std::shared_ptr<json_t> adoptJson(json_t* owned) {
    if (!owned) return nullptr;
    return std::shared_ptr<json_t>(owned, [](json_t* j) { json_decref(j); });
}

inline std::shared_ptr<json_t> retainJson(json_t* borrowed) {
    if (!borrowed) return nullptr;
    return adoptJson(json_incref(borrowed));
}

}  // namespace tovra
