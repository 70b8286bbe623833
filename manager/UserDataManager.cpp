#include "manager/UserDataManager.h"

#include "Classes/Util/GameClock.h"
#include "asset/ImageCacheModel.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "net/GameServerRequest.h"
#include "platform/base/Clock.h"
#include "store/DatabaseDAOCreator.h"

namespace tovra {

namespace {

// The blocks an answer can carry. Their updaters are not here yet, so an answer holding any of
// them is refused rather than reported applied.
constexpr const char* kBlocks[] = {
    "user_info", "user_wallet", "user_equipments", "user_items", "user_headdresses", "user_towers",
    "user_monster_books", "user_item_books", "user_bookmarks", "user_tower_decorations", "players",
    "user_achievements", "gems", "mail_category_states", "user_maps", "tower_visitor_summary",
    "user_tower_visits", "user_guardian_infos", "user_guardian_equipments", "user_guardian_items", "user_tickets",
    "user_invitations", "user_recipe_books", "user_lottery_tickets", "game_environment", "user_sharing_gem_infos",
    "user_sharing_stone_info", "user_titles", "user_materials", "user_box_button_states", "prior_notices",
};

}  // namespace

UserDataManager* UserDataManager::getInstance() {
    static UserDataManager* instance = new UserDataManager();
    return instance;
}

UserDataManager::UserDataManager() {
    GameServerRequest::Hooks hooks;
    hooks.applyAnswer = [](const std::string& uid, std::shared_ptr<json_t> answer) {
        return getInstance()->updateInfos(uid, std::move(answer));
    };
    hooks.serverTime = [](unsigned serverTime) { getInstance()->updateTimestampDifference(serverTime); };
    hooks.countryCode = [] {
        const auto provider = vek::KivoAuthProvider::getKivoProvider();
        return provider ? provider->getCountryCode() : std::string();
    };
    GameServerRequest::setHooks(std::move(hooks));
    GameClock::setSource([] { return getInstance()->getCurrentTimestamp(); });
}

const char* const UserDataManager::BLOCK_IMAGE_CACHE = "image_cache";

void UserDataManager::init(long cacheSize) {
    std::call_once(initOnce_, [this, cacheSize] {
        registerCreator(BLOCK_IMAGE_CACHE, std::make_shared<DatabaseDAOCreator>(BLOCK_IMAGE_CACHE));
        DataStore::init(cacheSize, false);
    });
}

std::vector<std::shared_ptr<ImageCacheModel>> UserDataManager::getImageCacheModels() {
    std::vector<std::shared_ptr<ImageCacheModel>> models;
    const Json records = findByType(BLOCK_IMAGE_CACHE);
    if (!records) return models;
    const char* key;
    json_t* record;
    json_object_foreach(records.get(), key, record) {
        if (auto model = ImageCacheModel::create(record)) models.push_back(model);
    }
    return models;
}

void UserDataManager::removeImageCacheModel(const std::string& name) { deleteByIdentifier(BLOCK_IMAGE_CACHE, name); }

void UserDataManager::addImageCacheModel(const std::shared_ptr<ImageCacheModel>& model) {
    if (!model) return;
    insertOrUpdateAndResize(BLOCK_IMAGE_CACHE, model->getName(), model->convertToJsonString());
}

std::string UserDataManager::getUid() { return uid_; }

void UserDataManager::setUid(std::string uid) { uid_ = std::move(uid); }

std::string UserDataManager::getUuidCache() { return uuid_; }

void UserDataManager::setUuidCache(const std::string& uuid) { uuid_ = uuid; }

bool UserDataManager::updateInfos(std::string, std::shared_ptr<json_t> answer) {
    if (!answer) return false;
    for (const char* block : kBlocks) {
        if (json_object_get(answer.get(), block)) return false;
    }
    return true;
}

void UserDataManager::updateTimestampDifference(unsigned serverTime) {
    timestampDifference_ = static_cast<std::int64_t>(serverTime) - platform::now();
}

std::int32_t UserDataManager::getCurrentTimestamp() {
    return static_cast<std::int32_t>(platform::now() + timestampDifference_.load());
}

}  // namespace tovra
