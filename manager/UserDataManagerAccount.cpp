// tovra::UserDataManager: the readers of the account document and record, the achievement
// rewards summed over completed achievements, and the client flags of the settings store.
// Main thread.
#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "manager/UserDataManager.h"
#include "store/ReadCheckBaseDAO.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

namespace {

// The integer member of the stored "user_info" document; `without` when there is none.
int infoInteger(UserDataManager& store, const char* member, int without) {
    // The document is looked up again on each call under the current uid, so no pointer into it
    // outlives the getter that asked for it.
    const auto info = store.findByIdentifier(UserDataManager::BLOCK_INFO, store.getUid());
    // The fallback covers only a result that is not a JSON object, null included. When the
    // document exists but lacks the member, the result is whatever getIntegerByPath yields, not
    // `without`.
    return json_is_object(info.get()) ? LazyJSON::getIntegerByPath(info.get(), member) : without;
}

}  // namespace

int UserDataManager::getTowerHeight() { return infoInteger(*this, "floor_count", -1); }

int UserDataManager::getMaxBarrelCoins() { return infoInteger(*this, "max_barrel_coins", -1); }

int UserDataManager::getMaxGuardianCount() { return infoInteger(*this, "max_guardian_count", -1); }

int UserDataManager::getElapsedDays() { return infoInteger(*this, "elapsed_days", -1); }

std::string UserDataManager::getTowerCode() {
    const auto info = findByIdentifier(BLOCK_INFO, getUid());
    return json_is_object(info.get()) ? LazyJSON::getStringByPath(info.get(), "tower_code") : "";
}

int UserDataManager::getLastSharedAt() {
    const auto info = findByIdentifier(BLOCK_INFO, getUid());
    // The member is read as text and then converted. Without a document the result is 0, unlike
    // the -1 of the integer getters above.
    return json_is_object(info.get()) ? Converter::toInt(LazyJSON::getStringByPath(info.get(), "last_shared_at")) : 0;
}

// Splits the item quota by where it came from. With a stored total of 50 and completed
// achievements granting 10, the total is 50, the shop part 40 and the achievement part 10.
int UserDataManager::getMaxItemCount(int gain) {
    const int total = infoInteger(*this, "max_item_count", -1);
    const auto info = findByIdentifier(BLOCK_INFO, getUid());
    // Must come before the switch: without a document total is -1, and the shop case would
    // subtract rewards from that marker. An unknown gain gives 0 instead.
    if (!json_is_object(info.get())) return -1;
    switch (gain) {
        case QUOTA_GAIN_TOTAL: return total;
        case QUOTA_GAIN_SHOP: return total - getCompletedAchievementReward("max_item_count");
        case QUOTA_GAIN_ACHIEVEMENT: return getCompletedAchievementReward("max_item_count");
        default: return 0;
    }
}

std::string UserDataManager::getName() {
    const auto info = getUserInfo();
    return info ? info->getName() : "";
}

std::string UserDataManager::getFaceImageUrl() {
    const auto info = getUserInfo();
    return info ? info->getFaceImageName() : "preset://face_image/1";
}

int UserDataManager::getTitleKey() {
    const auto info = getUserInfo();
    return info ? info->getTitleKey() : -1;
}

int UserDataManager::getMaxAccessorySlot() {
    const auto info = getUserInfo();
    return info ? info->getAccessorySlotCount() : -1;
}

int UserDataManager::getCurrentEquipmentId() {
    const auto info = getUserInfo();
    return info ? info->getCurrentEquipmentId() : -1;
}

int UserDataManager::getMaxWalletCoins() {
    const auto info = getUserInfo();
    return info ? info->getMaxWalletCoins() : -1;
}

// Reloads and reparses the achievement records on every call. Two completed achievements whose
// rewards hold 5 and 10 under key give 15; with none completed the sum is 0.
int UserDataManager::getCompletedAchievementReward(const std::string& key) {
    int sum = 0;
    const auto all = findByType(BLOCK_ACHIEVEMENT_PROGRESS);
    const char* id;
    json_t* wrapped;
    json_object_foreach(all.get(), id, wrapped) {
        // The loop hands out a borrowed reference still owned by `all`, hence the retain before
        // passing it on.
        const auto achievement = AchievementProgressModel::create(ReadCheckBaseDAO::getJsonValue(retainJson(wrapped)), false);
        // Progress 3 is the only state that counts as completed here.
        if (!achievement || achievement->getProgress() != 3 || achievement->getReward().empty()) continue;
        // json_loads returns a new reference, or null for malformed text, in which case that
        // reward adds nothing.
        const auto reward = adoptJson(json_loads(achievement->getReward().c_str(), 0, nullptr));
        if (reward) sum += LazyJSON::getIntegerByPath(reward.get(), key);
    }
    return sum;
}

int UserDataManager::getMyTowerVisitLimitTime() {
    return UserDefaultManager::getInstance()->getIntegerForKey(UserDefaultKeys::KEY_MY_TOWER_VISIT_LIMIT_TIME, 0);
}

void UserDataManager::setMyTowerVisitLimitTime(int time) {
    UserDefaultManager::getInstance()->setIntegerForKey(UserDefaultKeys::KEY_MY_TOWER_VISIT_LIMIT_TIME, time);
}

void UserDataManager::setCoinBarrelReadFlag(bool read) {
    UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::KEY_VISITOR_SUMMARY_READ_FLAG, read);
}

bool UserDataManager::shouldShowCoinBarrel() {
    // The stored flag means "read", so it is negated. It defaults to true, so the barrel stays
    // hidden until setCoinBarrelReadFlag(false) has been called.
    return !UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::KEY_VISITOR_SUMMARY_READ_FLAG, true);
}

}  // namespace tovra
