// The item, equipment and guardian actions of tovra::UserDataManager: each sends one request
// and passes the status on (the combine action also the new item's id). The changed records
// arrive as blocks of the answer, stored before the callback runs. Main thread.
#include "Classes/Util/LazyJSON.h"
#include "Classes/Util/RequestListText.h"
#include "manager/ServerAction.h"
#include "manager/UserDataManager.h"

#include <algorithm>

namespace tovra {

using namespace action;

// Turns each player action into one server request: a method fills a fresh parameter object, hands
// its address to requestGameServerAsync with a fixed path, and returns without waiting. The
// parameters are local, so the request call must be done with the pointer when it returns. Most
// callbacks go through statusOnly, while itemCombineAsync reads the answer itself. No member is
// changed here, so a caller sees new items or coins only once its callback runs. Only
// updateItemLockAsync can end without a request, and it then calls back before returning.
void UserDataManager::sellItemsAsync(const std::vector<std::string>& userItemIds, std::int64_t sellingCoins,
                                     StatusCallback callback) {
    auto params = makeParams();
    addJson(params, "user_item_ids", RequestListText::quoted(userItemIds));
    addIntText(params, "selling_coins", std::to_string(sellingCoins));
    requestGameServerAsync("item/sell", 1, &params, statusOnly(std::move(callback)));
}

// Sells one kind of material, but the request takes lists, so the id and the count each travel as
// a list of one. To sell several kinds in one request, both lists would have to grow together.
void UserDataManager::sellMaterialAsync(int materialItemId, int count, std::int64_t sellingCoins,
                                        StatusCallback callback) {
    auto params = makeParams();
    addJson(params, "material_item_ids", RequestListText::one(materialItemId));
    addJson(params, "material_sell_count", RequestListText::one(count));
    // The price is 64 bits wide and goes as decimal text, so 3000000000, which does not fit a
    // 32-bit int, keeps all its digits.
    addIntText(params, "selling_coins", std::to_string(sellingCoins));
    requestGameServerAsync("item/material/sell", 1, &params, statusOnly(std::move(callback)));
}

// Converts and forwards to the text overload, so the same check applies: -5 becomes "-5", fails on
// the minus sign and is reported as -1.
void UserDataManager::updateItemLockAsync(int userItemId, bool lock, StatusCallback callback) {
    updateItemLockAsync(std::to_string(userItemId), lock, std::move(callback));
}

void UserDataManager::updateItemLockAsync(const std::string& userItemId, bool lock, StatusCallback callback) {
    // Accepts 1 to 20 decimal digits; 20 is the length of the largest unsigned 64-bit number.
    // "1234" passes, while "", "-5" and "12a" do not. The range test on each character does not
    // depend on the locale, and the check has to come before the id is built into list text.
    const bool decimal = !userItemId.empty() && userItemId.size() <= 20 &&
                         std::all_of(userItemId.begin(), userItemId.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!decimal) {
        // Runs inside the call itself, before updateItemLockAsync returns, so the caller must be
        // ready for its callback at once. No request is sent in this case.
        if (callback) callback(-1);
        return;
    }
    const std::string one = RequestListText::one(userItemId);
    auto params = makeParams();
    // Both lists are sent each time and the unused one is explicitly empty. Locking item 42 puts
    // it in the lock list and sends "[]" for unlocking; unlocking swaps the two.
    addJson(params, "lock_user_item_ids", lock ? one : "[]");
    addJson(params, "unlock_user_item_ids", lock ? "[]" : one);
    requestGameServerAsync("item/lock/update", 1, &params, statusOnly(std::move(callback)));
}

// Coins and gems are both sent even when one is 0, so the split between them is the caller's
// decision. The target level is a list of one, however many items are named.
void UserDataManager::enhanceItemsAsync(const std::vector<std::string>& userItemIds, int payingCoins, int payingGems,
                                        int levelUpTo, StatusCallback callback) {
    auto params = makeParams();
    addJson(params, "user_item_ids", RequestListText::quoted(userItemIds));
    addInt(params, "paying_coins", payingCoins);
    addInt(params, "paying_gems", payingGems);
    addJson(params, "items_level_up_to", RequestListText::one(levelUpTo));
    requestGameServerAsync("item/enhance", 1, &params, statusOnly(std::move(callback)));
}

// The item to be raised goes as a single id and the items used up for it go as a list. Mixing up
// the two arguments would spend the wrong items.
void UserDataManager::enhanceItemsWithItemAsync(std::string userItemId, const std::vector<std::string>& usedUserItemIds,
                                                StatusCallback callback) {
    auto params = makeParams();
    addString(params, "user_item_id", userItemId);
    addJson(params, "used_user_item_ids", RequestListText::quoted(usedUserItemIds));
    requestGameServerAsync("item/enhance/items", 1, &params, statusOnly(std::move(callback)));
}

// Has the same shape as enhanceItemsAsync, but with a single stone amount in place of coins and
// gems, and its own path.
void UserDataManager::enhanceItemsWithPowerStonesAsync(const std::vector<std::string>& userItemIds, int payingStones,
                                                       int levelUpTo, StatusCallback callback) {
    auto params = makeParams();
    addJson(params, "user_item_ids", RequestListText::quoted(userItemIds));
    addInt(params, "paying_stones", payingStones);
    addJson(params, "items_level_up_to", RequestListText::one(levelUpTo));
    requestGameServerAsync("item/enhance/stones", 1, &params, statusOnly(std::move(callback)));
}

// The two vectors belong together by position: ids 7 and 9 with counts 2 and 1 mean two of 7 and
// one of 9. Callers must pass them in the same order and with equal length, since they travel as
// separate lists.
void UserDataManager::enhanceItemsWithTaneAsync(int userItemId, std::vector<int> materialIds,
                                                std::vector<int> materialCounts, StatusCallback callback) {
    auto params = makeParams();
    addString(params, "user_item_id", std::to_string(userItemId));
    addJson(params, "spending_material_ids", RequestListText::plain(materialIds));
    addJson(params, "spending_material_counts", RequestListText::plain(materialCounts));
    requestGameServerAsync("item/enhance/materials", 1, &params, statusOnly(std::move(callback)));
}

// Takes item ids as ints, the form in which getIngredientUserItems returns them. The callback gets
// the status whether or not the answer carries a usable id, and an id of 0 means there is none, so
// the id needs its own test before it is used.
void UserDataManager::itemCombineAsync(int recipeId, std::vector<int> userItemIds, int payingCoins, int payingGems,
                                       std::function<void(int status, std::int64_t resultUserItemId)> callback) {
    auto params = makeParams();
    addString(params, "recipe_id", std::to_string(recipeId));
    addInt(params, "paying_gems", payingGems);
    addInt(params, "paying_coins", payingCoins);
    addJson(params, "user_item_ids", RequestListText::quoted(userItemIds));
    // The callback is moved into the lambda because the answer arrives after this method has
    // returned and its parameters are gone.
    requestGameServerAsync("item/combine", 1, &params,
                           [callback = std::move(callback)](int status, std::shared_ptr<json_t> answer) {
                               // A string only; a number or anything else counts as missing.
                               const std::string text = LazyJSON::getStringByPath(answer.get(), "result_user_item_id");
                               // At most 18 digits are let through: the largest such number,
                               // 999999999999999999, is below the signed 64-bit limit of 19
                               // digits. Together with the digit test this means std::stoll can
                               // throw neither for range nor for format inside the callback.
                               const bool decimal = !text.empty() && text.size() <= 18 &&
                                                    std::all_of(text.begin(), text.end(),
                                                                [](char c) { return c >= '0' && c <= '9'; });
                               const std::int64_t id = decimal ? std::stoll(text) : 0;
                               if (callback) callback(status, id);
                           });
}

// The map's keys are used directly as parameter names, so they must be the slot names the server
// expects. The map has no fixed order, and nothing may depend on the order in which slots are
// added.
void UserDataManager::changeEquipmentsAsync(int equipmentId,
                                            const std::unordered_map<std::string, std::string>& slotItems,
                                            StatusCallback callback) {
    auto params = makeParams();
    addInt(params, "equipment_id", equipmentId);
    for (const auto& [slot, userItemId] : slotItems) {
        // A slot with an empty id is left out of the request instead of being sent as empty text.
        // With one slot set to "15" and another to "", only the first is sent.
        if (!userItemId.empty()) addString(params, slot, userItemId);
    }
    requestGameServerAsync("equipment/set", 1, &params, statusOnly(std::move(callback)));
}

// Sends only the number of the preset; its contents are set separately through
// changeEquipmentsAsync.
void UserDataManager::changeCurrentEquipmentIdAsync(int equipmentId, StatusCallback callback) {
    auto params = makeParams();
    addInt(params, "equipment_id", equipmentId);
    requestGameServerAsync("equipment/change", 1, &params, statusOnly(std::move(callback)));
}

// The item id goes as a number here, while changeEquipmentsAsync sends its ids as text.
void UserDataManager::changeHeaddressAsync(int equipmentId, int itemId, StatusCallback callback) {
    auto params = makeParams();
    addInt(params, "equipment_id", equipmentId);
    addInt(params, "item_id", itemId);
    requestGameServerAsync("equipment/headdress/set", 1, &params, statusOnly(std::move(callback)));
}

// All three numbers are sent as given, zeros included.
void UserDataManager::unlockAccessoryAsync(int accessorySlotCount, int payingCoins, int payingGems,
                                           StatusCallback callback) {
    auto params = makeParams();
    addInt(params, "accessory_slot_count", accessorySlotCount);
    addInt(params, "paying_coins", payingCoins);
    addInt(params, "paying_gems", payingGems);
    requestGameServerAsync("equipment/accessory/unlock", 1, &params, statusOnly(std::move(callback)));
}

// The guardian counterpart of enhanceItemsAsync. The list holds guardian item ids, and the
// guardian's own id is sent beside it.
void UserDataManager::enhanceGuardianItemsAsync(std::string guardianId, const std::vector<std::string>& guardianItemIds,
                                                int payingCoins, int payingGems, int levelUpTo,
                                                StatusCallback callback) {
    auto params = makeParams();
    addString(params, "guardian_id", guardianId);
    addJson(params, "guardian_item_ids", RequestListText::quoted(guardianItemIds));
    addInt(params, "paying_coins", payingCoins);
    addInt(params, "paying_gems", payingGems);
    addJson(params, "items_level_up_to", RequestListText::one(levelUpTo));
    requestGameServerAsync("guardian/item/enhance", 1, &params, statusOnly(std::move(callback)));
}

// The used items are named by the same key as in enhanceItemsWithItemAsync, so this list takes
// user item ids, while the target is a guardian item id.
void UserDataManager::enhanceGuardianItemsWithItemAsync(std::string guardianId, std::string userGuardianItemId,
                                                        const std::vector<std::string>& usedUserItemIds,
                                                        StatusCallback callback) {
    auto params = makeParams();
    addString(params, "guardian_id", guardianId);
    addString(params, "user_guardian_item_id", userGuardianItemId);
    addJson(params, "used_user_item_ids", RequestListText::quoted(usedUserItemIds));
    requestGameServerAsync("guardian/item/enhance/items", 1, &params, statusOnly(std::move(callback)));
}

// Pays with stones only; the target level is again a list of one for all the guardian items named.
void UserDataManager::enhanceGuardianItemsWithPowerStonesAsync(std::string guardianId,
                                                               const std::vector<std::string>& guardianItemIds,
                                                               int payingStones, int levelUpTo,
                                                               StatusCallback callback) {
    auto params = makeParams();
    addString(params, "guardian_id", guardianId);
    addJson(params, "guardian_item_ids", RequestListText::quoted(guardianItemIds));
    addInt(params, "paying_stones", payingStones);
    addJson(params, "items_level_up_to", RequestListText::one(levelUpTo));
    requestGameServerAsync("guardian/item/enhance/stones", 1, &params, statusOnly(std::move(callback)));
}

// Ids and counts pair up by position, as in enhanceItemsWithTaneAsync. The target's key is
// guardian_item_id, not the user_guardian_item_id of the request that uses items, so the two
// blocks of parameters cannot simply be shared.
void UserDataManager::enhanceGuardianItemsWithTaneAsync(std::string guardianId, int guardianItemId,
                                                        std::vector<int> materialIds, std::vector<int> materialCounts,
                                                        StatusCallback callback) {
    auto params = makeParams();
    addString(params, "guardian_id", guardianId);
    addString(params, "guardian_item_id", std::to_string(guardianItemId));
    addJson(params, "spending_material_ids", RequestListText::plain(materialIds));
    addJson(params, "spending_material_counts", RequestListText::plain(materialCounts));
    requestGameServerAsync("guardian/item/enhance/materials", 1, &params, statusOnly(std::move(callback)));
}

// The guardian being raised is given as text and the ones used up as ints, which are written as a
// quoted list.
void UserDataManager::enhanceGuardianByGuardiansAsync(std::string userGuardianId, std::vector<int> usedGuardianIds,
                                                      StatusCallback callback) {
    auto params = makeParams();
    addString(params, "user_guardian_id", userGuardianId);
    addJson(params, "used_user_guardian_ids", RequestListText::quoted(usedGuardianIds));
    requestGameServerAsync("guardian/enhance", 1, &params, statusOnly(std::move(callback)));
}

// Uses the same pair of lists as the item lock: one holds the id, the other is "[]".
void UserDataManager::updateGuardianLockAsync(std::string guardianId, bool lock, StatusCallback callback) {
    const std::string one = RequestListText::one(guardianId);
    auto params = makeParams();
    addJson(params, "lock_guardian_ids", lock ? one : "[]");
    addJson(params, "unlock_guardian_ids", lock ? "[]" : one);
    requestGameServerAsync("guardian/lock/update", 1, &params, statusOnly(std::move(callback)));
}

// Sells a single guardian under the key guardian_id with an int price. The overload below posts to
// the same path but with a list and a 64-bit price; the type of the first argument decides between
// them.
void UserDataManager::sellGuardianAsync(std::string guardianId, int sellingCoins, StatusCallback callback) {
    auto params = makeParams();
    addString(params, "guardian_id", guardianId);
    addInt(params, "selling_coins", sellingCoins);
    requestGameServerAsync("guardian/dismiss", 1, &params, statusOnly(std::move(callback)));
}

// Sells several guardians in one request, so one status and one price cover the whole list.
void UserDataManager::sellGuardianAsync(std::vector<std::string> guardianIds, std::int64_t sellingCoins,
                                        StatusCallback callback) {
    auto params = makeParams();
    addJson(params, "guardian_ids", RequestListText::quoted(guardianIds));
    addIntText(params, "selling_coins", std::to_string(sellingCoins));
    requestGameServerAsync("guardian/dismiss", 1, &params, statusOnly(std::move(callback)));
}

void UserDataManager::changeGuardianFaceAsync(int presetId, std::string guardianId, StatusCallback callback) {
    auto params = makeParams();
    addInt(params, "preset_id", presetId);
    // The id goes through addIntText, which the selling methods feed with digits from
    // std::to_string, whereas the other guardian requests add it as a string. Pass decimal text
    // here.
    addIntText(params, "guardian_id", guardianId);
    requestGameServerAsync("guardian/face/change", 1, &params, statusOnly(std::move(callback)));
}

}  // namespace tovra
