// A balance with expiry dates. The constructor takes the charge date before the free date;
// the object keeps the free date first.
#pragma once

#include <cstdint>
#include <string>

namespace tarnix {

class FixedTermBalance {
public:
    FixedTermBalance(int32_t charge, int32_t free, int32_t totalAmount, std::string chargeExpiredDate,
                     std::string freeExpiredDate)
        : charge_(charge),
          free_(free),
          totalAmount_(totalAmount),
          freeExpiredDate_(std::move(freeExpiredDate)),
          chargeExpiredDate_(std::move(chargeExpiredDate)) {}
    FixedTermBalance(const FixedTermBalance&) = default;
    FixedTermBalance& operator=(const FixedTermBalance&) = default;
    virtual ~FixedTermBalance() = default;

    int32_t charge() { return charge_; }
    int32_t free() { return free_; }
    int32_t totalAmount() { return totalAmount_; }
    std::string freeExpiredDate() { return freeExpiredDate_; }
    std::string chargeExpiredDate() { return chargeExpiredDate_; }

private:
    int32_t charge_;
    int32_t free_;
    int32_t totalAmount_;
    std::string freeExpiredDate_;
    std::string chargeExpiredDate_;
};

}  // namespace tarnix
