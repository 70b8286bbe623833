/*
 * Sends shop requests to the Java shop through JNI and turns the answers of its listener adapters
 * back into C++ values. A request method names the Java method, its JNI signature and a listener
 * class, and puts the caller's callbacks into global slots. The adapter's exported nativeOnSuccess
 * or nativeOnFailure function then converts the Java arguments and answers the slot of the same
 * request. The slots join the two halves, so a request and its exported functions have to use the
 * same one.
 */
#include "bridge/ShopAndroid.h"

#include "bridge/CallbackPair.h"
#include "bridge/TarnixCall.h"
#include "bridge/TarnixObjectReader.h"
#include "bridge/TarnixServices.h"

namespace tarnix {

namespace {

// Neighbouring string literals are joined at compile time, so name has to be a literal.
// "SubmitListener" gives "net/dravo/tarnix/payment/shop/jnibind/SubmitListener", the slash form
// JNI uses for classes; the exported functions spell the same path with underscores.
#define TARNIX_SHOP_LISTENER(name) "net/dravo/tarnix/payment/shop/jnibind/" name

using RefFailureSlot = CallbackSlot<int, const std::string&>;

// The slots live at file scope because a native callback receives only the Java adapter and the
// answer's values, nothing that names the C++ caller. There is one set for a kind of request, not
// one for a call.
CallbackPair<CallbackSlot<ProductList>> g_queryProductList;
// Three slots instead of a CallbackPair, as this listener has two success methods. The member name
// failure has to stay, since TARNIX_SHOP_FAILURE reaches the slot by that name.
struct {
    CallbackSlot<Order> success;
    CallbackSlot<Order> successNeedsCaution;
    CallbackSlot<int, std::string> failure;
} g_queryOrder;
CallbackPair<CallbackSlot<Order>> g_queryUnfinishedOrder;
CallbackPair<CallbackSlot<>> g_submit;
CallbackPair<CallbackSlot<>> g_restore;
CallbackPair<CallbackSlot<bool>> g_confirm;
// From here on the failure slot takes its message by const reference, to fit the
// RefFailureCallback these requests accept; the pairs above use CallbackPair's default failure
// slot.
CallbackPair<CallbackSlot<const std::string&>, RefFailureSlot> g_queryCountry;
CallbackPair<CallbackSlot<PurchaseAlert>, RefFailureSlot> g_queryPurchaseAlert;
CallbackPair<CallbackSlot<PurchaseAlertSetting>, RefFailureSlot> g_getPurchaseAlertSetting;
CallbackPair<CallbackSlot<>, RefFailureSlot> g_updatePurchaseAlertSetting;
CallbackPair<CallbackSlot<TicketList>, RefFailureSlot> g_queryTicketStatus;

// A request whose only argument is the listener.
template <class Pair>
void listenerOnlyRequest(const char* method, const char* listenerClass, Pair& pair, typename decltype(Pair::success)::Callback success,
                         typename decltype(Pair::failure)::Callback failure) {
    // Only Pair is deduced; the callback types follow from its slots, so a callback that doesn't
    // fit the pair fails to compile. The fixed signature stands for one PaymentListener in and
    // void back, so a Java method with further parameters can't go through here.
    request(getShop(), method, "(Lnet/dravo/tarnix/payment/PaymentListener;)V", listenerClass, pair, std::move(success),
            std::move(failure), [](TarnixCall& c) { c.callVoid(c.listener()); });
}

// The Java product made from the product's JSON text; null when any step fails.
jobject javaProduct(TarnixCall& call, const Product& product) {
    // The SDK object is rebuilt from the text that readProduct took from its toString. No other
    // field of the C++ product reaches Java this way, so a different price with the same json
    // changes nothing in the request.
    jobject json = call.newObject("org/json/JSONObject", "(Ljava/lang/String;)V", call.text(product.json()));
    // Stops here so that the Java Product constructor is not handed a null JSONObject.
    if (!json) return nullptr;
    return call.newObject("net/dravo/tarnix/payment/shop/Product", "(Lorg/json/JSONObject;)V", json);
}

// Reads one Java product through its getters and serves answerArray as the element reader for the
// product list. An empty result means that one of the reads failed.
std::optional<Product> readProduct(TarnixObjectReader& r) {
    using B = Product::Builder;
    // The && chain stops at the first failed read, so no further getter is called after it. JNI
    // finds a method by name and signature, so the reader call chosen for a getter has to fit that
    // getter's Java return type.
    B b;
    // In the order the SDK's product is read; tier and default tier are not read.
    const bool ok = r.text("getId", b, &B::setIdentifier) && r.text("getName", b, &B::setName) &&
                    r.real("getPrice", b, &B::setPrice) && r.text("getDescription", b, &B::setDescription) &&
                    r.text("getThumbnailUrl", b, &B::setThumbnail) && r.long32("getCharge", b, &B::setCharge) &&
                    r.long32("getFree", b, &B::setFree) && r.long32("getBonus", b, &B::setBonus) &&
                    r.long32("getTotalAmount", b, &B::setTotal) && r.int32("getCampaignType", b, &B::setCampaignType) &&
                    r.int32("getCampaignMode", b, &B::setCampaignMode) && r.text("getDefaultId", b, &B::setDefaultProductId) &&
                    r.real("getDefaultPrice", b, &B::setDefaultPrice) && r.long32("getIncreaseGem", b, &B::setIncreaseGem) &&
                    r.int32("getPriority", b, &B::setPriority) && r.int32("getConsumable", b, &B::setConsumable) &&
                    r.text("getStartDatetime", b, &B::setStartDatetime) && r.text("getEndDatetime", b, &B::setEndDatetime) &&
                    r.text("getFormattedPrice", b, &B::setFormattedPrice) && r.text("getCountryCode", b, &B::setCountryCode) &&
                    r.text("getCurrencyCode", b, &B::setCurrencyCode) &&
                    r.text("getLimitedDatetime", b, &B::setLimitedDatetime) &&
                    r.int32("getLimitedCount", b, &B::setLimitedCount) && r.int32("getProductType", b, &B::setProductType) &&
                    r.int32("getTicketValidDays", b, &B::setTicketValidDays) &&
                    r.int32("getTicketIssuingGem", b, &B::setTicketIssuingGem) &&
                    r.text("getAmenityLabel", b, &B::setAmenityLabel) && r.text("toString", b, &B::setJson);
    // Drops a half-filled Builder: if getPrice fails, the identifier and name already set go with
    // it, and no product with default values in the unread fields gets out.
    if (!ok) return std::nullopt;
    return b.build();
}

// Works like readProduct: the first failed read ends the chain and gives an empty result, and the
// ticket's toString text is kept as its json.
std::optional<Ticket> readTicket(TarnixObjectReader& r) {
    using B = Ticket::Builder;
    B b;
    const bool ok = r.text("getAmenityLabel", b, &B::setAmenityLabel) &&
                    r.text("getTicketStartDatetime", b, &B::setTicketStartDatetime) &&
                    r.text("getTicketEndDatetime", b, &B::setTicketEndDatetime) &&
                    r.int32("getAllowNextPurchase", b, &B::setAllowNextPurchase) && r.int32("getValidDays", b, &B::setValidDays) &&
                    r.text("toString", b, &B::setJson);
    if (!ok) return std::nullopt;
    return b.build();
}

// The order query's answer: (purchase identifier, product identifier).
void answerOrder(CallbackSlot<Order>& slot, JNIEnv* env, jstring purchaseId, jstring productId) {
    // The identifiers change places here: Java passes the purchase first, Order takes the product
    // first. Both are text, so a mix-up would compile. With purchaseId "P1" and productId "gem10"
    // the callback gets Order("gem10", "P1"). The tuple holds one element for the callback's one
    // parameter.
    slot.answer([&] { return std::tuple<Order>(Order(jstringToString(env, productId), jstringToString(env, purchaseId))); });
}

}  // namespace

// The instance is made on the first call, and C++11 makes that initialisation safe across threads.
// It is held by a plain pointer, so no destructor runs for it at program exit.
ShopAndroid* ShopAndroid::getInstance() {
    static ShopAndroid* instance = new ShopAndroid();
    return instance;
}

void ShopAndroid::queryProductList(std::function<void(ProductList)> success, FailureCallback failure) {
    listenerOnlyRequest("queryProductList", TARNIX_SHOP_LISTENER("QueryProductListListener"), g_queryProductList,
                        std::move(success), std::move(failure));
}

void ShopAndroid::queryOrder(const Product& product, OrderCallback success, OrderCallback successNeedsCaution,
                             FailureCallback failure) {
    // No listener class is given here, unlike in submit: the listener is created only once the
    // Java product exists.
    TarnixCall call(getShop(), "queryOrder",
                    "(Lnet/dravo/tarnix/payment/shop/Product;Lnet/dravo/tarnix/payment/shop/OrderListener;)V");
    if (!call) return;
    jobject javaProd = javaProduct(call, product);
    // The || makes the order matter: without a product no listener is created. Returning here
    // leaves the g_queryOrder slots as they were and drops the callbacks passed in.
    if (!javaProd || !call.createListener(TARNIX_SHOP_LISTENER("QueryOrderListener"))) return;
    call.callVoid(javaProd, call.listener());
    g_queryOrder.success.store(std::move(success));
    g_queryOrder.successNeedsCaution.store(std::move(successNeedsCaution));
    g_queryOrder.failure.store(std::move(failure));
}

void ShopAndroid::queryUnfinishedOrder(OrderCallback success, FailureCallback failure) {
    listenerOnlyRequest("queryUnfinishedOrder", TARNIX_SHOP_LISTENER("QueryUnfinishedOrderListener"), g_queryUnfinishedOrder,
                        std::move(success), std::move(failure));
}

void ShopAndroid::submit(Order order, SuccessCallback success, FailureCallback failure) {
    TarnixCall call(getShop(), "submit",
                    "(Lnet/dravo/tarnix/payment/shop/Order;Lnet/dravo/tarnix/payment/PaymentListener;)V",
                    TARNIX_SHOP_LISTENER("SubmitListener"));
    if (!call) return;
    // Java takes the purchase identifier first, the reverse of the C++ Order constructor, and a
    // boolean that is false for every order sent from here. The receipt and signature an
    // unfinished order may carry are not passed on.
    jobject javaOrder = call.newObject("net/dravo/tarnix/payment/shop/Order", "(Ljava/lang/String;Ljava/lang/String;Z)V",
                                       call.text(order.purchaseIdentifier()), call.text(order.productIdentifier()), JNI_FALSE);
    if (!javaOrder) return;
    call.callVoid(javaOrder, call.listener());
    g_submit.store(std::move(success), std::move(failure));
}

// The Java method and its listener use the longer name restorePurchaseTransaction. The exported
// functions have to follow the listener's name, not this method's.
void ShopAndroid::restoreOrder(SuccessCallback success, FailureCallback failure) {
    listenerOnlyRequest("restorePurchaseTransaction", TARNIX_SHOP_LISTENER("RestorePurchaseTransactionListener"), g_restore,
                        std::move(success), std::move(failure));
}

// A false confirmation is still an answer: it arrives through success with the value false, while
// failure brings a code and a message.
void ShopAndroid::confirmPurchaseTransaction(std::function<void(bool)> success, FailureCallback failure) {
    listenerOnlyRequest("confirmPurchaseTransaction", TARNIX_SHOP_LISTENER("ConfirmPurchaseTransactionListener"), g_confirm,
                        std::move(success), std::move(failure));
}

void ShopAndroid::queryCountry(std::function<void(const std::string&)> success, RefFailureCallback failure) {
    listenerOnlyRequest("queryCountry", TARNIX_SHOP_LISTENER("QueryCountryListener"), g_queryCountry, std::move(success),
                        std::move(failure));
}

void ShopAndroid::queryPurchaseAlert(const Product& product, std::function<void(PurchaseAlert)> success,
                                     RefFailureCallback failure) {
    TarnixCall call(getShop(), "queryPurchaseAlert",
                    "(Lnet/dravo/tarnix/payment/shop/Product;Lnet/dravo/tarnix/payment/PaymentListener;Ljava/lang/String;)V");
    if (!call) return;
    jobject javaProd = javaProduct(call, product);
    if (!javaProd || !call.createListener(TARNIX_SHOP_LISTENER("QueryPurchaseAlertListener"))) return;
    // The arguments have to follow the signature one for one: product, listener, text. JNI's
    // variable-argument calls don't check count or types against it by default, so change both
    // together.
    call.callVoid(javaProd, call.listener(), call.text("UTF-8"));
    g_queryPurchaseAlert.store(std::move(success), std::move(failure));
}

void ShopAndroid::getPurchaseAlertSetting(std::function<void(PurchaseAlertSetting)> success, RefFailureCallback failure) {
    listenerOnlyRequest("getPurchaseAlertSetting", TARNIX_SHOP_LISTENER("GetPurchaseAlertSettingListener"),
                        g_getPurchaseAlertSetting, std::move(success), std::move(failure));
}

void ShopAndroid::updatePurchaseAlertSetting(PurchaseAlertSetting setting, SuccessCallback success, RefFailureCallback failure) {
    request(getShop(), "updatePurchaseAlertSetting", "(ZDLnet/dravo/tarnix/payment/PaymentListener;Ljava/lang/String;)V",
            TARNIX_SHOP_LISTENER("UpdatePurchaseAlertSettingListener"), g_updatePurchaseAlertSetting, std::move(success),
            std::move(failure), [&](TarnixCall& c) {
                // The lambda refers to the local setting, so it has to run before this method
                // returns. The casts produce the exact types for Z and D: a setting that is on
                // with 5000 goes out as JNI_TRUE, 5000.0, the listener and "UTF-8".
                c.callVoid(static_cast<jboolean>(setting.purchaseAlert() ? JNI_TRUE : JNI_FALSE),
                           static_cast<jdouble>(setting.thresholdAmount()), c.listener(), c.text("UTF-8"));
            });
}

void ShopAndroid::queryTicketStatus(std::function<void(TicketList)> success, RefFailureCallback failure) {
    listenerOnlyRequest("queryTicketStatus", TARNIX_SHOP_LISTENER("QueryTicketStatusListener"), g_queryTicketStatus,
                        std::move(success), std::move(failure));
}

}  // namespace tarnix

