// tovra::PlayerModel: one avatar: the player's own figure, another player's, a guardian or other
// character from the character master, or a sample figure. It holds identity, face, level and
// experience, the base status (level-ups and distributed points) and the battle status (base
// plus equipment, recomputed by updateStatus), progress counters and the equipment: four fixed
// slots and accessory slots 1..accessoryCount holding owned items.
//
// Levels: level L spans total exp (L - 1) L to L (L + 1) - 1; the arithmetic runs in 64 bits and
// the experience saturates at the int range. Slot order, wherever slots are walked: right hand,
// left hand, body, head, then the accessories in ascending slot number (empty entries skipped).
// Three JSON forms: the stored form (putModelToJsonString / createFromJsonString), the
// other-player form (createOtherFromJsonString) and the equipment list sent with run actions.
// Held by shared pointer; not shared across threads.
#pragma once

#include <jansson.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/StatusModel.h"
#include "model/UserItemModel.h"

namespace tovra {

class MasterAbilityModel;
class MasterCharactorModel;
class MasterFloorStatusLockModel;
class MasterSkillModel;

class PlayerModel final {
public:
    using ItemPtr = std::shared_ptr<UserItemModel>;
    using Abilities = std::vector<std::pair<int, std::shared_ptr<MasterAbilityModel>>>;

    static const std::string KEY_LEFT, KEY_RIGHT, KEY_BODY, KEY_HEAD;
    static const std::string KEY_ACCESSORY1, KEY_ACCESSORY2, KEY_ACCESSORY3, KEY_ACCESSORY4, KEY_ACCESSORY5,
        KEY_ACCESSORY6;
    static constexpr const char* DEFAULT_NAME = "名無し人";
    static constexpr const char* PRESET_FACE_PREFIX = "preset://face_image/";
    // The starting equipment's master ids.
    static constexpr int INITIAL_WEAPON_ID = 1000000, INITIAL_SHIELD_ID = 2000000, INITIAL_ARMOR_ID = 3000000,
                         INITIAL_ACCESSORY_ID = 4000000;

    // --- factories ---
    static std::shared_ptr<PlayerModel> createWithInit();
    static std::shared_ptr<PlayerModel> createWithParams(const std::string& name, const std::string& id,
                                                         int accessoryCount);
    // A sample figure from a row of the packaged table "avatar.tsv".
    static std::shared_ptr<PlayerModel> createWithAvatar(int row);
    static std::shared_ptr<PlayerModel> createFromCharactorModel(const std::shared_ptr<MasterCharactorModel>& character);
    // Empty text: no record; anything else gives a record (defaults for what does not read).
    static std::shared_ptr<PlayerModel> createFromJsonString(const std::string& text);
    // The stored form already parsed (a null value gives the defaults, as a text that does not
    // read does).
    static std::shared_ptr<PlayerModel> createFromJson(json_t* stored);
    static std::shared_ptr<PlayerModel> createOtherFromJsonString(const std::string& text, bool isRead);

