// The SDK's answer whether a purchase should be warned about.
#pragma once

namespace tarnix {

// Holds three amounts and two flags as plain values, set together by the constructor and read
// through const getters; a default-built object has zero amounts and both flags false.
class PurchaseAlert {
public:
    PurchaseAlert() = default;
    // The amounts are neighbouring doubles and the flags neighbouring bools, so swapped arguments
    // still compile; keep the order total, threshold, price.
    PurchaseAlert(double totalAmount, double thresholdAmount, double price, bool purchaseAlert, bool displayAlert)
        : totalAmount_(totalAmount), thresholdAmount_(thresholdAmount), price_(price), purchaseAlert_(purchaseAlert),
          displayAlert_(displayAlert) {}
    PurchaseAlert(const PurchaseAlert&) = default;
    PurchaseAlert& operator=(const PurchaseAlert&) = default;
    virtual ~PurchaseAlert() = default;

    double totalAmount() const { return totalAmount_; }
    double thresholdAmount() const { return thresholdAmount_; }
    double price() const { return price_; }
    bool purchaseAlert() const { return purchaseAlert_; }
    bool displayAlert() const { return displayAlert_; }

private:
    double totalAmount_ = 0;
    double thresholdAmount_ = 0;
    double price_ = 0;
    bool purchaseAlert_ = false;
    bool displayAlert_ = false;
};

}  // namespace tarnix
