/*
 * Builds a friend from JSON, from a player or from fixed dummy texts, and writes it back as a
 * value map or JSON text. JSON text goes through createFromJsonString to createFromJson, which
 * FriendContainerModel also calls for each contact. Only an empty JSON text gives a null friend.
 */
#include "model/FriendModel.h"

#include "Classes/Util/JSONEncoder.h"
#include "Classes/Util/LazyJSON.h"
#include "model/PlayerModel.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<FriendModel> FriendModel::create() { return std::shared_ptr<FriendModel>(new FriendModel()); }

std::shared_ptr<FriendModel> FriendModel::createDummy() {
    auto model = create();
    model->name_ = "dummy";
    model->socialId_ = DUMMY_SOCIAL_ID;
    return model;
}

std::shared_ptr<FriendModel> FriendModel::createFromPlayer(const std::shared_ptr<PlayerModel>& player) {
    auto model = create();
    // No player still gives a friend, with its texts empty, so callers get a model either way.
    if (player) {
        model->name_ = player->getName();
        model->socialId_ = player->getSocialId();
    }
    return model;
}

std::shared_ptr<FriendModel> FriendModel::createFromJson(const json_t* json) {
    auto model = create();
    model->socialId_ = LazyJSON::getStringByPath(json, "mid");
    model->name_ = LazyJSON::getStringByPath(json, "displayName");
    model->pictureUrl_ = LazyJSON::getStringByPath(json, "pictureUrl");
    return model;
}

std::shared_ptr<FriendModel> FriendModel::createFromJsonString(const std::string& text) {
    if (text.empty()) return nullptr;
    auto json = adoptJson(json_loadb(text.data(), text.size(), 0, nullptr));
    return createFromJson(json.get());
}

// The keys are the ones createFromJson reads, so the two have to change together.
engine::Value::Map FriendModel::putModelToValueMap() const {
    return {{"mid", socialId_}, {"displayName", name_}, {"pictureUrl", pictureUrl_}};
}

std::string FriendModel::putModelToJsonString() const { return JSONEncoder::mapToJSON(putModelToValueMap()); }

std::string FriendModel::getSmallThumbnailUrl(const std::string& url) {
    return url.empty() ? url : url + KIVO_SMALL_THUMBNAIL_SUFFIX;
}

}  // namespace tovra
