// Readers of single stored records of the player-data store.
#include "Classes/Util/LazyJSON.h"
#include "manager/UserDataManager.h"
#include "model/GameEnvironmentModel.h"

namespace tovra {

namespace {

std::string userInfoText(UserDataManager& store, const char* member) {
    const auto info = store.findByIdentifier("user_info", store.getUid());
    return json_is_object(info.get()) ? LazyJSON::getStringByPath(info.get(), member) : "";
}

}  // namespace

std::shared_ptr<GameEnvironmentModel> UserDataManager::getGameEnvironmentModel() {
    return GameEnvironmentModel::create(findByIdentifier("game_environment", getUid()));
}

std::string UserDataManager::getName() { return userInfoText(*this, "name"); }

std::string UserDataManager::getTowerCode() { return userInfoText(*this, "tower_code"); }

}  // namespace tovra
