// tovra::ShopItemListModelStruct: one row of the shop-style lists: the offer, box, dungeon item,
// master item or coin-barrel reward it shows and its row kind (1-16), plus the group header of
// a kind-15 row. Only the field of the row's kind is set. Held by shared pointer; main thread.
#pragma once

#include <memory>
#include <string>

namespace tovra {

class MasterCoinBarrelItemModel;
class MasterDungeonShopItemModel;
class ShopGuardianBoxModel;
class ShopItemGuardianModel;
class ShopItemNormalModel;
class ShopItemPointModel;
class ShopLuckyBoxModel;

struct ShopItemListModelStruct {
    enum Kind : int {
        KIND_MASTER_ITEM = 14,          // an item of a contents list
        KIND_MASTER_ITEM_HEADED = 15,   // the same under a group header
        KIND_COIN_BARREL_ITEM = 16,     // a coin barrel reward
    };

    std::shared_ptr<ShopItemNormalModel> shopItemNormal;              // kind 1
    std::shared_ptr<ShopGuardianBoxModel> shopGuardianBox;            // kinds 5, 11
    std::shared_ptr<ShopLuckyBoxModel> shopLuckyBox;                  // kinds 4, 10
    std::shared_ptr<ShopItemPointModel> shopItemPoint;                // kinds 2, 3
    std::shared_ptr<ShopItemGuardianModel> shopItemGuardian;          // kinds 7, 8, 9
    std::shared_ptr<MasterDungeonShopItemModel> dungeonShopItem;      // kinds 12, 13
    int masterItemId = 0;                                             // kinds 14, 15
    std::shared_ptr<MasterCoinBarrelItemModel> coinBarrelItem;        // kind 16
    int type = 0;
    std::string header;                                               // kind 15
};

}  // namespace tovra
