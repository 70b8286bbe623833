// KeywordFilterAndroid: KeywordFilter over JNI, on the moderation service
// net.dravo.tarnix.moderation.KeywordFilter. Each request creates a listener adapter of
// net/dravo/tarnix/moderation/jnibind/, whose native methods this library exports; the
// stored callbacks belong to the bridge, not to the object, so they survive a dispose().
#pragma once

#include <jni.h>

#include "bridge/KeywordFilter.h"
#include "platform/jni_host/MethodInfo.h"

namespace tarnix {

class KeywordFilterAndroid : public KeywordFilter {
public:
    void authorize(const std::string& json, SuccessCallback success, FailureCallback failure) override;
    void queryXuid(XuidCallback success, FailureCallback failure, int type) override;
    void registerXuid(Xuid xuid, SuccessCallback success, FailureCallback failure) override;
    void sign(const std::string& text, std::string& out) override;
    bool isAuthorized() override;
    std::string uuid() override;
    void resetAuthorization() override;
    void enableCache(bool enabled) override;
    void updateKeywordList(SuccessCallback success, FailureCallback failure) override;
    void filter(const std::string& text, FilterCallback completion) override;

    // The moderation bridge's instance-method lookup; the contract of
    // TarnixJniHelper::getInstanceMethodInfo.
    static bool getInstanceMethodInfo(jni_host::MethodInfo& info, jobject object, const char* name,
                                      const char* signature);
};

}  // namespace tarnix
