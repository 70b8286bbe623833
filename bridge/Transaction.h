// One gem transaction of the deposit book. The constructor takes the charged amount before
// the free one, and the charge expiry date before the free one.
#pragma once

#include <cstdint>
#include <string>

#include "bridge/TarnixTypes.h"

namespace tarnix {

class Transaction {
public:
    Transaction(TransactionType type, std::string date, std::string reason, int32_t charge, int32_t free, double price,
                std::string chargeExpiredDate, std::string freeExpiredDate, std::string formattedPrice)
        : type_(type),
          date_(std::move(date)),
          reason_(std::move(reason)),
          balanceFree_(free),
          balanceCharge_(charge),
          price_(price),
          freeExpiredDate_(std::move(freeExpiredDate)),
          chargeExpiredDate_(std::move(chargeExpiredDate)),
          formattedPrice_(std::move(formattedPrice)) {}
    Transaction(const Transaction&) = default;
    Transaction& operator=(const Transaction&) = default;
    virtual ~Transaction() = default;

    TransactionType type() const { return type_; }
    std::string date() const { return date_; }
    std::string reason() const { return reason_; }
    int32_t balanceFree() const { return balanceFree_; }
    int32_t balanceCharge() const { return balanceCharge_; }
    double price() const { return price_; }
    std::string freeExpiredDate() const { return freeExpiredDate_; }
    std::string chargeExpiredDate() const { return chargeExpiredDate_; }
    std::string formattedPrice() const { return formattedPrice_; }

private:
    TransactionType type_;
    std::string date_;
    std::string reason_;
    int32_t balanceFree_;
    int32_t balanceCharge_;
    double price_;
    std::string freeExpiredDate_;
    std::string chargeExpiredDate_;
    std::string formattedPrice_;
};

}  // namespace tarnix
