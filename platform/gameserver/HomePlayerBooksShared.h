// What the sources of HomePlayerBooks share: reading a request's members (numbers, ids, lists)
// and writing a deleted record. Any thread; no state.
#pragma once

#include <jansson.h>

#include <string>
#include <vector>

#include "platform/gameserver/AnswerJson.h"

namespace platform::testing::home_books {

// An integer member given as a number or as decimal text; `fallback` when neither.
inline long long intOf(const json_t* value, long long fallback = -1) { return answer_json::wholeNumber(value, fallback); }

// A material's master item id, as the client tells a material from an item (the books keep
// the materials apart from the items).
inline bool isMaterialId(long long id) { return id >= 5100000 && id <= 5199998; }

// The one element of a one-element list member ("[3001]"), or -1.
inline long long onlyOf(const json_t* request, const char* key) {
    const json_t* list = json_object_get(request, key);
    return json_is_array(list) && json_array_size(list) == 1 ? intOf(json_array_get(list, 0)) : -1;
}

// The ids of a quoted (or plain) list member.
inline std::vector<std::string> idsOf(const json_t* request, const char* key) {
    std::vector<std::string> ids;
    size_t i;
    json_t* id;
    json_array_foreach(json_object_get(request, key), i, id) {
        ids.push_back(json_is_string(id) ? json_string_value(id) : std::to_string(intOf(id)));
    }
    return ids;
}

// The text of an id given as text or as a number ("" for neither).
inline std::string idText(const json_t* value) {
    if (json_is_string(value)) return json_string_value(value);
    const long long n = intOf(value);
    return n < 0 ? "" : std::to_string(n);
}

// {"operation":"delete","data":{"id":id}}.
inline json_t* deleted(const std::string& id) {
    json_t* op = json_object();
    answer_json::setText(op, "operation", "delete");
    json_t* data = json_object();
    answer_json::setText(data, "id", id);
    json_object_set_new(op, "data", data);
    return op;
}

// Adds a delete record of each of `ids` to the answer's "user_items" block (the items spent or sold).
template <class Ids>
void deleteItems(json_t* answer, const Ids& ids) {
    json_t* items = json_object_get(answer, "user_items");
    for (const std::string& id : ids) json_array_append_new(items, deleted(id));
}

}  // namespace platform::testing::home_books
