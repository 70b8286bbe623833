#include "platform/jni_host/JniString.h"

#include <cstdint>
#include <vector>

namespace jni_host {

std::string toString(JNIEnv* env, jstring str) {
    if (!env || !str) return "";
    const jsize bytes = env->GetStringUTFLength(str);
    const char* chars = env->GetStringUTFChars(str, nullptr);
    if (!chars) {
        env->ExceptionClear();
        return "";
    }
    std::string out(chars, static_cast<size_t>(bytes));
    env->ReleaseStringUTFChars(str, chars);
    return out;
}

namespace {
// Decodes UTF-8 into UTF-16. NewStringUTF expects modified UTF-8, which real UTF-8 text with
// four-byte sequences or NUL bytes is not, so the conversion is done here.
std::vector<jchar> toUtf16(const std::string& text) {
    std::vector<jchar> out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char c = p[i];
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if (c == 0xC0 && i + 1 < n && p[i + 1] == 0x80) {
            out.push_back(0);  // modified UTF-8's two-byte NUL
            i += 2;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
        }
        if (len > 1) {
            bool ok = true;
            size_t seen = 1;  // the lead byte and the continuation bytes found so far
            uint32_t v = c & (0xFF >> (len + 1));
            for (size_t k = 1; ok && k < len; ++k) {
                if (i + k >= n || (p[i + k] & 0xC0) != 0x80) {
                    ok = false;
                } else {
                    v = (v << 6) | (p[i + k] & 0x3F);
                    ++seen;
                }
            }
            if (!ok) len = seen;  // a cut sequence is one U+FFFD
            // Overlong forms, surrogates and values past U+10FFFF are malformed. A modified
            // UTF-8 surrogate (ED A0..BF ..) is let through so that text read back from Java
            // round-trips unchanged.
            const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
            if (ok && (v < minimum[len] || v > 0x10FFFF)) ok = false;
            cp = ok ? v : 0xFFFD;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<jchar>(cp));
        }
        i += len;
    }
    return out;
}
}  // namespace

jstring newString(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    std::vector<jchar> utf16 = toUtf16(text);
    jstring s = env->NewString(utf16.data(), static_cast<jsize>(utf16.size()));
    if (!s) env->ExceptionClear();
    return s;
}

}  // namespace jni_host
