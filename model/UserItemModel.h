// tovra::UserItemModel: one item the player holds (in the item box, carried in a run, worn by
// an avatar, or a treasure map). It pairs the server's per-copy values (copy id, master id,
// level, lock, option, seed counts, extra data) with the status values and rarity of the master
// item at the copy's level with its seeds, recomputed by the factories and by
// setTaneStructOverride and never read from JSON. A master id below 0 is the placeholder of an
// empty equipment slot (copy id "empty"). Held by shared pointer; not shared across threads.
#pragma once

#include <jansson.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/TaneStructModel.h"
#include "platform/base/Value.h"

class StatusModel;

namespace tovra {

class UserItemModel {
public:
    static constexpr int TREASURE_MAP_ID = 5000007;

    // The copy id is "empty" for a master id below 1; the option is the master's.
    static std::shared_ptr<UserItemModel> create(const std::string& userItemId, int masterItemId, int level,
                                                 bool isUserItem, const std::string& obtainedAt, bool isLocked);
    // A treasure map to another player's tower, with a run-local id.
    static std::shared_ptr<UserItemModel> createMap(const std::string& userMapId, const std::string& mapName);
    // The placeholder of an empty slot for item types 1 to 4; empty for any other type.
    static std::shared_ptr<UserItemModel> createEmpty(int itemType);
    // The item JSON form; members of another JSON type read as missing. Empty text: no record.
    static std::shared_ptr<UserItemModel> createFromJsonString(const std::string& text);

    // Each item's master id in list order, 0 for an empty entry.
    static engine::Value::List getMasterIdsValue(const std::vector<std::shared_ptr<UserItemModel>>& items);
    // Each accessory's master id in slot order, 0 for an empty entry.
    static engine::Value::List getAccessoryIdsValue(const std::map<int, std::shared_ptr<UserItemModel>>& accessories);

    virtual ~UserItemModel() = default;

    virtual std::string getUserItemId() const { return userItemId_; }
    virtual void setUserItemId(const std::string& v) { userItemId_ = v; }
    virtual bool getIsUserItem() const { return isUserItem_; }
    virtual void setIsUserItem(bool v) { isUserItem_ = v; }
    virtual void setMasterItemId(int v) { masterItemId_ = v; }
    virtual int getMasterItemId() const { return masterItemId_; }
    virtual std::string getObtainedAt() const { return obtainedAt_; }
    virtual void setObtainedAt(const std::string& v) { obtainedAt_ = v; }
    virtual int getAlbumId() const { return albumId_; }
    virtual void setAlbumId(int v) { albumId_ = v; }
    virtual bool getIsLocked() const { return isLocked_; }
    virtual void setIsLocked(bool v) { isLocked_ = v; }
    virtual std::string getTaneData() const { return taneData_; }
    virtual void setTaneData(const std::string& v) { taneData_ = v; }
    virtual std::string getOption() const { return option_; }
    virtual void setOption(const std::string& v) { option_ = v; }
    virtual void setLevel(int v) { level_ = v; }
    virtual int getLevel() const { return level_; }
    virtual void setHpInc(int v) { hpInc_ = v; }
    virtual int getHpInc() const { return hpInc_; }
    virtual void setHpMul(int v) { hpMul_ = v; }
    virtual int getHpMul() const { return hpMul_; }
    virtual void setAttackInc(int v) { attackInc_ = v; }
    virtual int getAttackInc() const { return attackInc_; }
    virtual void setAttackMul(int v) { attackMul_ = v; }
    virtual int getAttackMul() const { return attackMul_; }
    virtual void setDefenseInc(int v) { defenseInc_ = v; }
    virtual int getDefenseInc() const { return defenseInc_; }
    virtual void setDefenseMul(int v) { defenseMul_ = v; }
    virtual int getDefenseMul() const { return defenseMul_; }
    virtual void setSpeedInc(int v) { speedInc_ = v; }
    virtual int getSpeedInc() const { return speedInc_; }
    virtual void setSpeedMul(int v) { speedMul_ = v; }
    virtual int getSpeedMul() const { return speedMul_; }
    virtual void setLuckInc(int v) { luckInc_ = v; }
    virtual int getLuckInc() const { return luckInc_; }
    virtual void setLuckMul(int v) { luckMul_ = v; }
    virtual int getLuckMul() const { return luckMul_; }
    virtual int getRarity() const { return rarity_; }
    virtual void setRarity(int v) { rarity_ = v; }
    virtual std::shared_ptr<TaneStructModel> getTaneStruct() const { return taneStruct_; }
    virtual void setTaneStruct(std::shared_ptr<TaneStructModel> v) { taneStruct_ = std::move(v); }

    void setData(int hpInc, int hpMul, int attackInc, int attackMul, int defenseInc, int defenseMul, int speedInc,
                 int speedMul, int luckInc, int luckMul, int rarity);

    // Extra data: a JSON object kept as text (treasure maps keep "user_map_id" and "map_name").
    void setAdditionalData(const std::string& key, const std::string& value);
    std::string getAdditionalStringData(const std::string& key) const;
    int getAdditionalIntData(const std::string& key) const;

    // The item's name (a treasure map's names the tower's owner); no level.
    std::string getName() const;
    // The name with " Lv.N" for equipment (master id below 5,000,001) of level 2 and above.
    std::string getFomattedName() const;
    // The master's selling price at the copy's level (clamped to the maximum), without seeds.
    int getSellingCoins() const;
    // One strength number of the item for a character of that status (the item list sorts by
    // it); each flat bonus counts inside the multiplication and once more beside it.
    int getSpec(const StatusModel& status) const;

    // The seed count of a status key (0 without a seed set).
    int getTaneCount(const std::string& key) const;
    // Whether a seed kind the item's master shows is still below the most seeds of one kind.
    bool canEnhanceByTane() const;
    // Recomputes the status values with that seed set and keeps it; the seed text is unchanged.
    void setTaneStructOverride(std::shared_ptr<TaneStructModel> taneStruct);

    // The item JSON form ({"id", "item_id", "level", "option", "is_user_item", "locked",
    // "additional", "plus"}); the flag is ignored.
    virtual std::string putModelToJsonString(bool forServer) const;
    virtual std::string putModelToJsonString() const { return putModelToJsonString(false); }
    // The item form as a JSON object the caller owns (an empty object if it does not parse).
    json_t* putModelToJsonObjecct(bool forServer) const;
    json_t* putModelToJsonObjecct() const { return putModelToJsonObjecct(false); }

protected:
    UserItemModel() = default;
    // The master's album id, status values and rarity at the copy's level with the seed set;
    // returns the master's option text.
    std::string fillFromMaster(const std::shared_ptr<TaneStructModel>& taneStruct);
    // The members every JSON form shares ("id", "item_id", "level", "option", "obtained_at",
    // "is_user_item", "plus").
    void readCommon(json_t* root);
    void writeCommon(json_t* out) const;

private:
    std::string additional_;
    std::string userItemId_;
    bool isUserItem_ = false;
    int masterItemId_ = 0;
    std::string obtainedAt_;
    int albumId_ = 0;
    bool isLocked_ = false;
    std::string taneData_;
    std::string option_;
    int level_ = 0;
    int hpInc_ = 0, hpMul_ = 0, attackInc_ = 0, attackMul_ = 0, defenseInc_ = 0, defenseMul_ = 0;
    int speedInc_ = 0, speedMul_ = 0, luckInc_ = 0, luckMul_ = 0;
    int rarity_ = 0;
    std::shared_ptr<TaneStructModel> taneStruct_;
};

}  // namespace tovra
