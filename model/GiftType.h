#pragma once
// tovra::GiftType: the kind of a gift, reward or good; a gift is (kind, id within the kind,
// amount).

namespace tovra {

enum GiftType : int {
    GIFT_TYPE_NONE = 0,
    GIFT_TYPE_GEM = 1,
    GIFT_TYPE_COIN = 2,
    GIFT_TYPE_ITEM = 3,
    GIFT_TYPE_STAR = 4,  // ranking points
    GIFT_TYPE_POWER_STONE = 5,
    GIFT_TYPE_TICKET = 6,
    GIFT_TYPE_ITEM_SINGLE = 7,  // an item shown with the count 1
    GIFT_TYPE_HEADDRESS = 8,
    GIFT_TYPE_GUARDIAN = 9,
    GIFT_TYPE_LOTTERY_TICKET = 10,
    GIFT_TYPE_RECIPE = 11,
    GIFT_TYPE_TITLE = 12,
};

}  // namespace tovra
