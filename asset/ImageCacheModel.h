// tovra::ImageCacheModel: the record of one cached image: its key (also its file name in the
// cache folder), when it was saved (server-adjusted unix seconds) and its lifetime class.
// Stored form: {"name": key, "cache_type": type, "saved_at": "<seconds>"}.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class ImageCacheModel {
public:
    enum CacheType : int {
        PERMANENT = 1,  // the player's own pictures
        WEEK = 2,
        DAY = 3,        // dungeon and room avatars and decorations
        THREE_WEEKS = 4,
        TEN_WEEKS = 5,  // the player's own tower
    };

    // Seconds a record of the type stays fresh; -1 for never expiring, 0 for unknown types.
    static std::int32_t getPeriod(int cacheType);

    static std::shared_ptr<ImageCacheModel> create(json_t* json);
    static std::shared_ptr<ImageCacheModel> create(const std::string& name, std::uint64_t savedAt, int cacheType);
    virtual ~ImageCacheModel() = default;

    virtual std::string getName() const { return m_name; }
    virtual void setName(const std::string& value) { m_name = value; }
    virtual std::uint64_t getSavedAt() const { return m_savedAt; }
    virtual void setSavedAt(std::uint64_t value) { m_savedAt = value; }
    virtual int getCacheType() const { return m_cacheType; }
    virtual void setCacheType(int value) { m_cacheType = value; }

    std::shared_ptr<json_t> convertToJsonString() const;

private:
    ImageCacheModel() = default;

    std::string m_name;
    std::uint64_t m_savedAt = 0;
    int m_cacheType = 0;
};

}  // namespace tovra
