// One page of gem transactions.
#pragma once

#include <cstdint>
#include <vector>

#include "bridge/Transaction.h"

namespace tarnix {

class TransactionHistory {
public:
    TransactionHistory() = default;
    TransactionHistory(const std::vector<Transaction>& transactions, bool hasMore, int32_t offset, int32_t limit)
        : transactions_(transactions), hasMore_(hasMore), offset_(offset), limit_(limit) {}
    TransactionHistory(const TransactionHistory&) = default;
    TransactionHistory& operator=(const TransactionHistory&) = default;
    virtual ~TransactionHistory() = default;

    std::vector<Transaction>& transactions() { return transactions_; }
    bool hasMore() { return hasMore_; }
    int32_t offset() { return offset_; }
    int32_t limit() { return limit_; }
    void setHasMore(bool v) { hasMore_ = v; }
    void setOffset(int32_t v) { offset_ = v; }
    void setLimit(int32_t v) { limit_ = v; }

private:
    std::vector<Transaction> transactions_;
    bool hasMore_ = false;
    int32_t offset_ = 0;
    int32_t limit_ = 0;
};

}  // namespace tarnix
