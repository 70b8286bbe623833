#include "bridge/DepositBookAndroid.h"

#include "bridge/CallbackPair.h"
#include "bridge/TarnixCall.h"
#include "bridge/TarnixObjectReader.h"
#include "bridge/TarnixServices.h"

namespace tarnix {

namespace {

#define TARNIX_DEPOSIT_BOOK_LISTENER(name) "net/dravo/tarnix/payment/depositbook/jnibind/" name

CallbackPair<CallbackSlot<Balance>> g_queryBalance;
CallbackPair<CallbackSlot<BalanceList>> g_queryBalanceList;
CallbackPair<CallbackSlot<TransactionHistory>> g_queryHistory;

std::optional<FixedTermBalance> readFixedTermBalance(TarnixObjectReader& r) {
    int32_t charge = 0, free = 0, total = 0;
    std::string chargeExpiry, freeExpiry;
    if (!r.long32("getCharge", charge) || !r.long32("getFree", free) || !r.long32("getTotalAmount", total) ||
        !r.text("getChargeExpirationDate", chargeExpiry) || !r.text("getFreeExpirationDate", freeExpiry))
        return std::nullopt;
    return FixedTermBalance(charge, free, total, chargeExpiry, freeExpiry);
}

std::optional<Transaction> readTransaction(TarnixObjectReader& r) {
    int32_t type = 0, charge = 0, free = 0;
    double price = 0;
    std::string date, reason, chargeExpiry, freeExpiry, formattedPrice;
    if (!r.int32("getType", type) || !r.text("getDate", date) || !r.text("getReason", reason) ||
        !r.long32("getCharge", charge) || !r.long32("getFree", free) || !r.real("getPrice", price) ||
        !r.text("getChargeExpirationDate", chargeExpiry) || !r.text("getFreeExpirationDate", freeExpiry) ||
        !r.text("getFormattedPrice", formattedPrice))
        return std::nullopt;
    return Transaction(type, date, reason, charge, free, price, chargeExpiry, freeExpiry, formattedPrice);
}

}  // namespace

DepositBookAndroid* DepositBookAndroid::getInstance() {
    static DepositBookAndroid* instance = new DepositBookAndroid();
    return instance;
}

void DepositBookAndroid::queryBalance(int selector, std::function<void(Balance)> success, FailureCallback failure) {
    const bool withSelector = selector >= 0;
    request(getDepositBook(), "queryBalance",
            withSelector ? "(ILnet/dravo/tarnix/payment/PaymentListener;)V" : "(Lnet/dravo/tarnix/payment/PaymentListener;)V",
            TARNIX_DEPOSIT_BOOK_LISTENER("QueryBalanceListener"), g_queryBalance, std::move(success), std::move(failure),
            [&](TarnixCall& c) {
                if (withSelector) {
                    c.callVoid(static_cast<jint>(selector), c.listener());
                } else {
                    c.callVoid(c.listener());
                }
            });
}

void DepositBookAndroid::queryBalanceList(int selector, int offset, int limit, std::function<void(BalanceList)> success,
                                          FailureCallback failure) {
    const bool withSelector = selector >= 0;
    request(getDepositBook(), "queryBalanceList",
            withSelector ? "(IIILnet/dravo/tarnix/payment/PaymentListener;)V" : "(IILnet/dravo/tarnix/payment/PaymentListener;)V",
            TARNIX_DEPOSIT_BOOK_LISTENER("QueryBalanceListListener"), g_queryBalanceList, std::move(success), std::move(failure),
            [&](TarnixCall& c) {
                // The selector goes after offset and limit.
                if (withSelector) {
                    c.callVoid(static_cast<jint>(offset), static_cast<jint>(limit), static_cast<jint>(selector), c.listener());
                } else {
                    c.callVoid(static_cast<jint>(offset), static_cast<jint>(limit), c.listener());
                }
            });
}

void DepositBookAndroid::queryTransactionHistory(int offset, int limit, std::function<void(TransactionHistory)> success,
                                                 FailureCallback failure) {
    request(getDepositBook(), "queryHistory", "(IILnet/dravo/tarnix/payment/PaymentListener;)V",
            TARNIX_DEPOSIT_BOOK_LISTENER("QueryHistoryListener"), g_queryHistory, std::move(success), std::move(failure),
            [&](TarnixCall& c) { c.callVoid(static_cast<jint>(offset), static_cast<jint>(limit), c.listener()); });
}

}  // namespace tarnix

// ---- answers of the deposit book's listener adapters ----

extern "C" {

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_depositbook_jnibind_QueryBalanceListener_nativeOnSuccess(
    JNIEnv*, jobject, jlong charge, jlong free, jlong total) {
    tarnix::g_queryBalance.success.answer([&] {
        return std::tuple<tarnix::Balance>(
            tarnix::Balance(tarnix::narrowLong(charge), tarnix::narrowLong(free), tarnix::narrowLong(total)));
    });
}

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_depositbook_jnibind_QueryBalanceListener_nativeOnFailure(
    JNIEnv* env, jobject, jint code, jstring message) {
    tarnix::answerFailure(tarnix::g_queryBalance.failure, env, code, message);
}

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_depositbook_jnibind_QueryBalanceListListener_nativeOnSuccess(
    JNIEnv* env, jobject, jlong totalBalance, jobjectArray balances, jboolean hasMore, jint offset, jint limit) {
    tarnix::answerArray<tarnix::FixedTermBalance>(tarnix::g_queryBalanceList.success, env, balances, tarnix::readFixedTermBalance,
                                                  [&](std::vector<tarnix::FixedTermBalance> items) {
                                                      return tarnix::BalanceList(tarnix::narrowLong(totalBalance), items,
                                                                                 hasMore == JNI_TRUE, offset, limit);
                                                  });
}

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_depositbook_jnibind_QueryBalanceListListener_nativeOnFailure(
    JNIEnv* env, jobject, jint code, jstring message) {
    tarnix::answerFailure(tarnix::g_queryBalanceList.failure, env, code, message);
}

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_depositbook_jnibind_QueryHistoryListener_nativeOnSuccess(
    JNIEnv* env, jobject, jobjectArray transactions, jboolean hasMore, jint offset, jint limit) {
    tarnix::answerArray<tarnix::Transaction>(tarnix::g_queryHistory.success, env, transactions, tarnix::readTransaction,
                                             [&](std::vector<tarnix::Transaction> items) {
                                                 return tarnix::TransactionHistory(items, hasMore == JNI_TRUE, offset, limit);
                                             });
}

JNIEXPORT void JNICALL Java_net_dravo_tarnix_payment_depositbook_jnibind_QueryHistoryListener_nativeOnFailure(
    JNIEnv* env, jobject, jint code, jstring message) {
    tarnix::answerFailure(tarnix::g_queryHistory.failure, env, code, message);
}

}  // extern "C"
