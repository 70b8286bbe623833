// Whether purchases are warned about, and above which amount.
#pragma once

namespace tarnix {

// Pairs the warning flag with its amount, both changeable through setters; a default-built setting
// is off with amount 0.
class PurchaseAlertSetting {
public:
    PurchaseAlertSetting() = default;
    // The flag comes first. Swapped arguments still compile through implicit conversion: (5.0,
    // true) would give flag true and amount 1.
    PurchaseAlertSetting(bool purchaseAlert, double thresholdAmount) : purchaseAlert_(purchaseAlert), thresholdAmount_(thresholdAmount) {}
    PurchaseAlertSetting(const PurchaseAlertSetting&) = default;
    PurchaseAlertSetting& operator=(const PurchaseAlertSetting&) = default;
    virtual ~PurchaseAlertSetting() = default;

    bool purchaseAlert() const { return purchaseAlert_; }
    double thresholdAmount() const { return thresholdAmount_; }
    void setPurchaseAlert(bool v) { purchaseAlert_ = v; }
    void setThresholdAmount(double v) { thresholdAmount_ = v; }

private:
    bool purchaseAlert_ = false;
    double thresholdAmount_ = 0;
};

}  // namespace tarnix
