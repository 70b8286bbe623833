// tovra::UserDataManager: store set-up and block updates. The updaters run on the request
// queue under the signing lock; what they hand to screens goes through onMain().
#include "manager/UserDataManager.h"

#include <algorithm>
#include <unordered_set>

#include "Classes/Util/GameClock.h"
#include "Classes/Util/LazyJSON.h"
#include "asset/ImageCacheModel.h"
#include "bridge/device/LocalNotificationManager.h"
#include "bridge/tracking/TrackingManager.h"
#include "model/UserSharingGeminfoModel.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "model/VisitorSummaryModel.h"
#include "net/GameServerRequest.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/dispatch/Dispatch.h"
#include "store/DatabaseDAOCreator.h"
#include "store/ReadCheckBaseDAO.h"
#include "store/ReadCheckDatabaseDAOCreator.h"
#include "store/SharedJson.h"
#include "store/SocialFriendsDAOCreator.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

// These name the blocks of an answer and the record types of the store. For a block that is
// stored, one text serves both as its key in the answer and as the type of its table, so changing
// it moves both. They are std::string objects built at start-up, so another file's static
// initialiser must not rely on them.
const std::string UserDataManager::BLOCK_INFO = "user_info";
const std::string UserDataManager::BLOCK_WALLET = "user_wallet";
const std::string UserDataManager::BLOCK_EQUIPMENTS = "user_equipments";
const std::string UserDataManager::BLOCK_ITEMS = "user_items";
const std::string UserDataManager::BLOCK_HEADDRESSES = "user_headdresses";
const std::string UserDataManager::BLOCK_TOWERS = "user_towers";
const std::string UserDataManager::BLOCK_FLOOR_BLOCKS = "user_floor_blocks";
const std::string UserDataManager::BLOCK_MONSTER_BOOKS = "user_monster_books";
const std::string UserDataManager::BLOCK_ITEM_BOOKS = "user_item_books";
const std::string UserDataManager::BLOCK_RECIPE_BOOKS = "user_recipe_books";
// The same text as BLOCK_RECIPE_BOOKS, so both constants name one block and one table.
const std::string UserDataManager::BLOCK_USER_RECIPE_BOOKS = "user_recipe_books";
const std::string UserDataManager::BLOCK_BOOKMARKS = "user_bookmarks";
const std::string UserDataManager::BLOCK_DECORATIONS = "user_tower_decorations";
const std::string UserDataManager::BLOCK_PLAYERS = "players";
const std::string UserDataManager::BLOCK_ACHIEVEMENT_PROGRESS = "user_achievements";
const std::string UserDataManager::BLOCK_TOWER_VISITOR_SUMMARY = "tower_visitor_summary";
const std::string UserDataManager::BLOCK_GEMS = "gems";
const std::string UserDataManager::BLOCK_MAIL_CATEGORY_STATES = "mail_category_states";
const std::string UserDataManager::BLOCK_USER_MAPS = "user_maps";
const std::string UserDataManager::BLOCK_USER_TOWER_VISITS = "user_tower_visits";
const std::string UserDataManager::BLOCK_GUARDIAN_INFO = "user_guardian_infos";
const std::string UserDataManager::BLOCK_GUARDIAN_EQUIPMENTS = "user_guardian_equipments";
const std::string UserDataManager::BLOCK_GUARDIAN_ITEMS = "user_guardian_items";
const std::string UserDataManager::BLOCK_USER_TICKETS = "user_tickets";
const std::string UserDataManager::BLOCK_USER_INVITATIONS = "user_invitations";
const std::string UserDataManager::BLOCK_IMAGE_CACHE = "image_cache";
const std::string UserDataManager::BLOCK_SOCIAL_GAME_FRIENDS = "social_game_friends";
const std::string UserDataManager::BLOCK_SOCIAL_NON_GAME_FRIENDS = "social_non_game_friends";
const std::string UserDataManager::BLOCK_USER_TOWER_HISTORY = "user_tower_history";
const std::string UserDataManager::BLOCK_GAME_ENVIRONMENT = "game_environment";
const std::string UserDataManager::BLOCK_USER_SHARING_GEM_INFOS = "user_sharing_gem_infos";
const std::string UserDataManager::BLOCK_EVENT_TOWER_READ_FLAGS = "event_tower_read_flags";
const std::string UserDataManager::BLOCK_POWER_STONE_SHARE_COUNT = "user_sharing_stone_info";
const std::string UserDataManager::BLOCK_LOCAL_MAIL_READ_FLAG = "local_mail_read_flags";
const std::string UserDataManager::BLOCK_USER_LOTTERY_TICKETS = "user_lottery_tickets";
const std::string UserDataManager::BLOCK_USER_TITLES = "user_titles";
const std::string UserDataManager::BLOCK_USER_MATERIALS = "user_materials";
const std::string UserDataManager::BLOCK_USER_BOX_BUTTON_STATE = "user_box_button_states";
const std::string UserDataManager::BLOCK_PRIOR_NOTICES = "prior_notices";

