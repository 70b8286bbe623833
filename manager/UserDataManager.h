// tovra::UserDataManager: the player's data on the device (a typed document store whose record
// types are the user-data blocks, plus the wallet, gem counts, flags and caches held in
// memory) and the sender of every game-server action.
//
// One class in files split by concern: store set-up and block updates (UserDataManager.cpp),
// the fields, caches and book lists filled from the blocks (UserDataManagerBlocks.cpp), the
// user-data download and block digests (UserDataManagerDownload.cpp), and the request sender
// with its error routing (UserDataManagerRequest.cpp).
//
// Creating the manager connects it to the game-server requests (answers, server clock, country
// code), to the publisher provider (the uid of a login) and makes the game clock read its
// server-corrected time.
//
// Threads: updateInfos and the block updaters run on the request queue under the signing lock,
// one answer at a time; what screens read without the store (wallet, gems, user info, mail
// category state, book counts, guardian count, the power-stone share flag) is written only by
// tasks posted to the main thread while an answer is applied, so they run before that request's
// completion. getCurrentTimestamp and setLastUid: any thread. Everything else: main thread.
//
// Our addition: every block of one answer is written inside a DataStore::Batch of its table (one
// durable commit per table per answer). A crash while an answer is applied loses that answer's
// unfinished table only; a block whose write fails part-way rolls its table back to what it was
// before the block, and the answer then counts as not applied.
#pragma once

#include <jansson.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Classes/Util/RequestParam.h"
#include "model/AchievementProgressModel.h"
#include "model/EventTowerTicketStruct.h"
#include "model/GuardianEquipmentCache.h"
#include "model/GuardianRegularModel.h"
#include "model/GameEnvironmentModel.h"
#include "model/MailCategoryStateModel.h"
#include "model/UserItemBooksModel.h"
#include "model/UserMonsterBooksModel.h"
#include "model/UserInfoModel.h"
#include "model/UserTitleModel.h"
#include "model/ProfileType.h"
#include "model/RankingType.h"
#include "rules/TowerType.h"
#include "store/DataStore.h"

namespace tovra {

class GameEnvironmentModel;
class GameServerRequest;
class ImageCacheModel;
class PlayerModel;
class MailModel;
class LocalMailReadModel;
class MasterLocalMailModel;
class FriendModel;
class UserInvitationsModel;
class UserSharingGeminfoModel;
class TowerOwnerModel;
class VisitorListModel;
class RankingPlayerModel;

// Tower, visit and decoration records.
class DecorationModel;
class PlayerModel;
class UserTowerHistoryModel;
class UserTowerVisitsModel;
class UserTowersModel;
class VisitorSummaryModel;
class GuardianEquipmentsModel;
class GuardianInfoModel;
class MasterRecipeModel;
class PlayerModel;
class PriorNoticeModel;
class UserBoxButtonStateModel;
class UserMaterialModel;
class UserRecipeBooksModel;
class UserTicketModel;
class UserHeaddressesModel;

class UserDataManager : public DataStore {
public:
    using ParamType = tovra::ParamType;
    using Callback = std::function<void(int status, std::shared_ptr<json_t> json)>;

    // Block names: each is a record type of the store (or a block held in memory) and the
    // member name of the block in an answer.
    static const std::string BLOCK_INFO;                    // "user_info"
    static const std::string BLOCK_WALLET;                  // "user_wallet"
    static const std::string BLOCK_EQUIPMENTS;              // "user_equipments"
    static const std::string BLOCK_ITEMS;                   // "user_items"
    static const std::string BLOCK_HEADDRESSES;             // "user_headdresses"
    static const std::string BLOCK_TOWERS;                  // "user_towers"
    static const std::string BLOCK_FLOOR_BLOCKS;            // "user_floor_blocks"
    static const std::string BLOCK_MONSTER_BOOKS;           // "user_monster_books"
    static const std::string BLOCK_ITEM_BOOKS;              // "user_item_books"
    static const std::string BLOCK_RECIPE_BOOKS;            // "user_recipe_books"
    static const std::string BLOCK_USER_RECIPE_BOOKS;       // "user_recipe_books"
    static const std::string BLOCK_BOOKMARKS;               // "user_bookmarks"
    static const std::string BLOCK_DECORATIONS;             // "user_tower_decorations"
    static const std::string BLOCK_PLAYERS;                 // "players"
    static const std::string BLOCK_ACHIEVEMENT_PROGRESS;    // "user_achievements"
    static const std::string BLOCK_TOWER_VISITOR_SUMMARY;   // "tower_visitor_summary"
    static const std::string BLOCK_GEMS;                    // "gems"
    static const std::string BLOCK_MAIL_CATEGORY_STATES;    // "mail_category_states"
    static const std::string BLOCK_USER_MAPS;               // "user_maps"
    static const std::string BLOCK_USER_TOWER_VISITS;       // "user_tower_visits"
    static const std::string BLOCK_GUARDIAN_INFO;           // "user_guardian_infos"
    static const std::string BLOCK_GUARDIAN_EQUIPMENTS;     // "user_guardian_equipments"
    static const std::string BLOCK_GUARDIAN_ITEMS;          // "user_guardian_items"
    static const std::string BLOCK_USER_TICKETS;            // "user_tickets"
    static const std::string BLOCK_USER_INVITATIONS;        // "user_invitations"
    static const std::string BLOCK_IMAGE_CACHE;             // "image_cache"
    static const std::string BLOCK_SOCIAL_GAME_FRIENDS;     // "social_game_friends"
    static const std::string BLOCK_SOCIAL_NON_GAME_FRIENDS; // "social_non_game_friends"
    static const std::string BLOCK_USER_TOWER_HISTORY;      // "user_tower_history"
    static const std::string BLOCK_GAME_ENVIRONMENT;        // "game_environment"
    static const std::string BLOCK_USER_SHARING_GEM_INFOS;  // "user_sharing_gem_infos"
    static const std::string BLOCK_EVENT_TOWER_READ_FLAGS;  // "event_tower_read_flags"
    static const std::string BLOCK_POWER_STONE_SHARE_COUNT; // "user_sharing_stone_info"
    static const std::string BLOCK_LOCAL_MAIL_READ_FLAG;    // "local_mail_read_flags"
    static const std::string BLOCK_USER_LOTTERY_TICKETS;    // "user_lottery_tickets"
    static const std::string BLOCK_USER_TITLES;             // "user_titles"
    static const std::string BLOCK_USER_MATERIALS;          // "user_materials"
    static const std::string BLOCK_USER_BOX_BUTTON_STATE;   // "user_box_button_states"
    static const std::string BLOCK_PRIOR_NOTICES;           // "prior_notices"

