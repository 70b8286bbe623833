// tovra::ShopManager: the in-game shop's offers of the last shop list reply, the shop buys and
// the two draws sent to the game server, the dungeon shop's two item lists built from master
// data, the shop offer of an event ticket, and the pack shop's "bought up" flag. It checks no
// wallet or limit: the screens do, and it forwards what they give. Nothing on disk. One
// instance, made on first use. Main thread only (completions arrive on the main thread).
#pragma once

#include <jansson.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterDungeonShopItemModel.h"
#include "model/ShopGuardianBoxModel.h"
#include "model/ShopItemGuardianModel.h"
#include "model/ShopItemNormalModel.h"
#include "model/ShopItemPointModel.h"
#include "model/ShopLuckyBoxModel.h"
#include "rules/TowerType.h"

namespace tovra {

class ShopManager {
public:
    static constexpr const char* BLOCK_SHOP_ITEMS = "shop_items";
    static constexpr const char* BLOCK_RANKING_POINT_ITEMS = "ranking_point_items";
    static constexpr const char* BLOCK_GACHA_POINT_ITEMS = "gacha_point_items";
    static constexpr const char* BLOCK_LUCKY_BOX = "lucky_boxes";
    static constexpr const char* BLOCK_GUARDIAN_BOX = "guardian_boxes";
    static constexpr const char* BLOCK_PACKAGE_ID = "target_package_id";
    static constexpr const char* BLOCK_DAILY_ITEMS = "daily_items";

    using LuckyBoxCallback = std::function<void(int, std::vector<int>, std::map<int, std::string>)>;
    using GuardianBoxCallback = std::function<void(int, std::vector<std::string>)>;

    static ShopManager* getInstance();

    virtual std::vector<std::shared_ptr<ShopItemNormalModel>> getNormalItemList() const { return normalItems_; }
    virtual std::vector<std::shared_ptr<ShopItemPointModel>> getGachaPointItemList() const { return gachaPointItems_; }
    virtual std::vector<std::shared_ptr<ShopItemPointModel>> getRankingPointItemList() const { return rankingPointItems_; }
    virtual std::vector<std::shared_ptr<ShopItemGuardianModel>> getGuardianItemGemList() const { return guardianGemItems_; }
    virtual std::vector<std::shared_ptr<ShopItemGuardianModel>> getGuardianItemRankingList() const {
        return guardianRankingItems_;
    }
    virtual std::vector<std::shared_ptr<ShopItemGuardianModel>> getGuardianItemGachaList() const { return guardianGachaItems_; }
    virtual std::vector<std::shared_ptr<MasterDungeonShopItemModel>> getDungeonNormalItemList() const {
        return dungeonNormalItems_;
    }
    virtual std::vector<std::shared_ptr<MasterDungeonShopItemModel>> getDungeonDailyItemList() const {
        return dungeonDailyItems_;
    }
    virtual bool getIsSalePackMaxParchased() const { return salePackMaxPurchased_; }
    virtual void setIsSalePackMaxParchased(bool value) { salePackMaxPurchased_ = value; }

    // "shop/list": the reply is read by update whatever the status, then the callback gets the
    // status and the stored target package id.
    void updateShopListAsync(std::function<void(int, int)> callback, bool requirePackages);
    void buyShopItemAsync(int shopItemId, int payingGems, std::function<void(int)> callback);
    void changeShopItemWithRankingPointsAsync(int rankingPointItemId, int payingRankingPoints, std::function<void(int)> callback);
    void changeShopItemWithGachaPointsAsync(int gachaPointItemId, int payingGachaPoints, std::function<void(int)> callback);
    // One of the three above by what the offer is paid with (normal: gems, ranking or gacha
    // points); false, with nothing sent, for any other type.
    bool buyOfferAsync(ShopItemType payment, int offerId, int price, std::function<void(int)> callback);
    // The draws: on a non-zero status, or a reply without the keys, the lists and map are empty.
    void lotShopLuckyBoxAsync(std::shared_ptr<ShopLuckyBoxModel> box, int boxButtonId, bool useAssurance, bool useDiscount,
                              LuckyBoxCallback callback);
    void lotShopGuardianBoxAsync(int boxId, int boxButtonId, bool useDiscount, bool useAssurance, GuardianBoxCallback callback);
    // The ticket's shop offer, or an empty pointer on an error or a reply without "ticket".
    void queryTicketPrice(int ticketId, std::function<void(std::shared_ptr<ShopItemNormalModel>)> callback);

    // The boxes whose first button pays with gems (1) / a lottery ticket (2), in list order.
    std::vector<std::shared_ptr<ShopLuckyBoxModel>> getLuckyBoxList() const;
    std::vector<std::shared_ptr<ShopLuckyBoxModel>> getLotteryLuckyBoxList() const;
    std::vector<std::shared_ptr<ShopGuardianBoxModel>> getGemGuardianBoxList() const;
    std::vector<std::shared_ptr<ShopGuardianBoxModel>> getLotteryGuardianBoxList() const;

    // Reads a shop list reply block by block; a malformed block stops it (earlier blocks
    // replaced, that block's lists empty, later ones kept) and gives false.
    bool update(const std::shared_ptr<json_t>& reply);
    bool updateNormalItems(const json_t* block);
    bool updateRankingPointItems(const json_t* block);
    bool updateGachaPointItems(const json_t* block);
    bool updateLuckyBoxes(const json_t* block);
    bool updateGuardianBoxes(const json_t* block);

    // Rebuilds the dungeon shop's normal and daily lists for the item group and weekday.
    void updateDungeonShopList(int groupId, WeekDay day);

private:
    ShopManager() = default;

    std::vector<std::shared_ptr<ShopItemNormalModel>> normalItems_;
    std::vector<std::shared_ptr<ShopItemPointModel>> gachaPointItems_;
    std::vector<std::shared_ptr<ShopItemPointModel>> rankingPointItems_;
    std::vector<std::shared_ptr<ShopItemGuardianModel>> guardianGemItems_;
    std::vector<std::shared_ptr<ShopItemGuardianModel>> guardianRankingItems_;
    std::vector<std::shared_ptr<ShopItemGuardianModel>> guardianGachaItems_;
    std::vector<std::shared_ptr<ShopLuckyBoxModel>> luckyBoxes_;
    std::vector<std::shared_ptr<ShopGuardianBoxModel>> guardianBoxes_;
    std::vector<std::shared_ptr<MasterDungeonShopItemModel>> dungeonNormalItems_;
    std::vector<std::shared_ptr<MasterDungeonShopItemModel>> dungeonDailyItems_;
    bool salePackMaxPurchased_ = false;
    int targetPackageId_ = 0;
};

}  // namespace tovra
