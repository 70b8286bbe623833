/*
 * Forwards the user id and payments to static Java methods of the game activity, keeping no state
 * and reporting no result.
 */
#include "bridge/tracking/PartyTrackBridge.h"

#include "bridge/device/JavaStaticCall.h"

namespace vek {

namespace {
constexpr const char* kActivity = "net.corvane.tovra.TovraActivity";
}  // namespace

void PartyTrackBridge::setUserId(const std::string& id) {
    tovra::JavaStaticCall call(kActivity, "setUserId", "(Ljava/lang/String;)V");
    call.callVoid(call.string(id));
}

void PartyTrackBridge::sendPayment(float price, const std::string& currency, const std::string& title) {
    tovra::JavaStaticCall call(kActivity, "sendPayment", "(FLjava/lang/String;Ljava/lang/String;)V");
    // The signature's F is a Java float, but C variadic calls promote float to double, hence
    // jdouble.
    call.callVoid(static_cast<jdouble>(price), call.string(currency), call.string(title));
}

}  // namespace vek
