// tovra::ShopItemGuardianModel: a guardian offer, for gems (kind 1) or points (kinds 2 and 3).
// The offer's item id is the guardian's character id. Held by shared pointer; main thread.
#pragma once

#include <memory>

#include "model/ShopItemModel.h"

namespace tovra {

class ShopItemGuardianModel : public ShopItemModel {
public:
    static std::shared_ptr<ShopItemGuardianModel> create(ShopItemType type, const json_t* offer, int listOrder);

    virtual std::int32_t getItemType() const { return itemType_; }
    virtual void setItemType(std::int32_t v) { itemType_ = v; }
    virtual std::int32_t getCharacterId() const { return characterId_; }
    virtual void setCharacterId(std::int32_t v) { characterId_ = v; }
    virtual std::int32_t getLevel() const { return level_; }
    virtual void setLevel(std::int32_t v) { level_ = v; }
    virtual std::int32_t getPriceGems() const { return priceGems_; }
    virtual void setPriceGems(std::int32_t v) { priceGems_ = v; }
    virtual std::int32_t getPricePoints() const { return pricePoints_; }
    virtual void setPricePoints(std::int32_t v) { pricePoints_ = v; }
    virtual std::int32_t getListOrder() const { return listOrder_; }
    virtual void setListOrder(std::int32_t v) { listOrder_ = v; }

private:
    ShopItemGuardianModel() = default;

    std::int32_t itemType_ = 0;  // not sent; stays 0
    std::int32_t characterId_ = 0;
    std::int32_t level_ = 0;  // not sent; stays 0
    std::int32_t priceGems_ = 0;
    std::int32_t pricePoints_ = 0;
    std::int32_t listOrder_ = 0;
};

}  // namespace tovra
