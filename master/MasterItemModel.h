// tovra::MasterItemModel: one item of the catalogue ("item"): weapons, shields, armour,
// accessories, headdresses, materials, seeds, tickets and other special items. Beside the row's
// columns it carries a current level and an optional seed set, and recomputes its status values
// from the row whenever either changes: each setLevel or setTaneStruct reads the row again, so
// repeated calls never compound and values set by hand are overwritten. It also gives the
// item's localised texts, display texts of its status bonuses and the classification of items
// by master id. Records are made on demand and never cached.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterModelBase.h"

namespace tovra {

class TaneStructModel;
class UserItemModel;

class MasterItemModel : public MasterModelBase {
public:
    enum ItemType : int {
        ITEM_TYPE_NONE = 0,
        ITEM_TYPE_WEAPON = 1,
        ITEM_TYPE_SHIELD = 2,
        ITEM_TYPE_ARMOR = 3,
        ITEM_TYPE_ACCESSORY = 4,
        ITEM_TYPE_5 = 5,
        ITEM_TYPE_HEADDRESS = 6,
        ITEM_TYPE_7 = 7,
    };

    static const std::string KEY_HP_INC;        // "hp_inc"
    static const std::string KEY_HP_MUL;        // "hp_mul"
    static const std::string KEY_ATTACK_INC;    // "attack_inc"
    static const std::string KEY_ATTACK_MUL;    // "attack_mul"
    static const std::string KEY_DEFENSE_INC;   // "defense_inc"
    static const std::string KEY_DEFENSE_MUL;   // "defense_mul"
    static const std::string KEY_SPEED_INC;     // "speed_inc"
    static const std::string KEY_SPEED_MUL;     // "speed_mul"
    static const std::string KEY_LUCK_INC;      // "luck_inc"
    static const std::string KEY_LUCK_MUL;      // "luck_mul"
    static const std::string KEY_COIN_MUL;      // "coin_mul" (the coin multiplier of an option)

    // A negative id gives createEmpty(id); otherwise the row (every column 0 or "" when there is
    // none) at level 1.
    static std::shared_ptr<MasterItemModel> create(int id);
    // The master of an owned item at the item's level (clamped by the master) with its seed
    // set; an empty-slot placeholder keeps the record createEmpty gives. Null for a null item.
    static std::shared_ptr<MasterItemModel> create(const std::shared_ptr<UserItemModel>& item);
    // The same from the parts of an owned item.
    static std::shared_ptr<MasterItemModel> create(int id, int level, const std::shared_ptr<TaneStructModel>& taneStruct);
    // The placeholder of an empty equipment slot: -1 weapon, -2 shield, -3 armour, -4 accessory,
    // -6 headdress (any other code: type 0); rarity 1, every multiplier 100, all else 0.
    static std::shared_ptr<MasterItemModel> createEmpty(int code);

    // Classification by master id alone (all bounds inclusive).
    static bool canLevelUpFromId(int id) { return id >= 1000000 && id <= 3999999; }
    static bool isSpecialItem(int id) { return id >= 5000000 && id <= 5999999; }
    // Items that cannot be sent home from a run.
    static bool isNonPorterItem(int id) { return (id >= 5000000 && id <= 5099999) || (id >= 5199999 && id <= 5999999); }
    static bool isMaterial(int id) { return id >= 5100000 && id <= 5199998; }
    static bool isMateria(int id) { return id >= 5100000 && id <= 5109998; }
    static bool isTane(int id) { return id >= 5110000 && id <= 5119998; }
    static bool isTicket(int id) { return id / 10000 >= 501 && id / 10000 <= 503; }
    // The seed item of a status key; 0 for any other key.
    static int getTaneMasterIdByKey(const std::string& key);
    // The "type" column of the item's row (0 without one), and the kind tests on it.
    static int detectItemType(int id);
    static bool isWeapon(int id) { return detectItemType(id) == ITEM_TYPE_WEAPON; }
    static bool isSheild(int id) { return detectItemType(id) == ITEM_TYPE_SHIELD; }
    static bool isArmor(int id) { return detectItemType(id) == ITEM_TYPE_ARMOR; }
    static bool isAccessory(int id) { return detectItemType(id) == ITEM_TYPE_ACCESSORY; }
    static bool isHeaddress(int id) { return detectItemType(id) == ITEM_TYPE_HEADDRESS; }
    // Whether the item counts against the item box: not a headdress, not a ticket.
    static bool isManagedItemBox(int id) { return !isTicket(id) && !isHeaddress(id); }
    static bool showWeaponTypeIcon(ItemType type);
    // A status pair is shown when it changes something: a bonus other than 0 or a multiplier other
    // than 100.
    static bool isVisibleStatus(int inc, int mul) { return inc != 0 || mul != 100; }
    // The seed icon of a status key ("" for any other key).
    static std::string getTaneIconPathByKey(const std::string& key);
    // The picture of the status a key names: "image/ui/stat_" + its icon name + ".png".
    static std::string getStatusIconPath(const std::string& key);