namespace {

constexpr const char* kLogTag = "UserDataManager";

// The updaters pass over an operation with any other name: it changes nothing and does not make
// the block fail.
const std::string kUpdate = "update";
const std::string kDelete = "delete";

// An operation of a block: its name and its "data" object (null when the element is no
// operation to apply).
struct Operation {
    std::string name;
    // Borrowed from the block, so it is valid only while the block lives. Code that needs it for
    // longer passes it through retainJson() or, as the wallet and gem updaters do, copies the
    // numbers out first.
    json_t* data = nullptr;
};

// Jansson's getters answer null for a value of the wrong kind, so a null element, a number and an
// object without "data" all end as an operation with null data, which eachOperation() passes over.
// The name is read only after "data" has proved that the element is an object.
Operation operationAt(json_t* block, size_t i) {
    Operation op;
    json_t* element = json_array_get(block, i);
    json_t* data = json_object_get(element, "data");
    if (!json_is_object(data)) return op;
    op.name = LazyJSON::getStringByPath(element, "operation");
    op.data = data;
    return op;
}

// Calls apply(op) for every operation of the block that has a "data" object, in order; with
// stopAtNull a null element ends the block. False when the block is not an array.
template <class Apply>
bool eachOperation(json_t* block, bool stopAtNull, Apply apply) {
    if (!json_is_array(block)) return false;
    for (size_t i = 0; i < json_array_size(block); ++i) {
        // The two modes differ for a block [A, null, B]: with stopAtNull only A is applied, while
        // without it the null is merely an element without data and B is applied too. An empty
        // array applies nothing and still counts as success.
        if (stopAtNull && json_is_null(json_array_get(block, i))) break;
        const Operation op = operationAt(block, i);
        if (op.data) apply(op);
    }
    return true;
}

std::string keyText(json_t* data, const std::string& key) {
    // The number 42 and the text "42" give the same identifier, so a record is found again
    // whichever form an answer uses. A missing key gives "", which put() refuses to store.
    return UserDataManager::getStringFromJsonIntegerOrString(json_object_get(data, key.c_str()));
}

}  // namespace

UserDataManager* UserDataManager::getInstance() {
    // Made with new and not deleted at exit, so queued tasks that captured the pointer do not
    // outlive the object. The language runs a static's initialiser once even when two threads make
    // the first call together.
    static UserDataManager* instance = new UserDataManager();
    return instance;
}

// The hooks look the instance up when they are called. None of them may run before this
// constructor has returned, because getInstance() would then re-enter the initialisation of its
// own static, which C++ leaves undefined.
UserDataManager::UserDataManager() : mailCategoryState_(MailCategoryStateModel::create()) {
    GameServerRequest::Hooks hooks;
    // This is how a server answer reaches the block chain. The bool handed back tells the request
    // layer whether the chain ran to its end.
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
    vek::KivoAuthProvider::PlayerData playerData;
    playerData.identity = [](const std::string& uid) {
        getInstance()->setUid(uid);
        getInstance()->setLastUid(uid);
    };
    playerData.request = [](const std::string& url, const std::string& uid) {
        return getInstance()->makeGameServerRequest(url, uid);
    };
    vek::KivoAuthProvider::setPlayerData(std::move(playerData));
}

// The caller does not wait, so what a task sets is not yet there when the updater returns. Code
// that needs the new value has to queue a task of its own afterwards, as the gem tracking in
// updateInfos() does.
void UserDataManager::onMain(std::function<void()> task) { dispatch::main().async(std::move(task)); }

// ---------------------------------------------------------------------------------------------
// Image cache records
// ---------------------------------------------------------------------------------------------

std::vector<std::shared_ptr<ImageCacheModel>> UserDataManager::getImageCacheModels() {
    std::vector<std::shared_ptr<ImageCacheModel>> models;
    const Json records = findByType(BLOCK_IMAGE_CACHE);
    if (!records) return models;
    const char* key;
    json_t* record;
    json_object_foreach(records.get(), key, record) {
        // A record that ImageCacheModel::create() turns down is left out, so the list can be
        // shorter than the table.
        if (auto model = ImageCacheModel::create(record)) models.push_back(model);
    }
    return models;
}

std::shared_ptr<ImageCacheModel> UserDataManager::getImageCacheModel(const std::string& name) {
    const Json record = findByIdentifier(BLOCK_IMAGE_CACHE, name);
    // A missing record and a record that is no JSON object both give null, so the caller has to
    // test the result.
    return json_is_object(record.get()) ? ImageCacheModel::create(record.get()) : nullptr;
}

void UserDataManager::removeImageCacheModel(const std::string& name) { deleteByIdentifier(BLOCK_IMAGE_CACHE, name); }

void UserDataManager::addImageCacheModel(const std::shared_ptr<ImageCacheModel>& model) {
    if (!model) return;
    // The model's name is the identifier, so adding a second model of the same name replaces the
    // first one's record.
    insertOrUpdateAndResize(BLOCK_IMAGE_CACHE, model->getName(), model->convertToJsonString());
}

// ---------------------------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------------------------

