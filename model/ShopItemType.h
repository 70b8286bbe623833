#pragma once
// tovra::ShopItemType: the kind of a shop offer, given by the list it came from.

namespace tovra {

enum ShopItemType : int {
    SHOP_ITEM_TYPE_NONE = 0,
    SHOP_ITEM_TYPE_NORMAL = 1,          // bought with gems
    SHOP_ITEM_TYPE_RANKING_POINT = 2,   // bought with ranking points
    SHOP_ITEM_TYPE_GACHA_POINT = 3,     // bought with gacha points
    SHOP_ITEM_TYPE_LUCKY_BOX = 4,       // item lucky box
    SHOP_ITEM_TYPE_GUARDIAN_BOX = 5,
};

}  // namespace tovra
