/*
 * Hands text to the activity's static copyToPasteboard method through a JavaStaticCall that lives
 * for that one call; deleting the instance clears the shared pointer, so the next getInstance
 * makes a new one.
 */
#include "bridge/device/BridgeAndroid.h"

#include "bridge/device/JavaStaticCall.h"

namespace {
BridgeAndroid* gInstance = nullptr;
}  // namespace

BridgeAndroid* BridgeAndroid::getInstance() {
    if (!gInstance) gInstance = new BridgeAndroid();
    return gInstance;
}

BridgeAndroid::~BridgeAndroid() {
    if (gInstance == this) gInstance = nullptr;
}

void BridgeAndroid::copyToPasteBoard(const std::string& text) {
    tovra::JavaStaticCall call("net/corvane/tovra/TovraActivity", "copyToPasteboard", "(Ljava/lang/String;)V");
    call.callVoid(call.string(text));
}
