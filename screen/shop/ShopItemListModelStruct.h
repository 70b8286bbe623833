// tovra::ShopItemListModelStruct: one row of the shop-style lists: the offer, box, dungeon item,
// master item or coin-barrel reward it shows and its row kind (1-16; 6 is not used), plus the group header of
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
        KIND_ITEM_GEM = 1,                   // an item offer for gems
        KIND_ITEM_RANKING_POINT = 2,         // an item offer for ranking points
        KIND_ITEM_GACHA_POINT = 3,           // an item offer for gacha points
        KIND_LUCKY_BOX_GEM = 4,              // a lucky box paid with gems
        KIND_GUARDIAN_BOX_GEM = 5,           // a guardian box paid with gems
        KIND_GUARDIAN_GEM = 7,               // a guardian offer for gems
        KIND_GUARDIAN_GACHA_POINT = 8,       // a guardian offer for gacha points
        KIND_GUARDIAN_RANKING_POINT = 9,     // a guardian offer for ranking points
        KIND_LUCKY_BOX_LOTTERY = 10,         // a lucky box paid with lottery tickets
        KIND_GUARDIAN_BOX_LOTTERY = 11,      // a guardian box paid with lottery tickets
        KIND_DUNGEON_DAILY_ITEM = 12,        // a dungeon shop daily item, paid with dungeon coins
        KIND_DUNGEON_NORMAL_ITEM = 13,       // a dungeon shop normal item, paid with dungeon coins
        KIND_MASTER_ITEM = 14,               // an item of a contents list
        KIND_MASTER_ITEM_HEADED = 15,        // the same under a group header
        KIND_COIN_BARREL_ITEM = 16,          // a coin barrel reward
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
