// One shop product as the parent SDK describes it, built through Product::Builder. `json`
// is the SDK product's own JSON form, which is what goes back to the SDK for an order.
#pragma once

#include <cstdint>
#include <string>

#include "bridge/TarnixTypes.h"

// The thirty fields in declaration order: (type, field, builder setter).
#define TARNIX_PRODUCT_FIELDS(X)                       \
    X(std::string, identifier, setIdentifier)          \
    X(std::string, name, setName)                      \
    X(int32_t, tier, setTier)                          \
    X(double, price, setPrice)                         \
    X(std::string, description, setDescription)        \
    X(std::string, thumbnail, setThumbnail)            \
    X(int32_t, charge, setCharge)                      \
    X(int32_t, free, setFree)                          \
    X(int32_t, bonus, setBonus)                        \
    X(int32_t, total, setTotal)                        \
    X(CampaignType, campaignType, setCampaignType)     \
    X(std::string, defaultProductId, setDefaultProductId) \
    X(int32_t, defaultTier, setDefaultTier)            \
    X(double, defaultPrice, setDefaultPrice)           \
    X(int32_t, increaseGem, setIncreaseGem)            \
    X(int32_t, campaignMode, setCampaignMode)          \
    X(int32_t, priority, setPriority)                  \
    X(int32_t, consumable, setConsumable)              \
    X(std::string, startDatetime, setStartDatetime)    \
    X(std::string, endDatetime, setEndDatetime)        \
    X(std::string, formattedPrice, setFormattedPrice)  \
    X(std::string, countryCode, setCountryCode)        \
    X(std::string, currencyCode, setCurrencyCode)      \
    X(std::string, limitedDatetime, setLimitedDatetime) \
    X(int32_t, limitedCount, setLimitedCount)          \
    X(ProductType, productType, setProductType)        \
    X(int32_t, ticketValidDays, setTicketValidDays)    \
    X(int32_t, ticketIssuingGem, setTicketIssuingGem)  \
    X(std::string, amenityLabel, setAmenityLabel)      \
    X(std::string, json, setJson)

namespace tarnix {

// Generates a value class and its Builder from the one field table above, which is expanded for
// the Builder's setters, the storage of both classes, the copying constructor and the getters. A
// value enters through a Builder setter, is copied over by build() and is read back through the
// getter named like the field. Product itself has no setters, so changing a single field means
// filling a new Builder.
class Product {
public:
    class Builder {
    public:
#define TARNIX_PRODUCT_SETTER(type, field, setter) \
    Builder& setter(const type& v) {               \
        field##_ = v;                              \
        return *this;                              \
    }
        TARNIX_PRODUCT_FIELDS(TARNIX_PRODUCT_SETTER)
#undef TARNIX_PRODUCT_SETTER
        Product build() const { return Product(*this); }

    private:
        friend class Product;
// The {} value-initialises the member, so a number no setter touched reads as 0 and a text as
// empty. The macro stays defined past the Builder because Product's private section expands it
// again, which keeps both storage lists alike.
#define TARNIX_PRODUCT_MEMBER(type, field, setter) type field##_{};
        TARNIX_PRODUCT_FIELDS(TARNIX_PRODUCT_MEMBER)
    };

    explicit Product(const Builder& b) {
// A row becomes a whole statement, such as tier_ = b.tier_; and so needs no comma between rows, as
// an initialiser list would.
#define TARNIX_PRODUCT_COPY(type, field, setter) field##_ = b.field##_;
        TARNIX_PRODUCT_FIELDS(TARNIX_PRODUCT_COPY)
#undef TARNIX_PRODUCT_COPY
    }
    Product(const Product&) = default;
    Product& operator=(const Product&) = default;

// Returns by value: a text getter such as json() hands out a copy that may outlive the product.
#define TARNIX_PRODUCT_GETTER(type, field, setter) \
    type field() const { return field##_; }
    TARNIX_PRODUCT_FIELDS(TARNIX_PRODUCT_GETTER)
#undef TARNIX_PRODUCT_GETTER

private:
    TARNIX_PRODUCT_FIELDS(TARNIX_PRODUCT_MEMBER)
#undef TARNIX_PRODUCT_MEMBER
};

}  // namespace tarnix
