// AnswerJson: the small JSON builders the local game server's answers share (members, an
// "update" operation of a block, the compact text of a value). Any thread; no state.
#pragma once

#include <jansson.h>

#include <cstdlib>
#include <string>

namespace platform::testing::answer_json {

inline void setInt(json_t* o, const char* key, json_int_t v) { json_object_set_new(o, key, json_integer(v)); }
inline void setText(json_t* o, const char* key, const std::string& v) {
    json_object_set_new(o, key, json_string(v.c_str()));
}

// {"operation":"update","data":data}, taking `data`.
inline json_t* update(json_t* data) {
    json_t* op = json_object();
    setText(op, "operation", "update");
    json_object_set_new(op, "data", data);
    return op;
}

// The compact text of `value` ("{}" when it cannot be written), releasing `value`.
inline std::string dumped(json_t* value) {
    char* text = json_dumps(value, JSON_COMPACT);
    std::string out = text ? text : "{}";
    std::free(text);
    json_decref(value);
    return out;
}

}  // namespace platform::testing::answer_json
