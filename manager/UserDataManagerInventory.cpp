// tovra::UserDataManager: the owned items (with the item cache while it is on), materials and
// seeds, recipes and the choice of the items a recipe consumes, lottery tickets and box-button
// states. Main thread.
#include <jansson.h>

#include <unordered_set>

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "app/Config.h"
#include "manager/UserDataManager.h"
#include "master/MasterItemModel.h"
#include "master/MasterRecipeModel.h"
#include "model/UserBoxButtonStateModel.h"
#include "model/UserMaterialModel.h"
#include "model/UserRecipeBooksModel.h"
#include "store/ReadCheckBaseDAO.h"
#include "store/SharedJson.h"

namespace tovra {

// Answers questions about what the player holds and may spend, from models built out of stored
// JSON blocks. Items come from itemCache_ once itemCacheReady_ is set and from the BLOCK_ITEMS
// documents before that; materials follow materialCacheReady_ in the same way. getAllItems feeds
// the filters for worn and locked items, and getFreeItems in turn feeds both the ingredient counts
// and the choice of items to consume, so a change to what counts as free reaches both. The
// returned vectors are new, but with a cache on their pointers lead to the cached models, so a
// change made through one shows up for later callers.
std::vector<UserDataManager::ItemPtr> UserDataManager::readStoredItems(bool withHeaddresses) {
    std::vector<ItemPtr> items;
    const auto all = findByType(BLOCK_ITEMS);
    const char* key;
    json_t* document;
    json_object_foreach(all.get(), key, document) {
        if (!json_is_object(document)) continue;
        auto item = UserItemModel::createFromJsonString(dumpCompactJson(document));
        if (!item || (!withHeaddresses && MasterItemModel::isHeaddress(item->getMasterItemId()))) continue;
        items.push_back(item);
    }
    return items;
}

// Without the cache each call parses every stored item again, so a loop should keep the result
// instead of calling this per step. Headdresses are left out on that path.
std::vector<UserDataManager::ItemPtr> UserDataManager::getAllItems() {
    if (!itemCacheReady_) return readStoredItems(false);
    std::vector<ItemPtr> items;
    items.reserve(itemCache_.size());
    for (const auto& [id, item] : itemCache_) items.push_back(item);
    return items;
}

// The comparison is strict: with a maximum of 100, holding 100 items gives false and 101 gives
// true.
bool UserDataManager::isOverItemPossession() { return getMaxItemCount(1) < itemCount_; }

// The result is the items that are not worn in the current preset, not the ones that are.
std::vector<UserDataManager::ItemPtr> UserDataManager::getCurrentItems() {
    return getItemsForPresetEquipment(getCurrentEquipmentId());
}

// The worn items are gathered once per call rather than looked up per item.
std::vector<UserDataManager::ItemPtr> UserDataManager::getItemsForPresetEquipment(int preset) {
    std::unordered_set<std::string> worn;
    collectWornItemIds(preset, worn);
    std::vector<ItemPtr> items;
    for (const auto& item : getAllItems()) {
        if (worn.count(item->getUserItemId()) == 0) items.push_back(item);
    }
    return items;
}

// An item is free when it is unlocked and worn in none of the presets, which are numbered from 1.
// Being worn in a preset other than the current one is enough to keep it out.
std::vector<UserDataManager::ItemPtr> UserDataManager::getFreeItems() {
    std::unordered_set<std::string> worn;
    for (int preset = 1; preset <= Config::EQUIPMENT_PRESET_COUNT; ++preset) collectWornItemIds(preset, worn);
    std::vector<ItemPtr> items;
    for (const auto& item : getAllItems()) {
        if (!item->getIsLocked() && worn.count(item->getUserItemId()) == 0) items.push_back(item);
    }
    return items;
}

std::vector<UserDataManager::ItemPtr> UserDataManager::getFreeItemsByMasterId(int masterItemId) {
    std::vector<ItemPtr> items;
    for (const auto& item : getFreeItems()) {
        if (item->getMasterItemId() == masterItemId) items.push_back(item);
    }
    return items;
}

bool UserDataManager::isItemLocked(const std::string& userItemId) {
    for (const auto& item : getAllItems()) {
        if (item->getUserItemId() == userItemId) return item->getIsLocked();
    }
    return false;
}

// An empty id and "0" both mean no item. Without the cache each call builds a new model, so two
// calls for one id give separate objects.
UserDataManager::ItemPtr UserDataManager::getUserItem(const std::string& userItemId) {
    if (userItemId.empty() || userItemId == "0") return nullptr;
    if (itemCacheReady_) {
        const auto it = itemCache_.find(userItemId);
        // A miss in the cache is final; storage is not asked as a second try.
        return it == itemCache_.end() ? nullptr : it->second;
    }
    const auto document = findByIdentifier(BLOCK_ITEMS, userItemId);
    return json_is_object(document.get()) ? UserItemModel::createFromJsonString(dumpCompactJson(document.get()))
                                          : nullptr;
}

std::vector<std::string> UserDataManager::getItemIds() {
    std::vector<std::string> ids;
    if (itemCacheReady_) {
        for (const auto& [id, item] : itemCache_) ids.push_back(item->getUserItemId());
        return ids;
    }
    const auto all = findByType(BLOCK_ITEMS);
    const char* key;
    json_t* document;
    // Ids are read straight from the documents without building models, so the headdress filter of
    // readStoredItems does not apply here.
    json_object_foreach(all.get(), key, document) ids.push_back(LazyJSON::getStringByPath(document, "id"));
    return ids;
}

std::vector<std::string> UserDataManager::getGuardianItemIds() {
    std::vector<std::string> ids;
    const auto all = findByType(BLOCK_GUARDIAN_ITEMS);
    const char* key;
    json_t* document;
    json_object_foreach(all.get(), key, document) ids.push_back(LazyJSON::getStringByPath(document, "id"));
    return ids;
}

// --- materials and seeds ----------------------------------------------------------------------

std::vector<std::shared_ptr<UserMaterialModel>> UserDataManager::getUserMaterials() {
    // Copies the list but shares the models with the cache.
    if (materialCacheReady_) return materialCache_;
    std::vector<std::shared_ptr<UserMaterialModel>> list;
    const auto all = findByType(BLOCK_USER_MATERIALS);
    const char* key;
    json_t* document;
    json_object_foreach(all.get(), key, document) list.push_back(UserMaterialModel::create(document));
    return list;
}

int UserDataManager::getUserMaterialCount(int masterItemId) {
    for (const auto& material : getUserMaterials()) {
        if (material->getItemId() == masterItemId) return material->getQuantity();
    }
    return 0;
}

// A status key without a positive seed id gives 0 and skips the material lookup.
int UserDataManager::getUserTaneCount(const std::string& statusKey) {
    const int seed = MasterItemModel::getTaneMasterIdByKey(statusKey);
    return seed > 0 ? getUserMaterialCount(seed) : 0;
}

// Materials are counted by quantity and ignore minLevel. Other items are counted one by one, and
// only free ones: with levels 3, 5 and 8 and a minLevel of 5 the count is 2.
int UserDataManager::getIngredientCount(int masterItemId, int minLevel) {
    if (MasterItemModel::isMaterial(masterItemId)) return getUserMaterialCount(masterItemId);
    int count = 0;
    for (const auto& item : getFreeItemsByMasterId(masterItemId)) {
        if (item->getLevel() >= minLevel) ++count;
    }
    return count;
}

// --- recipes ----------------------------------------------------------------------------------

namespace {

struct Slot {
    int itemId, minLevel, count;
};

// Ingredients with an item id below 1 are unused and dropped, so callers can loop over the result
// without testing for gaps. The order of the recipe is kept.
std::vector<Slot> slotsOf(const MasterRecipeModel& recipe) {
    std::vector<Slot> slots;
    const Slot all[] = {{recipe.getIngredients1(), recipe.getIngredients1LV(), recipe.getIngredients1Count()},
                        {recipe.getIngredients2(), recipe.getIngredients2LV(), recipe.getIngredients2Count()},
                        {recipe.getIngredients3(), recipe.getIngredients3LV(), recipe.getIngredients3Count()}};
    for (const auto& slot : all) {
        if (slot.itemId >= 1) slots.push_back(slot);
    }
    return slots;
}

}  // namespace

// Stops at the first ingredient that falls short. An id that yields no recipe gives true.
bool UserDataManager::isRecipeReadyToEnhance(int recipeId) {
    const auto recipe = MasterRecipeModel::create(recipeId);
    if (!recipe) return true;
    for (const auto& slot : slotsOf(*recipe)) {
        if (getIngredientCount(slot.itemId, slot.minLevel) < slot.count) return false;
    }
    return true;
}

// Fills the choice with the first matching free items, then lets later ones displace a chosen
// item. The result is shorter than count when too few items match, and empty for materials, which
// are spent by quantity and have no item ids of their own.
std::vector<int> UserDataManager::getIngredientUserItemsByParam(int masterItemId, int minLevel, int count) {
    std::vector<int> ids;
    if (MasterItemModel::isMaterial(masterItemId)) return ids;
    const auto appeal = MasterItemModel::create(masterItemId)->getAppealMap();
    // Adds up the item's seeds over the status keys of the master item's appeal map; a seed under
    // another key is not counted.
    const auto seeds = [&appeal](const ItemPtr& item) {
        int total = 0;
        for (const auto& [key, text] : appeal) total += item->getTaneCount(key);
        return total;
    };
    std::vector<ItemPtr> chosen;
    for (const auto& item : getFreeItems()) {
        if (item->getMasterItemId() != masterItemId || item->getLevel() < minLevel) continue;
        // The size is cast so that a negative count compares as a signed number; as an unsigned
        // one it would look huge and admit every item.
        if (static_cast<int>(chosen.size()) < count) {
            chosen.push_back(item);
            continue;
        }
        // Reached with nothing chosen only when count is zero or less. Without this line chosen[0]
        // below would be read from an empty vector.
        if (chosen.empty()) continue;
        size_t highest = 0;
        for (size_t k = 1; k < chosen.size(); ++k) {
            if (chosen[k]->getLevel() > chosen[highest]->getLevel()) highest = k;
        }
        const int highestLevel = chosen[highest]->getLevel();
        // A lower level displaces the highest chosen one whatever the seeds: with levels 5 and 8
        // chosen, a level 6 item replaces the 8.
        if (item->getLevel() < highestLevel) {
            chosen.erase(chosen.begin() + static_cast<long>(highest));
            chosen.push_back(item);
            continue;
        }
        int fewest = 999;
        size_t at = highest;
        for (size_t k = 0; k < chosen.size(); ++k) {
            // Only chosen items at the highest level can give way here. Among them the one with
            // the fewest seeds is picked, and the earlier one on a tie: totals 4, 2, 2 pick the
            // second.
            if (chosen[k]->getLevel() != highestLevel) continue;
            const int total = seeds(chosen[k]);
            if (total < fewest) {
                fewest = total;
                at = k;
            }
        }
        if (fewest < seeds(item)) {
            chosen.erase(chosen.begin() + static_cast<long>(at));
            chosen.push_back(item);
        }
    }
    for (const auto& item : chosen) ids.push_back(Converter::toInt(item->getUserItemId()));
    return ids;
}

// Joins the ids of all ingredients into one flat list in recipe order. Material ingredients add
// nothing, so the list does not show which id belongs to which ingredient.
std::vector<int> UserDataManager::getIngredientUserItems(const std::shared_ptr<MasterRecipeModel>& recipe) {
    std::vector<int> ids;
    if (!recipe) return ids;
    for (const auto& slot : slotsOf(*recipe)) {
        const auto part = getIngredientUserItemsByParam(slot.itemId, slot.minLevel, slot.count);
        ids.insert(ids.end(), part.begin(), part.end());
    }
    return ids;
}

std::vector<std::shared_ptr<UserRecipeBooksModel>> UserDataManager::getUserRecipes(bool markRead) {
    return readBooks<UserRecipeBooksModel>(BLOCK_USER_RECIPE_BOOKS, markRead);
}

// Returns at the first unread document; a block without documents has nothing unread.
bool UserDataManager::hasUnread(const std::string& type) {
    const auto all = findByType(type);
    const char* key;
    json_t* document;
    json_object_foreach(all.get(), key, document) {
        // The loop only lends the document, which belongs to the block, so retainJson takes a
        // reference of its own for the call.
        if (!ReadCheckBaseDAO::getIsRead(retainJson(document))) return true;
    }
    return false;
}

bool UserDataManager::isNewRecipe() { return hasUnread(BLOCK_USER_RECIPE_BOOKS); }

// --- tickets and box buttons ------------------------------------------------------------------

int UserDataManager::getUserLotteryTicketCount(int lotteryTicketId) {
    // Tickets are stored under their id as text, so the number is converted before the lookup.
    const auto document = findByIdentifier(BLOCK_USER_LOTTERY_TICKETS, Converter::toString(lotteryTicketId));
    return LazyJSON::getIntegerByPath(document.get(), "quantity");
}

// Scans the whole block because a state is identified by box, button and type together. The first
// full match is returned, and null when there is none, so callers must test the result.
std::shared_ptr<UserBoxButtonStateModel> UserDataManager::getUserBoxButtonState(int boxId, int boxButtonId,
                                                                                int boxType) {
    const auto all = findByType(BLOCK_USER_BOX_BUTTON_STATE);
    const char* key;
    json_t* document;
    json_object_foreach(all.get(), key, document) {
        auto state = UserBoxButtonStateModel::create(document);
        if (state && state->getBoxId() == boxId && state->getBoxButtonId() == boxButtonId &&
            state->getBoxType() == boxType) {
            return state;
        }
    }
    return nullptr;
}

}  // namespace tovra
