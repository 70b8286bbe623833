#pragma once
// tovra::RequestParam: typed parameters of a game-server action. A parameter list maps each
// name to (type code, text); every value stays text until the request body is built, so one map
// carries integers, strings and whole JSON values. Callers fill the map with emplace, so the
// first entry of a name wins, and pass its address (null meaning "no parameters").

#include <jansson.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tovra {

// The type code of a parameter (the player-data manager's ParamType).
enum ParamType {
    PARAM_TYPE_INTEGER = 1,  // decimal integer text, sent as a JSON integer (64 bits wide)
    PARAM_TYPE_STRING = 2,   // plain text, sent as a JSON string
    PARAM_TYPE_JSON = 3,     // JSON object or array text, sent as the parsed value
};

using RequestParamMap = std::unordered_map<std::string, std::pair<int, std::string>>;
using RequestParamEntry = RequestParamMap::value_type;

class RequestParam {
public:
    RequestParam() = delete;

    static RequestParamEntry createInt(const std::string& name, int value);
    static RequestParamEntry createString(const std::string& name, const std::string& value);
    static RequestParamEntry createJSON(const std::string& name, const std::string& json);
    static RequestParamEntry createStringArray(const std::string& name, const std::vector<std::string>& values);
    static RequestParamEntry createIntArray(const std::string& name, const std::vector<int>& values);

    // Turns one entry into the JSON value of its body member; null when the entry adds no
    // member (a JSON text that is not an object or array, or an unknown type code). A type-1
    // text is read as atoi does: "12ab" is 12, "ab" is 0.
    static std::shared_ptr<json_t> toJsonValue(const std::pair<int, std::string>& typedValue);

    // The request body for a parameter list: one member per entry that yields a value; a null
    // or empty list gives {}.
    static std::shared_ptr<json_t> buildBody(const RequestParamMap* params);
};

}  // namespace tovra