    // The blocks a "user_data" request may send a digest of, in request order.
    static const std::vector<std::string> DIGEST_AVAILABLE_BLOCKS;

    static UserDataManager* getInstance();

    // --- store set-up and block updates ---
    // The first call registers the tables and initialises the store (dropping the tables when
    // reset() asked for it); every call clears the full-user-data flag and the in-memory state
    // that a sign-in starts afresh.
    void init(long cacheSize);
    // Before the first full user data: the tables are dropped at the next first init. Then
    // every table is emptied and every cache cleared.
    void reset() override;
    // Applies a successful answer's blocks in their fixed order; false for an empty answer or
    // when a block that must apply could not (the blocks before it stay applied).
    bool updateInfos(std::string uid, std::shared_ptr<json_t> answer);
    // Applies a block of operations to the one record (type, identifier).
    bool updateSingle(std::string identifier, std::shared_ptr<json_t> block, std::string label, std::string type);
    // A block of "update"/"delete" operations on records identified by data[key] (with
    // twoKeys: data[key] + "_" + data[secondKey]). Until the full user data has been received
    // the block replaces the table. False when the block is not an array.
    bool updateMulti(std::shared_ptr<json_t> block, std::string label, std::string type, std::string key,
                     bool twoKeys = false, std::string secondKey = "");
    // The same for read-flagged records: an update keeps the stored read flag, a new record
    // starts unread; no pruning.
    bool updateUserBook(std::shared_ptr<json_t> block, std::string label, std::string type, std::string key);
    // The decimal text of a JSON integer, the text of a JSON string, else "".
    static std::string getStringFromJsonIntegerOrString(json_t* value);
    // The "id" text of every stored ticket, in the store's order.
    std::vector<std::string> getUserTicketIds();

    bool updateUserInfo(std::string uid, std::shared_ptr<json_t> block);
    bool updateUserWallet(std::shared_ptr<json_t> block);
    bool updateUserEquipments(std::shared_ptr<json_t> block);
    bool updateUserItems(std::shared_ptr<json_t> block);
    bool updateUserHeaddresses(std::shared_ptr<json_t> block);
    bool updateUserTowers(std::shared_ptr<json_t> block);
    bool updateUserMonsterBooks(std::shared_ptr<json_t> block);
    bool updateUserItemBooks(std::shared_ptr<json_t> block);
    bool updateBookmarks(std::shared_ptr<json_t> block);
    bool updateDecorations(std::shared_ptr<json_t> block);
    bool updatePlayers(std::shared_ptr<json_t> block);
    bool updateUserAchivements(std::shared_ptr<json_t> block);
    bool updateGems(std::shared_ptr<json_t> block);
    bool updateMailCategoryState(std::shared_ptr<json_t> block);
    bool updateUserMaps(std::shared_ptr<json_t> block);
    bool updateTowerVisitorSummary(std::string uid, std::shared_ptr<json_t> block);
    bool updateUserTowerVisits(std::shared_ptr<json_t> block);
    bool updateGuardianInfo(std::shared_ptr<json_t> block);
    bool updateGuardianEquipments(std::shared_ptr<json_t> block);
    bool updateGuardianItems(std::shared_ptr<json_t> block);
    bool updateUserTickets(std::shared_ptr<json_t> block);
    bool updateUserInvitations(std::shared_ptr<json_t> block);
    bool updateUserRecipeBooks(std::shared_ptr<json_t> block);
    bool updateUserLotteryTickets(std::shared_ptr<json_t> block);
    bool updateGameEnvironment(std::shared_ptr<json_t> block);
    bool updateUserSharingGemInfos(std::shared_ptr<json_t> block);
    bool updateUserTitles(std::shared_ptr<json_t> block);
    bool updateUserMaterials(std::shared_ptr<json_t> block);
    bool updateUserBoxButtonStates(std::shared_ptr<json_t> block);
    bool updatePriorNotice(std::shared_ptr<json_t> block);
    void debugPrintJson(const std::string&, json_t*) {}

    // Records of the image cache, one per cache key.
    std::vector<std::shared_ptr<ImageCacheModel>> getImageCacheModels();
    // The record of one cached image by its name; none when there is no such record.
    std::shared_ptr<ImageCacheModel> getImageCacheModel(const std::string& name);
    void removeImageCacheModel(const std::string& name);
    void addImageCacheModel(const std::shared_ptr<ImageCacheModel>& model);

