// One page of fixed-term balances with the total.
#pragma once

#include <cstdint>
#include <vector>

#include "bridge/FixedTermBalance.h"

namespace tarnix {

class BalanceList {
public:
    BalanceList() = default;
    BalanceList(int32_t totalBalance, const std::vector<FixedTermBalance>& fixedTermBalances, bool hasMore,
                int32_t offset, int32_t limit)
        : totalBalance_(totalBalance), fixedTermBalances_(fixedTermBalances), hasMore_(hasMore), offset_(offset), limit_(limit) {}

    int32_t totalBalance() { return totalBalance_; }
    std::vector<FixedTermBalance>& fixedTermBalances() { return fixedTermBalances_; }
    bool hasMore() { return hasMore_; }
    int32_t offset() { return offset_; }
    int32_t limit() { return limit_; }
    void setTotalBalance(int32_t v) { totalBalance_ = v; }
    void setHasMore(bool v) { hasMore_ = v; }
    void setOffset(int32_t v) { offset_ = v; }
    void setLimit(int32_t v) { limit_ = v; }

private:
    int32_t totalBalance_ = 0;
    std::vector<FixedTermBalance> fixedTermBalances_;
    bool hasMore_ = false;
    int32_t offset_ = 0;
    int32_t limit_ = 0;
};

}  // namespace tarnix
