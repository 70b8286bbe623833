// The conversions of text between the core and Java (names and messages the player typed on
// their way to the keyword filter, texts the activity hands back), without a Java VM: the JNI
// environment here is a table of the few functions the conversions call, with the VM's own
// rule for producing modified UTF-8 from UTF-16. Input: any bytes, taken as the core's text.
//
// Checked: a text's UTF-16 form survives the trip to Java and back unchanged (what the core
// reads back from Java converts to the same Java string again); a well-formed UTF-8 text
// without NUL or characters outside the Basic Multilingual Plane comes back byte for byte.
//
// The array readers (the activity's key lists, the payment service's lists) and the object
// readers of the parent SDK call into Java classes and methods; they need the real VM and are
// covered by the tests on the embedded JVM, which cannot run under AddressSanitizer.
#include <jni.h>

#include <cstring>
#include <string>
#include <vector>

#include "fuzz/support/FuzzSupport.h"
#include "platform/jni_host/JniString.h"

namespace {

struct FakeString {
    std::vector<jchar> chars;
};

// Modified UTF-8 as the VM writes it: U+0000 as C0 80, every UTF-16 unit (surrogates too) as
// its own one- to three-byte sequence.
std::string modifiedUtf8(const std::vector<jchar>& chars) {
    std::string out;
    for (jchar c : chars) {
        if (c != 0 && c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

FakeString* fake(jstring s) { return reinterpret_cast<FakeString*>(s); }

jstring JNICALL newString(JNIEnv*, const jchar* chars, jsize length) {
    auto* s = new FakeString();
    if (length > 0) s->chars.assign(chars, chars + length);
    return reinterpret_cast<jstring>(s);
}
jsize JNICALL utfLength(JNIEnv*, jstring s) { return static_cast<jsize>(modifiedUtf8(fake(s)->chars).size()); }
const char* JNICALL utfChars(JNIEnv*, jstring s, jboolean* isCopy) {
    const std::string text = modifiedUtf8(fake(s)->chars);
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    if (isCopy) *isCopy = JNI_TRUE;
    return copy;
}
void JNICALL releaseUtfChars(JNIEnv*, jstring, const char* chars) { delete[] chars; }
void JNICALL exceptionClear(JNIEnv*) {}
void JNICALL deleteLocalRef(JNIEnv*, jobject object) { delete reinterpret_cast<FakeString*>(object); }

JNIEnv* env() {
    static JNINativeInterface_ table = [] {
        JNINativeInterface_ t;
        std::memset(&t, 0, sizeof t);  // any other call is a null function: a crash, so noticed
        t.NewString = newString;
        t.GetStringUTFLength = utfLength;
        t.GetStringUTFChars = utfChars;
        t.ReleaseStringUTFChars = releaseUtfChars;
        t.ExceptionClear = exceptionClear;
        t.DeleteLocalRef = deleteLocalRef;
        return t;
    }();
    static JNIEnv_ e{&table};
    return &e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    JNIEnv* e = env();
    jstring first = jni_host::newString(e, text);
    fuzz::check(first != nullptr, "a Java string is made");
    const std::string back = jni_host::toString(e, first);
    jstring second = jni_host::newString(e, back);
    fuzz::check(fake(second)->chars == fake(first)->chars, "a text read back from Java converts to the same string");
    if (fuzz::wellFormedUtf8(text, true)) fuzz::check(back == text, "plain UTF-8 comes back byte for byte");
    fuzz::check(jni_host::toString(e, nullptr).empty() && jni_host::newString(nullptr, text) == nullptr,
                "no string and no environment give nothing");
    e->DeleteLocalRef(first);
    e->DeleteLocalRef(second);
    return 0;
}
