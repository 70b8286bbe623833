// tovra::VisitorSummaryModel: the summary of visits to the player's own tower from the
// "tower_visitor_summary" block; getGetCoins are the entry-fee coins waiting in the coin
// barrel. Held by shared pointer; main thread.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>

namespace tovra {

class VisitorSummaryModel final {
public:
    // Empty unless the value is a JSON object. "updated_at" is a text of decimal digits.
    static std::shared_ptr<VisitorSummaryModel> createFromJson(json_t* summary);

    // Other code calls these through the virtual table in this order, from its first slot: no
    // virtual destructor (the class is final and made as itself).
    virtual int getTotalVisitors() const { return totalVisitors_; }
    virtual int getVisitors() const { return visitors_; }
    virtual int getSummonedCount() const { return summonedCount_; }
    virtual int getGetCoins() const { return getCoins_; }
    virtual int getEntryFee() const { return entryFee_; }
    virtual std::int64_t getUpdatedAt() const { return updatedAt_; }

private:
    VisitorSummaryModel() = default;

    int totalVisitors_ = 0;
    int visitors_ = 0;
    int summonedCount_ = 0;
    int getCoins_ = 0;
    int entryFee_ = 0;
    std::int64_t updatedAt_ = 0;
};

}  // namespace tovra
