// Pieces shared by the server actions of tovra::UserDataManager: the typed parameter writers
// (a name enters the map once, the first value wins) and the completion that passes only the
// status on. Main thread, like the actions.
#pragma once

#include <functional>
#include <string>

#include "Classes/Util/Converter.h"
#include "Classes/Util/RequestParam.h"
#include "manager/UserDataManager.h"

namespace tovra::action {

inline void addInt(RequestParamMap& params, const std::string& name, int value) {
    params.emplace(name, std::make_pair(static_cast<int>(PARAM_TYPE_INTEGER), Converter::fastIntegerToString(value)));
}
// An id the caller holds as text that the server reads as a number.
inline void addIntText(RequestParamMap& params, const std::string& name, const std::string& text) {
    params.emplace(name, std::make_pair(static_cast<int>(PARAM_TYPE_INTEGER), text));
}
inline void addString(RequestParamMap& params, const std::string& name, const std::string& value) {
    params.emplace(name, std::make_pair(static_cast<int>(PARAM_TYPE_STRING), value));
}
inline void addJson(RequestParamMap& params, const std::string& name, const std::string& json) {
    params.emplace(name, std::make_pair(static_cast<int>(PARAM_TYPE_JSON), json));
}
// A JSON parameter; an empty text adds no member, as the sender leaves it out.
inline void addJsonText(RequestParamMap& params, const std::string& name, const std::string& json) {
    if (!json.empty()) addJson(params, name, json);
}

// The sender's completion for a callback of the status only; an empty callback is not called.
inline UserDataManager::Callback statusOnly(UserDataManager::StatusCallback callback) {
    return [callback = std::move(callback)](int status, std::shared_ptr<json_t>) {
        if (callback) callback(status);
    };
}

// Room for the parameters of one action.
inline RequestParamMap makeParams() {
    RequestParamMap params;
    params.reserve(10);
    return params;
}

}  // namespace tovra::action
