// ShopAndroid: the parent SDK's shop over JNI: the product list, orders (create, submit,
// restore, confirm), the store country, and, on behalf of Payment, the purchase alert, its
// setting and the ticket status. Payment forwards its shop operations here, so both paths
// share one set of stored callbacks. Products reach the SDK only as their JSON text. Main
// thread only.
#pragma once

#include <functional>
#include <string>

#include "bridge/Order.h"
#include "bridge/Product.h"
#include "bridge/ProductList.h"
#include "bridge/PurchaseAlert.h"
#include "bridge/PurchaseAlertSetting.h"
#include "bridge/TicketList.h"

namespace tarnix {

class ShopAndroid {
public:
    using SuccessCallback = std::function<void()>;
    using FailureCallback = std::function<void(int, std::string)>;
    using RefFailureCallback = std::function<void(int, const std::string&)>;
    using OrderCallback = std::function<void(Order)>;

    static ShopAndroid* getInstance();

    virtual ~ShopAndroid() = default;
    virtual void queryProductList(std::function<void(ProductList)> success, FailureCallback failure);
    // The SDK answers either success or success needing caution, with the same order fields.
    virtual void queryOrder(const Product& product, OrderCallback success, OrderCallback successNeedsCaution,
                            FailureCallback failure);
    virtual void queryUnfinishedOrder(OrderCallback success, FailureCallback failure);
    // Sends the two identifiers only; receipt and signature stay behind.
    virtual void submit(Order order, SuccessCallback success, FailureCallback failure);
    virtual void restoreOrder(SuccessCallback success, FailureCallback failure);
    virtual void confirmPurchaseTransaction(std::function<void(bool)> success, FailureCallback failure);
    virtual void queryCountry(std::function<void(const std::string&)> success, RefFailureCallback failure);

    // The shop operations Payment performs itself on the Java shop.
    void queryPurchaseAlert(const Product& product, std::function<void(PurchaseAlert)> success, RefFailureCallback failure);
    void getPurchaseAlertSetting(std::function<void(PurchaseAlertSetting)> success, RefFailureCallback failure);
    void updatePurchaseAlertSetting(PurchaseAlertSetting setting, SuccessCallback success, RefFailureCallback failure);
    void queryTicketStatus(std::function<void(TicketList)> success, RefFailureCallback failure);
};

}  // namespace tarnix
