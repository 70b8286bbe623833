#include "bridge/TarnixObjectReader.h"

#include "bridge/TarnixJniHelper.h"
#include "platform/jni_host/MethodInfo.h"

namespace tarnix {

TarnixObjectReader::TarnixObjectReader(JNIEnv* env, jobject object) : env_(env), object_(object) {
    if (!env_ || !object_) return;
    cls_ = env_->GetObjectClass(object_);
    if (!cls_) jni_host::clearException(env_, "GetObjectClass");
}

TarnixObjectReader::~TarnixObjectReader() {
    if (cls_) env_->DeleteLocalRef(cls_);
}

jmethodID TarnixObjectReader::getter(const char* name, const char* signature) {
    if (!cls_) return nullptr;
    jmethodID id = env_->GetMethodID(cls_, name, signature);
    if (!id) jni_host::clearException(env_, name);
    return id;
}

template <class T, class Call>
bool TarnixObjectReader::read(const char* name, const char* signature, T& out, Call call) {
    jmethodID id = getter(name, signature);
    if (!id) return false;
    T value = call(id);
    if (jni_host::clearException(env_, name)) return false;
    out = std::move(value);
    return true;
}

bool TarnixObjectReader::text(const char* name, std::string& out) {
    return read(name, "()Ljava/lang/String;", out, [&](jmethodID id) {
        auto s = static_cast<jstring>(env_->CallObjectMethod(object_, id));
        std::string value = env_->ExceptionCheck() ? std::string() : jstringToString(env_, s);
        if (s) env_->DeleteLocalRef(s);
        return value;
    });
}

bool TarnixObjectReader::int32(const char* name, int32_t& out) {
    return read(name, "()I", out, [&](jmethodID id) { return static_cast<int32_t>(env_->CallIntMethod(object_, id)); });
}

bool TarnixObjectReader::long32(const char* name, int32_t& out) {
    return read(name, "()J", out, [&](jmethodID id) { return narrowLong(env_->CallLongMethod(object_, id)); });
}

bool TarnixObjectReader::real(const char* name, double& out) {
    return read(name, "()D", out, [&](jmethodID id) { return static_cast<double>(env_->CallDoubleMethod(object_, id)); });
}

}  // namespace tarnix