void UserDataManager::init(long cacheSize) {
    // The tables are registered and the store opened only while this flag is down. A call that
    // finds it set ignores cacheSize and just resets the state at the end of the method.
    if (!tablesRegistered_) {
        for (const std::string* type : {&BLOCK_MONSTER_BOOKS, &BLOCK_ITEM_BOOKS, &BLOCK_HEADDRESSES, &BLOCK_USER_MAPS,
                                        &BLOCK_USER_RECIPE_BOOKS}) {
            registerCreator(*type, std::make_shared<ReadCheckDatabaseDAOCreator>(*type));
        }
        // The wallet, the gems, the mail category states, the shared gems and the power stone
        // share count stand in none of these lists: their part of updateInfos() hands values to
        // the main thread and writes no table.
        for (const std::string* type :
             {&BLOCK_ITEMS, &BLOCK_INFO, &BLOCK_EQUIPMENTS, &BLOCK_TOWERS, &BLOCK_FLOOR_BLOCKS, &BLOCK_BOOKMARKS,
              &BLOCK_DECORATIONS, &BLOCK_PLAYERS, &BLOCK_ACHIEVEMENT_PROGRESS, &BLOCK_USER_TOWER_VISITS,
              &BLOCK_GUARDIAN_INFO, &BLOCK_GUARDIAN_EQUIPMENTS, &BLOCK_GUARDIAN_ITEMS, &BLOCK_IMAGE_CACHE,
              &BLOCK_USER_TOWER_HISTORY, &BLOCK_TOWER_VISITOR_SUMMARY, &BLOCK_LOCAL_MAIL_READ_FLAG,
              &BLOCK_USER_TICKETS, &BLOCK_USER_INVITATIONS, &BLOCK_GAME_ENVIRONMENT, &BLOCK_EVENT_TOWER_READ_FLAGS,
              &BLOCK_USER_LOTTERY_TICKETS, &BLOCK_USER_TITLES, &BLOCK_USER_MATERIALS, &BLOCK_USER_BOX_BUTTON_STATE}) {
            registerCreator(*type, std::make_shared<DatabaseDAOCreator>(*type));
        }
        for (const std::string* type : {&BLOCK_SOCIAL_GAME_FRIENDS, &BLOCK_SOCIAL_NON_GAME_FRIENDS}) {
            registerCreator(*type, std::make_shared<SocialFriendsDAOCreator>(*type));
        }
        DataStore::init(cacheSize, dropTablesAtInit_);
        // The wish to drop the tables holds for one opening of the store and is then used up.
        dropTablesAtInit_ = false;
        tablesRegistered_ = true;
    }
    // With this flag down, updateMulti() takes the blocks of the next answers as complete lists
    // and deletes the stored records they do not name.
    fullUserData_ = false;
    mailCategoryState_ = MailCategoryStateModel::create();
    avatarAlreadyShown_ = false;
    avatarAlreadyTapped_ = false;
    clearPresetCache();
    resetBigMaster();
}

void UserDataManager::reset() {
    if (!fullUserData_) dropTablesAtInit_ = true;
    DataStore::reset();
    // The number moves on because the guardian records may have changed with the reset. Release
    // order makes the changes before it visible to a thread that reads the new number with acquire
    // order.
    guardianInfoGeneration_.fetch_add(1, std::memory_order_release);
}

// ---------------------------------------------------------------------------------------------
// Answers
// ---------------------------------------------------------------------------------------------

bool UserDataManager::applyInBatch(const std::string& type, const std::function<bool()>& apply) {
    Batch batch(*this, type);
    // put() raises this flag when a write is refused, and the updater carries on with the rest of
    // its block. It is therefore cleared before each block and read once after it; left up from an
    // earlier block, it would roll back a good one.
    blockWriteFailed_ = false;
    const bool applied = apply();
    // A failed write outweighs the updater's own result. eachOperation() returns true for any
    // array, so without this test a half-written block would be committed and reported as applied.
    if (blockWriteFailed_) {
        platform::log(platform::Priority::Warn, kLogTag, "%s: a write failed; the block is rolled back", type.c_str());
        batch.rollback();
        return false;
    }
    // A commit that fails while the store is not initialised is not treated as an error, and the
    // updater's result is passed on. An updater that returns false without a failed write also
    // gets its batch committed; its false then stops the chain in updateInfos().
    if (!batch.commit() && isInitialized()) {
        platform::log(platform::Priority::Warn, kLogTag, "%s: the block could not be stored", type.c_str());
        return false;
    }
    return applied;
}