    // --- fields, caches and book lists (main thread) ---
    virtual std::string getUid();
    virtual void setUid(std::string uid);
    virtual int getCoins() const { return coins_; }
    virtual void setCoins(int v) { coins_ = v; }
    virtual int getRankingPoints() const { return rankingPoints_; }
    virtual void setRankingPoints(int v) { rankingPoints_ = v; }
    virtual int getGachaPoints() const { return gachaPoints_; }
    virtual void setGachaPoints(int v) { gachaPoints_ = v; }
    virtual int getPowerStones() const { return powerStones_; }
    virtual void setPowerStones(int v) { powerStones_ = v; }
    virtual int getTotalGems() const { return totalGems_; }
    virtual void setTotalGems(int v) { totalGems_ = v; }
    virtual int getChargedGems() const { return chargedGems_; }
    virtual void setChargedGems(int v) { chargedGems_ = v; }
    virtual int getFreeGems() const { return freeGems_; }
    virtual void setFreeGems(int v) { freeGems_ = v; }
    virtual bool getIsPowerStoneShareAvailable() const { return powerStoneShareAvailable_; }
    virtual void setIsPowerStoneShareAvailable(bool v) { powerStoneShareAvailable_ = v; }
    virtual bool getIsAvatarAlreadyShown() const { return avatarAlreadyShown_; }
    virtual void setIsAvatarAlreadyShown(bool v) { avatarAlreadyShown_ = v; }
    virtual bool getIsAvatarAlreadyTapped() const { return avatarAlreadyTapped_; }
    virtual void setIsAvatarAlreadyTapped(bool v) { avatarAlreadyTapped_ = v; }
    virtual bool getHasLoginBonus() const { return hasLoginBonus_; }
    virtual void setHasLoginBonus(bool v) { hasLoginBonus_ = v; }
    virtual std::string getUuidCache() const;
    virtual bool getIsForceExitDungon() const { return forceExitDungeon_; }
    virtual void setIsForceExitDungon(bool v) { forceExitDungeon_ = v; }
    void setUuidCache(const std::string& uuid);

    // Whether the first full "user_data" answer has reached its caller since the last init.
    bool getHasFullUserData() const { return fullUserData_.load(); }
    // The cached account record when there is one, else the "user_info" record stored under the
    // uid as a model (empty when there is none).
    std::shared_ptr<UserInfoModel> getUserInfo();
    // The cached user info (refreshed on the main thread after each "user_info" block).
    std::shared_ptr<UserInfoModel> getUserInfoCache() const { return userInfoCache_; }
    std::shared_ptr<MailCategoryStateModel> getMailCategoryState() const { return mailCategoryState_; }
    int getGuardianCount() const { return guardianCount_; }
    int getMonsterBookCount() const { return monsterBookCount_; }
    int getItemBookCount() const { return itemBookCount_; }
    // The "game_environment" record stored under the uid as a model (empty when none).
    std::shared_ptr<GameEnvironmentModel> getGameEnvironmentModel();
    // Posts the reload of the cached user info; true.
    bool updateUserInfoCache();
    // Rebuilds the item-book list cache from the store; true.
    bool updateItemBookCache();
    // Rebuilds the monster-book list cache from the store.
    void updateMonsterBookCache();
    // The book records with the read flag they had; with markRead, unread ones are stored as
    // read (the models keep the old flag). A valid cache answers when markRead is false.
    // Read marks: the marks of one call are one store batch (one commit), made on the calling
    // (main) thread; a crash before its commit loses only those marks.
    std::vector<std::shared_ptr<UserMonsterBooksModel>> getMonsterBooksList(bool markRead);
    std::vector<std::shared_ptr<UserItemBooksModel>> getItemBooksList(bool markRead);

    // --- account readers and client flags (UserDataManagerAccount.cpp) ---
    // Readers of the "user_info" document (-1 or "" without one); see getUserInfo for those of
    // the account record, which follow the document once the cache refresh has run.
    enum QuotaGainType : int { QUOTA_GAIN_TOTAL = 1, QUOTA_GAIN_SHOP = 2, QUOTA_GAIN_ACHIEVEMENT = 3 };
    int getTowerHeight();
    int getMaxBarrelCoins();
    int getMaxGuardianCount();
    int getElapsedDays();
    std::string getTowerCode();
    int getLastSharedAt();
    // Item capacity: 1 the total, 2 what was bought (total minus achievement rewards), 3 what
    // achievements granted, 0 for any other gain; -1 without a document.
    int getMaxItemCount(int gain);
    // Readers of the account record ("", "preset://face_image/1" or -1 without one).
    std::string getName();
    std::string getFaceImageUrl();
    int getTitleKey();
    int getMaxAccessorySlot();
    int getCurrentEquipmentId();
    int getMaxWalletCoins();
    // The sum of the integer at key over the rewards of completed achievements.
    int getCompletedAchievementReward(const std::string& key);
    // Flags kept in the settings store.
    int getMyTowerVisitLimitTime();
    void setMyTowerVisitLimitTime(int time);
    void setCoinBarrelReadFlag(bool read);
    // Whether the coin barrel's visitor summary is unread (false until a flag is stored).
    bool shouldShowCoinBarrel();

    // --- achievements and titles (UserDataManagerProgress.cpp) ---
    // Every owned title in store order; with markRead, unread ones are stored as read (the
    // records keep the old flag).
    std::vector<std::shared_ptr<UserTitleModel>> getTitles(bool markRead);
    std::shared_ptr<UserTitleModel> getTitle(int titleId);
    bool hasTitle();
    bool isTitleNew();
    // Achievements waiting for their reward, then those in progress whose window is open and
    // that are shown in progress; prerequisites must be completed. Each group by album id.
    std::vector<std::shared_ptr<AchievementProgressModel>> getProgressAchievementList(bool markRead);
    bool hasCompletedAchievement(int achievementId);
    std::vector<std::shared_ptr<AchievementProgressModel>> getCompletedAchievementList();
    std::vector<std::shared_ptr<AchievementProgressModel>> getHaveRewardAchievementList();
    bool isAchievementNew();

