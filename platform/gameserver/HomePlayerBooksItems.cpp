// HomePlayerBooks: the items' side of the books. An owned item's lock, sale, enhancement (with
// coins, power stones, seeds, or by feeding others), its combination, the material sales and the
// equipment presets; each priced by the master item as the client's dialogs price it.
#include "platform/gameserver/HomePlayerBooks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/gameserver/AnswerJson.h"
#include "platform/gameserver/HomePlayerBooksShared.h"
#include "platform/gameserver/HomeRefusalCodes.h"
#include "platform/gameserver/UserDataAnswer.h"

namespace platform::testing {

using namespace answer_json;
using namespace home_books;

namespace {

// The coins raising an item of coin unit `unit` from level `from` to `to` cost: the unit times
// the sum of k squared for k = from + 1 .. to, in 32-bit integers as the client counts it.
long long enhancingCoins(long long unit, int from, int to) {
    std::uint32_t squares = 0;  // wraps as the client's signed sum does, without its undefined behaviour
    for (int k = from + 1; k <= to; ++k) squares += static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(k);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(unit) * squares);
}

// The power stones raising an item of stone unit `unit` from level `from` to `to` cost: the
// sum over each level k gained of unit + unit * k cubed / 5, in 32-bit integers as the client
// counts it.
long long enhancingStones(long long unit, int from, int to) {
    std::uint32_t sum = 0;  // wraps as the client's signed sum does
    for (int k = from + 1; k <= to; ++k) {
        const auto cube = static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(k);
        const auto scaled = static_cast<std::int32_t>(static_cast<std::uint32_t>(unit) * cube);
        sum += static_cast<std::uint32_t>(unit) + static_cast<std::uint32_t>(scaled / 5);
    }
    return static_cast<std::int32_t>(sum);
}


// The equipment presets a player holds.
constexpr int kPresets = 5;

}  // namespace

void HomePlayerBooks::materialsBlock(json_t* answer, const std::set<int>& ids) const {
    json_t* block = json_array();
    for (int id : ids) {
        json_t* m = json_object();
        setInt(m, "item_id", id);
        const auto it = materials_.find(id);
        setInt(m, "quantity", it == materials_.end() ? 0 : it->second);
        json_array_append_new(block, update(m));
    }
    json_object_set_new(answer, "user_materials", block);
}

