/*
 * Sends shop requests to the game server and keeps the offers parsed from its replies. A list
 * reply goes through update, which gives each block to a reader that refills the matching lists,
 * while the buys and draws only pass their result to the callback and leave the stored lists
 * alone. The box getters filter the stored boxes by their first button on every call. The dungeon
 * lists are separate: they come from master data and the current timestamp, and change only when
 * updateDungeonShopList runs.
 */
#include "screen/shop/ShopManager.h"

#include <cstdint>
#include <utility>

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "manager/ServerAction.h"
#include "manager/UserDataManager.h"
#include "master/MasterBoxButtonModel.h"

namespace tovra {

namespace {

// The item offers (type 1) and guardian offers (type 2) of one item block; list order is the
// array position, counting skipped elements.
template <class Item>
bool readItemBlock(const json_t* block, ShopItemType kind, std::vector<std::shared_ptr<Item>>& items,
                   std::vector<std::shared_ptr<ShopItemGuardianModel>>& guardians) {
    // Both lists are emptied before the array check, so a block of the wrong JSON type leaves them
    // empty instead of showing old offers.
    items.clear();
    guardians.clear();
    if (!json_is_array(block)) return false;
    size_t i = 0;
    const json_t* element = nullptr;
    json_array_foreach(block, i, element) {
        const json_t* type = json_object_get(element, "type");
        // A missing or non-integer type becomes 0, which matches neither branch, so the element is
        // skipped without failing the block.
        const json_int_t t = json_is_integer(type) ? json_integer_value(type) : 0;
        if (t == 1) {
            // The position passed on is that of the JSON array, shared by both kinds. For elements
            // of types 2, 7, 1 the guardian offer gets 0 and the item offer gets 2, so the two
            // lists can be merged back into the server's order.
            if (auto item = Item::create(kind, element, static_cast<int>(i))) items.push_back(std::move(item));
        } else if (t == 2) {
            if (auto guardian = ShopItemGuardianModel::create(kind, element, static_cast<int>(i))) {
                guardians.push_back(std::move(guardian));
            }
        }
    }
    return true;
}

template <class Box>
bool readBoxBlock(const json_t* block, ShopItemType kind, std::vector<std::shared_ptr<Box>>& boxes) {
    boxes.clear();
    if (!json_is_array(block)) return false;
    size_t i = 0;
    const json_t* element = nullptr;
    json_array_foreach(block, i, element) {
        // An element that yields no box is left out, so the stored lists hold no empty pointers
        // and byFirstButton can use each box unchecked.
        if (auto box = Box::create(kind, element)) boxes.push_back(std::move(box));
    }
    return true;
}

// The boxes whose first button pays with `method`.
template <class Box>
std::vector<std::shared_ptr<Box>> byFirstButton(const std::vector<std::shared_ptr<Box>>& boxes, int method) {
    std::vector<std::shared_ptr<Box>> out;
    for (const auto& box : boxes) {
        // The button is looked up in master data at each call. A box whose first button has no
        // master row appears in neither the gem list nor the lottery list.
        const auto button = MasterBoxButtonModel::create(box->getBoxButtonId1());
        if (button && static_cast<int>(button->getPayingMethod()) == method) out.push_back(box);
    }
    return out;
}

void request(const char* path, const RequestParamMap& params, UserDataManager::Callback completion) {
    UserDataManager::getInstance()->requestGameServerAsync(path, 1, &params, std::move(completion));
}

// Shared by the three buys, which differ only in path and key names. The id travels as a string
// and the price as an integer.
void buy(const char* path, const char* idName, int id, const char* priceName, int price, std::function<void(int)> callback) {
    auto params = action::makeParams();
    action::addString(params, idName, Converter::fastIntegerToString(id));
    action::addInt(params, priceName, price);
    request(path, params, action::statusOnly(std::move(callback)));
}

}  // namespace

ShopManager* ShopManager::getInstance() {
    // The instance is never deleted, so a completion that captured `this` cannot outlive it.
    static ShopManager* instance = new ShopManager();
    return instance;
}

void ShopManager::updateShopListAsync(std::function<void(int, int)> callback, bool requirePackages) {
    auto params = action::makeParams();
    action::addString(params, "require_packages", requirePackages ? "1" : "0");
    request("shop/list", params, [this, callback = std::move(callback)](int status, std::shared_ptr<json_t> reply) {
        // The result of update is not passed on: the callback's status is that of the request. The
        // package id is the stored one, so if an earlier reply set 12 and this one has no such
        // key, the callback gets 12 again.
        update(reply);
        if (callback) callback(status, targetPackageId_);
    });
}

void ShopManager::buyShopItemAsync(int shopItemId, int payingGems, std::function<void(int)> callback) {
    buy("shop/shop_item/buy", "shop_item_id", shopItemId, "paying_gems", payingGems, std::move(callback));
}

void ShopManager::changeShopItemWithRankingPointsAsync(int rankingPointItemId, int payingRankingPoints,
                                                       std::function<void(int)> callback) {
    buy("shop/ranking_point_item/buy", "ranking_point_item_id", rankingPointItemId, "paying_ranking_points",
        payingRankingPoints, std::move(callback));
}

void ShopManager::changeShopItemWithGachaPointsAsync(int gachaPointItemId, int payingGachaPoints,
                                                     std::function<void(int)> callback) {
    buy("shop/gacha_point_item/buy", "gacha_point_item_id", gachaPointItemId, "paying_gacha_points", payingGachaPoints,
        std::move(callback));
}

// The price is counted in whatever the payment type stands for. True means only that the request
// was handed over, and the outcome arrives through the callback. When the result is false the
// callback is never called.
bool ShopManager::buyOfferAsync(ShopItemType payment, int offerId, int price, std::function<void(int)> callback) {
    switch (payment) {
        case SHOP_ITEM_TYPE_NORMAL:
            buyShopItemAsync(offerId, price, std::move(callback));
            return true;
        case SHOP_ITEM_TYPE_RANKING_POINT:
            changeShopItemWithRankingPointsAsync(offerId, price, std::move(callback));
            return true;
        case SHOP_ITEM_TYPE_GACHA_POINT:
            changeShopItemWithGachaPointsAsync(offerId, price, std::move(callback));
            return true;
        default:
            return false;
    }
}

void ShopManager::lotShopLuckyBoxAsync(std::shared_ptr<ShopLuckyBoxModel> box, int boxButtonId, bool useAssurance,
                                       bool useDiscount, LuckyBoxCallback callback) {
    auto params = action::makeParams();
    // An empty box pointer does not stop the request; it is sent with id 0.
    action::addString(params, "lucky_box_id", Converter::fastIntegerToString(box ? box->getId() : 0));
    action::addInt(params, "box_button_id", boxButtonId);
    action::addInt(params, "use_assurance", useAssurance ? 1 : 0);
    action::addInt(params, "use_discount", useDiscount ? 1 : 0);
    request("shop/lucky_box/buy", params, [callback = std::move(callback)](int status, std::shared_ptr<json_t> reply) {
        if (!callback) return;
        std::vector<int> itemIds;
        std::map<int, std::string> userItemIds;
        if (status == 0 && reply) {
            const json_t* ids = json_object_get(reply.get(), "item_ids");
            size_t i = 0;
            const json_t* id = nullptr;
            // Jansson treats a null array as having size 0, so a reply without the key simply
            // skips the loop. The object loop below ends at once on null in the same way.
            json_array_foreach(ids, i, id) {
                // Elements that are not integers are dropped, so the list can be shorter than the
                // array in the reply.
                if (json_is_integer(id)) itemIds.push_back(static_cast<int>(json_integer_value(id)));
            }
            const char* key = nullptr;
            const json_t* value = nullptr;
            json_object_foreach(json_object_get(reply.get(), "user_item_ids"), key, value) {
                // JSON keys are text and are converted to int here. emplace keeps the first entry
                // if two keys convert to the same number.
                if (json_is_string(value)) userItemIds.emplace(Converter::toInt(key), json_string_value(value));
            }
        }
        callback(status, std::move(itemIds), std::move(userItemIds));
    });
}

// The two flags come in the opposite order to lotShopLuckyBoxAsync: discount first, then
// assurance. Both are bool, so swapped arguments would compile without complaint. The box id also
// goes out as an integer here, not as a string.
void ShopManager::lotShopGuardianBoxAsync(int boxId, int boxButtonId, bool useDiscount, bool useAssurance,
                                          GuardianBoxCallback callback) {
    auto params = action::makeParams();
    action::addInt(params, "box_id", boxId);
    action::addInt(params, "box_button_id", boxButtonId);
    action::addInt(params, "use_discount", useDiscount ? 1 : 0);
    action::addInt(params, "use_assurance", useAssurance ? 1 : 0);
    request("guardian/summon", params, [callback = std::move(callback)](int status, std::shared_ptr<json_t> reply) {
        if (!callback) return;
        std::vector<std::string> guardianIds;
        if (status == 0 && reply) {
            size_t i = 0;
            const json_t* id = nullptr;
            json_array_foreach(json_object_get(reply.get(), "guardian_ids"), i, id) {
                if (json_is_string(id)) guardianIds.emplace_back(json_string_value(id));
            }
        }
        callback(status, std::move(guardianIds));
    });
}

void ShopManager::queryTicketPrice(int ticketId, std::function<void(std::shared_ptr<ShopItemNormalModel>)> callback) {
    auto params = action::makeParams();
    action::addInt(params, "ticket_id", ticketId);
    request("shop/ticket", params, [callback = std::move(callback)](int status, std::shared_ptr<json_t> reply) {
        if (!callback) return;
        std::shared_ptr<ShopItemNormalModel> offer;
        if (status == 0 && reply) {
            const json_t* ticket = LazyJSON::getObjectByPath(reply.get(), "ticket");
            // The ticket object is parsed like a normal, gem-paid shop item, with list position 0
            // because it stands alone. The callback is called in either case, with an empty
            // pointer when there is no offer.
            if (json_is_object(ticket)) offer = ShopItemNormalModel::create(SHOP_ITEM_TYPE_NORMAL, ticket, 0);
        }
        callback(offer);
    });
}

std::vector<std::shared_ptr<ShopLuckyBoxModel>> ShopManager::getLuckyBoxList() const { return byFirstButton(luckyBoxes_, 1); }
std::vector<std::shared_ptr<ShopLuckyBoxModel>> ShopManager::getLotteryLuckyBoxList() const {
    return byFirstButton(luckyBoxes_, 2);
}
std::vector<std::shared_ptr<ShopGuardianBoxModel>> ShopManager::getGemGuardianBoxList() const {
    return byFirstButton(guardianBoxes_, 1);
}
std::vector<std::shared_ptr<ShopGuardianBoxModel>> ShopManager::getLotteryGuardianBoxList() const {
    return byFirstButton(guardianBoxes_, 2);
}

bool ShopManager::update(const std::shared_ptr<json_t>& reply) {
    const json_t* root = reply.get();
    if (!json_is_object(root)) return true;  // nothing to read
    using Reader = bool (ShopManager::*)(const json_t*);
    // The order of this table is the order of reading, and so decides what survives a bad block.
    // If the ranking point block is a string, the normal items are already replaced, both ranking
    // lists are empty, and the gacha lists, the boxes and the package id keep their former values.
    const std::pair<const char*, Reader> blocks[] = {
        {BLOCK_SHOP_ITEMS, &ShopManager::updateNormalItems},
        {BLOCK_RANKING_POINT_ITEMS, &ShopManager::updateRankingPointItems},
        {BLOCK_GACHA_POINT_ITEMS, &ShopManager::updateGachaPointItems},
        {BLOCK_LUCKY_BOX, &ShopManager::updateLuckyBoxes},
        {BLOCK_GUARDIAN_BOX, &ShopManager::updateGuardianBoxes},
    };
    for (const auto& [name, reader] : blocks) {
        const json_t* block = json_object_get(root, name);
        // An absent key leaves its lists as they were. A key present with JSON null is different:
        // it is a non-null pointer that fails the array check, so it clears the lists and stops
        // the update.
        if (block && !(this->*reader)(block)) return false;
    }
    if (const json_t* packageId = json_object_get(root, BLOCK_PACKAGE_ID)) {
        // The id has to be a JSON string. A number gives false here, after all the blocks above
        // have been taken over.
        if (!json_is_string(packageId)) return false;
        targetPackageId_ = Converter::toInt(json_string_value(packageId));
    }
    return true;
}

// One block feeds two lists, the items and the guardians sold for the same payment, so both are
// always replaced together.
bool ShopManager::updateNormalItems(const json_t* block) {
    return readItemBlock(block, SHOP_ITEM_TYPE_NORMAL, normalItems_, guardianGemItems_);
}
bool ShopManager::updateRankingPointItems(const json_t* block) {
    return readItemBlock(block, SHOP_ITEM_TYPE_RANKING_POINT, rankingPointItems_, guardianRankingItems_);
}
bool ShopManager::updateGachaPointItems(const json_t* block) {
    return readItemBlock(block, SHOP_ITEM_TYPE_GACHA_POINT, gachaPointItems_, guardianGachaItems_);
}
bool ShopManager::updateLuckyBoxes(const json_t* block) { return readBoxBlock(block, SHOP_ITEM_TYPE_LUCKY_BOX, luckyBoxes_); }
bool ShopManager::updateGuardianBoxes(const json_t* block) {
    return readBoxBlock(block, SHOP_ITEM_TYPE_GUARDIAN_BOX, guardianBoxes_);
}

// The time checks are made once, at this call. A daily item that starts or ends later enters or
// leaves the list only at the next call.
void ShopManager::updateDungeonShopList(int groupId, WeekDay day) {
    dungeonNormalItems_.clear();
    dungeonDailyItems_.clear();
    for (auto& row : MasterDungeonShopItemModel::select(groupId)) {
        if (!row || !row->getAvailable()) continue;
        const int mask = row->getWeekday();
        const std::uint64_t start = row->getStartTime();
        const std::uint64_t end = row->getEndTime();
        // Only a row with no weekday mask and no start or end time is a normal item. Any one of
        // the three makes it a daily item, which is listed only while its conditions hold.
        if (mask == 0 && start == 0 && end == 0) {
            dungeonNormalItems_.push_back(std::move(row));
            continue;
        }
        const std::int64_t clock = UserDataManager::getInstance()->getCurrentTimestamp();
        // A negative clock is raised to 0 first, since converting it straight to unsigned would
        // give a huge time and make every row with an end look expired.
        const std::uint64_t now = clock < 0 ? 0 : static_cast<std::uint64_t>(clock);
        // Bit n of the mask stands for weekday value n: mask 5 (binary 101) matches days 0 and 2.
        // A mask of 0 puts no limit on the day. The range check keeps the shift within the width
        // of an int.
        const bool onDay = mask == 0 || (day >= 0 && day < 31 && (mask >> day) & 1);
        // The start is included and the end is not: with start 100 and end 200 the item is listed
        // at 100 and at 199, but not at 200. A zero on either side leaves that side open.
        if (onDay && (start == 0 || start <= now) && (end == 0 || end > now)) dungeonDailyItems_.push_back(std::move(row));
    }
}

}  // namespace tovra