    // --- guardians, presets, inventory, event towers and books (UserDataManagerGuardians.cpp,
    // UserDataManagerPresets.cpp, UserDataManagerInventory.cpp, UserDataManagerEventTowers.cpp,
    // UserDataManagerBooks.cpp, with the item, preset, material and guardian-equipment caches
    // in UserDataManagerCaches.cpp). Main thread, except loadBigMaster's load.
    using ItemPtr = std::shared_ptr<UserItemModel>;
    using GuardianItemPtr = std::shared_ptr<GuardianItemModel>;
    // Preset slots: from the preset cache while it is on, else from the store.
    ItemPtr getRightHand(int preset);
    ItemPtr getLeftHand(int preset);
    ItemPtr getBody(int preset);
    ItemPtr getHead(int preset);
    ItemPtr getAccessory(int preset, int slot);
    // Cache on: `cached`; cache off: the item the preset's document names at the slot key.
    ItemPtr getEquippedItem(const ItemPtr& cached, int preset, const std::string& slotKey);
    bool isEquipmentAt(const std::string& userItemId, int preset);
    bool isEquipment(const std::string& userItemId);
    // The presets other than the current one that hold the item, ascending.
    std::vector<int> getReservedEquipmentIdList(const std::string& userItemId);
    // A hand, the body or an unlocked accessory slot holds an item (the head is not looked at).
    bool isEquippedAtLeastOne(int preset);
    bool hasEquipmentPreset();
    // The player's avatar dressed with a preset (-1: the current one).
    std::shared_ptr<PlayerModel> getPlayerModel(int preset);
    // A guardian's avatar; empty for an id of no owned guardian.
    std::shared_ptr<PlayerModel> getPlayerGuardianModel(const std::string& guardianId);
    std::shared_ptr<PlayerModel> getPlayerGuardianModelForList(const std::string& guardianId, const std::string& name,
                                                               const std::string& faceImage);
    // The allies of a run from the current deck's positions 1 and 2, with a stamina record per
    // deck guardian; false unless both allies exist.
    bool assignAllyGuardians(std::shared_ptr<PlayerModel>& ally1, std::shared_ptr<PlayerModel>& ally2,
                             GuardianRegularModel::Map& regulars);
    std::vector<std::shared_ptr<GuardianInfoModel>> getGuardiansInfo(bool withAvatar);
    std::shared_ptr<GuardianInfoModel> getGuardianInfo(const std::string& guardianId);
    std::shared_ptr<GuardianEquipmentsModel> getGuardianEquipment(const std::string& guardianId);
    GuardianItemPtr getGuardianItem(const std::string& guardianId, const std::string& guardianItemId);
    GuardianItemPtr getGuardianRightHand(const std::string& guardianId);
    GuardianItemPtr getGuardianLeftHand(const std::string& guardianId);
    GuardianItemPtr getGuardianBody(const std::string& guardianId);
    GuardianItemPtr getGuardianHead(const std::string& guardianId);
    GuardianItemPtr getGuardianAccessory(const std::string& guardianId, int slot);
    std::vector<GuardianItemPtr> getGuardianItems(const std::string& guardianId);
    GuardianItemPtr getGuardianItemModel(const std::string& itemId, const std::shared_ptr<json_t>& document);
    int getRegularGuardianCount();
    int getReserveGuardianCount();
    int getMaxRegularGuardianCount();
    int getMaxReserveGuardianCount();
    bool isOverGuardianPossession();
    // Up to 50 guardians of the same ability, not locked and in no deck, in store order.
    std::vector<std::shared_ptr<GuardianInfoModel>> getGuardianIngredients(const std::string& guardianId);
    int getGuardianSellingCoins(const std::string& guardianId);
    // The sum of the guardians' selling coins, in 64 bits.
    std::int64_t getGuardianSellingCoins(const std::vector<std::string>& guardianIds);

    // Items (records shared with the item cache while it is on).
    std::vector<ItemPtr> getAllItems();
    int getItemCount() const { return itemCount_; }
    bool isOverItemPossession();
    std::vector<ItemPtr> getCurrentItems();
    std::vector<ItemPtr> getItemsForPresetEquipment(int preset);
    // Worn in no preset and not locked.
    std::vector<ItemPtr> getFreeItems();
    std::vector<ItemPtr> getFreeItemsByMasterId(int masterItemId);
    bool isItemLocked(const std::string& userItemId);
    ItemPtr getUserItem(const std::string& userItemId);
    std::vector<std::string> getItemIds();
    std::vector<std::string> getGuardianItemIds();
    std::vector<std::shared_ptr<UserMaterialModel>> getUserMaterials();
    int getUserMaterialCount(int masterItemId);
    int getUserTaneCount(const std::string& statusKey);
    int getIngredientCount(int masterItemId, int minLevel);
    bool isRecipeReadyToEnhance(int recipeId);
    // The free items a recipe slot consumes: the lowest levels, then more seeds.
    std::vector<int> getIngredientUserItemsByParam(int masterItemId, int minLevel, int count);
    std::vector<int> getIngredientUserItems(const std::shared_ptr<MasterRecipeModel>& recipe);
    std::vector<std::shared_ptr<UserRecipeBooksModel>> getUserRecipes(bool markRead);
    bool isNewRecipe();
    int getUserLotteryTicketCount(int lotteryTicketId);
    std::shared_ptr<UserBoxButtonStateModel> getUserBoxButtonState(int boxId, int boxButtonId, int boxType);

    // Event towers.
    std::vector<std::shared_ptr<EventTowerTicketStruct>> getAvailableEvents();
    bool hasNewEventTower();
    void readAllEventTowerTicket();
    void setEventTowerReadFlag(int eventId, bool read);
    bool isNewEventTower(int eventId);
    std::vector<std::shared_ptr<UserTicketModel>> getUserTickets();
    std::shared_ptr<UserTicketModel> getUserTicket(int towerType, int towerId);
    bool isGoldenTowerOpen();

