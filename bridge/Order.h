// A shop order: product and purchase identifiers, with the store's receipt and signature
// once known.
#pragma once

#include <string>

namespace tarnix {

// Holds the two identifiers fixed at construction and two strings that are filled in later through
// setters. The getters return copies, so changing a returned string does not affect the order.
class Order {
public:
    Order() = default;
    // Receipt and signature start as empty strings here; they stay so until setReceipt() and
    // setSignature() are called.
    Order(std::string productIdentifier, std::string purchaseIdentifier)
        : productIdentifier_(std::move(productIdentifier)), purchaseIdentifier_(std::move(purchaseIdentifier)) {}
    Order(const Order&) = default;
    Order& operator=(const Order&) = default;
    virtual ~Order() = default;

    std::string productIdentifier() { return productIdentifier_; }
    std::string purchaseIdentifier() { return purchaseIdentifier_; }
    std::string receipt() { return receipt_; }
    std::string signature() { return signature_; }
    void setReceipt(const std::string& receipt) { receipt_ = receipt; }
    void setSignature(const std::string& signature) { signature_ = signature; }

private:
    std::string productIdentifier_;
    std::string purchaseIdentifier_;
    std::string receipt_;
    std::string signature_;
};

}  // namespace tarnix
