/*
 * Builds item records from the master table, with their statuses worked out for a level and an
 * optional seed (tane), and derives texts, icon paths and enhancing costs from them. The status
 * fields hold finished values, not row values, so each change of level or seed runs the same three
 * steps in order: parse restores the row, applyLevel scales it, applyTane adds the seed. Negative
 * ids stand for empty slots and get a neutral record without reading a row. The seed ids, icons
 * and seed bonuses all depend on the order of one shared key table.
 */
#include "master/MasterItemModel.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "Classes/Util/Converter.h"
#include "Classes/Util/StringUtil.h"
#include "Classes/Util/TypeTextUtil.h"
#include "master/MasterGameTextModel.h"
#include "master/MasterOptionModel.h"
#include "master/MasterRowReader.h"
#include "model/UserItemModel.h"
#include "master/MasterType.h"
#include "model/TaneStructModel.h"

namespace tovra {

// These strings serve as keys of the appeal maps and of the seed lookups. KEY_COIN_MUL is not
// among the ten status keys, so it has no seed id and no seed icon.
const std::string MasterItemModel::KEY_HP_INC = "hp_inc";
const std::string MasterItemModel::KEY_HP_MUL = "hp_mul";
const std::string MasterItemModel::KEY_ATTACK_INC = "attack_inc";
const std::string MasterItemModel::KEY_ATTACK_MUL = "attack_mul";
const std::string MasterItemModel::KEY_DEFENSE_INC = "defense_inc";
const std::string MasterItemModel::KEY_DEFENSE_MUL = "defense_mul";
const std::string MasterItemModel::KEY_SPEED_INC = "speed_inc";
const std::string MasterItemModel::KEY_SPEED_MUL = "speed_mul";
const std::string MasterItemModel::KEY_LUCK_INC = "luck_inc";
const std::string MasterItemModel::KEY_LUCK_MUL = "luck_mul";
const std::string MasterItemModel::KEY_COIN_MUL = "coin_mul";

namespace {

// The ten status keys in seed-id order; seed id 5,110,000 + index.
const std::string* const kStatusKeys[] = {
    &MasterItemModel::KEY_HP_INC,      &MasterItemModel::KEY_HP_MUL,      &MasterItemModel::KEY_ATTACK_INC,
    &MasterItemModel::KEY_ATTACK_MUL,  &MasterItemModel::KEY_DEFENSE_INC, &MasterItemModel::KEY_DEFENSE_MUL,
    &MasterItemModel::KEY_SPEED_INC,   &MasterItemModel::KEY_SPEED_MUL,   &MasterItemModel::KEY_LUCK_INC,
    &MasterItemModel::KEY_LUCK_MUL,
};
constexpr int kFirstTaneId = 5110000;

// The level scaling rounds every step to single precision. The growth and the sum are separate
// statements so that no compiler fuses them into one multiply-add, whose single rounding would
// change the truncated results.

// Single-precision float to int, truncated toward zero, held inside the int range.
int truncated(float value)
{
    // The literal rounds to 2147483648 in single precision, so this test catches every value too
    // large for an int; casting such a value would be undefined behaviour.
    if (value >= 2147483647.0f) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

// A flat bonus grows by a tenth of its level-1 value per level above 1.
int scaleBonus(int bonus, int x)
{
    const float base = static_cast<float>(bonus);
    // With a bonus of 15 at level 2, x is 1 and the growth 1.5, so the sum 16.5 is cut to 16.
    const float growth = static_cast<float>(x) * (base * 0.1f);
    return truncated(base + growth);
}

// A multiplier other than 100 grows by 2 % of its level-1 value per level above 1.
int scaleMultiplier(int mul, int x)
{
    // 100 percent means no change, and it must stay so at every level. Other values grow from
    // their own size: 150 at level 3 gives 150 + 2 * 3 = 156, and a reducing 50 gives 52.
    if (mul == 100) {
        return mul;
    }
    const float base = static_cast<float>(mul);
    const float growth = static_cast<float>(x) * (base * 0.02f);
    return truncated(base + growth);
}

std::string format(const char* pattern, const std::string& label, int value)
{
    // Longer results are cut to 255 bytes plus the terminator.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, label.c_str(), value);
    return buffer;
}

// The status a key names, by the first substring that occurs; -1 for none.
int statusOfKey(const std::string& key)
{
    // The index returned is used in kStatusIcons and in the table of getStatusText, so all three
    // lists must keep the same order. The suffix is ignored: hp_inc and hp_mul both give 2.
    static const char* const kNames[] = {"attack", "defense", "hp", "speed", "luck", "coin"};
    for (int i = 0; i < 6; ++i) {
        if (key.find(kNames[i]) != std::string::npos) {
            return i;
        }
    }
    return -1;
}

// The icon names of the statuses of statusOfKey, in its order.
const char* const kStatusIcons[] = {"atk", "def", "hp", "spd", "luck", "coin"};

}  // namespace

std::shared_ptr<MasterItemModel> MasterItemModel::create(int id)
{
    if (id < 0) {
        return createEmpty(id);
    }
    std::shared_ptr<MasterItemModel> record(new MasterItemModel());
    record->parse(id);
    // setLevel(1) without reading the row a second time: the record holds the row as read.
    record->m_level = std::min(1, record->m_maxLevel);
    // A max_level of 0 makes the level 0 and x -1, so a bonus of 20 drops to 18 and the selling
    // price becomes 0.
    record->applyLevel(record->m_level);
    return record;
}

std::shared_ptr<MasterItemModel> MasterItemModel::create(int id, int level, const std::shared_ptr<TaneStructModel>& taneStruct)
{
    auto master = create(id);
    // An empty slot ignores the level and the seed passed in.
    if (id < 0) {
        return master;
    }
    if (taneStruct) {
        master->setTaneStruct(taneStruct);
    }
    // Either setter rebuilds the record from the row with both level and seed, so this check only
    // spares a needless second rebuild. A level above the maximum differs here too and is capped
    // by setLevel.
    if (master->getLevel() != level) {
        master->setLevel(level);
    }
    return master;
}

std::shared_ptr<MasterItemModel> MasterItemModel::create(const std::shared_ptr<UserItemModel>& item)
{
    if (!item) {
        return nullptr;
    }
    return create(item->getMasterItemId(), item->getLevel(), item->getTaneStruct());
}

// Builds the record of an empty slot, where the code chooses only the item type. Code -5 and
// unlisted codes keep the default type, and the code itself is not stored as the id.
std::shared_ptr<MasterItemModel> MasterItemModel::createEmpty(int code)
{
    std::shared_ptr<MasterItemModel> record(new MasterItemModel());
    switch (code) {
    case -1: record->m_type = ITEM_TYPE_WEAPON; break;
    case -2: record->m_type = ITEM_TYPE_SHIELD; break;
    case -3: record->m_type = ITEM_TYPE_ARMOR; break;
    case -4: record->m_type = ITEM_TYPE_ACCESSORY; break;
    case -6: record->m_type = ITEM_TYPE_HEADDRESS; break;
    default: break;
    }
    record->m_rarity = 1;
    // 100 is the neutral multiplier, which appealMap leaves out of its result.
    record->m_hpMul = record->m_attackMul = record->m_defenseMul = record->m_speedMul = record->m_luckMul = 100;
    return record;
}

// Overwrites every field that comes from the row and so undoes earlier scaling and seed bonuses.
// The level, the seed and a description set on the record stay as they are, and the id is kept
// whatever the row holds.
void MasterItemModel::parse(int id)
{
    const Row row = MasterDataManager::getInstance()->load(MASTER_ITEM, id);
    MasterRowReader in(MASTER_ITEM, row);
    m_id = id;
    m_albumId = in.wholeInteger("album_id");
    m_type = static_cast<ItemType>(in.wholeInteger("type"));
    m_equipType = in.wholeInteger("equip_type");
    m_elementType = in.wholeInteger("element_type");
    m_option = in.text("option");
    m_possessable = in.flag("possessable") ? 1 : 0;
    m_maxLevel = in.wholeInteger("max_level");
    m_sellingCoins = in.wholeInteger("selling_coins");
    m_sellingGachaPoints = in.wholeInteger("gacha_point");
    m_enhancingCoins = in.wholeInteger("enhancing_coins");
    m_enhancingPowerStones = in.wholeInteger("enhancing_power_stones");
    m_rarity = in.wholeInteger("rarity");
    m_hpInc = in.wholeInteger("hp_inc");
    m_hpMul = in.wholeInteger("hp_mul");
    m_attackInc = in.wholeInteger("attack_inc");
    m_attackMul = in.wholeInteger("attack_mul");
    m_defenseInc = in.wholeInteger("defense_inc");
    m_defenseMul = in.wholeInteger("defense_mul");
    m_speedInc = in.wholeInteger("speed_inc");
    m_speedMul = in.wholeInteger("speed_mul");
    m_luckInc = in.wholeInteger("luck_inc");
    m_luckMul = in.wholeInteger("luck_mul");
    m_skill = in.wholeInteger("skill");
    m_bloodAttackSkillId = in.wholeInteger("blood_attack_skill");
    m_bloodDefenseSkillId = in.wholeInteger("blood_defense_skill");
    m_conditionDefenseGroupId = in.wholeInteger("condition_defense_group_id");
    m_offsetX = in.wholeInteger("offset_x");
    m_offsetY = in.wholeInteger("offset_y");
    m_offsetRot = in.wholeInteger("offset_rot");
}

// Expects values fresh from parse, because it scales the fields in place. Run twice at level 2, it
// would turn a bonus of 20 into 22 and then 24.
void MasterItemModel::applyLevel(int level)
{
    const int x = level - 1;
    m_hpInc = scaleBonus(m_hpInc, x);
    m_attackInc = scaleBonus(m_attackInc, x);
    m_defenseInc = scaleBonus(m_defenseInc, x);
    m_speedInc = scaleBonus(m_speedInc, x);
    m_luckInc = scaleBonus(m_luckInc, x);
    m_hpMul = scaleMultiplier(m_hpMul, x);
    m_attackMul = scaleMultiplier(m_attackMul, x);
    m_defenseMul = scaleMultiplier(m_defenseMul, x);
    m_speedMul = scaleMultiplier(m_speedMul, x);
    m_luckMul = scaleMultiplier(m_luckMul, x);
    // The price is multiplied by the level itself, so 50 coins at level 4 become 200. The product
    // is formed in 64 bits to avoid signed overflow; gacha points are not scaled.
    m_sellingCoins = static_cast<int>(static_cast<std::int64_t>(m_sellingCoins) * level);
}

void MasterItemModel::applyTane()
{
    if (!m_taneStruct) {
        return;
    }
    // The order must match kStatusKeys, since one index picks both the field and the key. Seed
    // bonuses are added after the level scaling and do not grow with it: 20 at level 2 with a seed
    // of 5 gives 22 + 5 = 27.
    int* const fields[] = {&m_hpInc,      &m_hpMul,      &m_attackInc, &m_attackMul, &m_defenseInc,
                           &m_defenseMul, &m_speedInc,   &m_speedMul,  &m_luckInc,   &m_luckMul};
    for (int i = 0; i < 10; ++i) {
        *fields[i] += m_taneStruct->getTaneAdditionalSpec(*kStatusKeys[i]);
    }
}

void MasterItemModel::setLevel(int level)
{
    // Only the upper end is limited: with a maximum of 10, level 15 becomes 10, while a level
    // below 1 passes unchanged.
    if (m_maxLevel < level) {
        level = m_maxLevel;
    }
    m_level = level;
    // The row must be read again first, or the new level would scale values that already contain
    // the old level and the seed.
    parse(m_id);
    applyLevel(m_level);
    applyTane();
}

// Replaces the seed and rebuilds the statuses at the current level. A null pointer removes the
// seed, because applyTane then adds nothing to the freshly scaled values.
void MasterItemModel::setTaneStruct(std::shared_ptr<TaneStructModel> taneStruct)
{
    m_taneStruct = std::move(taneStruct);
    parse(m_id);
    applyLevel(m_level);
    applyTane();
}

// Maps a status key to its seed id by table position: attack_mul has index 3 and gives 5110003. A
// key outside the table, such as coin_mul, gives 0.
int MasterItemModel::getTaneMasterIdByKey(const std::string& key)
{
    for (int i = 0; i < 10; ++i) {
        if (key == *kStatusKeys[i]) {
            return kFirstTaneId + i;
        }
    }
    return 0;
}

// Reads just the type column, without building and scaling a whole record.
int MasterItemModel::detectItemType(int id)
{
    return readWholeInt(MasterDataManager::getInstance()->load(MASTER_ITEM, id), "type");
}

bool MasterItemModel::showWeaponTypeIcon(ItemType type)
{
    // Headdresses are not in this list and give false.
    return type == ITEM_TYPE_WEAPON || type == ITEM_TYPE_SHIELD || type == ITEM_TYPE_ARMOR ||
           type == ITEM_TYPE_ACCESSORY || type == ITEM_TYPE_7;
}

std::string MasterItemModel::getTaneIconPathByKey(const std::string& key)
{
    static const char* const kColours[] = {"green", "red", "yellow", "blue", "purple"};
    for (int i = 0; i < 10; ++i) {
        if (key == *kStatusKeys[i]) {
            // Each colour covers the two neighbouring keys of one status, with the flat bonus at
            // the even index. For speed_mul, index 7 gives colour 3 and an odd remainder, hence
            // icon_seed_blue_percentage.png.
            return std::string("image/ui/icon_seed_") + kColours[i / 2] + (i % 2 == 0 ? "_plus.png" : "_percentage.png");
        }
    }
    return std::string();
}

std::string MasterItemModel::getName() const
{
    const std::string name = getText(MASTER_ITEM_TEXT, "name", m_id);
    // The level is appended only when it differs from 1, as in "name Lv.5".
    if (shouldShowLevel() && m_level != 1) {
        return format("%s Lv.%d", name, m_level);
    }
    return name;
}

std::string MasterItemModel::getDescription() const
{
    // A description set on the record wins over the master text and is returned as it stands,
    // without unescaping.
    if (!m_description.empty()) {
        return m_description;
    }
    return StringUtil::replaceEscapedLinebreak(getText(MASTER_ITEM_TEXT, "description", m_id));
}

// Collects the statuses worth showing, as formatted text by key. Bonuses of 0 and multipliers of
// 100 are left out, so an item without effects gives an empty map. The values already include
// level and seed, and a std::map iterates by key, so attack comes before hp whatever the order of
// the table below.
std::map<std::string, std::string> MasterItemModel::appealMap(bool withLabel) const
{
    struct Status {
        const std::string& incKey;
        const std::string& mulKey;
        int inc;
        int mul;
        const char* label;
    };
    const Status statuses[] = {
        {KEY_HP_INC, KEY_HP_MUL, m_hpInc, m_hpMul, "txt_hp"},
        {KEY_ATTACK_INC, KEY_ATTACK_MUL, m_attackInc, m_attackMul, "txt_attack"},
        {KEY_DEFENSE_INC, KEY_DEFENSE_MUL, m_defenseInc, m_defenseMul, "txt_defense"},
        {KEY_SPEED_INC, KEY_SPEED_MUL, m_speedInc, m_speedMul, "txt_speed"},
        {KEY_LUCK_INC, KEY_LUCK_MUL, m_luckInc, m_luckMul, "txt_luck"},
    };
    const char* const incPattern = withLabel ? "%s: +%d" : "%s+%d";
    const char* const mulPattern = withLabel ? "%s: x%d%%" : "%s\u00d7%d%%";
    std::map<std::string, std::string> map;
    for (const Status& status : statuses) {
        const std::string label = withLabel ? MasterGameTextModel::get(status.label) : std::string();
        if (status.inc != 0) {
            map[status.incKey] = format(incPattern, label, status.inc);
        }
        if (status.mul != 100) {
            map[status.mulKey] = format(mulPattern, label, status.mul);
        }
    }
    if (!m_option.empty()) {
        // The option column holds an option id as text. Only an option of the coin multiplier type
        // adds an entry, and its parameter is shown without level scaling.
        const auto option = MasterOptionModel::create(Converter::toInt(m_option));
        if (option && option->getOptionType() == MasterOptionModel::OPTION_TYPE_COIN_MUL) {
            const std::string label = withLabel ? MasterGameTextModel::get("txt_coins") : std::string();
            map[KEY_COIN_MUL] = format(mulPattern, label, option->getParam());
        }
    }
    return map;
}

std::map<std::string, std::string> MasterItemModel::getAppealMap() const
{
    return appealMap(true);
}

// Gives the same keys as getAppealMap, so the bare values can be matched to the labelled texts by
// key.
std::map<std::string, std::string> MasterItemModel::getAppealVaueMap() const
{
    return appealMap(false);
}

std::string MasterItemModel::getStatusText(const std::string& key) const
{
    // The order follows statusOfKey, not that of the status keys.
    static const char* const kTexts[] = {"txt_attack", "txt_defense", "txt_hp", "txt_speed", "txt_luck", "txt_coins"};
    const int status = statusOfKey(key);
    return status < 0 ? std::string() : MasterGameTextModel::get(kTexts[status]);
}

// Returns only the short icon name, such as "atk", with no folder or extension; a key that names
// no status gives an empty string.
std::string MasterItemModel::getIconPath(const std::string& key) const
{
    const int status = statusOfKey(key);
    return status < 0 ? std::string() : kStatusIcons[status];
}

std::string MasterItemModel::getStatusIconPath(const std::string& key)
{
    const int status = statusOfKey(key);
    // luck_inc gives image/ui/stat_luck.png, while a key without a status still gives a path,
    // image/ui/stat_.png.
    return std::string("image/ui/stat_") + (status < 0 ? "" : kStatusIcons[status]) + ".png";
}

std::int64_t MasterItemModel::enhancingCoinsPrice(std::int64_t unit, int from, int to)
{
    std::int64_t squares = 0;
    // Each step costs the square of the level reached, so from 1 to 3 at unit 10 is (4 + 9) * 10 =
    // 130. The starting level is not charged, and to at or below from gives 0. The counter is
    // 64-bit so that from + 1 cannot overflow.
    for (std::int64_t k = std::int64_t{from} + 1; k <= to; ++k) {
        squares += k * k;
    }
    return squares * unit;
}

std::int64_t MasterItemModel::enhancingPowerStonesPrice(std::int64_t unit, int from, int to)
{
    std::int64_t total = 0;
    for (std::int64_t k = std::int64_t{from} + 1; k <= to; ++k) {
        // The division drops its remainder at each level, so it must not be moved out of the loop.
        // From 1 to 3 at unit 2 costs 2 + 16 / 5 = 5 and 2 + 54 / 5 = 12, together 17; dividing
        // once at the end would give 18.
        total += unit + unit * k * k * k / 5;
    }
    return total;
}

int MasterItemModel::getEnhancingCoinsCost(int from, int to) const
{
    const std::int64_t price = enhancingCoinsPrice(m_enhancingCoins, from, to);
    // Only the low 32 bits of the price are kept, so 4294967301 would come out as 5.
    return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(price)));
}

int MasterItemModel::getEnhancingPowerStonesCost(int from, int to) const
{
    const std::int64_t price = enhancingPowerStonesPrice(m_enhancingPowerStones, from, to);
    // Narrowed to 32 bits in the same way as the coin cost; with cubes in the sum, high levels
    // reach that limit sooner.
    return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(price)));
}

}  // namespace tovra