    // Books and headdresses.
    bool isItemsBookNew();
    bool isMonstersBookNew();
    bool isHeaddressNew();
    std::vector<std::shared_ptr<UserHeaddressesModel>> getHeadDressesList(bool markRead);
    bool isRegisterdItemBooks(int itemId);
    bool isRegisterdMonsterBooks(int monsterId);
    bool isRegisteredHeaddress(int itemId);
    int getUngainedItemOfUnderground(int dungeonLevel);
    // Loads the "floor" and "item_pattern" tables once, on the global queue at lowest
    // priority; getUngainedItemsNum answers 0 until the load is complete.
    void loadBigMaster();
    // 0 not started, 2 loading floors, 1 loading item patterns, 3 ready.
    int getBigMasterLoadState() const;
    int getUngainedItemsNum(int towerType, const std::string& key, int floor);

    // Prior notices kept from the last "prior_notices" block (active ones only).
    std::vector<std::shared_ptr<PriorNoticeModel>> getPriorNotices() const { return priorNotices_; }
    bool hasNewPriorNotice();

    // Cache refreshes: each posts its task to the main queue; true.
    bool updateUserItemCache();
    bool updateUserEquipmentsCache();
    bool updateUserMaterialsCache();
    bool updateGuardianEquipmentsCache();

    // --- towers, visits, decorations and the tower history (UserDataManagerTowers.cpp) ---
    // The type-1 tower "0" is the player's own tower: the cleared and reached heights and the
    // visit record look it up under the uid. -1 without a visit record.
    int getClearedHeight(int towerType, const std::string& towerId);
    int getReachedHeight(int towerType, const std::string& towerId);
    // The integer at key of the visit record stored under "<type>_<id>" (no own-tower
    // substitution); -1 without one.
    int getFloor(int towerType, const std::string& towerId, const std::string& key);
    // The default record (height 3 of 3) when the block holds none for the tower.
    std::shared_ptr<UserTowersModel> getUserTowersModel(int towerType, int towerId);
    std::shared_ptr<UserTowerVisitsModel> getUserTowerVisitsModel(int towerType, const std::string& towerId);
    // The same for many towers of one type (a list's rows): one entry per id in order, null
    // without a record. One read of the visit records for the whole list instead of one table
    // look-up per tower without a record. Reads only; main thread.
    std::vector<std::shared_ptr<UserTowerVisitsModel>> getUserTowerVisitsModels(int towerType,
                                                                              const std::vector<std::string>& towerIds);
    std::vector<std::shared_ptr<DecorationModel>> getDecorationModels();
    // The first decoration of the floor block; empty when none.
    std::shared_ptr<DecorationModel> getDecorationModel(int floorIndex);
    std::shared_ptr<VisitorSummaryModel> getVisitorSummary();
    // Newest visit first (equal times in the store's order).
    std::vector<std::shared_ptr<UserTowerHistoryModel>> getUserTowerHistory();
    // Records a visit to the owner's tower now; the oldest entry goes once the history holds
    // 30 (at most one per call), and a tower already listed moves to the front.
    void addUserTowerHistory(const std::shared_ptr<PlayerModel>& owner);
    // Refreshes the owner's figure of a listed tower, keeping its visit time.
    void setUserTowerHistory(const std::shared_ptr<PlayerModel>& owner);
    // While the own tower's cleared height is below 3 (or there is no visit record of it).
    bool isTutorial();
    // Reschedules notification 1, which tells the player the coin barrel is full, from the
    // coins waiting, the barrel's size and the own tower's entry fee. Without a summary (the
    // block deleted it) or a barrel already full, or before the barrel is unlocked in the
    // story, the notification is cancelled.
    void checkCoinBarrelFullNotification();

    // --- server clock and identity ---
    // Keeps the server time minus the device's current unix time.
    void updateTimestampDifference(unsigned serverTime);
    // The device clock plus the kept difference (any thread).
    std::int32_t getCurrentTimestamp();
    // The corrected time of the last sign-in (the title flow sets it after init).
    void updateReloadTimestamp(long t);
    // Whether the game day (from midnight UTC+9) changed since the last sign-in, so the home
    // screen goes back to the title: never on the title scene, within five minutes of a
    // sign-in or before the first; players are spread over the day's first 30 minutes by uid.
    bool shouldReload();
    // Stores the uid as the last signed-in user on the main thread (callable from any thread).
    void setLastUid(const std::string& uid);
    std::string getLastUid();

    // --- user-data download ---
    // Downloads the player's whole state ("user_data"), sending block digests when the stored
    // data was written by this application version; the callback gets the sender's outcome
    // after the full-user-data flag and the version have been stored. True.
    bool requestUserData(Callback callback, std::string socialId, bool forceLogin, bool showLoading, int t);
    // MD5 (lower-case hex) of the block's stored records dumped compact with sorted keys; ""
    // when nothing is stored.
    std::string getBlockDigest(const std::string& block);

    // The sender. t is the time-out factor (recorded as t x 10 s, or 15 s for t <= 1).
    void requestGameServerAsync(const std::string& path, int t, const RequestParamMap* params, Callback callback,
                                bool showLoading, bool showErrorDialog);
    void requestGameServerAsync(const std::string& path, int t, const RequestParamMap* params, Callback callback);
    void requestGameServerAsync(const std::string& path, int t, Callback callback, bool showLoading,
                                bool showErrorDialog);
    void requestGameServerAsync(const std::string& path, int t, Callback callback);
    void requestGameServerAsyncFullAction(const std::string& path, int t, const RequestParamMap* params,
                                          Callback callback, bool rootPath, bool showLoading, bool showErrorDialog);
    // A signed game-server request for the URL and user id with this device's identity.
    std::shared_ptr<GameServerRequest> makeGameServerRequest(const std::string& url, const std::string& uid);
    // Whether the publisher login is still verified; when not, shows the notice that leads back
    // to the title scene.
    bool checkAuthConsitency();

    // The outcome of the request that completed last (0, an error code or -1).
    int getLastResultCode() const { return lastResultCode_; }
    std::shared_ptr<json_t> getLastResultJson() const { return lastResultJson_; }

