// PaymentAndroid: Payment over JNI on the payment service net.dravo.tarnix.payment.Payment.
// Balances and history go to DepositBookAndroid, products, orders and the country to
// ShopAndroid (sharing their stored callbacks); the purchase alert, its setting and the
// ticket status run on the Java shop. Each request creates a listener adapter of
// net/dravo/tarnix/payment/jnibind/, whose native methods this library exports; they are
// distinct from the moderation side's adapters of the same names. Main thread only.
#pragma once

#include "bridge/Payment.h"

namespace tarnix {

class PaymentAndroid : public Payment {
public:
    using Payment::queryOrder;
    using Payment::queryPurchaseAlert;

    std::string appId() override;
    void authorize(const std::string& text, SuccessCallback success, FailureCallback failure) override;
    void queryXuid(std::function<void(Xuid)> success, FailureCallback failure, int type) override;
    void registerXuid(Xuid xuid, SuccessCallback success, FailureCallback failure) override;
    void verifyAge(std::function<void(AgeVerification)> success, FailureCallback failure) override;
    void registerAge(const std::string& date, bool under20, SuccessCallback success, FailureCallback failure) override;
    bool isAuthorized() override;
    std::string uuid() override;
    void resetAuthorization() override;

    void queryBalance(int selector, std::function<void(Balance)> success, FailureCallback failure) override;
    void queryBalance(std::function<void(Balance)> success, FailureCallback failure) override;
    void queryBalanceList(int selector, int offset, int limit, std::function<void(BalanceList)> success,
                          FailureCallback failure) override;
    void queryBalanceList(int offset, int limit, std::function<void(BalanceList)> success, FailureCallback failure) override;
    void queryTransactionHistory(int offset, int limit, std::function<void(TransactionHistory)> success,
                                 FailureCallback failure) override;
    // Fills the product cache from the list before the caller's callback sees it.
    void queryProductList(std::function<void(ProductList)> success, FailureCallback failure) override;
    void queryOrder(const Product& product, OrderCallback success, OrderCallback successNeedsCaution,
                    FailureCallback failure) override;
    void queryUnfinishedOrder(OrderCallback success, FailureCallback failure) override;
    void submit(Order order, SuccessCallback success, FailureCallback failure) override;
    void restoreOrder(SuccessCallback success, FailureCallback failure) override;
    void confirmPurchaseTransaction(std::function<void(bool)> success, FailureCallback failure) override;
    void sign(const std::string& text, std::string& out) override;
    void requestMigrationCode(int type, std::function<void(std::string)> success, FailureCallback failure) override;
    void registerMigrationPassword(const std::string& password, SuccessCallback success, FailureCallback failure) override;
    void verifyMigrationCode(const std::string& code, const std::string& password,
                             std::function<void(MigrationCodeVerifyResult)> success, FailureCallback failure) override;
    std::vector<std::string> getGoogleAccountNames() override;
    void registerMigrationUserAccount(const std::string& first, const std::string& second, SuccessCallback success,
                                      FailureCallback failure) override;
    void verifyMigrationUserAccount(const std::string& first, const std::string& second,
                                    std::function<void(MigrationVerifyResult)> success, FailureCallback failure) override;
    // Sends the token and the two source identifiers; the balance stays behind.
    void requestMigration(MigrationVerifyResult result, SuccessCallback success, FailureCallback failure) override;
    void queryCountry(std::function<void(const std::string&)> success, RefFailureCallback failure) override;
    bool isDeviceChanged() override;
    void updateUserToken(SuccessCallback success, FailureCallback failure) override;
    void queryPurchaseAlert(Product product, std::function<void(PurchaseAlert)> success, RefFailureCallback failure) override;
    void getPurchaseAlertSetting(std::function<void(PurchaseAlertSetting)> success, RefFailureCallback failure) override;
    void updatePurchaseAlertSetting(PurchaseAlertSetting setting, SuccessCallback success, RefFailureCallback failure) override;
    void queryTicketStatus(std::function<void(TicketList)> success, RefFailureCallback failure) override;
    PaymentError getError(int code) override;
};

}  // namespace tarnix
