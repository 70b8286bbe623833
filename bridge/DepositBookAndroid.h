// DepositBookAndroid: the parent SDK's deposit book over JNI: gem balances, pages of
// fixed-term balances and pages of gem transactions. Payment forwards its balance and history
// operations here, so both paths share one set of stored callbacks. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "bridge/Balance.h"
#include "bridge/BalanceList.h"
#include "bridge/TransactionHistory.h"

namespace tarnix {

class DepositBookAndroid {
public:
    using FailureCallback = std::function<void(int, std::string)>;

    static DepositBookAndroid* getInstance();

    virtual ~DepositBookAndroid() = default;
    // A negative selector leaves it out of the SDK call.
    virtual void queryBalance(int selector, std::function<void(Balance)> success, FailureCallback failure);
    // The SDK receives (offset, limit[, selector]): the selector goes last, and only when not negative.
    virtual void queryBalanceList(int selector, int offset, int limit, std::function<void(BalanceList)> success,
                                  FailureCallback failure);
    virtual void queryTransactionHistory(int offset, int limit, std::function<void(TransactionHistory)> success,
                                         FailureCallback failure);
};

}  // namespace tarnix
