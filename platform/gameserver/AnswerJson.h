// AnswerJson: the small JSON helpers the local game server's answers share (members, an
// "update" operation of a block, the compact text of a value, a number the client sends as a
// number or as decimal text). Any thread; no state.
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

// An integer given as a number or as decimal text (the whole text); `fallback` when neither.
inline long long wholeNumber(const json_t* value, long long fallback = 0) {
    if (json_is_integer(value)) return json_integer_value(value);
    if (json_is_string(value)) {
        const char* text = json_string_value(value);
        char* end = nullptr;
        const long long n = std::strtoll(text, &end, 10);
        if (*text && !*end) return n;
    }
    return fallback;
}

// The integer field `key` of a request's JSON body (wholeNumber); `fallback` when absent.
inline long long bodyNumber(const std::string& body, const char* key, long long fallback = 0) {
    json_t* request = json_loads(body.c_str(), 0, nullptr);
    const long long out = wholeNumber(json_object_get(request, key), fallback);
    json_decref(request);
    return out;
}

}  // namespace platform::testing::answer_json
