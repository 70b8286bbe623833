// tovra::PackItemModel: one good of a pack's contents (kind, id within the kind, amount). Held
// by shared pointer; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/GiftType.h"

namespace tovra {

class PackItemModel {
public:
    static std::shared_ptr<PackItemModel> create(int targetType, int targetId, int amount);
    // One good per element of a product row's "goods" text (a JSON array of objects with
    // "target_type", "target_id" and "amount"), in order; none for a text that is no array.
    static std::vector<std::shared_ptr<PackItemModel>> createListFromGoods(const std::string& goods);

    virtual ~PackItemModel() = default;
    virtual GiftType getTargetType() const { return targetType_; }
    virtual void setTargetType(GiftType v) { targetType_ = v; }
    virtual std::int32_t getTargetId() const { return targetId_; }
    virtual void setTargetId(std::int32_t v) { targetId_ = v; }
    virtual std::int32_t getAmount() const { return amount_; }
    virtual void setAmount(std::int32_t v) { amount_ = v; }

private:
    PackItemModel() = default;

    GiftType targetType_ = GIFT_TYPE_NONE;
    std::int32_t targetId_ = 0;
    std::int32_t amount_ = 0;
};

}  // namespace tovra
