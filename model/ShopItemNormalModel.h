// tovra::ShopItemNormalModel: an item offer bought with gems (also an event tower's ticket
// price). Held by shared pointer; main thread.
#pragma once

#include <memory>

#include "model/ShopItemModel.h"

namespace tovra {

// A plain value holder: the setters store what they get, without range checks and without
// adjusting other fields.
class ShopItemNormalModel : public ShopItemModel {
public:
    // The numbers and strings are copied out of the entry and no pointer to it is kept, so the
    // JSON may be released afterwards. listOrder is the caller's position for the offer.
    static std::shared_ptr<ShopItemNormalModel> create(ShopItemType type, const json_t* offer, int listOrder);

    // The type of the item inside the offer; getType of the base gives the kind of the offer.
    virtual std::int32_t getItemType() const { return itemType_; }
    virtual void setItemType(std::int32_t v) { itemType_ = v; }
    virtual std::int32_t getItemId() const { return itemId_; }
    virtual void setItemId(std::int32_t v) { itemId_ = v; }
    virtual std::int32_t getItemAmount() const { return itemAmount_; }
    virtual void setItemAmount(std::int32_t v) { itemAmount_ = v; }
    virtual std::int32_t getLevel() const { return level_; }
    virtual void setLevel(std::int32_t v) { level_ = v; }
    virtual std::int32_t getPriceGems() const { return priceGems_; }
    virtual void setPriceGems(std::int32_t v) { priceGems_ = v; }
    virtual std::int32_t getFloorFrom() const { return floorFrom_; }
    virtual void setFloorFrom(std::int32_t v) { floorFrom_ = v; }
    // The lower-case f is part of the name, here and in the setter, and callers must spell it so.
    virtual std::int32_t getfloorTo() const { return floorTo_; }
    virtual void setfloorTo(std::int32_t v) { floorTo_ = v; }
    virtual std::int32_t getListOrder() const { return listOrder_; }
    virtual void setListOrder(std::int32_t v) { listOrder_ = v; }

private:
    // Private, so that new objects come from create.
    ShopItemNormalModel() = default;

    std::int32_t itemType_ = 0;
    std::int32_t itemId_ = 0;
    std::int32_t itemAmount_ = 0;
    std::int32_t level_ = 0;
    std::int32_t priceGems_ = 0;
    std::int32_t floorFrom_ = 0;
    std::int32_t floorTo_ = 0;
    std::int32_t listOrder_ = 0;
};

}  // namespace tovra
