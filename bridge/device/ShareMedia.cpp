#include "bridge/device/ShareMedia.h"

#include "bridge/device/JavaStaticCall.h"

namespace tovra {

void ShareMedia::shareImageFile(const std::string& path, const Callback& callback) {
    JavaStaticCall call("net/corvane/tovra/TovraActivity", "shareMedia", "(Ljava/lang/String;)V");
    if (!call.found()) {
        if (callback) callback(-1, "Failed to load Android Class");
        return;
    }
    call.callVoid(call.string(path));
    if (callback) callback(0, "Success");
}

}  // namespace tovra
