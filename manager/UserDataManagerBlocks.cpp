// tovra::UserDataManager: the fields, caches and book lists filled from the blocks, the server
// clock and the player's identity. Main thread, except where a function says otherwise.
#include <jansson.h>

#include "manager/UserDataManager.h"
#include "platform/base/Clock.h"
#include "store/ReadCheckBaseDAO.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

std::string UserDataManager::getUid() { return uid_; }

void UserDataManager::setUid(std::string uid) { uid_ = std::move(uid); }

std::string UserDataManager::getUuidCache() { return uuid_; }

void UserDataManager::setUuidCache(const std::string& uuid) { uuid_ = uuid; }

std::shared_ptr<UserInfoModel> UserDataManager::getUserInfo() {
    return UserInfoModel::create(findByIdentifier(BLOCK_INFO, getUid()).get());
}

std::string UserDataManager::getName() {
    const auto info = getUserInfo();
    return info ? info->getName() : "";
}

std::string UserDataManager::getTowerCode() {
    const auto info = getUserInfo();
    return info ? info->getTowerCode() : "";
}

std::shared_ptr<GameEnvironmentModel> UserDataManager::getGameEnvironmentModel() {
    return GameEnvironmentModel::create(findByIdentifier(BLOCK_GAME_ENVIRONMENT, getUid()));
}

bool UserDataManager::updateUserInfoCache() {
    onMain([this] { userInfoCache_ = getUserInfo(); });
    return true;
}

template <class Model>
std::vector<std::shared_ptr<Model>> UserDataManager::readBooks(const std::string& type, bool markRead) {
    std::vector<std::shared_ptr<Model>> list;
    auto all = findByType(type);
    const char* id;
    json_t* wrapped;
    json_object_foreach(all.get(), id, wrapped) {
        auto record = retainJson(wrapped);
        const bool read = ReadCheckBaseDAO::getIsRead(record);
        json_t* value = ReadCheckBaseDAO::getJsonValue(record);
        list.push_back(Model::create(value, read));
        if (markRead && !read) {
            updateAndResize(type, id, ReadCheckBaseDAO::encodeDatabaseJson(retainJson(value), true));
        }
    }
    return list;
}

std::vector<std::shared_ptr<UserMonsterBooksModel>> UserDataManager::getMonsterBooksList(bool markRead) {
    if (monsterBookCacheValid_ && !markRead) return monsterBookCache_;
    return readBooks<UserMonsterBooksModel>(BLOCK_MONSTER_BOOKS, markRead);
}

std::vector<std::shared_ptr<UserItemBooksModel>> UserDataManager::getItemBooksList(bool markRead) {
    if (itemBookCacheValid_ && !markRead) return itemBookCache_;
    return readBooks<UserItemBooksModel>(BLOCK_ITEM_BOOKS, markRead);
}

bool UserDataManager::updateItemBookCache() {
    itemBookCacheValid_ = false;
    itemBookCache_.clear();
    itemBookCache_ = getItemBooksList(false);
    itemBookCacheValid_ = true;
    return true;
}

void UserDataManager::updateMonsterBookCache() {
    monsterBookCacheValid_ = false;
    monsterBookCache_ = getMonsterBooksList(false);
    monsterBookCacheValid_ = true;
}

void UserDataManager::updateTimestampDifference(unsigned serverTime) {
    timestampDifference_ = static_cast<std::int64_t>(serverTime) - platform::now();
}

std::int32_t UserDataManager::getCurrentTimestamp() {
    return static_cast<std::int32_t>(platform::now() + timestampDifference_.load());
}

void UserDataManager::setLastUid(const std::string& uid) {
    onMain([uid] { UserDefaultManager::getInstance()->setStringForKey(UserDefaultKeys::KEY_LAST_UID, uid); });
}

std::string UserDataManager::getLastUid() {
    return UserDefaultManager::getInstance()->getStringForKey(UserDefaultKeys::KEY_LAST_UID, "");
}

}  // namespace tovra