    // --- fields ---
    // Other code calls these through the virtual table in this order, from its first slot: no
    // virtual destructor (the class is final and made as itself).
    virtual bool getIsRead() const { return isRead_; }
    virtual void setIsRead(bool v) { isRead_ = v; }
    virtual std::string getName() const { return name_; }
    virtual void setName(const std::string& v) { name_ = v; }
    virtual std::string getId() const { return id_; }
    virtual void setId(const std::string& v) { id_ = v; }
    virtual std::string getSocialId() const { return socialId_; }
    virtual void setSocialId(const std::string& v) { socialId_ = v; }
    virtual void setLevel(int v) { level_ = v; }
    virtual int getLevel() const { return level_; }
    virtual void setExp(int v) { exp_ = v; }
    virtual int getExp() const { return exp_; }
    virtual void setDiffLevel(int v) { diffLevel_ = v; }
    virtual int getDiffLevel() const { return diffLevel_; }
    virtual std::shared_ptr<StatusModel> getBaseStatus() const { return baseStatus_; }
    virtual void setBaseStatus(std::shared_ptr<StatusModel> v) { baseStatus_ = std::move(v); }
    virtual std::shared_ptr<StatusModel> getBattleStatus() const { return battleStatus_; }
    virtual void setBattleStatus(std::shared_ptr<StatusModel> v) { battleStatus_ = std::move(v); }
    virtual int getClearedUserTowerFloor() const { return clearedUserTowerFloor_; }
    virtual void setClearedUserTowerFloor(int v) { clearedUserTowerFloor_ = v; }
    virtual int getClearedBattleTowerFloor() const { return clearedBattleTowerFloor_; }
    virtual void setClearedBattleTowerFloor(int v) { clearedBattleTowerFloor_ = v; }
    virtual int getClearedUndergroundFloor() const { return clearedUndergroundFloor_; }
    virtual void setClearedUndergroundFloor(int v) { clearedUndergroundFloor_ = v; }
    virtual int getItemBookCount() const { return itemBookCount_; }
    virtual void setItemBookCount(int v) { itemBookCount_ = v; }
    virtual int getMonsterBookCount() const { return monsterBookCount_; }
    virtual void setMonsterBookCount(int v) { monsterBookCount_ = v; }
    virtual int getCompletedAchievementCount() const { return completedAchievementCount_; }
    virtual void setCompletedAchievementCount(int v) { completedAchievementCount_ = v; }
    virtual int getMaxHeight() const { return maxHeight_; }
    virtual void setMaxHeight(int v) { maxHeight_ = v; }
    virtual int getBattleWins() const { return battleWins_; }
    virtual void setBattleWins(int v) { battleWins_ = v; }
    virtual int getBattleLoses() const { return battleLoses_; }
    virtual void setBattleLoses(int v) { battleLoses_ = v; }
    virtual int getDuelWins() const { return duelWins_; }
    virtual void setDuelWins(int v) { duelWins_ = v; }
    virtual int getDuelLoses() const { return duelLoses_; }
    virtual void setDuelLoses(int v) { duelLoses_ = v; }
    virtual int getTitleKey() const { return titleKey_; }
    virtual void setTitleKey(int v) { titleKey_ = v; }
    virtual int getAccessoryCount() const { return accessoryCount_; }
    virtual void setAccessoryCount(int v) { accessoryCount_ = v; }
    virtual ItemPtr getLeftHand() const { return leftHand_; }
    virtual void setLeftHand(ItemPtr v) { leftHand_ = std::move(v); }
    virtual ItemPtr getRightHand() const { return rightHand_; }
    virtual void setRightHand(ItemPtr v) { rightHand_ = std::move(v); }
    virtual ItemPtr getBody() const { return body_; }
    virtual void setBody(ItemPtr v) { body_ = std::move(v); }
    virtual ItemPtr getHead() const { return head_; }
    virtual void setHead(ItemPtr v) { head_ = std::move(v); }
    virtual bool getFaceMask() const { return faceMask_; }
    virtual void setFaceMask(bool v) { faceMask_ = v; }

    // --- face ---
    // 1 preset face, 2 uploaded picture; 0 until a face is set.
    int getFaceType() const { return faceType_; }
    int getFaceImageId() const { return faceImageId_; }
    // The face URI as stored and sent.
    std::string getFaceImageData() const { return faceImageUrl_; }
    // An uploaded ".png" keeps the preset number; a preset URI sets it.
    void setFaceImageUrl(const std::string& uri);
    static int getFaceTypeByUri(const std::string& uri);
    static int getFacePresetIdByUri(const std::string& uri);

    // --- JSON forms ---
    std::string putModelToJsonString() const { return putModelToJsonString(false); }
    // The flag goes to the owned-item writer, which ignores it.
    std::string putModelToJsonString(bool forServer) const;
    // "[{"part":..,"is_user_item":..,"item_id":"..","level":..},...]"; "[]" without equipment.
    std::string putModelToSimpleEquipmentsJsonString() const;
    // One element of the list; "" for an empty item.
    static std::string formatEquipmentPartJson(const std::string& slotKey, const ItemPtr& item);
    void debug() const {}

