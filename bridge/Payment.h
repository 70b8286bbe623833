// Payment: the game's one entry into the parent SDK's payment side: authorisation, the
// cross-app user identifier, age registration, balances and history, the shop and its orders,
// account migration, signing, the store country, purchase alerts, tickets and error
// descriptions. The one implementation is PaymentAndroid, reached through getInstance().
//
// Requests answer only through their callbacks, on the main thread, after the call returned;
// with the SDK missing they do nothing. The product cache is filled by every product list that
// arrives and serves the identifier forms of queryOrder and queryPurchaseAlert, which fail at
// once with 17213 for an identifier it does not hold. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bridge/AgeVerification.h"
#include "bridge/Balance.h"
#include "bridge/BalanceList.h"
#include "bridge/MigrationCodeVerifyResult.h"
#include "bridge/MigrationVerifyResult.h"
#include "bridge/Order.h"
#include "bridge/PaymentError.h"
#include "bridge/Product.h"
#include "bridge/ProductList.h"
#include "bridge/PurchaseAlert.h"
#include "bridge/PurchaseAlertSetting.h"
#include "bridge/TicketList.h"
#include "bridge/TransactionHistory.h"
#include "bridge/Xuid.h"

namespace tarnix {

class Payment {
public:
    using SuccessCallback = std::function<void()>;
    using FailureCallback = std::function<void(int, std::string)>;
    using RefFailureCallback = std::function<void(int, const std::string&)>;
    using OrderCallback = std::function<void(Order)>;

    // The failure of the identifier forms for an identifier missing from the product cache.
    static constexpr int kInvalidProductIdentifier = 17213;

    static Payment* getInstance();

    virtual std::string appId() = 0;
    virtual void authorize(const std::string& text, SuccessCallback success, FailureCallback failure) = 0;
    virtual void queryXuid(std::function<void(Xuid)> success, FailureCallback failure, int type) = 0;
    virtual void registerXuid(Xuid xuid, SuccessCallback success, FailureCallback failure) = 0;
    virtual void verifyAge(std::function<void(AgeVerification)> success, FailureCallback failure) = 0;
    // `under20` is true when the user is under 20.
    virtual void registerAge(const std::string& date, bool under20, SuccessCallback success, FailureCallback failure) = 0;
    virtual bool isAuthorized() = 0;
    virtual std::string uuid() = 0;
    virtual void resetAuthorization() = 0;
    virtual ~Payment() = default;

    // A negative selector means none.
    virtual void queryBalance(int selector, std::function<void(Balance)> success, FailureCallback failure) = 0;
    virtual void queryBalance(std::function<void(Balance)> success, FailureCallback failure) = 0;
    virtual void queryBalanceList(int selector, int offset, int limit, std::function<void(BalanceList)> success,
                                  FailureCallback failure) = 0;
    virtual void queryBalanceList(int offset, int limit, std::function<void(BalanceList)> success, FailureCallback failure) = 0;
    virtual void queryTransactionHistory(int offset, int limit, std::function<void(TransactionHistory)> success,
                                         FailureCallback failure) = 0;
    virtual void queryProductList(std::function<void(ProductList)> success, FailureCallback failure) = 0;
    // The cached product of `productIdentifier`, or failure 17213 "ProductIdentifier is invalid"
    // before this call returns.
    virtual void queryOrder(const std::string& productIdentifier, OrderCallback success, OrderCallback successNeedsCaution,
                            FailureCallback failure);
    virtual void queryOrder(const Product& product, OrderCallback success, OrderCallback successNeedsCaution,
                            FailureCallback failure) = 0;
    virtual void queryUnfinishedOrder(OrderCallback success, FailureCallback failure) = 0;
    virtual void submit(Order order, SuccessCallback success, FailureCallback failure) = 0;
    virtual void restoreOrder(SuccessCallback success, FailureCallback failure) = 0;
    virtual void confirmPurchaseTransaction(std::function<void(bool)> success, FailureCallback failure) = 0;
    // The SDK's signature of `text` into `out`; `out` unchanged when the SDK is unavailable.
    virtual void sign(const std::string& text, std::string& out) = 0;
    virtual void requestMigrationCode(int type, std::function<void(std::string)> success, FailureCallback failure) = 0;
    virtual void registerMigrationPassword(const std::string& password, SuccessCallback success, FailureCallback failure) = 0;
    virtual void verifyMigrationCode(const std::string& code, const std::string& password,
                                     std::function<void(MigrationCodeVerifyResult)> success, FailureCallback failure) = 0;
    // The base forms serve implementations without these operations: an empty list, or an
    // immediate failure (0, "Unimplemented method, triggering failure").
    virtual std::vector<std::string> getGoogleAccountNames();
    virtual void registerMigrationUserAccount(const std::string& first, const std::string& second, SuccessCallback success,
                                              FailureCallback failure);
    virtual void verifyMigrationUserAccount(const std::string& first, const std::string& second,
                                            std::function<void(MigrationVerifyResult)> success, FailureCallback failure);
    virtual void requestMigration(MigrationVerifyResult result, SuccessCallback success, FailureCallback failure) = 0;
    virtual void queryCountry(std::function<void(const std::string&)> success, RefFailureCallback failure) = 0;
    virtual bool isDeviceChanged() = 0;
    virtual void updateUserToken(SuccessCallback success, FailureCallback failure) = 0;
    // As queryOrder by identifier (a copy of the cached product goes on).
    virtual void queryPurchaseAlert(const std::string& productIdentifier, std::function<void(PurchaseAlert)> success,
                                    RefFailureCallback failure);
    virtual void queryPurchaseAlert(Product product, std::function<void(PurchaseAlert)> success, RefFailureCallback failure) = 0;
    virtual void getPurchaseAlertSetting(std::function<void(PurchaseAlertSetting)> success, RefFailureCallback failure) = 0;
    virtual void updatePurchaseAlertSetting(PurchaseAlertSetting setting, SuccessCallback success, RefFailureCallback failure) = 0;
    virtual void queryTicketStatus(std::function<void(TicketList)> success, RefFailureCallback failure) = 0;
    // The SDK's description of `code`; with no description the message is empty.
    virtual PaymentError getError(int code) = 0;

protected:
    // Product identifier -> product; entries are added or replaced, never removed.
    std::map<std::string, Product>& productCache() { return productCache_; }

private:
    std::map<std::string, Product> productCache_;
};

}  // namespace tarnix
