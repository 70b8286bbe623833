/*
 * Builds cache records from stored JSON or from given values, and writes them back in the shape
 * the JSON reader accepts. Reading refuses only a non-object; a missing or mistyped field becomes
 * empty or 0. A type that falls back to 0 then gets period 0 from getPeriod.
 */
#include "asset/ImageCacheModel.h"

#include "Classes/Util/Converter.h"
#include "store/SharedJson.h"

namespace tovra {

std::int32_t ImageCacheModel::getPeriod(int cacheType)
{
    // Whole days in seconds: 7 x 86400 = 604800, 21 x 86400 = 1814400, 70 x 86400 = 6048000.
    switch (cacheType) {
        case PERMANENT: return -1;
        case WEEK: return 604800;
        case DAY: return 86400;
        case THREE_WEEKS: return 1814400;
        case TEN_WEEKS: return 6048000;
        default: return 0;
    }
}

std::shared_ptr<ImageCacheModel> ImageCacheModel::create(json_t* json)
{
    if (!json_is_object(json)) return nullptr;
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<ImageCacheModel> model(new ImageCacheModel());
    json_t* name = json_object_get(json, "name");
    json_t* type = json_object_get(json, "cache_type");
    json_t* savedAt = json_object_get(json, "saved_at");
    model->m_name = json_is_string(name) ? json_string_value(name) : "";
    model->m_cacheType = json_is_integer(type) ? static_cast<int>(json_integer_value(type)) : 0;
    // Must be text, as convertToJsonString writes it: a JSON number here reads as 0.
    model->m_savedAt = json_is_string(savedAt) ? static_cast<std::uint64_t>(Converter::toInt(json_string_value(savedAt))) : 0;
    return model;
}

std::shared_ptr<ImageCacheModel> ImageCacheModel::create(const std::string& name, std::uint64_t savedAt, int cacheType)
{
    std::shared_ptr<ImageCacheModel> model(new ImageCacheModel());
    model->m_name = name;
    model->m_savedAt = savedAt;
    model->m_cacheType = cacheType;
    return model;
}

std::shared_ptr<json_t> ImageCacheModel::convertToJsonString() const
{
    // json_pack copies the text before the to_string temporary dies, and gives null when the name
    // is not valid UTF-8.
    return adoptJson(json_pack("{s:s, s:i, s:s}", "name", m_name.c_str(), "cache_type", m_cacheType, "saved_at",
                               std::to_string(m_savedAt).c_str()));
}

}  // namespace tovra