// Runs the blocks in a fixed order and stops at the first one that fails. A batch covers one
// block, not the whole answer, so what was applied earlier stays: if the items block fails, the
// info, wallet and equipment blocks of the same answer remain in force, while towers and all later
// blocks are not reached. A null answer fails at once.
bool UserDataManager::updateInfos(std::string uid, std::shared_ptr<json_t> answer) {
    if (!answer) return false;
    // updateGameEnvironment() gets no uid of its own and stores its record under this one, so it
    // has to be set before the chain starts.
    applyingUid_ = uid;
    json_t* root = answer.get();
    auto block = [root](const std::string& name) -> std::shared_ptr<json_t> {
        return retainJson(json_object_get(root, name.c_str()));
    };
    // A key whose value is JSON null counts as present, so its updater does run. An updater that
    // goes straight to eachOperation() then finds no array and stops the chain;
    // updateGuardianInfo() accepts the null.
    auto has = [root](const std::string& name) { return json_object_get(root, name.c_str()) != nullptr; };
    // The handlers that write one table, applied in a batch of that table; false stops.
    auto stored = [this, &block, &has](const std::string& name, auto updater) {
        // An absent block is no failure: the server sends only some of the blocks, and the chain
        // moves on.
        if (!has(name)) return true;
        auto b = block(name);
        return applyInBatch(name, [&] { return updater(b); });
    };

    if (!stored(BLOCK_INFO, [&](auto b) { return updateUserInfo(uid, b); })) return false;
    // The caches are refreshed after the block's batch has closed, and a failed block has returned
    // by then, so a refresh follows only a block that was applied.
    if (has(BLOCK_INFO)) updateUserInfoCache();
    if (has(BLOCK_WALLET) && !updateUserWallet(block(BLOCK_WALLET))) return false;
    if (!stored(BLOCK_EQUIPMENTS, [&](auto b) { return updateUserEquipments(b); })) return false;
    if (!stored(BLOCK_ITEMS, [&](auto b) { return updateUserItems(b); })) return false;
    if (has(BLOCK_ITEMS)) updateUserItemCache();
    if (!stored(BLOCK_HEADDRESSES, [&](auto b) { return updateUserHeaddresses(b); })) return false;
    // Either block calls for this refresh. It waits until both have been stored, so an answer that
    // carries both triggers it once and not between the two.
    if (has(BLOCK_EQUIPMENTS) || has(BLOCK_ITEMS)) updateUserEquipmentsCache();
    if (!stored(BLOCK_TOWERS, [&](auto b) { return updateUserTowers(b); })) return false;
    if (!stored(BLOCK_MONSTER_BOOKS, [&](auto b) { return updateUserMonsterBooks(b); })) return false;
    if (has(BLOCK_MONSTER_BOOKS)) {
        // The list is counted when the task runs, not now, so the number can already include a
        // later answer. The guardian count further down works the other way: it is taken here and
        // handed over as a number.
        onMain([this] { monsterBookCount_ = static_cast<int>(getMonsterBooksList(false).size()); });
    }
    if (!stored(BLOCK_ITEM_BOOKS, [&](auto b) { return updateUserItemBooks(b); })) return false;
    if (has(BLOCK_ITEM_BOOKS)) {
        onMain([this] {
            updateItemBookCache();
            itemBookCount_ = static_cast<int>(getItemBooksList(false).size());
        });
    }
    if (!stored(BLOCK_BOOKMARKS, [&](auto b) { return updateBookmarks(b); })) return false;
    if (!stored(BLOCK_DECORATIONS, [&](auto b) { return updateDecorations(b); })) return false;
    if (!stored(BLOCK_PLAYERS, [&](auto b) { return updatePlayers(b); })) return false;
    if (!stored(BLOCK_ACHIEVEMENT_PROGRESS, [&](auto b) { return updateUserAchivements(b); })) return false;
    if (has(BLOCK_GEMS)) {
        if (!updateGems(block(BLOCK_GEMS))) return false;
        // Queued after the block's own setters, so the profile gets the counts the block left
        // (the current ones when it had no update).
        onMain([this] { TrackingManager::getInstance()->trackUpdateGem(getChargedGems(), getFreeGems()); });
    }
    if (has(BLOCK_MAIL_CATEGORY_STATES) && !updateMailCategoryState(block(BLOCK_MAIL_CATEGORY_STATES))) return false;
    if (!stored(BLOCK_USER_MAPS, [&](auto b) { return updateUserMaps(b); })) return false;
    if (!stored(BLOCK_TOWER_VISITOR_SUMMARY, [&](auto b) { return updateTowerVisitorSummary(uid, b); })) return false;
    if (!stored(BLOCK_USER_TOWER_VISITS, [&](auto b) { return updateUserTowerVisits(b); })) return false;
    if (has(BLOCK_GUARDIAN_INFO)) {
        const bool applied =
            applyInBatch(BLOCK_GUARDIAN_INFO, [&] { return updateGuardianInfo(block(BLOCK_GUARDIAN_INFO)); });
        // Moved on before the result is tested, so the number also changes when the block failed
        // and the chain is about to stop.
        guardianInfoGeneration_.fetch_add(1, std::memory_order_release);
        if (!applied) return false;
        const int count = getNumberOfIdentifier(BLOCK_GUARDIAN_INFO);
        onMain([this, count] { guardianCount_ = count; });
    }
    if (!stored(BLOCK_GUARDIAN_EQUIPMENTS, [&](auto b) { return updateGuardianEquipments(b); })) return false;
    if (!stored(BLOCK_GUARDIAN_ITEMS, [&](auto b) { return updateGuardianItems(b); })) return false;
    if (has(BLOCK_GUARDIAN_EQUIPMENTS) || has(BLOCK_GUARDIAN_ITEMS)) updateGuardianEquipmentsCache();
    if (has(BLOCK_USER_TICKETS)) {
        // Its outcome does not stop the chain.
        applyInBatch(BLOCK_USER_TICKETS, [&] { return updateUserTickets(block(BLOCK_USER_TICKETS)); });
    }
    if (!stored(BLOCK_USER_INVITATIONS, [&](auto b) { return updateUserInvitations(b); })) return false;
    if (!stored(BLOCK_USER_RECIPE_BOOKS, [&](auto b) { return updateUserRecipeBooks(b); })) return false;
    if (!stored(BLOCK_USER_LOTTERY_TICKETS, [&](auto b) { return updateUserLotteryTickets(b); })) return false;
    if (!stored(BLOCK_GAME_ENVIRONMENT, [&](auto b) { return updateGameEnvironment(b); })) return false;
    if (has(BLOCK_GAME_ENVIRONMENT)) {
        // Push switched off: what is already scheduled must not fire either. The switch is read
        // from the block just stored, so a later answer cannot change what this one decides.
        const bool push = GameEnvironmentModel::create(block(BLOCK_GAME_ENVIRONMENT))->getIsPushNotificationAvailable();
        if (!push) onMain([] { LocalNotificationManager::getInstance()->clean(); });
    }
    if (has(BLOCK_USER_SHARING_GEM_INFOS)) updateUserSharingGemInfos(block(BLOCK_USER_SHARING_GEM_INFOS));
    // This block is a plain object, not an array of operations, so it is read directly. The flag
    // becomes true once "available" has reached "max": 5 against a "max" of 5 gives true, 4 gives
    // false.
    if (json_t* stone = json_object_get(root, BLOCK_POWER_STONE_SHARE_COUNT.c_str())) {
        const bool available = LazyJSON::getIntegerByPath(stone, "max") <= LazyJSON::getIntegerByPath(stone, "available");
        onMain([this, available] { powerStoneShareAvailable_ = available; });
    }
    if (!stored(BLOCK_USER_TITLES, [&](auto b) { return updateUserTitles(b); })) return false;
    if (!stored(BLOCK_USER_MATERIALS, [&](auto b) { return updateUserMaterials(b); })) return false;
    if (has(BLOCK_USER_MATERIALS)) updateUserMaterialsCache();
    if (!stored(BLOCK_USER_BOX_BUTTON_STATE, [&](auto b) { return updateUserBoxButtonStates(b); })) return false;
    // The last block's result becomes the result of the whole answer. Without that block, reaching
    // the end means that nothing stopped the chain.
    if (has(BLOCK_PRIOR_NOTICES)) return updatePriorNotice(block(BLOCK_PRIOR_NOTICES));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Block operations
// ---------------------------------------------------------------------------------------------

std::string UserDataManager::getStringFromJsonIntegerOrString(json_t* value) {
    // Reals, booleans, JSON null and a null pointer all fall through to "". A string is copied by
    // its length, so a zero byte inside it does not cut it short.
    if (json_is_integer(value)) return std::to_string(json_integer_value(value));
    if (json_is_string(value)) return std::string(json_string_value(value), json_string_length(value));
    return "";
}

bool UserDataManager::applyRecords(const std::shared_ptr<json_t>& block, const std::string& type,
                                   const std::function<std::string(json_t* data)>& identifierOf, bool stopAtNull,
                                   std::unordered_set<std::string>* updated) {
    // Operations run in the order of the block, so the last one for an identifier wins: an update
    // of 7 followed by a delete of 7 leaves no record 7. The updated set takes the identifier of
    // each update, even of one that put() skipped or could not write.
    return eachOperation(block.get(), stopAtNull, [&](const Operation& op) {
        const std::string id = identifierOf(op.data);
        if (op.name == kUpdate) {
            put(Write::InsertOrUpdate, type, id, retainJson(op.data));
            if (updated) updated->insert(id);
        } else if (op.name == kDelete) {
            deleteByIdentifier(type, id);
        }
    });
}

bool UserDataManager::updateSingle(std::string identifier, std::shared_ptr<json_t> block, std::string,
                                   std::string type) {
    // Each operation gets the same identifier whatever its data holds, so the block touches a
    // single record and its last operation decides what is left. For updateUserInfo() and
    // updateTowerVisitorSummary() that identifier is the uid.
    return applyRecords(block, type, [&](json_t*) { return identifier; }, false, nullptr);
}

bool UserDataManager::updateMulti(std::shared_ptr<json_t> block, std::string, std::string type, std::string key,
                                  bool twoKeys, std::string secondKey) {
    std::unordered_set<std::string> seen;
    const auto identifierOf = [&](json_t* data) {
        // With two keys the values are joined by an underscore: a first value of 2 and a second of
        // 15 give "2_15". A lookup of such a record has to build the same text in the same order.
        return twoKeys ? keyText(data, key) + "_" + keyText(data, secondKey) : keyText(data, key);
    };
    // A block that is no array must leave here. The clean-up below would find an empty set and
    // delete every record of the type.
    if (!applyRecords(block, type, identifierOf, true, &seen)) return false;
    // Until the full user data has arrived a block lists every record of its kind.
    if (!fullUserData_) {
        // With records 1, 2 and 3 stored and a block that updates 1 and 3, record 2 is deleted; an
        // empty array clears the type. Elements behind a null were not seen either, so their
        // stored records go too. When this runs inside applyInBatch(), a rollback brings the
        // deleted records back.
        for (const auto& id : findIdentifiersByType(type)) {
            if (!seen.count(id)) deleteByIdentifier(type, id);
        }
    }
    return true;
}

bool UserDataManager::updateUserBook(std::shared_ptr<json_t> block, std::string, std::string type, std::string key) {
    // Unlike updateMulti(), this never deletes a record because the block fails to name it; only a
    // "delete" operation removes one, whether or not the full user data has arrived.
    return eachOperation(block.get(), true, [&](const Operation& op) {
        const std::string id = keyText(op.data, key);
        if (op.name == kUpdate) {
            // The new data replaces the stored record, so the read flag is taken from the old one
            // first; otherwise each update would turn a seen entry back to unread. An entry that
            // is new, or whose stored value is no object, starts unread and goes in as an insert.
            auto stored = findByIdentifier(type, id);
            const bool read = json_is_object(stored.get()) && ReadCheckBaseDAO::getIsRead(stored);
            putBook(type, id, op.data, stored != nullptr && json_is_object(stored.get()), read);
        } else if (op.name == kDelete) {
            deleteByIdentifier(type, id);
        }
    });
}

void UserDataManager::put(Write how, const std::string& type, const std::string& identifier,
                          std::shared_ptr<json_t> record) {
    // The tables hold no record without an identifier: such a record is left out, and the
    // rest of the block still applies.
    if (identifier.empty()) {
        platform::log(platform::Priority::Warn, kLogTag, "%s: a record without an identifier is skipped", type.c_str());
        return;
    }
    bool written = false;
    switch (how) {
        case Write::InsertOrUpdate: written = insertOrUpdateAndResize(type, identifier, std::move(record)); break;
        case Write::Insert: written = insertAndResize(type, identifier, std::move(record)); break;
        case Write::Update: written = updateAndResize(type, identifier, std::move(record)); break;
    }
    // The failure is only noted here. The updater goes on, and applyInBatch() rolls the whole
    // block back once it has finished. A record skipped above for its empty identifier does not
    // raise the flag.
    if (!written) blockWriteFailed_ = true;
}

void UserDataManager::putBook(const std::string& type, const std::string& identifier, json_t* data, bool stored,
                              bool read) {
    // The data is wrapped together with its read flag. Code that reads the record back goes
    // through ReadCheckBaseDAO::getIsRead() and getJsonValue(), as updateUserAchivements() does,
    // rather than using it as plain server data.
    auto record = ReadCheckBaseDAO::encodeDatabaseJson(retainJson(data), read);
    // The caller decides between insert and update from the lookup it has just made, so the stored
    // argument has to match what the table holds at this moment.
    put(stored ? Write::Update : Write::Insert, type, identifier, std::move(record));
}

std::vector<std::string> UserDataManager::getUserTicketIds() {
    std::vector<std::string> ids;
    auto all = findByType(BLOCK_USER_TICKETS);
    const char* key;
    json_t* record;
    json_object_foreach(all.get(), key, record) {
        json_t* id = json_object_get(record, "id");
        // Each stored ticket gives one entry, and it is "" when the id is no string. Jansson
        // iterates zero times over a null object, so a missing result gives an empty list.
        ids.push_back(json_is_string(id) ? json_string_value(id) : "");
    }
    return ids;
}

// ---------------------------------------------------------------------------------------------
// The updaters of the answer table
// ---------------------------------------------------------------------------------------------

bool UserDataManager::updateUserInfo(std::string uid, std::shared_ptr<json_t> block) {
    return updateSingle(std::move(uid), std::move(block), "updateUserInfo", BLOCK_INFO);
}

bool UserDataManager::updateUserWallet(std::shared_ptr<json_t> block) {
    return eachOperation(block.get(), false, [this](const Operation& op) {
        if (op.name != kUpdate) return;
        // The numbers are copied out here because op.data is only borrowed from the block. All
        // four are then set in one task, so other main-thread code never meets new coins next to
        // old power stones.
        const int coins = LazyJSON::getIntegerByPath(op.data, "coins");
        const int ranking = LazyJSON::getIntegerByPath(op.data, "ranking_points");
        const int gacha = LazyJSON::getIntegerByPath(op.data, "gacha_points");
        const int stones = LazyJSON::getIntegerByPath(op.data, "power_stones");
        onMain([this, coins, ranking, gacha, stones] {
            setCoins(coins);
            setRankingPoints(ranking);
            setGachaPoints(gacha);
            setPowerStones(stones);
        });
    });
}

bool UserDataManager::updateUserEquipments(std::shared_ptr<json_t> block) {
    return updateMulti(std::move(block), "updateUserEquipments", BLOCK_EQUIPMENTS, "equipment_id");
}

bool UserDataManager::updateUserItems(std::shared_ptr<json_t> block) {
    return updateMulti(std::move(block), "updateUserItems", BLOCK_ITEMS, "id");
}

bool UserDataManager::updateUserHeaddresses(std::shared_ptr<json_t> block) {
    return updateUserBook(std::move(block), "updateUserHeaddresses", BLOCK_HEADDRESSES, "item_id");
}

bool UserDataManager::updateUserTowers(std::shared_ptr<json_t> block) {
    // One type can have several towers, so the type alone would let them overwrite each other;
    // type 1 with tower_id 20 is stored as "1_20".
    return updateMulti(std::move(block), "updateUserTowers", BLOCK_TOWERS, "type", true, "tower_id");
}

bool UserDataManager::updateUserMonsterBooks(std::shared_ptr<json_t> block) {
    return updateUserBook(std::move(block), "updateUserMonsterBooks", BLOCK_MONSTER_BOOKS, "monster_id");
}

bool UserDataManager::updateUserItemBooks(std::shared_ptr<json_t> block) {
    return updateUserBook(std::move(block), "updateUserItemBooks", BLOCK_ITEM_BOOKS, "item_id");
}

bool UserDataManager::updateBookmarks(std::shared_ptr<json_t> block) {
    return updateMulti(std::move(block), "updateBookmarks", BLOCK_BOOKMARKS, "id");
}

bool UserDataManager::updateDecorations(std::shared_ptr<json_t> block) {
    return updateMulti(std::move(block), "updateDecorations", BLOCK_DECORATIONS, "id");
}

bool UserDataManager::updatePlayers(std::shared_ptr<json_t> block) {
    json_t* players = block.get();
    if (!json_is_array(players)) return false;
    size_t i;
    json_t* player;
    // The elements are the player records themselves, without "operation" or "data". Players are
    // therefore only added or replaced here and never deleted, and an element that is no object is
    // skipped without ending the block.
    json_array_foreach(players, i, player) {
        if (!json_is_object(player)) continue;
        put(Write::InsertOrUpdate, BLOCK_PLAYERS, keyText(player, "user_id"), retainJson(player));
    }
    return true;
}

bool UserDataManager::updateUserAchivements(std::shared_ptr<json_t> block) {
    return eachOperation(block.get(), false, [this](const Operation& op) {
        const std::string id = keyText(op.data, "achievement_id");
        if (op.name == kUpdate) {
            auto stored = findByIdentifier(BLOCK_ACHIEVEMENT_PROGRESS, id);
            bool read = false;
            if (stored) {
                // Read stays read only while the progress is what the player saw.
                const auto before = AchievementProgressModel::create(ReadCheckBaseDAO::getJsonValue(stored), false);
                const auto after = AchievementProgressModel::create(op.data, false);
                // An achievement read at progress 3 stays read when the answer brings 3 again, and
                // becomes unread when it brings 4. One that was unread stays unread in either
                // case, and a new one starts unread.
                read = ReadCheckBaseDAO::getIsRead(stored) && before && before->getProgress() == after->getProgress();
            }
            putBook(BLOCK_ACHIEVEMENT_PROGRESS, id, op.data, stored != nullptr, read);
        } else if (op.name == kDelete) {
            deleteByIdentifier(BLOCK_ACHIEVEMENT_PROGRESS, id);
        }
    });
}

bool UserDataManager::updateGems(std::shared_ptr<json_t> block) {
    return eachOperation(block.get(), false, [this](const Operation& op) {
        if (op.name != kUpdate) return;
        // As with the wallet, the three counts are copied out and set together. If a block holds
        // several updates, their tasks are queued in order and the last one's counts remain.
        const int total = LazyJSON::getIntegerByPath(op.data, "total");
        const int charged = LazyJSON::getIntegerByPath(op.data, "charged");
        const int free = LazyJSON::getIntegerByPath(op.data, "free");
        onMain([this, total, charged, free] {
            setTotalGems(total);
            setChargedGems(charged);
            setFreeGems(free);
        });
    });
}

bool UserDataManager::updateMailCategoryState(std::shared_ptr<json_t> block) {
    if (!json_is_array(block.get())) return false;
    // The task gets the block as text, which it owns without sharing the JSON tree. The buffer
    // from json_dumps() belongs to the caller and has to be freed here, after the copy; a failed
    // dump becomes an empty array.
    char* text = json_dumps(block.get(), JSON_COMPACT);
    std::string json = text ? text : "[]";
    std::free(text);
    onMain([this, json] {
        // The merge starts from the state held when the task runs, not when the answer was read,
        // so two answers in quick succession build on one another instead of the second losing the
        // first.
        mailCategoryState_ = MailCategoryStateModel::mergeJsonString(mailCategoryState_, json);
        // The message count counts the local mails only.
        mailCategoryState_->setUnreadMessageCount(countUnreadLocalMails());
    });
    return true;
}

bool UserDataManager::updateUserMaps(std::shared_ptr<json_t> block) {
    return updateUserBook(std::move(block), "updateUserMaps", BLOCK_USER_MAPS, "id");
}

bool UserDataManager::updateTowerVisitorSummary(std::string uid, std::shared_ptr<json_t> block) {
    if (!updateSingle(std::move(uid), std::move(block), "updateTowerVisitorSummary", BLOCK_TOWER_VISITOR_SUMMARY)) {
        return false;
    }
    // The coin-barrel task: coins waiting make the barrel unread, and its full notification is
    // rescheduled (or cancelled when the block deleted the summary).
    onMain([this] {
        // With at least 1 coin waiting the flag is cleared. With 0 coins, or with no summary, it
        // keeps its value, and the notification check still runs.
        const auto summary = getVisitorSummary();
        if (summary && summary->getGetCoins() >= 1) setCoinBarrelReadFlag(false);
        checkCoinBarrelFullNotification();
    });
    return true;
}

bool UserDataManager::updateUserTowerVisits(std::shared_ptr<json_t> block) {
    return updateMulti(std::move(block), "updateUserTowerVisits", BLOCK_USER_TOWER_VISITS, "tower_type", true,
                       "tower_id");
}

bool UserDataManager::updateGuardianInfo(std::shared_ptr<json_t> block) {
    // JSON null means no change here: the stored guardians stay and the chain goes on. An empty
    // array is different, since updateMulti() deletes all of them while the full user data has not
    // arrived.
    if (json_is_null(block.get())) return true;
    if (!json_is_array(block.get())) return false;
    return updateMulti(std::move(block), "updateGuardianInfo", BLOCK_GUARDIAN_INFO, "id");
}

bool UserDataManager::updateGuardianEquipments(std::shared_ptr<json_t> block) {
    return updateMulti(std::move(block), "updateGuardianEquipments", BLOCK_GUARDIAN_EQUIPMENTS, "id");
}

bool UserDataManager::updateGuardianItems(std::shared_ptr<json_t> block) {
    return updateMulti(std::move(block), "updateGuardianItems", BLOCK_GUARDIAN_ITEMS, "id");
}

// Unlike updateMulti(), there is no clean-up pass even before the full user data has arrived, and
// a null element is passed over instead of ending the block.
bool UserDataManager::updateUserTickets(std::shared_ptr<json_t> block) {
    // Stored tickets the block does not name are kept.
    return applyRecords(block, BLOCK_USER_TICKETS, [](json_t* data) { return keyText(data, "id"); }, false, nullptr);
}

bool UserDataManager::updateUserInvitations(std::shared_ptr<json_t> block) {
    return updateMulti(std::move(block), "updateUserInvitations", BLOCK_USER_INVITATIONS, "id");
}

bool UserDataManager::updateUserRecipeBooks(std::shared_ptr<json_t> block) {
    return updateUserBook(std::move(block), "updateUserRecipeBooks", BLOCK_USER_RECIPE_BOOKS, "recipe_id");
}

bool UserDataManager::updateUserLotteryTickets(std::shared_ptr<json_t> block) {
    return updateMulti(std::move(block), "updateUserLotteryTickets", BLOCK_USER_LOTTERY_TICKETS, "lottery_ticket_id");
}

bool UserDataManager::updateGameEnvironment(std::shared_ptr<json_t> block) {
    // The block is one object, not a list of operations, and it replaces the record kept under the
    // uid of the answer being applied. If that uid is empty, put() skips the record and the block
    // still counts as applied.
    if (!json_is_object(block.get())) return false;
    put(Write::InsertOrUpdate, BLOCK_GAME_ENVIRONMENT, applyingUid_, block);
    return true;
}

bool UserDataManager::updateUserSharingGemInfos(std::shared_ptr<json_t> block) {
    std::vector<std::shared_ptr<UserSharingGeminfoModel>> gems;
    size_t i;
    json_t* element;
    // A null element ends the list, so [a, null, b] keeps only a. Jansson iterates zero times over
    // a value that is no array, so such a block leaves the list empty and does not stop the chain.
    json_array_foreach(block.get(), i, element) {
        if (json_is_null(element)) break;
        gems.push_back(UserSharingGeminfoModel::create(element));
    }
    // The new list replaces the old one as a whole instead of being merged with it, and the swap
    // happens on the main thread.
    onMain([this, gems = std::move(gems)] { sharedGems_ = gems; });
    return true;
}

bool UserDataManager::updateUserTitles(std::shared_ptr<json_t> block) {
    // Titles are handled like the books: an update keeps the read flag of a title already seen,
    // and titles the block does not name stay stored.
    return updateUserBook(std::move(block), "updateUserTitles", BLOCK_USER_TITLES, "title_id");
}

bool UserDataManager::updateUserMaterials(std::shared_ptr<json_t> block) {
    // updateInfos() refreshes the materials cache after this block, so code that calls this method
    // by another path has to do the same.
    return updateMulti(std::move(block), "updateUserMaterials", BLOCK_USER_MATERIALS, "item_id");
}

bool UserDataManager::updateUserBoxButtonStates(std::shared_ptr<json_t> block) {
    return updateMulti(std::move(block), "updateUserBoxButtonStates", BLOCK_USER_BOX_BUTTON_STATE, "id");
}

}  // namespace tovra
