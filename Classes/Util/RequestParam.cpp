#include "Classes/Util/RequestParam.h"

#include <charconv>

#include "Classes/Util/Converter.h"
#include "Classes/Util/JSONEncoder.h"

namespace tovra {

namespace {

std::shared_ptr<json_t> adopt(json_t* value)
{
    return value ? std::shared_ptr<json_t>(value, json_decref) : nullptr;
}

// A whole decimal text goes out at its full 64-bit value (coin totals pass the int range);
// anything else reads as Converter::toInt does.
json_int_t integerOf(const std::string& text)
{
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    if (!text.empty() && parsed.ec == std::errc() && parsed.ptr == end) {
        return static_cast<json_int_t>(value);
    }
    return Converter::toInt(text);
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
    case PARAM_TYPE_INTEGER: return adopt(json_integer(integerOf(typedValue.second)));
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
