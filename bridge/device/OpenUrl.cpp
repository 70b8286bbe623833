/*
 * Passes texts to the activity as Java strings. The JavaStaticCall that makes the strings also
 * makes the call, so their references last until it is done. launchParam() sends scheme and
 * parameter as two arguments, without joining or encoding them here.
 */
#include "bridge/device/OpenUrl.h"

#include "bridge/device/JavaStaticCall.h"

namespace {
constexpr const char* kActivity = "net/corvane/tovra/TovraActivity";
OpenUrl* gInstance = nullptr;
}  // namespace

OpenUrl* OpenUrl::getInstance() {
    if (!gInstance) gInstance = new OpenUrl();
    return gInstance;
}

OpenUrl::~OpenUrl() {
    if (gInstance == this) gInstance = nullptr;
}

void OpenUrl::lanuch(const std::string& url) {
    tovra::JavaStaticCall call(kActivity, "openUrl", "(Ljava/lang/String;)V");
    call.callVoid(call.string(url));
}

void OpenUrl::launchParam(const std::string& scheme, const std::string& parameter) {
    tovra::JavaStaticCall call(kActivity, "openUrlScheme", "(Ljava/lang/String;Ljava/lang/String;)V");
    call.callVoid(call.string(scheme), call.string(parameter));
}