    // --- mail, bookmarks and map players, friend caches and invitations, small checks
    // (UserDataManagerMail.cpp, UserDataManagerSocial.cpp, UserDataManagerChecks.cpp); main
    // thread ---
    bool hasUnReadMail();
    bool shouldShowBalloon();
    // The local mail at that position of the list resetLocalMail built; none outside it.
    std::shared_ptr<MailModel> getMail(int index);
    std::vector<std::shared_ptr<MailModel>> getLocalMailList() const { return localMails_; }
    // The stored read state of a local mail; the first call for a mail stores "now" as the
    // time it appeared, unread.
    std::shared_ptr<LocalMailReadModel> getLocalMailReadModel(int masterId);
    // Stores the read flag of the local mail at that position and recounts the unread local
    // mails; nothing outside the list.
    void readLocalMailAt(int index, bool isRead);
    // Rebuilds the local mail list from the reached templates, larger album ids first, with
    // their stored read flags and first-seen times; the message count becomes the number of
    // unread local mails.
    void resetLocalMail(std::vector<std::shared_ptr<MasterLocalMailModel>> masters);

    std::vector<std::shared_ptr<PlayerModel>> getBookmarkPlayers();
    std::shared_ptr<PlayerModel> getBookmarkPlayer(const std::string& userId);
    // Replaces the player object of that player's bookmark; nothing when none matches.
    void setBookmarkPlayer(const std::shared_ptr<PlayerModel>& player);
    // Every received map's player, newest first (stable); unread ones come back unread once
    // and are stored as read, the marks of one call in one store batch (one commit) on the
    // calling (main) thread; a crash before its commit loses only those marks.
    std::vector<std::shared_ptr<PlayerModel>> getMapPlayers();
    std::shared_ptr<PlayerModel> getMapPlayer(const std::string& userId);
    // Replaces the player object of a stored map, keeping its time and read flag.
    void setMapPlayer(const std::shared_ptr<PlayerModel>& player);

    // The platform friends kept on the device: false unless given an array; objects only, under
    // their "mid"; a non-game friend already cached as a game friend is not stored.
    bool updateSocialGameFriendsCache(json_t* friends);
    bool updateSocialNonGameFriendsCache(json_t* friends);
    std::shared_ptr<FriendModel> getSocialGameFriendInfo(const std::string& mid);
    // The page after `start` stored friends, at most `count` of them.
    std::vector<std::shared_ptr<FriendModel>> getSocialGameFriendsCache(int start, int count);
    std::vector<std::shared_ptr<FriendModel>> getSocialNonGameFriendsCache(int start, int count);
    int getSocialGameFriendsTotalCount();
    int getSocialNonGameFriendsTotalCount();
    std::vector<std::shared_ptr<UserInvitationsModel>> getUserInvitedList();
    int calcInvitedCount();
    // Whether an invitation that has not expired went to that member.
    bool isInvitedFriend(const std::string& socialId);
    bool hasInviteRewards();
    bool isInviteMax();
    // A copy of the records of the last "user_sharing_gem_infos" block.
    std::vector<std::shared_ptr<UserSharingGeminfoModel>> getSharedGemList() const { return sharedGems_; }

    // After entering a player's tower: for the own tower, once the revisit limit is reached and
    // the cool time lies ahead, keeps the visit limit and schedules notification 2 for it.
    void updateEnterTowerLimit(TowerType type, const std::string& ownerId, std::uint64_t coolTime,
                               int visitChainCount);
    // Whether a further item-capacity purchase exists above what was bought.
    bool isAvailableItemQuota();
    // The file's bytes in standard Base64; "" for a missing file.
    std::string getBase64Image(const std::string& path);

