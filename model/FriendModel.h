// tovra::FriendModel: a friend on the publisher platform (member id, display name, picture).
// Held by shared pointer; main thread.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>

#include "platform/base/Value.h"

namespace tovra {

class PlayerModel;

class FriendModel {
public:
    static constexpr const char* KIVO_SMALL_THUMBNAIL_SUFFIX = "/small";
    static constexpr const char* DUMMY_SOCIAL_ID = "dummy_mid";

    // All texts empty.
    static std::shared_ptr<FriendModel> create();
    // Name "dummy", the placeholder member id, no picture.
    static std::shared_ptr<FriendModel> createDummy();
    // The player's name and social id, no picture.
    static std::shared_ptr<FriendModel> createFromPlayer(const std::shared_ptr<PlayerModel>& player);
    // None for the empty text; otherwise "mid", "displayName" and "pictureUrl" (empty when
    // missing or when the text is no JSON object).
    static std::shared_ptr<FriendModel> createFromJsonString(const std::string& text);
    // The three members from an object (empty texts for what is missing).
    static std::shared_ptr<FriendModel> createFromJson(const json_t* object);

    virtual ~FriendModel() = default;
    virtual std::string getSocialId() const { return socialId_; }
    virtual void setSocialId(const std::string& v) { socialId_ = v; }
    virtual std::string getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }

    engine::Value::Map putModelToValueMap() const;
    std::string putModelToJsonString() const;

    // "" stays ""; any other URL gets KIVO_SMALL_THUMBNAIL_SUFFIX appended.
    static std::string getSmallThumbnailUrl(const std::string& url);
    // The small thumbnail of the friend's picture, shown by every friend and ranking cell.
    std::string getThumbnailPathWithSuffix() const { return getSmallThumbnailUrl(pictureUrl_); }

private:
    FriendModel() = default;

    std::string socialId_;
    std::string name_;
    std::string pictureUrl_;
};

}  // namespace tovra
