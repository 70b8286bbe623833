#include "Classes/Util/RequestParam.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/JSONEncoder.h"

namespace tovra {

namespace {

std::shared_ptr<json_t> adopt(json_t* value)
{
    return value ? std::shared_ptr<json_t>(value, json_decref) : nullptr;
}

}  // namespace

RequestParamEntry RequestParam::createInt(const std::string& name, int value)
{
    return {name, {PARAM_TYPE_INTEGER, Converter::fastIntegerToString(value)}};
}

RequestParamEntry RequestParam::createString(const std::string& name, const std::string& value)
{
    return {name, {PARAM_TYPE_STRING, value}};
}

RequestParamEntry RequestParam::createJSON(const std::string& name, const std::string& json)
{
    return {name, {PARAM_TYPE_JSON, json}};
}

RequestParamEntry RequestParam::createStringArray(const std::string& name, const std::vector<std::string>& values)
{
    return {name, {PARAM_TYPE_JSON, JSONEncoder::stringVectorToJSON(values)}};
}

RequestParamEntry RequestParam::createIntArray(const std::string& name, const std::vector<int>& values)
{
    return {name, {PARAM_TYPE_JSON, JSONEncoder::intVectorToJSON(values)}};
}

std::shared_ptr<json_t> RequestParam::toJsonValue(const std::pair<int, std::string>& typedValue)
{
    switch (typedValue.first) {
    case PARAM_TYPE_INTEGER: return adopt(json_integer(Converter::toInt(typedValue.second)));
    case PARAM_TYPE_STRING:
        // A text that is not valid UTF-8 cannot be a JSON string; it adds no member.
        return adopt(json_stringn(typedValue.second.data(), typedValue.second.size()));
    case PARAM_TYPE_JSON: {
        // Without flags jansson accepts only an object or an array at the top.
        json_error_t error;
        return adopt(json_loadb(typedValue.second.data(), typedValue.second.size(), 0, &error));
    }
    default: return nullptr;
    }
}

std::shared_ptr<json_t> RequestParam::buildBody(const RequestParamMap* params)
{
    auto body = adopt(json_object());
    if (!params) {
        return body;
    }
    for (const auto& [name, typedValue] : *params) {
        if (const auto value = toJsonValue(typedValue)) {
            json_object_set(body.get(), name.c_str(), value.get());
        }
    }
    return body;
}

}  // namespace tovra