    // --- levels and status ---
    // Level 1, exp 0, diffLevel 0, base hp 100 / 10 / 10 / 5 / 1 / coin 100; battle status 0.
    void initStatus();
    // Adds exp (never lowers the level); diffLevel := the levels gained by this call.
    void addExp(int amount);
    // The smallest L >= startLevel with L (L + 1) > exp.
    static int getLevel(int exp, int startLevel);
    static int getNextTotalExp(int level);
    static int getNextDiffExp(int level);
    // diffLevel x the points per level; clears diffLevel.
    int popStatusPoint();
    // Adds the points times their weights (hp 5, attack 3, defense 3, speed 2, luck 1), then
    // updateStatus.
    void addBaseStatusPoint(const std::shared_ptr<StatusModel>& points);
    // The gained levels' points spread evenly over the five statuses.
    void addBaseStatusAutomatic();
    // The points spread over the statuses the lock leaves open, the first ones getting the
    // remainder; a lock of all five adds nothing and clears diffLevel.
    void addBaseStatusAutomatic(const std::shared_ptr<MasterFloorStatusLockModel>& lock);
    static bool isLockStatus(const std::shared_ptr<MasterFloorStatusLockModel>& lock, int index);
    // A guardian levelled by its exp under the current run's status lock.
    void updateGuardianStatus(int exp);
    // A tower owner's level from the avatar-level master (fallbackLevel when there is none).
    void updateStatusFromTowerInfo(int towerType, int floor, int fallbackLevel);
    // battle status := the base status with the equipment's bonuses and multipliers.
    void updateStatus();
    std::shared_ptr<StatusModel> calculateStatus(const std::vector<ItemPtr>& items) const;
    std::shared_ptr<StatusModel> calculateStatus(const std::shared_ptr<StatusModel>& base) const;
    // Every item must be present.
    static std::shared_ptr<StatusModel> calculateStatusWithBase(const std::vector<ItemPtr>& items,
                                                                const StatusModel& base);
    // Applies the abilities that work with the weapon's equip type to the status; returns it.
    std::shared_ptr<StatusModel> calculateAbilityEffect(std::shared_ptr<StatusModel> status,
                                                        const Abilities& abilities) const;
    // updateStatus, then the abilities on top.
    void updateAbilityEffect(const Abilities& abilities);
    std::shared_ptr<StatusModel> getEquipmentIncValue() const;
    std::shared_ptr<StatusModel> getEquipmentMulValue() const;

    // --- equipment ---
    std::map<int, ItemPtr> getAccessories() const { return accessories_; }
    // Slots 1..accessoryCount; false otherwise.
    bool setAccessoryAt(int slot, ItemPtr item);
    ItemPtr getAccessory(int slot) const;
    bool removeAccessoryAt(int slot);
    // Item type 1 right hand, 2 left hand, 3 body, 4 the accessory slot; false otherwise.
    bool setEquipment(int itemType, int slot, ItemPtr item);
    std::unordered_map<std::string, ItemPtr> getAllEquipments() const;
    std::unordered_map<std::string, std::string> getAllEquipmentIds() const;
    ItemPtr getUserItemByUserId(const std::string& userItemId) const;
    // Without a weapon, a shield or an armour.
    bool isPlayerNaked() const;
    // The weapon's skill, if it has one.
    std::vector<std::shared_ptr<MasterSkillModel>> getSkills() const;
    // Per status key, how the battle status would change if newItem replaced oldItem (keys
    // without change are left out).
    std::map<std::string, int> getDiffMap(const ItemPtr& newItem, const ItemPtr& oldItem) const;

private:
    PlayerModel() = default;
    // The occupied slots' items in slot order.
    std::vector<ItemPtr> occupiedItems() const;
    // What both JSON readers share: the initial status, the counters, the battle and duel
    // records, name, face and face mask.
    void readSharedMembers(json_t* root);
    void setProgressFromJson(json_t* root);
    void setInitialCounters();

    bool isRead_ = false;
    std::string name_;
    std::string id_;
    std::string socialId_;
    int level_ = 0;
    int exp_ = 0;
    int diffLevel_ = 0;
    std::shared_ptr<StatusModel> baseStatus_;
    std::shared_ptr<StatusModel> battleStatus_;
    int clearedUserTowerFloor_ = 0, clearedBattleTowerFloor_ = 0, clearedUndergroundFloor_ = 0;
    int itemBookCount_ = 0, monsterBookCount_ = 0, completedAchievementCount_ = 0, maxHeight_ = 0;
    int battleWins_ = 0, battleLoses_ = 0, duelWins_ = 0, duelLoses_ = 0;
    int titleKey_ = 0;
    int accessoryCount_ = 0;
    ItemPtr leftHand_, rightHand_, body_, head_;
    bool faceMask_ = false;
    int faceType_ = 0;
    int faceImageId_ = 0;
    std::string faceImageUrl_;
    std::map<int, ItemPtr> accessories_;
};

}  // namespace tovra