    // --- server actions (UserDataManagerItemActions.cpp, UserDataManagerPlayerActions.cpp) ---
    // Each sends one request through the sender with its loading state and error dialog and
    // calls back once on the main thread with the status (0, the first error code or -1) and,
    // for some, values read from the answer; the answer's blocks are stored before. A send the
    // login check refuses never calls back. Lists go out as RequestListText forms.
    using StatusCallback = std::function<void(int status)>;
    // Items and equipment.
    // The coin total of a sale of many items may pass the int range: it is sent as its decimal text.
    void sellItemsAsync(const std::vector<std::string>& userItemIds, std::int64_t sellingCoins, StatusCallback callback);
    // The coins of a material sale (price x count) may pass the int range: sent as decimal text.
    void sellMaterialAsync(int materialItemId, int count, std::int64_t sellingCoins, StatusCallback callback);
    void updateItemLockAsync(int userItemId, bool lock, StatusCallback callback);
    // Item inspector's lock: the owned item's id as its decimal text, so ids beyond 31 bits go
    // out unchanged; a text that is not a decimal id calls back -1 without sending.
    void updateItemLockAsync(const std::string& userItemId, bool lock, StatusCallback callback);
    void enhanceItemsAsync(const std::vector<std::string>& userItemIds, int payingCoins, int payingGems, int levelUpTo,
                           StatusCallback callback);
    void enhanceItemsWithItemAsync(std::string userItemId, const std::vector<std::string>& usedUserItemIds,
                                   StatusCallback callback);
    void enhanceItemsWithPowerStonesAsync(const std::vector<std::string>& userItemIds, int payingStones, int levelUpTo,
                                          StatusCallback callback);
    void enhanceItemsWithTaneAsync(int userItemId, std::vector<int> materialIds, std::vector<int> materialCounts,
                                   StatusCallback callback);
    // The second value: the "result_user_item_id" text as a number (0 when missing or not a
    // decimal id), whatever the status; kept wide so that ids beyond 31 bits survive.
    void itemCombineAsync(int recipeId, std::vector<int> userItemIds, int payingCoins, int payingGems,
                          std::function<void(int status, std::int64_t resultUserItemId)> callback);
    // Slots whose item id is empty are left out.
    void changeEquipmentsAsync(int equipmentId, const std::unordered_map<std::string, std::string>& slotItems,
                               StatusCallback callback);
    void changeCurrentEquipmentIdAsync(int equipmentId, StatusCallback callback);
    void changeHeaddressAsync(int equipmentId, int itemId, StatusCallback callback);
    void unlockAccessoryAsync(int accessorySlotCount, int payingCoins, int payingGems, StatusCallback callback);
    // Guardians.
    void enhanceGuardianItemsAsync(std::string guardianId, const std::vector<std::string>& guardianItemIds,
                                   int payingCoins, int payingGems, int levelUpTo, StatusCallback callback);
    void enhanceGuardianItemsWithItemAsync(std::string guardianId, std::string userGuardianItemId,
                                           const std::vector<std::string>& usedUserItemIds, StatusCallback callback);
    void enhanceGuardianItemsWithPowerStonesAsync(std::string guardianId,
                                                  const std::vector<std::string>& guardianItemIds, int payingStones,
                                                  int levelUpTo, StatusCallback callback);
    void enhanceGuardianItemsWithTaneAsync(std::string guardianId, int guardianItemId, std::vector<int> materialIds,
                                           std::vector<int> materialCounts, StatusCallback callback);
    void enhanceGuardianByGuardiansAsync(std::string userGuardianId, std::vector<int> usedGuardianIds,
                                         StatusCallback callback);
    void updateGuardianLockAsync(std::string guardianId, bool lock, StatusCallback callback);
    void sellGuardianAsync(std::string guardianId, int sellingCoins, StatusCallback callback);
    // "selling_coins" goes as the decimal text of the 64-bit total (a JSON integer).
    void sellGuardianAsync(std::vector<std::string> guardianIds, std::int64_t sellingCoins, StatusCallback callback);
    void changeGuardianFaceAsync(int presetId, std::string guardianId, StatusCallback callback);
    // Profile, tower, bookmarks, visitors and rankings.
    void changeProfileAsync(ProfileType profileType, const std::string& name, const std::string& image, int presetId,
                            int payingCoins, int payingGems, bool isStartup, StatusCallback callback);
    void changeTitleAsync(int frontTitleId, int backTitleId, StatusCallback callback);
    void addBookmarkUserAsync(const std::string& userId, StatusCallback callback);
    void removeBookmarkUserAsync(const std::string& userId, StatusCallback callback);
    // Adds "paying_coins" and "paying_gems" to the caller's parameters unless already there.
    void changeDecorationAsync(int payingCoins, int payingGems, RequestParamMap parameters, StatusCallback callback);
    // On success the own tower's new height goes to analytics before the callback.
    void addTowerFloorAsync(TowerType towerType, int floorBlockIndex, int payingCoins, int payingGems,
                            StatusCallback callback);
    // A player's tower: on success the owner (cached as map player, in the visit history and
    // as bookmark, also when the callback is empty) and the decorations; an empty owner and no
    // decorations when the answer has no usable "owner_player" or on failure.
    void getNormalTowerInfoAsync(std::string userId,
                                 std::function<void(int status, std::shared_ptr<TowerOwnerModel> owner,
                                                    std::vector<std::shared_ptr<DecorationModel>> decorations)>
                                     callback);
    // The "visitor_list" entries, whatever the status.
    void getVisitorListAsync(
        std::function<void(int status, std::vector<std::shared_ptr<VisitorListModel>> visitors)> callback);
    // On success: the map player of "registered_user_id" (possibly none).
    void registerTowerCodeAsync(std::string towerCode,
                                std::function<void(int status, std::shared_ptr<PlayerModel> owner)> callback);
    // Whatever the status: the "barrel_meter" values (0 unless it is an object), "running_days"
    // and "won_item_id".
    void confirmTowerVisitorSummaryAsync(int coins, int counts,
                                         std::function<void(int status, int level, int max, int current,
                                                            int previous, int runningDays, int wonItemId)>
                                             callback);
    // Notice board coins: the same request, also telling whether the answer held all six values
    // (the "barrel_meter" object's integer "level", "max", "current" and "previous", then
    // integer "running_days" and "won_item_id"); the values as above.
    using VisitorSummaryConfirmed = std::function<void(int status, bool complete, int level, int max, int current,
                                                       int previous, int runningDays, int wonItemId)>;
    void confirmTowerVisitorSummaryCheckedAsync(int coins, int counts, VisitorSummaryConfirmed callback);
    // Whatever the status: the reply goes to the duel manager's current ranking, and the rows of
    // "ranking_list" (an array in order, or an object's member values) to the callback.
    void getCoinRankingAsync(
        TowerType towerType, std::string towerId, RankingType rankType,
        std::function<void(int status, std::vector<std::shared_ptr<RankingPlayerModel>> players)> callback);
    // Campaigns, coupons, invitations, login bonus, achievements and quotas.
    // The progress of "user_login_bonus" on success, else 0.
    void getLoginBonusAsync(std::function<void(int status, int progress)> callback);
    void fetchAchievementsWithAsync(StatusCallback callback);
    void getAchievemntReward(std::vector<int> achievementIds, StatusCallback callback);
    void updateCampaignCodeListAsync(StatusCallback callback);
    void inputCampaignCodeAsync(int codeCampaignId, std::string code, StatusCallback callback);
    void inputInvitationCodeAsync(int invitationCampaignId, std::string code, StatusCallback callback);
    void registerCouponCodeAsync(int couponId, const std::string& couponCode, StatusCallback callback);
    void getInvitedListAsync(StatusCallback callback);
    void inviteUsersAsync(const std::vector<std::string>& socialIds, StatusCallback callback);
    void unlockUserQuotaAsync(std::string quotaType, int quotaUnit, int payingCoins, int payingGems,
                              StatusCallback callback);

protected:
    UserDataManager();

private:
    struct Outcome;
    // One handler of the answer table, applied inside a batch of its table.
    bool applyInBatch(const std::string& type, const std::function<bool()>& apply);
    // Stores each "update" under identifierOf(data) and removes each "delete"'s record, noting
    // the updated identifiers; false when the block is not an array.
    bool applyRecords(const std::shared_ptr<json_t>& block, const std::string& type,
                      const std::function<std::string(json_t* data)>& identifierOf, bool stopAtNull,
                      std::unordered_set<std::string>* updated);
    enum class Write { InsertOrUpdate, Insert, Update };
    // One record write of a block; a failed write marks the block as failed.
    void put(Write how, const std::string& type, const std::string& identifier, std::shared_ptr<json_t> record);
    // A read-flagged record: rewritten with `read` when already stored, else inserted.
    void putBook(const std::string& type, const std::string& identifier, json_t* data, bool stored, bool read);
    template <class Model>
    std::vector<std::shared_ptr<Model>> readBooks(const std::string& type, bool markRead);
    // Runs `task` on the main thread, after what is queued there already.
    static void onMain(std::function<void()> task);
    void completeSuccess(const std::shared_ptr<Outcome>& outcome);
    void completeFailure(const std::shared_ptr<Outcome>& outcome);
    void closeLoading(const std::shared_ptr<Outcome>& outcome);
    void loadingClosed(const std::shared_ptr<Outcome>& outcome);
    void showErrorDialog(const std::shared_ptr<Outcome>& outcome);
    void routeError(const std::shared_ptr<Outcome>& outcome);

