// TarnixObjectReader: reads one Java object of an SDK answer through its getters, the way
// the answer handlers read the elements of object arrays. Every getter is looked up by name
// and signature on the object's class; a missing getter (or a throwing one) makes the read
// fail, and the caller then drops the whole answer. Java long values are narrowed to their
// low 32 bits; texts follow the border's rule (null becomes "").
//
// Threads: the thread of the native call that handed the object over.
#pragma once

#include <jni.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnix {

class TarnixObjectReader {
public:
    // `object` stays owned by the caller. Unusable when it is null or has no class.
    TarnixObjectReader(JNIEnv* env, jobject object);
    ~TarnixObjectReader();
    TarnixObjectReader(const TarnixObjectReader&) = delete;
    TarnixObjectReader& operator=(const TarnixObjectReader&) = delete;

    explicit operator bool() const { return cls_ != nullptr; }

    // Each calls the getter and stores its result; false (and `out` untouched) when the getter
    // is missing or threw, or the reader is unusable.
    bool text(const char* getter, std::string& out);
    bool int32(const char* getter, int32_t& out);
    bool long32(const char* getter, int32_t& out);
    bool real(const char* getter, double& out);

    // The same, handing the value to a builder's setter (`&Builder::setName`).
    template <class B, class Set>
    bool text(const char* getter, B& builder, Set set) {
        return into<std::string>(getter, builder, set, &TarnixObjectReader::text);
    }
    template <class B, class Set>
    bool int32(const char* getter, B& builder, Set set) {
        return into<int32_t>(getter, builder, set, &TarnixObjectReader::int32);
    }
    template <class B, class Set>
    bool long32(const char* getter, B& builder, Set set) {
        return into<int32_t>(getter, builder, set, &TarnixObjectReader::long32);
    }
    template <class B, class Set>
    bool real(const char* getter, B& builder, Set set) {
        return into<double>(getter, builder, set, &TarnixObjectReader::real);
    }

    // Reads every element of `array` in order with `read(reader)` -> std::optional<T>; stops
    // at the first element that is null, has no class or cannot be read, and then gives
    // nothing. A null array reads as empty.
    template <class T, class Read>
    static std::optional<std::vector<T>> readArray(JNIEnv* env, jobjectArray array, Read read) {
        std::vector<T> out;
        const jsize n = array ? env->GetArrayLength(array) : 0;
        out.reserve(static_cast<size_t>(n));
        for (jsize i = 0; i < n; ++i) {
            jobject element = env->GetObjectArrayElement(array, i);
            std::optional<T> value;
            {
                TarnixObjectReader reader(env, element);
                if (reader) value = read(reader);
            }
            if (element) env->DeleteLocalRef(element);
            if (!value) return std::nullopt;
            out.push_back(std::move(*value));
        }
        return out;
    }

private:
    template <class T, class B, class Set>
    bool into(const char* getter, B& builder, Set set, bool (TarnixObjectReader::*read)(const char*, T&)) {
        T value{};
        if (!(this->*read)(getter, value)) return false;
        (builder.*set)(value);
        return true;
    }
    jmethodID getter(const char* name, const char* signature);
    template <class T, class Call>
    bool read(const char* name, const char* signature, T& out, Call call);

    JNIEnv* env_;
    jobject object_;
    jclass cls_ = nullptr;
};

// Java long amounts arrive as their low 32 bits.
inline int32_t narrowLong(jlong value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

}  // namespace tarnix
