// tovra::ShopItemPointModel: an item offer bought with ranking points (kind 2) or gacha points
// (kind 3). Held by shared pointer; main thread.
#pragma once

#include <memory>

#include "model/ShopItemModel.h"

namespace tovra {

class ShopItemPointModel : public ShopItemModel {
public:
    static std::shared_ptr<ShopItemPointModel> create(ShopItemType type, const json_t* offer, int listOrder);

    virtual std::int32_t getItemType() const { return itemType_; }
    virtual void setItemType(std::int32_t v) { itemType_ = v; }
    virtual std::int32_t getItemId() const { return itemId_; }
    virtual void setItemId(std::int32_t v) { itemId_ = v; }
    virtual std::int32_t getItemAmount() const { return itemAmount_; }
    virtual void setItemAmount(std::int32_t v) { itemAmount_ = v; }
    virtual std::int32_t getPricePoints() const { return pricePoints_; }
    virtual void setPricePoints(std::int32_t v) { pricePoints_ = v; }
    virtual std::int32_t getListOrder() const { return listOrder_; }
    virtual void setListOrder(std::int32_t v) { listOrder_ = v; }

    // Whether the offered item is a headdress.
    bool isHeaddress() const;

private:
    ShopItemPointModel() = default;

    std::int32_t itemType_ = 0;
    std::int32_t itemId_ = 0;
    std::int32_t itemAmount_ = 0;
    std::int32_t pricePoints_ = 0;
    std::int32_t listOrder_ = 0;
};

}  // namespace tovra
