/*
 * Carries payment requests to the Java payment service and turns its listener answers into C++
 * values. Requests of the service itself go through paymentRequest() or a hand-built TarnixCall
 * and park their callbacks in the g_ pairs, from which the exported natives at the end answer.
 * Balances and history are handed to DepositBookAndroid; products, orders, country, alerts and
 * tickets go to ShopAndroid, so their answers do not pass through the pairs here. The product list
 * is the one delegated answer that is intercepted, to fill the cache that the identifier lookups
 * of Payment read.
 */
#include "bridge/PaymentAndroid.h"

#include "bridge/CallbackPair.h"
#include "bridge/DepositBookAndroid.h"
#include "bridge/ShopAndroid.h"
#include "bridge/TarnixCall.h"
#include "bridge/TarnixObjectReader.h"
#include "bridge/TarnixServices.h"

namespace tarnix {

namespace {

// Joins string literals, so "VerifyAgeListener" becomes
// "net/dravo/tarnix/payment/jnibind/VerifyAgeListener". The listener name appears again in an
// export macro or function below, and both spellings have to agree.
#define TARNIX_PAYMENT_LISTENER(name) "net/dravo/tarnix/payment/jnibind/" name

using NoValue = CallbackPair<CallbackSlot<>>;

// Each pair serves one listener class, and its success type fixes what the matching
// nativeOnSuccess has to build. NoValue is for requests whose success carries nothing.
NoValue g_authorize;
CallbackPair<CallbackSlot<Xuid>> g_queryXuid;
NoValue g_registerXuid;
CallbackPair<CallbackSlot<AgeVerification>> g_verifyAge;
NoValue g_registerAge;
CallbackPair<CallbackSlot<std::string>> g_requestMigrationCode;
NoValue g_registerMigrationPassword;
CallbackPair<CallbackSlot<MigrationCodeVerifyResult>> g_verifyMigrationCode;
NoValue g_registerMigrationUserAccount;
CallbackPair<CallbackSlot<MigrationVerifyResult>> g_verifyMigrationUserAccount;
NoValue g_requestMigration;
NoValue g_updateUserToken;

// Fixes the target to the payment service and takes the callback types from the pair, so a
// callback that does not fit the pair's value fails to compile. The invoke lambdas of the callers
// mostly capture their parameters by reference, so they have to run before this returns.
template <class Pair, class Invoke>
void paymentRequest(const char* method, const char* signature, const char* listenerClass, Pair& pair,
                    typename Pair::SuccessCallback success, typename Pair::FailureCallback failure, Invoke invoke) {
    request(getPayment(), method, signature, listenerClass, pair, std::move(success), std::move(failure), std::move(invoke));
}

// The six values of a migration check: token, source UUID, source XUID, charge, free, total.
MigrationVerifyResult migrationResult(JNIEnv* env, jstring token, jstring sourceUuid, jstring sourceXuid, jlong charge,
                                      jlong free, jlong total) {
    // The three amounts go to Balance in the order charge, free, total. The total is taken as Java
    // delivers it and is not added up from the other two.
    return MigrationVerifyResult(jstringToString(env, token), jstringToString(env, sourceUuid), jstringToString(env, sourceXuid),
                                 Balance(narrowLong(charge), narrowLong(free), narrowLong(total)));
}

}  // namespace

std::string PaymentAndroid::appId() { return queryString(getPayment(), "getAppId"); }

void PaymentAndroid::authorize(const std::string& text, SuccessCallback success, FailureCallback failure) {
    paymentRequest("authorize", "(Ljava/lang/String;Lnet/dravo/tarnix/payment/PaymentListener;)V",
                   TARNIX_PAYMENT_LISTENER("AuthorizeListener"), g_authorize, std::move(success), std::move(failure),
                   [&](TarnixCall& c) { c.callVoid(c.text(text), c.listener()); });
}

void PaymentAndroid::queryXuid(std::function<void(Xuid)> success, FailureCallback failure, int type) {
    paymentRequest("queryXuid", "(ILnet/dravo/tarnix/payment/PaymentListener;)V", TARNIX_PAYMENT_LISTENER("QueryXuidListener"),
                   g_queryXuid, std::move(success), std::move(failure),
                   [&](TarnixCall& c) { c.callVoid(static_cast<jint>(type), c.listener()); });
}

void PaymentAndroid::registerXuid(Xuid xuid, SuccessCallback success, FailureCallback failure) {
    // Two strings of the same Java type follow each other, so their order is checked by nobody:
    // xuid() first, xappid() second.
    paymentRequest("registerXuid", "(Ljava/lang/String;Ljava/lang/String;Lnet/dravo/tarnix/payment/PaymentListener;)V",
                   TARNIX_PAYMENT_LISTENER("RegisterXuidListener"), g_registerXuid, std::move(success), std::move(failure),
                   [&](TarnixCall& c) { c.callVoid(c.text(xuid.xuid()), c.text(xuid.xappid()), c.listener()); });
}

void PaymentAndroid::verifyAge(std::function<void(AgeVerification)> success, FailureCallback failure) {
    paymentRequest("verifyAge", "(Lnet/dravo/tarnix/payment/PaymentListener;)V", TARNIX_PAYMENT_LISTENER("VerifyAgeListener"),
                   g_verifyAge, std::move(success), std::move(failure), [](TarnixCall& c) { c.callVoid(c.listener()); });
}

void PaymentAndroid::registerAge(const std::string& date, bool under20, SuccessCallback success, FailureCallback failure) {
    // The SDK takes the flag first.
    paymentRequest("registerAge", "(ZLjava/lang/String;Lnet/dravo/tarnix/payment/PaymentListener;)V",
                   TARNIX_PAYMENT_LISTENER("RegisterAgeListener"), g_registerAge, std::move(success), std::move(failure),
                   [&](TarnixCall& c) {
                       // The bool becomes a jboolean to fit the Z of the signature. The order here
                       // is the reverse of the C++ parameters, date and under20.
                       c.callVoid(static_cast<jboolean>(under20 ? JNI_TRUE : JNI_FALSE), c.text(date), c.listener());
                   });
}

bool PaymentAndroid::isAuthorized() { return queryFlag(getPayment(), "isAuthorized"); }

std::string PaymentAndroid::uuid() { return queryString(getPayment(), "getUuid"); }

void PaymentAndroid::resetAuthorization() { queryVoid(getPayment(), "resetAuthorization"); }

// A selector of -1 is passed on unchanged, so the meaning of a negative value is left to the
// deposit book.
void PaymentAndroid::queryBalance(int selector, std::function<void(Balance)> success, FailureCallback failure) {
    DepositBookAndroid::getInstance()->queryBalance(selector, std::move(success), std::move(failure));
}

void PaymentAndroid::queryBalance(std::function<void(Balance)> success, FailureCallback failure) {
    // Reuses the overload with a selector, with -1 standing for no selector, so both forms take
    // the same path.
    queryBalance(-1, std::move(success), std::move(failure));
}

void PaymentAndroid::queryBalanceList(int selector, int offset, int limit, std::function<void(BalanceList)> success,
                                      FailureCallback failure) {
    DepositBookAndroid::getInstance()->queryBalanceList(selector, offset, limit, std::move(success), std::move(failure));
}

void PaymentAndroid::queryBalanceList(int offset, int limit, std::function<void(BalanceList)> success, FailureCallback failure) {
    // queryBalanceList(0, 20, ...) becomes queryBalanceList(-1, 0, 20, ...). All three leading
    // arguments are ints, so a changed order would still compile.
    queryBalanceList(-1, offset, limit, std::move(success), std::move(failure));
}

void PaymentAndroid::queryTransactionHistory(int offset, int limit, std::function<void(TransactionHistory)> success,
                                             FailureCallback failure) {
    DepositBookAndroid::getInstance()->queryTransactionHistory(offset, limit, std::move(success), std::move(failure));
}

void PaymentAndroid::queryProductList(std::function<void(ProductList)> success, FailureCallback failure) {
    // The callback is wrapped so that the products reach the cache before the caller sees them. It
    // keeps this, so the object must still exist when the answer arrives; the instance from
    // Payment::getInstance() is never deleted. success is captured by copy because the parameter
    // is gone by then.
    ShopAndroid::getInstance()->queryProductList(
        [this, success](ProductList list) {
            // Products are stored under their own identifier. If the cache holds "gem_10" and
            // "gem_50" and a list with only "gem_10" arrives, that entry is replaced and "gem_50"
            // stays. Within one list, the later of two products with the same identifier wins.
            for (Product& product : list.products()) productCache().insert_or_assign(product.identifier(), product);
            // Runs after the cache is filled, so the callback can already call queryOrder() with
            // an identifier from this list. An empty success still leaves the cache updated.
            if (success) success(list);
        },
        std::move(failure));
}

void PaymentAndroid::queryOrder(const Product& product, OrderCallback success, OrderCallback successNeedsCaution,
                                FailureCallback failure) {
    // Three callbacks travel together: a successful order can end in success or in
    // successNeedsCaution, and both take an Order. As their types are equal, only their position
    // tells them apart.
    ShopAndroid::getInstance()->queryOrder(product, std::move(success), std::move(successNeedsCaution), std::move(failure));
}

void PaymentAndroid::queryUnfinishedOrder(OrderCallback success, FailureCallback failure) {
    ShopAndroid::getInstance()->queryUnfinishedOrder(std::move(success), std::move(failure));
}

void PaymentAndroid::submit(Order order, SuccessCallback success, FailureCallback failure) {
    ShopAndroid::getInstance()->submit(order, std::move(success), std::move(failure));
}

void PaymentAndroid::restoreOrder(SuccessCallback success, FailureCallback failure) {
    ShopAndroid::getInstance()->restoreOrder(std::move(success), std::move(failure));
}

void PaymentAndroid::confirmPurchaseTransaction(std::function<void(bool)> success, FailureCallback failure) {
    ShopAndroid::getInstance()->confirmPurchaseTransaction(std::move(success), std::move(failure));
}

// The result comes back through out during the call, with no listener or callback pair involved.
void PaymentAndroid::sign(const std::string& text, std::string& out) { signText(getPayment(), text, out); }

void PaymentAndroid::requestMigrationCode(int type, std::function<void(std::string)> success, FailureCallback failure) {
    // The answer is a string, so this request uses a pair typed with std::string and not NoValue.
    paymentRequest("requestMigrationCode", "(ILnet/dravo/tarnix/payment/PaymentListener;)V",
                   TARNIX_PAYMENT_LISTENER("RequestMigrationCodeListener"), g_requestMigrationCode, std::move(success),
                   std::move(failure), [&](TarnixCall& c) { c.callVoid(static_cast<jint>(type), c.listener()); });
}

void PaymentAndroid::registerMigrationPassword(const std::string& password, SuccessCallback success, FailureCallback failure) {
    paymentRequest("registerMigrationPassword", "(Ljava/lang/String;Lnet/dravo/tarnix/payment/PaymentListener;)V",
                   TARNIX_PAYMENT_LISTENER("RegisterMigrationPasswordListener"), g_registerMigrationPassword, std::move(success),
                   std::move(failure), [&](TarnixCall& c) { c.callVoid(c.text(password), c.listener()); });
}

void PaymentAndroid::verifyMigrationCode(const std::string& code, const std::string& password,
                                         std::function<void(MigrationCodeVerifyResult)> success, FailureCallback failure) {
    // Code and password are both Java strings, so they must stay in this order. The answer brings
    // the token and source account data that requestMigration() later needs.
    paymentRequest("verifyMigrationCode", "(Ljava/lang/String;Ljava/lang/String;Lnet/dravo/tarnix/payment/PaymentListener;)V",
                   TARNIX_PAYMENT_LISTENER("VerifyMigrationCodeListener"), g_verifyMigrationCode, std::move(success),
                   std::move(failure), [&](TarnixCall& c) { c.callVoid(c.text(code), c.text(password), c.listener()); });
}

std::vector<std::string> PaymentAndroid::getGoogleAccountNames() {
    std::vector<std::string> names;
    // This call has no listener: the Java method returns the array at once, so the names are read
    // here and returned directly.
    TarnixCall call(getPayment(), "getGoogleAccountNames", "()[Ljava/lang/String;");
    if (!call) return names;
    auto array = static_cast<jobjectArray>(call.callObject());
    JNIEnv* env = call.env();
    // A null array counts as length 0, so the loop is skipped and the result is an empty list, the
    // same as when the call could not be set up.
    const jsize n = array ? env->GetArrayLength(array) : 0;
    for (jsize i = 0; i < n; ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        // An entry is added for every index, even where the element is null, so the vector has the
        // length of the Java array and positions match.
        names.push_back(jstringToString(env, s));
        // Every GetObjectArrayElement creates a new local reference. Releasing it in each round
        // keeps the number of live references constant, whereas a long array could otherwise fill
        // the local reference table.
        if (s) env->DeleteLocalRef(s);
    }
    return names;
}

void PaymentAndroid::registerMigrationUserAccount(const std::string& first, const std::string& second, SuccessCallback success,
                                                  FailureCallback failure) {
    paymentRequest("registerMigrationUserAccount",
                   "(Ljava/lang/String;Ljava/lang/String;Lnet/dravo/tarnix/payment/PaymentListener;)V",
                   TARNIX_PAYMENT_LISTENER("RegisterMigrationUserAccountListener"), g_registerMigrationUserAccount,
                   std::move(success), std::move(failure),
                   [&](TarnixCall& c) { c.callVoid(c.text(first), c.text(second), c.listener()); });
}

void PaymentAndroid::verifyMigrationUserAccount(const std::string& first, const std::string& second,
                                                std::function<void(MigrationVerifyResult)> success, FailureCallback failure) {
    paymentRequest("verifyMigrationUserAccount",
                   "(Ljava/lang/String;Ljava/lang/String;Lnet/dravo/tarnix/payment/PaymentListener;)V",
                   TARNIX_PAYMENT_LISTENER("VerifyMigrationUserAccountListener"), g_verifyMigrationUserAccount,
                   std::move(success), std::move(failure),
                   [&](TarnixCall& c) { c.callVoid(c.text(first), c.text(second), c.listener()); });
}

void PaymentAndroid::requestMigration(MigrationVerifyResult result, SuccessCallback success, FailureCallback failure) {
    // Does not use paymentRequest() because a Java object has to be built from result first, and
    // that step can fail before the request is made.
    TarnixCall call(getPayment(), "requestMigration",
                    "(Lnet/dravo/tarnix/payment/migration/MigrationVerifyResult;Lnet/dravo/tarnix/payment/PaymentListener;)V",
                    TARNIX_PAYMENT_LISTENER("RequestMigrationListener"));
    if (!call) return;
    // The Java constructor takes three strings, token, source UUID and source XUID, in that order;
    // the balance in result is not sent. The getters return temporaries, which live until this
    // whole statement ends and so last through the constructor call.
    jobject javaResult = call.newObject("net/dravo/tarnix/payment/migration/MigrationVerifyResult",
                                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                        call.text(result.migrationToken()), call.text(result.sourceUUID()),
                                        call.text(result.sourceXUID()));
    // With no Java object the request is not made. Like the return above, this runs neither
    // callback and leaves g_requestMigration as it was.
    if (!javaResult) return;
    call.callVoid(javaResult, call.listener());
    // Reached only when the request was really issued. It depends on the rule in Payment.h that
    // answers come after the call has returned, since an answer from inside callVoid() would not
    // find these callbacks.
    g_requestMigration.store(std::move(success), std::move(failure));
}

void PaymentAndroid::queryCountry(std::function<void(const std::string&)> success, RefFailureCallback failure) {
    ShopAndroid::getInstance()->queryCountry(std::move(success), std::move(failure));
}

bool PaymentAndroid::isDeviceChanged() { return queryFlag(getPayment(), "isDeviceChanged"); }

void PaymentAndroid::updateUserToken(SuccessCallback success, FailureCallback failure) {
    paymentRequest("updateUserToken", "(Lnet/dravo/tarnix/payment/PaymentListener;)V",
                   TARNIX_PAYMENT_LISTENER("UpdateUserTokenListener"), g_updateUserToken, std::move(success), std::move(failure),
                   [](TarnixCall& c) { c.callVoid(c.listener()); });
}

void PaymentAndroid::queryPurchaseAlert(Product product, std::function<void(PurchaseAlert)> success, RefFailureCallback failure) {
    ShopAndroid::getInstance()->queryPurchaseAlert(product, std::move(success), std::move(failure));
}

void PaymentAndroid::getPurchaseAlertSetting(std::function<void(PurchaseAlertSetting)> success, RefFailureCallback failure) {
    ShopAndroid::getInstance()->getPurchaseAlertSetting(std::move(success), std::move(failure));
}

void PaymentAndroid::updatePurchaseAlertSetting(PurchaseAlertSetting setting, SuccessCallback success,
                                                RefFailureCallback failure) {
    ShopAndroid::getInstance()->updatePurchaseAlertSetting(setting, std::move(success), std::move(failure));
}

void PaymentAndroid::queryTicketStatus(std::function<void(TicketList)> success, RefFailureCallback failure) {
    ShopAndroid::getInstance()->queryTicketStatus(std::move(success), std::move(failure));
}

PaymentError PaymentAndroid::getError(int code) {
    // The code is set before Java is asked, so every return below yields an error that carries at
    // least the requested code.
    PaymentError::Builder builder;
    builder.setErrorCode(code);
    TarnixCall call(getPayment(), "getError", "(I)Lnet/dravo/tarnix/payment/PaymentError;");
    // A call that could not be set up and a null answer from Java both end as a null error and
    // take the same early return.
    jobject error = call ? call.callObject(static_cast<jint>(code)) : nullptr;
    if (!error) return builder.build();
    TarnixObjectReader reader(call.env(), error);
    std::string message;
    int32_t level = 0, location = 0;
    // The values are read into locals and reach the builder only if all three reads succeed. If
    // the message is read but getErrorLevel fails, the reading stops there and the result holds
    // the code alone, without the message. This way no half-filled description gets out.
    if (!reader.text("getErrorMessage", message) || !reader.int32("getErrorLevel", level) ||
        !reader.int32("getErrorLocation", location))
        return builder.build();
    return builder.setErrorMessage(message).setErrorLevel(level).setErrorLocation(location).build();
}

}  // namespace tarnix

