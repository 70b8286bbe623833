// tovra::GemModel: one gem product of the store, as the gem list and the pack screen fill it
// from a billing product row. Held by shared pointer; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class GemModel {
public:
    // The six fields (the paid count before the free one); every other field 0 or empty.
    static std::shared_ptr<GemModel> create(const std::string& gemId, const std::string& title, const std::string& price,
                                            int gemCount, int chargedGem, int freeGem);

    virtual ~GemModel() = default;
    virtual std::string getCurrencySign() const { return currencySign_; }
    virtual void setCurrencySign(const std::string& v) { currencySign_ = v; }
    virtual std::string getCurrencyCode() const { return currencyCode_; }
    virtual void setCurrencyCode(const std::string& v) { currencyCode_ = v; }
    virtual std::string getGemId() const { return gemId_; }
    virtual void setGemId(const std::string& v) { gemId_ = v; }
    virtual std::string getTitle() const { return title_; }
    virtual void setTitle(const std::string& v) { title_ = v; }
    virtual std::string getPrice() const { return price_; }
    virtual void setPrice(const std::string& v) { price_ = v; }
    virtual std::int32_t getGemCount() const { return gemCount_; }
    virtual void setGemCount(std::int32_t v) { gemCount_ = v; }
    virtual std::int32_t getFreeGem() const { return freeGem_; }
    virtual void setFreeGem(std::int32_t v) { freeGem_ = v; }
    virtual std::int32_t getChargedGem() const { return chargedGem_; }
    virtual void setChargedGem(std::int32_t v) { chargedGem_ = v; }
    virtual std::string getPaymentId() const { return paymentId_; }
    virtual void setPaymentId(const std::string& v) { paymentId_ = v; }
    virtual std::int32_t getDisplayMode() const { return displayMode_; }
    virtual void setDisplayMode(std::int32_t v) { displayMode_ = v; }
    virtual std::int32_t getSlotId() const { return slotId_; }
    virtual void setSlotId(std::int32_t v) { slotId_ = v; }
    virtual std::int32_t getLimitCount() const { return limitCount_; }
    virtual void setLimitCount(std::int32_t v) { limitCount_ = v; }
    virtual std::int32_t getLeftCount() const { return leftCount_; }
    virtual void setLeftCount(std::int32_t v) { leftCount_ = v; }
    virtual std::uint64_t getEndTime() const { return endTime_; }
    virtual void setEndTime(std::uint64_t v) { endTime_ = v; }
    virtual std::string getDescription() const { return description_; }
    virtual void setDescription(const std::string& v) { description_ = v; }
    virtual std::int32_t getBonus() const { return bonus_; }
    virtual void setBonus(std::int32_t v) { bonus_ = v; }
    virtual std::string getImage() const { return image_; }
    virtual void setImage(const std::string& v) { image_ = v; }

    // The currency sign directly followed by the price with thousands separators (only the
    // leading digits of a price that is not a whole number).
    std::string formattedPrice() const;
    // The same rule, shared with the pack banner.
    static std::string formatPrice(const std::string& currencySign, const std::string& price);

private:
    GemModel() = default;

    std::string currencySign_;
    std::string currencyCode_;
    std::string gemId_;
    std::string title_;
    std::string price_;
    std::int32_t gemCount_ = 0;
    std::int32_t freeGem_ = 0;
    std::int32_t chargedGem_ = 0;
    std::string paymentId_;
    std::int32_t displayMode_ = 0;
    std::int32_t slotId_ = 0;
    std::int32_t limitCount_ = 0;
    std::int32_t leftCount_ = 0;
    std::uint64_t endTime_ = 0;
    std::string description_;
    std::int32_t bonus_ = 0;
    std::string image_;
};

}  // namespace tovra
