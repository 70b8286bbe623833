/*
 * Turns each request into one call on the activity. The signature strings must agree with the
 * arguments passed, a text and two ints for show() and one int for cancel(), because JNI varargs
 * are not type-checked.
 */
#include "bridge/device/LocalNotification.h"

#include "bridge/device/JavaStaticCall.h"

namespace tovra {

namespace {
constexpr const char* kActivity = "net/corvane/tovra/TovraActivity";
}  // namespace

void LocalNotification::show(const std::string& text, int delaySeconds, int id) {
    JavaStaticCall call(kActivity, "showLocalNotification", "(Ljava/lang/String;II)V");
    call.callVoid(call.string(text), static_cast<jint>(delaySeconds), static_cast<jint>(id));
}

void LocalNotification::cancel(int id) {
    JavaStaticCall call(kActivity, "cancelLocalNotification", "(I)V");
    call.callVoid(static_cast<jint>(id));
}

}  // namespace tovra