    virtual ~MasterItemModel() = default;

    virtual int getId() const { return m_id; }
    virtual void setId(int value) { m_id = value; }
    virtual int getAlbumId() const { return m_albumId; }
    virtual void setAlbumId(int value) { m_albumId = value; }
    virtual ItemType getType() const { return m_type; }
    virtual void setType(ItemType value) { m_type = value; }
    virtual int getEquipType() const { return m_equipType; }
    virtual void setEquipType(int value) { m_equipType = value; }
    virtual int getElementType() const { return m_elementType; }
    virtual void setElementType(int value) { m_elementType = value; }
    virtual std::string getOption() const { return m_option; }
    virtual void setOption(const std::string& value) { m_option = value; }
    virtual int getPossessable() const { return m_possessable; }
    virtual void setPossessable(int value) { m_possessable = value; }
    virtual int getMaxLevel() const { return m_maxLevel; }
    virtual void setMaxLevel(int value) { m_maxLevel = value; }
    virtual int getSellingCoins() const { return m_sellingCoins; }
    virtual void setSellingCoins(int value) { m_sellingCoins = value; }
    virtual int getSellingGachaPoints() const { return m_sellingGachaPoints; }
    virtual void setSellingGachaPoints(int value) { m_sellingGachaPoints = value; }
    virtual int getEnhancingCoins() const { return m_enhancingCoins; }
    virtual void setEnhancingCoins(int value) { m_enhancingCoins = value; }
    virtual int getEnhancingPowerStones() const { return m_enhancingPowerStones; }
    virtual void setEnhancingPowerStones(int value) { m_enhancingPowerStones = value; }
    // The localised description of "item_text", line breaks unescaped; a text stored with
    // setDescription takes its place.
    virtual std::string getDescription() const;
    virtual void setDescription(const std::string& value) { m_description = value; }
    virtual int getRarity() const { return m_rarity; }
    virtual void setRarity(int value) { m_rarity = value; }
    virtual void setHpInc(int value) { m_hpInc = value; }
    virtual int getHpInc() const { return m_hpInc; }
    virtual void setHpMul(int value) { m_hpMul = value; }
    virtual int getHpMul() const { return m_hpMul; }
    virtual void setAttackInc(int value) { m_attackInc = value; }
    virtual int getAttackInc() const { return m_attackInc; }
    virtual void setAttackMul(int value) { m_attackMul = value; }
    virtual int getAttackMul() const { return m_attackMul; }
    virtual void setDefenseInc(int value) { m_defenseInc = value; }
    virtual int getDefenseInc() const { return m_defenseInc; }
    virtual void setDefenseMul(int value) { m_defenseMul = value; }
    virtual int getDefenseMul() const { return m_defenseMul; }
    virtual void setSpeedInc(int value) { m_speedInc = value; }
    virtual int getSpeedInc() const { return m_speedInc; }
    virtual void setSpeedMul(int value) { m_speedMul = value; }
    virtual int getSpeedMul() const { return m_speedMul; }
    virtual void setLuckInc(int value) { m_luckInc = value; }
    virtual int getLuckInc() const { return m_luckInc; }
    virtual void setLuckMul(int value) { m_luckMul = value; }
    virtual int getLuckMul() const { return m_luckMul; }
    virtual void setSkill(int value) { m_skill = value; }
    virtual int getSkill() const { return m_skill; }
    virtual void setBloodAttackSkillId(int value) { m_bloodAttackSkillId = value; }
    virtual int getBloodAttackSkillId() const { return m_bloodAttackSkillId; }
    virtual void setBloodDefenseSkillId(int value) { m_bloodDefenseSkillId = value; }
    virtual int getBloodDefenseSkillId() const { return m_bloodDefenseSkillId; }
    virtual void setConditionDefenseGroupId(int value) { m_conditionDefenseGroupId = value; }
    virtual int getConditionDefenseGroupId() const { return m_conditionDefenseGroupId; }
    virtual int getOffsetX() const { return m_offsetX; }
    virtual void setOffsetX(int value) { m_offsetX = value; }
    virtual int getOffsetY() const { return m_offsetY; }
    virtual void setOffsetY(int value) { m_offsetY = value; }
    virtual int getOffsetRot() const { return m_offsetRot; }
    virtual void setOffsetRot(int value) { m_offsetRot = value; }