// ---- answers of the payment service's listener adapters ----

#define TARNIX_PAYMENT_FAILURE(listener, pair)                                                                      \
    JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_jnibind_##listener##_nativeOnFailure(JNIEnv* env, jobject, \
                                                                                            jint code, jstring message) { \
        tarnix::answerFailure(tarnix::pair.failure, env, code, message);                                           \
    }
// Defines both exports of a listener whose success has no value. The arguments must be bare names,
// as listener is pasted into the function name and pair is placed after tarnix::. With
// AuthorizeListener and g_authorize this gives
// Java_net_dravo_tarnix_payment_jnibind_AuthorizeListener_nativeOnSuccess, which answers
// tarnix::g_authorize.success, and the matching nativeOnFailure.
#define TARNIX_PAYMENT_NO_VALUE(listener, pair)                                                                      \
    JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_jnibind_##listener##_nativeOnSuccess(JNIEnv*, jobject) {    \
        tarnix::answerSuccess(tarnix::pair.success);                                                                 \
    }                                                                                                                \
    TARNIX_PAYMENT_FAILURE(listener, pair)

extern "C" {

// The macros are expanded inside extern "C" so that the exported names stay free of C++ mangling
// and JNI can find them.
TARNIX_PAYMENT_NO_VALUE(AuthorizeListener, g_authorize)

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_jnibind_QueryXuidListener_nativeOnSuccess(JNIEnv* env, jobject, jstring xuid,
                                                                                              jstring xappid) {
    // Both strings are read while this native call is running, since the references Java passed in
    // end with it.
    tarnix::g_queryXuid.success.answer([&] {
        return std::tuple<tarnix::Xuid>(tarnix::Xuid(tarnix::jstringToString(env, xuid), tarnix::jstringToString(env, xappid)));
    });
}
// A listener with a success value writes its own nativeOnSuccess and takes only the failure half
// from the macro.
TARNIX_PAYMENT_FAILURE(QueryXuidListener, g_queryXuid)

TARNIX_PAYMENT_NO_VALUE(RegisterXuidListener, g_registerXuid)

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_jnibind_VerifyAgeListener_nativeOnSuccess(JNIEnv* env, jobject, jint group,
                                                                                              jstring date, jdouble limit) {
    // Group and limit are plain numbers and go on as they are; the date is a Java reference and
    // has to be converted before the native call ends.
    tarnix::g_verifyAge.success.answer([&] {
        return std::tuple<tarnix::AgeVerification>(tarnix::AgeVerification(group, tarnix::jstringToString(env, date), limit));
    });
}
TARNIX_PAYMENT_FAILURE(VerifyAgeListener, g_verifyAge)

TARNIX_PAYMENT_NO_VALUE(RegisterAgeListener, g_registerAge)

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_jnibind_RequestMigrationCodeListener_nativeOnSuccess(JNIEnv* env, jobject,
                                                                                                         jstring code) {
    tarnix::g_requestMigrationCode.success.answer([&] { return std::tuple<std::string>(tarnix::jstringToString(env, code)); });
}
TARNIX_PAYMENT_FAILURE(RequestMigrationCodeListener, g_requestMigrationCode)

TARNIX_PAYMENT_NO_VALUE(RegisterMigrationPasswordListener, g_registerMigrationPassword)

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_jnibind_VerifyMigrationCodeListener_nativeOnSuccess(
    JNIEnv* env, jobject, jstring token, jstring sourceUuid, jstring sourceXuid, jlong charge, jlong free, jlong total) {
    // The amounts arrive as 64-bit jlong values after the three strings. migrationResult() builds
    // the base type and the explicit constructor wraps it as MigrationCodeVerifyResult, the type
    // this pair's success callback expects.
    tarnix::g_verifyMigrationCode.success.answer([&] {
        return std::tuple<tarnix::MigrationCodeVerifyResult>(tarnix::MigrationCodeVerifyResult(
            tarnix::migrationResult(env, token, sourceUuid, sourceXuid, charge, free, total)));
    });
}
TARNIX_PAYMENT_FAILURE(VerifyMigrationCodeListener, g_verifyMigrationCode)

TARNIX_PAYMENT_NO_VALUE(RegisterMigrationUserAccountListener, g_registerMigrationUserAccount)

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_jnibind_VerifyMigrationUserAccountListener_nativeOnSuccess(
    JNIEnv* env, jobject, jstring token, jstring sourceUuid, jstring sourceXuid, jlong charge, jlong free, jlong total) {
    // Same arguments as the code check above, but the base type is delivered directly, because
    // this pair is typed with MigrationVerifyResult.
    tarnix::g_verifyMigrationUserAccount.success.answer([&] {
        return std::tuple<tarnix::MigrationVerifyResult>(
            tarnix::migrationResult(env, token, sourceUuid, sourceXuid, charge, free, total));
    });
}
TARNIX_PAYMENT_FAILURE(VerifyMigrationUserAccountListener, g_verifyMigrationUserAccount)

TARNIX_PAYMENT_NO_VALUE(RequestMigrationListener, g_requestMigration)
TARNIX_PAYMENT_NO_VALUE(UpdateUserTokenListener, g_updateUserToken)

}  // extern "C"
