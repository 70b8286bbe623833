#include "bridge/TarnixServices.h"

#include "platform/jni_host/LocalRef.h"
#include "platform/jni_host/MethodInfo.h"

namespace {

jobject serviceInstance(const char* className, const char* signature) {
    jni_host::MethodInfo info;
    if (!jni_host::staticMethod(info, className, "getInstance", signature)) return nullptr;
    jni_host::LocalRef<jclass> cls(info.env, info.classID);
    jobject service = info.env->CallStaticObjectMethod(cls.get(), info.methodID);
    if (jni_host::clearException(info.env, "getInstance")) {
        if (service) info.env->DeleteLocalRef(service);
        return nullptr;
    }
    return service;
}

}  // namespace

jobject getPayment() {
    return serviceInstance("net.dravo.tarnix.payment.Payment", "()Lnet/dravo/tarnix/payment/Payment;");
}

jobject getDepositBook() {
    return serviceInstance("net.dravo.tarnix.payment.depositbook.DepositBook",
                           "()Lnet/dravo/tarnix/payment/depositbook/DepositBook;");
}

jobject getShop() {
    return serviceInstance("net.dravo.tarnix.payment.shop.Shop", "()Lnet/dravo/tarnix/payment/shop/Shop;");
}

jobject getKeywordFilter() {
    return serviceInstance("net.dravo.tarnix.moderation.KeywordFilter",
                           "()Lnet/dravo/tarnix/moderation/KeywordFilter;");
}

std::string version() { return "1.3.2"; }
