// tovra::UserDataManager: the fields, caches and book lists filled from the blocks, the server
// clock and the player's identity. Main thread, except where a function says otherwise.
#include <jansson.h>

#include <cstdlib>
#include <optional>

#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "manager/UserDataManager.h"
#include "model/UserHeaddressesModel.h"
#include "model/UserRecipeBooksModel.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "store/ReadCheckBaseDAO.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

std::string UserDataManager::getUid() { return uid_; }

void UserDataManager::setUid(std::string uid) { uid_ = std::move(uid); }

std::string UserDataManager::getUuidCache() const { return uuid_; }

void UserDataManager::setUuidCache(const std::string& uuid) { uuid_ = uuid; }

std::shared_ptr<UserInfoModel> UserDataManager::getUserInfo() {
    if (userInfoCache_) return userInfoCache_;
    return UserInfoModel::create(findByIdentifier(BLOCK_INFO, getUid()).get());
}

bool UserDataManager::updateUserInfoCache() {
    onMain([this] { userInfoCache_ = UserInfoModel::create(findByIdentifier(BLOCK_INFO, getUid()).get()); });
    return true;
}

template <class Model>
std::vector<std::shared_ptr<Model>> UserDataManager::readBooks(const std::string& type, bool markRead) {
    std::vector<std::shared_ptr<Model>> list;
    auto all = findByType(type);
    // The read marks of one call go to the table as one commit (a book of thousands of new
    // records would otherwise commit once per record). A crash before the commit loses only
    // these marks: the records then read as unread once more.
    std::optional<Batch> marks;
    const char* id;
    json_t* wrapped;
    json_object_foreach(all.get(), id, wrapped) {
        auto record = retainJson(wrapped);
        const bool read = ReadCheckBaseDAO::getIsRead(record);
        json_t* value = ReadCheckBaseDAO::getJsonValue(record);
        list.push_back(Model::create(value, read));
        if (markRead && !read) {
            if (!marks) marks.emplace(*this, type);
            updateAndResize(type, id, ReadCheckBaseDAO::encodeDatabaseJson(retainJson(value), true));
        }
    }
    if (marks && !marks->commit()) {
        platform::log(platform::Priority::Warn, "UserDataManager", "%s: the read marks could not be stored", type.c_str());
    }
    return list;
}

// The other read-flagged lists (recipe book, headdresses) walk their blocks the same way.
template std::vector<std::shared_ptr<UserRecipeBooksModel>> UserDataManager::readBooks<UserRecipeBooksModel>(
    const std::string&, bool);
template std::vector<std::shared_ptr<UserHeaddressesModel>> UserDataManager::readBooks<UserHeaddressesModel>(
    const std::string&, bool);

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

void UserDataManager::updateReloadTimestamp(long t) { reloadTimestamp_ = static_cast<std::int32_t>(t); }

bool UserDataManager::shouldReload() {
    // The title scene is where a reload would lead anyway. The state stack follows the running
    // scene, so its scene tells which one runs.
    if (dynamic_cast<TitleScene*>(StateManager::getInstance()->getScene())) return false;
    if (reloadTimestamp_ < 2) return false;
    const std::int64_t now = platform::now() + timestampDifference_.load();
    if (now - reloadTimestamp_ < 300) return false;
    // The game day starts at midnight UTC+9.
    constexpr std::int64_t kDayOffset = 32400;
    const auto day = [](std::int64_t t) { return static_cast<std::int64_t>(static_cast<double>(t + kDayOffset) / 86400.0); };
    if (day(now) == day(reloadTimestamp_)) return false;
    const std::int64_t minuteOfDay = ((now + kDayOffset) % 86400) / 60;
    // Players are spread over the first half hour of the day by their uid.
    const std::int64_t spread = static_cast<std::int64_t>(std::strtoll(getUid().c_str(), nullptr, 10)) % 30;
    return minuteOfDay >= spread;
}

void UserDataManager::setLastUid(const std::string& uid) {
    onMain([uid] { UserDefaultManager::getInstance()->setStringForKey(UserDefaultKeys::KEY_LAST_UID, uid); });
}

std::string UserDataManager::getLastUid() {
    return UserDefaultManager::getInstance()->getStringForKey(UserDefaultKeys::KEY_LAST_UID, "");
}

}  // namespace tovra