    std::string uid_;
    std::string uuid_;
    std::atomic<std::int64_t> timestampDifference_{0};
    std::atomic<bool> fullUserData_{false};
    std::int32_t reloadTimestamp_ = 0;
    bool tablesRegistered_ = false;
    bool dropTablesAtInit_ = false;
    // Set on the request queue when a handler wrote part of a block and then failed.
    bool blockWriteFailed_ = false;
    // The uid of the answer being applied (request queue).
    std::string applyingUid_;
    int coins_ = 0, rankingPoints_ = 0, gachaPoints_ = 0, powerStones_ = 0;
    int totalGems_ = 0, chargedGems_ = 0, freeGems_ = 0;
    bool powerStoneShareAvailable_ = false;
    bool avatarAlreadyShown_ = false, avatarAlreadyTapped_ = false, hasLoginBonus_ = false, forceExitDungeon_ = false;
    int guardianCount_ = 0;
    int monsterBookCount_ = 0, itemBookCount_ = 0;
    std::shared_ptr<UserInfoModel> userInfoCache_;
    std::shared_ptr<MailCategoryStateModel> mailCategoryState_;
    std::vector<std::shared_ptr<UserItemBooksModel>> itemBookCache_;
    bool itemBookCacheValid_ = false;
    std::vector<std::shared_ptr<UserMonsterBooksModel>> monsterBookCache_;
    bool monsterBookCacheValid_ = false;
    int lastResultCode_ = 0;
    std::shared_ptr<json_t> lastResultJson_;
    // Mail and sharing lists (main thread).
    std::vector<std::shared_ptr<MailModel>> localMails_;
    std::vector<std::shared_ptr<UserSharingGeminfoModel>> sharedGems_;
    int countUnreadLocalMails() const;

    // Guardians, presets, inventory and books.
    struct PresetSlots {
        ItemPtr right, left, body, head;
        std::map<int, ItemPtr> accessories;
    };
    struct BigMaster;
    GuardianEquipmentCache& guardianEquipmentEntry(const std::string& guardianId);
    // A guardian's avatar with its worn items; info (may be empty) decides the face mask.
    std::shared_ptr<PlayerModel> dressGuardian(const std::string& guardianId, const std::string& name,
                                               const std::string& faceImage,
                                               const std::shared_ptr<GuardianInfoModel>& info);
    std::shared_ptr<json_t> findGuardianDocument(const std::string& type, const std::string& guardianId);
    // The guardian's "user_guardian_infos" document through the guardian index.
    std::shared_ptr<json_t> findGuardianInfoDocument(const std::string& guardianId);
    std::vector<ItemPtr> readStoredItems(bool withHeaddresses);
    // Adds the user item ids worn in the preset's slots (as isEquipmentAt sees them).
    void collectWornItemIds(int preset, std::unordered_set<std::string>& ids);
    bool hasUnread(const std::string& type);
    void clearPresetCache();
    // Empties the big master tables and their load state (init).
    void resetBigMaster();
    std::map<std::string, ItemPtr> itemCache_;  // byte-wise ascending ids
    bool itemCacheReady_ = false;
    int itemCount_ = 0;
    PresetSlots presetCache_[5];
    bool presetCacheReady_ = false;
    std::vector<std::shared_ptr<UserMaterialModel>> materialCache_;
    bool materialCacheReady_ = false;
    std::map<std::string, GuardianEquipmentCache> guardianEquipmentCache_;
    // Our addition, so that a guardian lookup need not walk the block: guardian id -> the
    // identifier of its first "user_guardian_infos" document in the store's order. Built on the
    // main thread at the first lookup after the block or the tables changed (the generation,
    // raised on the request queue once a block is stored and by reset), used there only; held
    // in memory, so a crash loses nothing. A hit is checked against its document and a miss
    // walks the block, so the index never answers otherwise than the walk.
    std::unordered_map<std::string, std::string> guardianInfoIndex_;
    std::uint64_t guardianInfoIndexGeneration_ = 0;
    std::atomic<std::uint64_t> guardianInfoGeneration_{1};
    bool guardianEquipmentCacheReady_ = false;
    std::vector<std::shared_ptr<PriorNoticeModel>> priorNotices_;
    // The big master tables with their load state and item index. Written by the background
    // load, read on the main thread once its state is 3 (release/acquire). init replaces the
    // set, so a load still running fills a set nobody reads any more.
    std::shared_ptr<BigMaster> bigMaster_;
};

}  // namespace tovra
