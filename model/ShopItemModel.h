// tovra::ShopItemModel: the base of the shop's offers (item offers for gems or points, guardian
// offers and the two draw offers), read from the shop list answer. Every field starts at 0,
// false or "" and keeps that for a member the offer lacks. Held by shared pointer; main thread.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <string>

#include "model/ShopItemType.h"

namespace tovra {

class ShopItemModel {
public:
    virtual ~ShopItemModel() = default;

    virtual ShopItemType getType() const { return type_; }
    virtual void setType(ShopItemType v) { type_ = v; }
    virtual std::int32_t getId() const { return id_; }
    virtual void setId(std::int32_t v) { id_ = v; }
    virtual bool getAvailable() const { return available_; }
    virtual void setAvailable(bool v) { available_ = v; }
    virtual std::string getStartTime() const { return startTime_; }
    virtual void setStartTime(const std::string& v) { startTime_ = v; }
    virtual std::string getEndTime() const { return endTime_; }
    virtual void setEndTime(const std::string& v) { endTime_ = v; }
    virtual std::int32_t getWeekday() const { return weekday_; }
    virtual void setWeekday(std::int32_t v) { weekday_ = v; }
    virtual std::int32_t getPromotionType() const { return promotionType_; }
    virtual void setPromotionType(std::int32_t v) { promotionType_ = v; }
    virtual std::string getPromotionText() const { return promotionText_; }
    virtual void setPromotionText(const std::string& v) { promotionText_ = v; }
    virtual std::string getPromotionBannerList() const { return promotionBannerList_; }
    virtual void setPromotionBannerList(const std::string& v) { promotionBannerList_ = v; }
    virtual std::string getPromotionBannerGacha() const { return promotionBannerGacha_; }
    virtual void setPromotionBannerGacha(const std::string& v) { promotionBannerGacha_ = v; }
    virtual std::int32_t getPromotionBannerPriority() const { return promotionBannerPriority_; }
    virtual void setPromotionBannerPriority(std::int32_t v) { promotionBannerPriority_ = v; }

protected:
    ShopItemModel() = default;
    // The kind and the members every offer has ("id", "available", "start_time", "end_time").
    void readCommon(ShopItemType type, const json_t* offer);
    // "weekday" of the item, point and guardian offers.
    void readWeekday(const json_t* offer);
    // "display_mode", "description", "list_banner_path", "gacha_banner_path", "priority" of
    // the draw offers.
    void readPromotion(const json_t* offer);

private:
    ShopItemType type_ = SHOP_ITEM_TYPE_NONE;
    std::int32_t id_ = 0;
    bool available_ = false;
    std::string startTime_;
    std::string endTime_;
    std::int32_t weekday_ = 0;
    std::int32_t promotionType_ = 0;
    std::string promotionText_;
    std::string promotionBannerList_;
    std::string promotionBannerGacha_;
    std::int32_t promotionBannerPriority_ = 0;
};

}  // namespace tovra