    // The level (clamped to the maximum level, no lower bound): the row is read again, scaled to
    // the level and given the seed set's bonuses.
    void setLevel(int level);
    int getLevel() const { return m_level; }
    // The seed set (may be null): the row is read again, scaled to the level and given its bonuses.
    void setTaneStruct(std::shared_ptr<TaneStructModel> taneStruct);
    std::shared_ptr<TaneStructModel> getTaneStruct() const { return m_taneStruct; }

    bool shouldShowLevel() const { return m_type == ITEM_TYPE_WEAPON || m_type == ITEM_TYPE_SHIELD || m_type == ITEM_TYPE_ARMOR; }
    bool canEquipHand() const { return m_type == ITEM_TYPE_WEAPON || m_type == ITEM_TYPE_SHIELD; }
    bool isWeapon() const { return m_type == ITEM_TYPE_WEAPON; }
    bool isSheild() const { return m_type == ITEM_TYPE_SHIELD; }
    bool isArmor() const { return m_type == ITEM_TYPE_ARMOR; }
    bool isAccessory() const { return m_type == ITEM_TYPE_ACCESSORY; }
    bool canEnhance() const { return shouldShowLevel(); }
    bool canSell() const { return shouldShowLevel() || m_type == ITEM_TYPE_ACCESSORY || m_type == ITEM_TYPE_7; }

    // The localised name; a weapon, shield or armour above or below level 1 as "name Lv.N".
    std::string getName() const;
    // Status key to display text ("HP: +10", "HP: x110%") for every bonus other than 0 and every
    // multiplier other than 100, and the coin multiplier of a coin option; in key order.
    std::map<std::string, std::string> getAppealMap() const;
    // The same with the values alone ("+10", "\u00d7110%").
    std::map<std::string, std::string> getAppealVaueMap() const;
    // The game text of the status a key names ("txt_attack" ... "txt_coins"); "" otherwise.
    std::string getStatusText(const std::string& key) const;
    // The icon name of the status a key names ("atk" ... "coin"); "" otherwise.
    std::string getIconPath(const std::string& key) const;

    // Coins and power stones to raise an item of this kind from level `from` to level `to`
    // (0 when from >= to): the coin unit times the sum of k^2, and the sum of u + u k^3 / 5 for
    // the stone unit u, over k = from + 1 ... to.
    int getEnhancingCoinsCost(int from, int to) const;
    int getEnhancingPowerStonesCost(int from, int to) const;
    // The same prices for any unit in 64 bits (no wrap for large units or level 99).
    static std::int64_t enhancingCoinsPrice(std::int64_t unit, int from, int to);
    static std::int64_t enhancingPowerStonesPrice(std::int64_t unit, int from, int to);

private:
    MasterItemModel() = default;

    // Every field from the row of that id (the level and seed set are kept).
    void parse(int id);
    // Scales the bonuses and multipliers and the price to the level.
    void applyLevel(int level);
    void applyTane();
    std::string appealText(bool withLabel) const;
    std::map<std::string, std::string> appealMap(bool withLabel) const;

    int m_id = 0;
    int m_albumId = 0;
    ItemType m_type = ITEM_TYPE_NONE;
    int m_equipType = 0;
    int m_elementType = 0;
    std::string m_option;
    int m_possessable = 0;
    int m_maxLevel = 0;
    int m_sellingCoins = 0;
    int m_sellingGachaPoints = 0;
    int m_enhancingCoins = 0;
    int m_enhancingPowerStones = 0;
    std::string m_description;
    int m_rarity = 0;
    int m_hpInc = 0;
    int m_hpMul = 0;
    int m_attackInc = 0;
    int m_attackMul = 0;
    int m_defenseInc = 0;
    int m_defenseMul = 0;
    int m_speedInc = 0;
    int m_speedMul = 0;
    int m_luckInc = 0;
    int m_luckMul = 0;
    int m_skill = 0;
    int m_bloodAttackSkillId = 0;
    int m_bloodDefenseSkillId = 0;
    int m_conditionDefenseGroupId = 0;
    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_offsetRot = 0;
    int m_level = 0;
    std::shared_ptr<TaneStructModel> m_taneStruct;
};

}  // namespace tovra