// ---- answers of the shop's listener adapters ----

#define TARNIX_SHOP_FAILURE(listener, pair)                                                                         \
    JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_shop_jnibind_##listener##_nativeOnFailure(JNIEnv* env, jobject, \
                                                                                                 jint code, jstring message) { \
        tarnix::answerFailure(tarnix::pair.failure, env, code, message);                                            \
    }

extern "C" {

// The JVM finds this function by its exported name, made of package, class and method, so renaming
// the Java class or moving it means renaming the function too.
JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_shop_jnibind_QueryProductListListener_nativeOnSuccess(
    JNIEnv* env, jobject, jint welcome, jobjectArray products) {
    // The welcome number comes beside the array, not inside it, so the lambda joins the two once
    // readProduct has turned the elements into products. Three products and a welcome of 1 give
    // one ProductList of three with welcome 1.
    tarnix::answerArray<tarnix::Product>(tarnix::g_queryProductList.success, env, products, tarnix::readProduct,
                                         [&](std::vector<tarnix::Product> items) { return tarnix::ProductList(items, welcome); });
}
// Defines the matching nativeOnFailure. The first argument is pasted into the exported name and
// must equal the Java class name; the second is given without namespace because the macro adds
// tarnix:: itself.
TARNIX_SHOP_FAILURE(QueryProductListListener, g_queryProductList)

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_shop_jnibind_QueryOrderListener_nativeOnSuccess(JNIEnv* env, jobject,
                                                                                                   jstring purchaseId,
                                                                                                   jstring productId) {
    tarnix::answerOrder(tarnix::g_queryOrder.success, env, purchaseId, productId);
}

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_shop_jnibind_QueryOrderListener_nativeOnSuccessNeedsCaution(
    JNIEnv* env, jobject, jstring purchaseId, jstring productId) {
    // The data is the same as in the plain success; only the slot differs, so the caller learns of
    // the caution by which callback runs.
    tarnix::answerOrder(tarnix::g_queryOrder.successNeedsCaution, env, purchaseId, productId);
}
TARNIX_SHOP_FAILURE(QueryOrderListener, g_queryOrder)

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_shop_jnibind_QueryUnfinishedOrderListener_nativeOnSuccess(
    JNIEnv* env, jobject, jstring purchaseId, jstring productId, jstring receipt, jstring signature) {
    // Doesn't use answerOrder because this listener also delivers a receipt and a signature, which
    // are set after construction. The Java strings are local references, valid only during this
    // native call, so they have to be copied into std::string before it returns.
    tarnix::g_queryUnfinishedOrder.success.answer([&] {
        tarnix::Order order(tarnix::jstringToString(env, productId), tarnix::jstringToString(env, purchaseId));
        order.setReceipt(tarnix::jstringToString(env, receipt));
        order.setSignature(tarnix::jstringToString(env, signature));
        return std::tuple<tarnix::Order>(order);
    });
}
TARNIX_SHOP_FAILURE(QueryUnfinishedOrderListener, g_queryUnfinishedOrder)

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_shop_jnibind_SubmitListener_nativeOnSuccess(JNIEnv*, jobject) {
    tarnix::answerSuccess(tarnix::g_submit.success);
}
TARNIX_SHOP_FAILURE(SubmitListener, g_submit)

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_shop_jnibind_RestorePurchaseTransactionListener_nativeOnSuccess(JNIEnv*,
                                                                                                                   jobject) {
    tarnix::answerSuccess(tarnix::g_restore.success);
}
TARNIX_SHOP_FAILURE(RestorePurchaseTransactionListener, g_restore)

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_shop_jnibind_ConfirmPurchaseTransactionListener_nativeOnSuccess(
    JNIEnv*, jobject, jboolean confirmed) {
    // Turns the 8-bit jboolean into a bool: 1 gives true, 0 gives false.
    tarnix::g_confirm.success.answer([&] { return std::tuple<bool>(confirmed == JNI_TRUE); });
}
TARNIX_SHOP_FAILURE(ConfirmPurchaseTransactionListener, g_confirm)

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_shop_jnibind_QueryCountryListener_nativeOnSuccess(JNIEnv* env, jobject,
                                                                                                     jstring country) {
    // The tuple owns a std::string although the slot's parameter is a const reference; a tuple of
    // references would point at a temporary that is gone once the lambda returns.
    tarnix::g_queryCountry.success.answer([&] { return std::tuple<std::string>(tarnix::jstringToString(env, country)); });
}
TARNIX_SHOP_FAILURE(QueryCountryListener, g_queryCountry)

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_shop_jnibind_QueryPurchaseAlertListener_nativeOnSuccess(
    JNIEnv*, jobject, jdouble totalAmount, jdouble thresholdAmount, jdouble price, jboolean purchaseAlert, jboolean displayAlert) {
    // Nothing is compared or computed here; both flags come from Java. An answer of 12000, 10000,
    // 3000, true, false becomes total 12000, threshold 10000 and price 3000, with purchaseAlert
    // set and displayAlert clear.
    tarnix::g_queryPurchaseAlert.success.answer([&] {
        return std::tuple<tarnix::PurchaseAlert>(
            tarnix::PurchaseAlert(totalAmount, thresholdAmount, price, purchaseAlert == JNI_TRUE, displayAlert == JNI_TRUE));
    });
}
TARNIX_SHOP_FAILURE(QueryPurchaseAlertListener, g_queryPurchaseAlert)

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_shop_jnibind_GetPurchaseAlertSettingListener_nativeOnSuccess(
    JNIEnv*, jobject, jboolean purchaseAlert, jdouble thresholdAmount) {
    // The flag comes before the amount, the same order in which updatePurchaseAlertSetting sends
    // them.
    tarnix::g_getPurchaseAlertSetting.success.answer([&] {
        return std::tuple<tarnix::PurchaseAlertSetting>(tarnix::PurchaseAlertSetting(purchaseAlert == JNI_TRUE, thresholdAmount));
    });
}
TARNIX_SHOP_FAILURE(GetPurchaseAlertSettingListener, g_getPurchaseAlertSetting)

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_shop_jnibind_UpdatePurchaseAlertSettingListener_nativeOnSuccess(JNIEnv*,
                                                                                                                   jobject) {
    // Reports the update without the resulting values; a caller who wants them has to ask through
    // getPurchaseAlertSetting.
    tarnix::answerSuccess(tarnix::g_updatePurchaseAlertSetting.success);
}
TARNIX_SHOP_FAILURE(UpdatePurchaseAlertSettingListener, g_updatePurchaseAlertSetting)

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_shop_jnibind_QueryTicketStatusListener_nativeOnSuccess(
    JNIEnv* env, jobject, jobjectArray tickets) {
    // Takes the same path as the product list, with readTicket for the elements. The array is the
    // whole answer, so the lambda captures nothing.
    tarnix::answerArray<tarnix::Ticket>(tarnix::g_queryTicketStatus.success, env, tickets, tarnix::readTicket,
                                        [](std::vector<tarnix::Ticket> items) { return tarnix::TicketList(items); });
}
TARNIX_SHOP_FAILURE(QueryTicketStatusListener, g_queryTicketStatus)

}  // extern "C"