HomePlayerBooks::Outcome HomePlayerBooks::sellMaterial(json_t* request) {
    const long long id = onlyOf(request, "material_item_ids");
    const long long count = onlyOf(request, "material_sell_count");
    const long long coins = intOf(json_object_get(request, "selling_coins"));
    const auto it = materials_.find(static_cast<int>(id));
    if (it == materials_.end() || count < 1 || it->second < count)
        return {"", home_refusal::kMaterialNotOwned, "not that many of material " + std::to_string(id) + " owned"};
    if (coins < 0) return {"", home_refusal::kNegativePrice, "a sale pays no negative price"};
    // Each piece sells for the master item's selling coins at level 1, the level held to the
    // item's highest as the client's record holds it (a row without one sells for nothing).
    const long long level = std::min<long long>(1, masterNumber("item", id, "max_level"));
    const long long price = masterNumber("item", id, "selling_coins") * level * count;
    if (coins != price)
        return {"", home_refusal::kAnotherPrice, std::to_string(count) + " of material " + std::to_string(id) + " sell for " +
                                std::to_string(price) + " coins, not " + std::to_string(coins)};
    json_t* answer = json_object();
    run_.changePurse(
        [coins](LocalRunServer::Purse& purse) {
            purse.coins += static_cast<int>(coins);
            return true;
        },
        answer);
    it->second -= static_cast<int>(count);
    materialsBlock(answer, {static_cast<int>(id)});
    if (it->second == 0) materials_.erase(it);
    save();
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::lockItem(json_t* request) {
    // One id to lock or one to unlock, as the item detail sends it.
    std::vector<std::pair<std::string, bool>> changes;
    for (const auto& [key, lock] : {std::pair<const char*, bool>{"lock_user_item_ids", true}, {"unlock_user_item_ids", false}}) {
        size_t i;
        json_t* id;
        json_array_foreach(json_object_get(request, key), i, id) {
            changes.emplace_back(json_is_string(id) ? json_string_value(id) : std::to_string(intOf(id)), lock);
        }
    }
    const std::vector<LocalRunServer::Item> items = run_.purse().items;
    json_t* block = json_array();
    for (const auto& [id, lock] : changes) {
        const auto it = std::find_if(items.begin(), items.end(), [&id = id](const LocalRunServer::Item& item) { return item.id == id; });
        if (it == items.end()) {
            json_decref(block);
            return {"", home_refusal::kItemNotOwned, "no item " + id + " owned"};
        }
        json_t* data = json_object();
        setText(data, "id", it->id);
        setInt(data, "item_id", it->masterId);
        setInt(data, "level", it->level);
        json_array_append_new(block, update(data));
    }
    for (const auto& [id, lock] : changes) {
        if (lock)
            locked_.insert(id);
        else
            locked_.erase(id);
    }
    json_t* answer = json_object();
    json_object_set_new(answer, "user_items", block);
    stamp(answer);
    save();
    return {dumped(answer), "", ""};
}

long long HomePlayerBooks::itemSellingCoins(long long master, long long level) const {
    // (The client's 32-bit price.)
    const long long held = std::min(level, masterNumber("item", master, "max_level"));
    return static_cast<std::int32_t>(static_cast<std::uint64_t>(masterNumber("item", master, "selling_coins") * held));
}

HomePlayerBooks::Outcome HomePlayerBooks::sellItems(json_t* request) {
    // The items named (owned, unlocked, each once) go for the master price of each at its level,
    // as the sale dialogs count it; the request names that price or is refused.
    const std::vector<std::string> ids = idsOf(request, "user_item_ids");
    const long long coins = intOf(json_object_get(request, "selling_coins"));
    if (ids.empty()) return {"", home_refusal::kNothingToSell, "nothing to sell"};
    if (coins < 0) return {"", home_refusal::kNegativePrice, "a sale pays no negative price"};
    std::set<std::string> named;
    for (const std::string& id : ids) {
        if (!named.insert(id).second) return {"", home_refusal::kNamedTwice, "item " + id + " named twice"};
        if (locked_.count(id)) return {"", home_refusal::kItemLocked, "item " + id + " is locked"};
    }
    Outcome refusal;
    json_t* answer = json_object();
    const bool sold = run_.changePurse(
        [&](LocalRunServer::Purse& purse) {
            long long price = 0;
            for (const std::string& id : ids) {
                const auto it = std::find_if(purse.items.begin(), purse.items.end(),
                                             [&id](const LocalRunServer::Item& item) { return item.id == id; });
                if (it == purse.items.end()) {
                    refusal = {"", home_refusal::kItemNotOwned, "no item " + id + " owned"};
                    return false;
                }
                price += itemSellingCoins(it->masterId, it->level);
            }
            if (coins != price) {
                refusal = {"", home_refusal::kAnotherPrice,
                           "the items sell for " + std::to_string(price) + " coins, not " + std::to_string(coins)};
                return false;
            }
            for (const std::string& id : ids)
                purse.items.erase(std::find_if(purse.items.begin(), purse.items.end(),
                                               [&id](const LocalRunServer::Item& item) { return item.id == id; }));
            purse.coins += static_cast<int>(price);
            return true;
        },
        answer);
    if (!sold) {
        json_decref(answer);
        return refusal;
    }
    // The items block carries the owned ones whole; the sold ones are deleted.
    deleteItems(answer, ids);
    return {dumped(answer), "", ""};
}

std::optional<HomePlayerBooks::Raising> HomePlayerBooks::itemsToRaise(
    const std::vector<std::string>& ids, long long level, bool stones,
    const std::function<std::optional<Raise>(const std::string&, Outcome&)>& find, Outcome& refusal) const {
    if (ids.empty() || level < 1) {
        refusal = {"", home_refusal::kNothingToRaise, "no enhancement asked"};
        return std::nullopt;
    }
    Raising raising;
    std::set<std::string> named;
    for (const std::string& id : ids) {
        if (!named.insert(id).second) {
            refusal = {"", home_refusal::kNamedTwice, "item " + id + " named twice"};
            return std::nullopt;
        }
        const std::optional<Raise> item = find(id, refusal);
        if (!item) return std::nullopt;
        const long long most = masterNumber("item", item->master, "max_level");
        if (level <= item->level || level > most) {
            refusal = {"", home_refusal::kLevelOutOfReach,
                       "item " + id + " at level " + std::to_string(item->level) + " cannot reach level " +
                           std::to_string(level) + " (its highest is " + std::to_string(most) + ")"};
            return std::nullopt;
        }
        raising.price += stones ? enhancingStones(masterNumber("item", item->master, "enhancing_power_stones"), item->level,
                                                  static_cast<int>(level))
                                : enhancingCoins(masterNumber("item", item->master, "enhancing_coins"), item->level,
                                                 static_cast<int>(level));
        raising.items.push_back(*item);
    }
    return raising;
}

std::optional<HomePlayerBooks::Raise> HomePlayerBooks::ownedToRaise(const LocalRunServer::Purse& purse, const std::string& id,
                                                                     Outcome& refusal) {
    for (const LocalRunServer::Item& item : purse.items)
        if (item.id == id) return Raise{item.id, item.masterId, item.level};
    refusal = {"", home_refusal::kItemNotOwned, "no item " + id + " owned"};
    return std::nullopt;
}

HomePlayerBooks::Outcome HomePlayerBooks::enhanceItems(json_t* request) {
    // Paid with coins and gems to the level asked, at the master item's price: its coin unit
    // times the sum of k squared for each level k gained. The coin dialog pays that in coins
    // while they cover it, else every coin and the rest in gems (rounded up); another payment
    // is refused.
    const std::vector<std::string> ids = idsOf(request, "user_item_ids");
    const long long coins = intOf(json_object_get(request, "paying_coins"), 0);
    const long long gems = intOf(json_object_get(request, "paying_gems"), 0);
    const long long level = onlyOf(request, "items_level_up_to");
    if (coins < 0 || gems < 0) return {"", home_refusal::kAnotherPrice, "an enhancement pays no negative price"};
    Outcome refusal;
    json_t* answer = json_object();
    const bool done = run_.changePurse(
        [&](LocalRunServer::Purse& purse) {
            const std::optional<Raising> raising = itemsToRaise(
                ids, level, false, [&purse](const std::string& id, Outcome& r) { return ownedToRaise(purse, id, r); }, refusal);
            if (!raising || !takePayment(purse, raising->price, coins, gems, "the enhancement", refusal)) return false;
            for (LocalRunServer::Item& item : purse.items)
                if (std::count(ids.begin(), ids.end(), item.id)) item.level = static_cast<int>(level);
            return true;
        },
        answer);
    if (!done) {
        json_decref(answer);
        return refusal;
    }
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::feedItem(json_t* request) {
    // The fed items (owned, free: unlocked and worn in no preset, of the item's own master item,
    // each once) are used up; the item gains each one's level, up to its master item's highest.
    const json_t* target = json_object_get(request, "user_item_id");
    const std::string id = json_is_string(target) ? json_string_value(target) : std::to_string(intOf(target));
    const std::vector<std::string> used = idsOf(request, "used_user_item_ids");
    Outcome refusal = freeToFeed(used, id);
    if (!refusal.code.empty()) return refusal;
    json_t* answer = json_object();
    const bool done = run_.changePurse(
        [&](LocalRunServer::Purse& purse) {
            auto owned = [&purse](const std::string& want) {
                return std::find_if(purse.items.begin(), purse.items.end(),
                                    [&want](const LocalRunServer::Item& item) { return item.id == want; });
            };
            const auto item = owned(id);
            if (item == purse.items.end()) {
                refusal = {"", home_refusal::kItemNotOwned, "no item " + id + " owned"};
                return false;
            }
            const LocalRunServer::Item fedTo = *item;
            long long levels = 0;
            for (const std::string& fed : used) {
                const auto it = owned(fed);
                if (it == purse.items.end()) {
                    refusal = {"", home_refusal::kItemNotOwned, "no item " + fed + " owned"};
                    return false;
                }
                if (it->masterId != fedTo.masterId) {
                    refusal = {"", home_refusal::kNotOfTheItemsKind, "item " + fed + " is not of item " + id + "'s kind"};
                    return false;
                }
                levels += it->level;
            }
            for (const std::string& fed : used) purse.items.erase(owned(fed));
            owned(id)->level = raisedLevel(fedTo.masterId, fedTo.level, levels);
            return true;
        },
        answer);
    if (!done) {
        json_decref(answer);
        return refusal;
    }
    deleteItems(answer, used);
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::freeToFeed(const std::vector<std::string>& used, const std::string& target) const {
    if (used.empty()) return {"", home_refusal::kNothingToRaise, "no item to feed"};
    std::set<std::string> named;
    for (const std::string& fed : used) {
        if (fed == target) return {"", home_refusal::kFedItself, "an item cannot feed itself"};
        if (!named.insert(fed).second) return {"", home_refusal::kNamedTwice, "item " + fed + " named twice"};
        if (locked_.count(fed)) return {"", home_refusal::kItemLocked, "item " + fed + " is locked"};
        if (worn(fed)) return {"", home_refusal::kItemWorn, "item " + fed + " is worn"};
    }
    return {};
}

int HomePlayerBooks::raisedLevel(long long master, int level, long long levels) const {
    const long long most = masterNumber("item", master, "max_level");
    return static_cast<int>(std::max<long long>(level, std::min(most, level + levels)));
}

namespace {

// The item kind (the master item's "type") a preset slot takes, 0 for a key that is no slot:
// a weapon in the right hand, a shield in the left, armour on the body, a headdress on the head
// and an accessory in each of the six accessory slots.
long long slotKind(const std::string& key) {
    if (key == "right") return 1;
    if (key == "left") return 2;
    if (key == "body") return 3;
    if (key == "head") return 6;
    for (int n = 1; n <= 6; ++n)
        if (key == "accessory" + std::to_string(n)) return 4;
    return 0;
}

}  // namespace

HomePlayerBooks::Outcome HomePlayerBooks::setEquipment(json_t* request, const std::string& body) {
    // The whole preset, as the sheet sends it: every slot it keeps travels as it stands (the head
    // among them, which the sheet does not change); a slot changed takes an owned item of the
    // slot's kind (the kind not checked without master rows), and no item is in two slots. The
    // answer is the preset as asked.
    const json_t* number = json_object_get(request, "equipment_id");
    const long long preset = intOf(number);
    if (!json_is_integer(number) || preset < 1 || preset > kPresets)
        return {"", home_refusal::kNoSuchPreset, "no preset " + std::to_string(preset)};
    const std::map<std::string, std::string> held = presets_.count(static_cast<int>(preset)) ? presets_.at(static_cast<int>(preset))
                                                                                            : std::map<std::string, std::string>{};
    std::map<std::string, const LocalRunServer::Item*> owned;
    const LocalRunServer::Purse purse = run_.purse();
    for (const auto& item : purse.items) owned[item.id] = &item;
    std::map<std::string, std::string> slots;
    std::set<std::string> placed;
    const char* key;
    json_t* value;
    json_object_foreach(request, key, value) {
        if (std::strcmp(key, "equipment_id") == 0) continue;
        const std::string id = json_is_string(value) ? json_string_value(value) : std::to_string(intOf(value));
        const long long kind = slotKind(key);
        if (kind == 0) return {"", home_refusal::kNoSuchSlot, std::string("no slot ") + key};
        const auto was = held.find(key);
        const bool kept = was != held.end() && was->second == id;
        slots[key] = id;
        if (kept && kind == 6) continue;  // the head as the books hold it (a headdress by its master id)
        const auto item = owned.find(id);
        if (item == owned.end()) return {"", home_refusal::kItemNotOwned, "no item " + id + " owned for the " + key + " slot"};
        if (!placed.insert(id).second) return {"", home_refusal::kNamedTwice, "item " + id + " is in two slots"};
        const long long type = masterNumber("item", item->second->masterId, "type");
        if (!kept && master_ && type != kind)
            return {"", home_refusal::kWrongKindForSlot,
                    "item " + id + " (of kind " + std::to_string(type) + ") does not go in the " + key + " slot"};
    }
    presets_[static_cast<int>(preset)] = slots;
    save();
    return {UserDataAnswer::equipmentSet(body), "", ""};
}

json_t* HomePlayerBooks::presetJson(int id) const {
    json_t* preset = json_object();
    setInt(preset, "equipment_id", id);
    const auto it = presets_.find(id);
    if (it != presets_.end()) {
        for (const auto& [slot, item] : it->second) setText(preset, slot.c_str(), item);
    }
    return preset;
}

HomePlayerBooks::Outcome HomePlayerBooks::setHeaddress(json_t* request) {
    // The head slot of the preset takes an owned headdress (kept by its master item id); the
    // answer is the whole preset.
    const long long preset = intOf(json_object_get(request, "equipment_id"));
    const long long master = intOf(json_object_get(request, "item_id"));
    if (preset < 1 || preset > kPresets) return {"", home_refusal::kNoSuchPreset, "no preset " + std::to_string(preset)};
    if (!headdresses_.count(static_cast<int>(master)))
        return {"", home_refusal::kHeaddressNotOwned, "no headdress " + std::to_string(master) + " owned"};
    presets_[static_cast<int>(preset)]["head"] = std::to_string(master);
    save();
    json_t* answer = json_object();
    json_t* block = json_array();
    json_array_append_new(block, update(presetJson(static_cast<int>(preset))));
    json_object_set_new(answer, "user_equipments", block);
    return {dumped(answer), "", ""};
}

bool HomePlayerBooks::worn(const std::string& userItemId) const {
    for (const auto& [number, preset] : presets_) {
        for (const auto& [slot, item] : preset)
            if (slot != "head" && item == userItemId) return true;
    }
    return false;
}

HomePlayerBooks::Outcome HomePlayerBooks::combineItems(json_t* request) {
    // The recipe's ingredients are spent (its materials from the books, its items the ones the
    // request names, each free: owned, unlocked, worn in no preset, at the slot's level or
    // above, exactly the counts the recipe asks) and its required coins paid as the coin
    // dialog's panel pays them; the product joins the items at level 1.
    const long long recipe = intOf(json_object_get(request, "recipe_id"));
    const long long coins = intOf(json_object_get(request, "paying_coins"), 0);
    const long long gems = intOf(json_object_get(request, "paying_gems"), 0);
    const std::vector<std::string> ids = idsOf(request, "user_item_ids");
    const long long product = masterNumber("recipe", recipe, "product_id");
    if (product < 1) return {"", home_refusal::kNoSuchRecipe, "no recipe " + std::to_string(recipe)};
    if (coins < 0 || gems < 0) return {"", home_refusal::kAnotherPrice, "a combination pays no negative price"};
    struct Slot {
        long long item, level, count;
    };
    std::vector<Slot> slots;
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        const long long item = masterNumber("recipe", recipe, ("ingredients_" + n).c_str());
        if (item < 1) continue;
        slots.push_back({item, masterNumber("recipe", recipe, ("ingredients_level_" + n).c_str()),
                         masterNumber("recipe", recipe, ("ingredients_count_" + n).c_str())});
    }
    std::map<int, int> spent;  // material -> pieces
    for (const Slot& slot : slots) {
        if (!isMaterialId(slot.item)) continue;
        spent[static_cast<int>(slot.item)] += static_cast<int>(slot.count);
    }
    for (const auto& [material, pieces] : spent) {
        const auto it = materials_.find(material);
        if (it == materials_.end() || it->second < pieces)
            return {"", home_refusal::kMaterialNotOwned, "not " + std::to_string(pieces) + " of material " + std::to_string(material) + " owned"};
    }
    std::set<std::string> named;
    for (const std::string& id : ids) {
        if (!named.insert(id).second) return {"", home_refusal::kNamedTwice, "item " + id + " named twice"};
        if (locked_.count(id)) return {"", home_refusal::kItemLocked, "item " + id + " is locked"};
        if (worn(id)) return {"", home_refusal::kItemWorn, "item " + id + " is worn"};
    }
    const long long price = masterNumber("recipe", recipe, "required_coins");
    Outcome refusal;
    std::string made;
    json_t* answer = json_object();
    const bool done = run_.changePurse(
        [&](LocalRunServer::Purse& purse) {
            // Each named item fills the first slot of its master id still short of its count.
            std::vector<long long> filled(slots.size(), 0);
            for (const std::string& id : ids) {
                const auto it = std::find_if(purse.items.begin(), purse.items.end(),
                                             [&id](const LocalRunServer::Item& item) { return item.id == id; });
                if (it == purse.items.end()) {
                    refusal = {"", home_refusal::kItemNotOwned, "no item " + id + " owned"};
                    return false;
                }
                size_t k = 0;
                while (k < slots.size() && (isMaterialId(slots[k].item) || slots[k].item != it->masterId ||
                                            it->level < slots[k].level || filled[k] >= slots[k].count))
                    ++k;
                if (k == slots.size()) {
                    refusal = {"", home_refusal::kNotAnIngredient, "item " + id + " is no ingredient the recipe still needs"};
                    return false;
                }
                ++filled[k];
            }
            for (size_t k = 0; k < slots.size(); ++k) {
                if (!isMaterialId(slots[k].item) && filled[k] < slots[k].count) {
                    refusal = {"", home_refusal::kNotAnIngredient, "the recipe needs " + std::to_string(slots[k].count) + " of item " +
                                               std::to_string(slots[k].item)};
                    return false;
                }
            }
            if (!takePayment(purse, price, coins, gems, "the combination", refusal)) return false;
            for (const std::string& id : ids) {
                purse.items.erase(std::find_if(purse.items.begin(), purse.items.end(),
                                               [&id](const LocalRunServer::Item& item) { return item.id == id; }));
            }
            made = std::to_string(purse.nextItemId++);
            purse.items.push_back({made, static_cast<int>(product), 1});
            return true;
        },
        answer);
    if (!done) {
        json_decref(answer);
        return refusal;
    }
    std::set<int> changed;
    for (const auto& [material, pieces] : spent) {
        materials_[material] -= pieces;
        changed.insert(material);
    }
    if (!changed.empty()) materialsBlock(answer, changed);
    deleteItems(answer, ids);
    setText(answer, "result_user_item_id", made);
    save();
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::enhanceWithMaterials(json_t* request) {
    // The item is owned; the seed materials named (parallel ids and counts, each a material the
    // books hold enough of) are spent.
    const json_t* target = json_object_get(request, "user_item_id");
    const std::string id = json_is_string(target) ? json_string_value(target) : std::to_string(intOf(target));
    const json_t* idList = json_object_get(request, "spending_material_ids");
    const json_t* countList = json_object_get(request, "spending_material_counts");
    if (!json_is_array(idList) || !json_is_array(countList) || json_array_size(idList) == 0 ||
        json_array_size(idList) != json_array_size(countList))
        return {"", home_refusal::kNothingToRaise, "no material to spend"};
    const std::vector<LocalRunServer::Item> items = run_.purse().items;
    if (std::none_of(items.begin(), items.end(), [&id](const LocalRunServer::Item& item) { return item.id == id; }))
        return {"", home_refusal::kItemNotOwned, "no item " + id + " owned"};
    std::map<int, long long> spent;
    for (size_t i = 0; i < json_array_size(idList); ++i) {
        const long long material = intOf(json_array_get(idList, i));
        const long long count = intOf(json_array_get(countList, i));
        if (material < 1 || count < 1) return {"", home_refusal::kNothingToRaise, "no material to spend"};
        spent[static_cast<int>(material)] += count;
    }
    for (const auto& [material, count] : spent) {
        const auto it = materials_.find(material);
        if (it == materials_.end() || it->second < count)
            return {"", home_refusal::kMaterialNotOwned, "not that many of material " + std::to_string(material) + " owned"};
    }
    std::set<int> changed;
    for (const auto& [material, count] : spent) {
        materials_[material] -= static_cast<int>(count);
        changed.insert(material);
    }
    save();
    json_t* answer = json_object();
    materialsBlock(answer, changed);
    return {dumped(answer), "", ""};
}

HomePlayerBooks::Outcome HomePlayerBooks::changeCurrentPreset(json_t* request) {
    // One of the player's presets becomes the current one (the user_info record's).
    const long long id = intOf(json_object_get(request, "equipment_id"));
    if (id < 1 || id > kPresets) return {"", home_refusal::kNoSuchPreset, "no preset " + std::to_string(id)};
    return setInfoNumber("current_equipment_id", id, json_object());
}

void HomePlayerBooks::stampStones(json_t* answer) {
    // The sign-in's wallet opens the stones; every wallet answered after carries the books'.
    json_t* wallet = json_object_get(json_array_get(json_object_get(answer, "user_wallet"), 0), "data");
    if (!json_is_object(wallet)) return;
    if (stones_ < 0) {
        stones_ = static_cast<int>(intOf(json_object_get(wallet, "power_stones"), 0));
        save();
    }
    setInt(wallet, "power_stones", stones_);
}

HomePlayerBooks::Outcome HomePlayerBooks::enhanceWithStones(json_t* request) {
    // Power stones raise the items to the level asked, at the master item's stone price: for
    // each level k gained its stone unit plus the unit times k cubed over 5, as the stone dialog
    // counts it; another payment, or stones short, is refused.
    const std::vector<std::string> ids = idsOf(request, "user_item_ids");
    const long long paying = intOf(json_object_get(request, "paying_stones"));
    const long long level = onlyOf(request, "items_level_up_to");
    if (paying < 0) return {"", home_refusal::kAnotherPrice, "an enhancement pays no negative price"};
    if (stones_ < 0) return {"", home_refusal::kNotSignedIn, "no player signed in"};
    Outcome refusal;
    json_t* answer = json_object();
    const int stones = stones_;
    const bool done = run_.changePurse(
        [&](LocalRunServer::Purse& purse) {
            const std::optional<Raising> raising = itemsToRaise(
                ids, level, true, [&purse](const std::string& id, Outcome& r) { return ownedToRaise(purse, id, r); }, refusal);
            if (!raising) return false;
            if (paying != raising->price) {
                refusal = {"", home_refusal::kAnotherPrice, "the enhancement costs " + std::to_string(raising->price) +
                                                                " power stones, not " + std::to_string(paying)};
                return false;
            }
            if (stones < raising->price) {
                refusal = {"", home_refusal::kNotEnoughToPay, "not enough to pay"};
                return false;
            }
            for (LocalRunServer::Item& item : purse.items)
                if (std::count(ids.begin(), ids.end(), item.id)) item.level = static_cast<int>(level);
            return true;
        },
        answer);
    if (!done) {
        json_decref(answer);
        return refusal;
    }
    stones_ -= static_cast<int>(paying);
    save();
    stampStones(answer);
    return {dumped(answer), "", ""};
}

// What a run starts in: the current preset (the user_info record's, as the home's actions left
// it) and the accessory slots open; the run's books read its items from their records.
LocalRunServer::Equipment HomePlayerBooks::currentEquipment() const {
    std::lock_guard<std::mutex> lock(mutex_);
    LocalRunServer::Equipment out;
    const auto preset = presets_.find(static_cast<int>(infoNumber("current_equipment_id", 0)));
    if (preset != presets_.end()) out.slots = preset->second;
    out.accessorySlots = static_cast<int>(infoNumber("accessory_slot_count", 0));
    return out;
}

}  // namespace platform::testing
