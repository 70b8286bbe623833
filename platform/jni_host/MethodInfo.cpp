/*
 * Turns Java class and method names into the JNI handles a call needs. Both public lookups go
 * through lookup(), which takes the calling thread's environment, finds the class with findClass()
 * and then asks for the method ID. findClass() tries FindClass first and falls back to a class
 * loader shared by all threads under g_loaderMutex. That fallback works only after
 * cacheClassLoader() has stored a loader; until then a class FindClass cannot see is reported as
 * missing.
 */
#include "platform/jni_host/MethodInfo.h"

#include <algorithm>
#include <mutex>

#include "platform/base/Log.h"
#include "platform/jni_host/JavaVM.h"
#include "platform/jni_host/JniString.h"

namespace jni_host {

namespace {
// Guards the two values below, which are replaced together so that a reader gets a matching pair.
std::mutex g_loaderMutex;
jobject g_classLoader = nullptr;    // global reference
// A method ID is not a reference, so it is never deleted, and it may be used from every thread.
jmethodID g_loadClass = nullptr;

std::string slashed(const char* name) {
    std::string s(name ? name : "");
    std::replace(s.begin(), s.end(), '.', '/');
    return s;
}

// ClassLoader.loadClass takes dotted names where FindClass takes slashed ones: "a/b/C" becomes
// "a.b.C".
std::string dotted(const char* name) {
    std::string s(name ? name : "");
    std::replace(s.begin(), s.end(), '/', '.');
    return s;
}

bool lookup(MethodInfo& info, const char* className, const char* name, const char* sig,
            bool isStatic) {
    // Reset first, so a failed lookup leaves null handles rather than those of an earlier one.
    info = MethodInfo{};
    JNIEnv* e = env();
    if (!e || !className || !name || !sig) return false;
    clearException(e, "pending before lookup");  // JNI calls are undefined with one pending
    jclass cls = findClass(e, className);
    if (!cls) {
        platform::log(platform::Priority::Debug, "jni", "class not found: %s", className);
        return false;
    }
    jmethodID id = isStatic ? e->GetStaticMethodID(cls, name, sig) : e->GetMethodID(cls, name, sig);
    // A missing method leaves a Java error pending, and the class reference is already held, so
    // both are disposed of here.
    if (!id) {
        clearException(e, "method lookup");
        platform::log(platform::Priority::Debug, "jni", "method not found: %s.%s%s", className,
                      name, sig);
        e->DeleteLocalRef(cls);
        return false;
    }
    // The environment belongs to this thread and the class is a local reference, so the filled
    // MethodInfo must be used on the thread that looked it up.
    info.env = e;
    info.classID = cls;
    info.methodID = id;
    return true;
}
}  // namespace

bool clearException(JNIEnv* e, const char* what) {
    if (!e || !e->ExceptionCheck()) return false;
    jthrowable ex = e->ExceptionOccurred();
    // Cleared before the exception is described, because toString() is itself a Java call and may
    // not start with one pending. `ex` keeps the object reachable.
    e->ExceptionClear();
    std::string text = "(unknown)";
    if (ex) {
        jclass throwable = e->FindClass("java/lang/Throwable");
        jmethodID toStr = throwable ? e->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
        if (toStr) {
            auto s = static_cast<jstring>(e->CallObjectMethod(ex, toStr));
            if (!e->ExceptionCheck() && s) {
                std::string described = toString(e, s);
                if (!described.empty()) text = std::move(described);
            }
            e->ExceptionClear();
            if (s) e->DeleteLocalRef(s);
        }
        // Covers a failed FindClass or GetMethodID above; describing an exception must not leave a
        // new one behind.
        e->ExceptionClear();
        if (throwable) e->DeleteLocalRef(throwable);
        e->DeleteLocalRef(ex);
    }
    platform::log(platform::Priority::Debug, "jni", "%s: cleared %s", what ? what : "call",
                  text.c_str());
    return true;
}

jclass findClass(JNIEnv* e, const char* className) {
    if (!e || !className || !*className) return nullptr;
    jclass cls = e->FindClass(slashed(className).c_str());
    if (cls) return cls;
    e->ExceptionClear();  // NoClassDefFoundError from FindClass: expected, try the app loader

    // The loader is called outside the lock: it runs Java code, which may call back into
    // native code that looks classes up again on this thread.
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        std::lock_guard lock(g_loaderMutex);
        // A local reference of our own keeps the loader usable after the lock is released, even if
        // cacheClassLoader() deletes the global one meanwhile.
        if (g_classLoader) loader = e->NewLocalRef(g_classLoader);
        loadClass = g_loadClass;
    }
    if (!loader || !loadClass) {
        if (loader) e->DeleteLocalRef(loader);
        return nullptr;
    }
    jstring jname = e->NewStringUTF(dotted(className).c_str());
    if (!jname) {
        e->ExceptionClear();
        e->DeleteLocalRef(loader);
        return nullptr;
    }
    auto loaded = static_cast<jclass>(e->CallObjectMethod(loader, loadClass, jname));
    e->DeleteLocalRef(jname);
    e->DeleteLocalRef(loader);
    // loadClass reports an unknown name by throwing, so an exception here is an ordinary miss.
    if (e->ExceptionCheck() || !loaded) {
        e->ExceptionClear();
        if (loaded) e->DeleteLocalRef(loaded);
        return nullptr;
    }
    return loaded;
}

void cacheClassLoader(JNIEnv* e, jobject activity) {
    if (!e || !activity) return;
    jclass activityClass = e->GetObjectClass(activity);
    jclass classClass = e->FindClass("java/lang/Class");
    jclass loaderClass = e->FindClass("java/lang/ClassLoader");
    jmethodID getLoader =
        classClass ? e->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
    jmethodID loadClass = loaderClass
        ? e->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;")
        : nullptr;
    // getClassLoader is a method of java.lang.Class, so the activity's class object is the
    // receiver, not the activity.
    jobject loader = (getLoader && activityClass) ? e->CallObjectMethod(activityClass, getLoader) : nullptr;
    if (e->ExceptionCheck()) {
        clearException(e, "cacheClassLoader");
        loader = nullptr;
    }
    // Without both values the pair cached earlier stays in place. A repeated call replaces the old
    // loader and frees its global reference.
    if (loader && loadClass) {
        std::lock_guard lock(g_loaderMutex);
        if (g_classLoader) e->DeleteGlobalRef(g_classLoader);
        // A local reference would end with this native call and be valid on this thread only, so
        // the cache needs a global one.
        g_classLoader = e->NewGlobalRef(loader);
        g_loadClass = loadClass;
    }
    if (loader) e->DeleteLocalRef(loader);
    if (activityClass) e->DeleteLocalRef(activityClass);
    if (classClass) e->DeleteLocalRef(classClass);
    if (loaderClass) e->DeleteLocalRef(loaderClass);
}

void cacheClassLoader(jobject activity) { cacheClassLoader(env(), activity); }

bool staticMethod(MethodInfo& info, const char* className, const char* name, const char* sig) {
    return lookup(info, className, name, sig, true);
}

bool method(MethodInfo& info, const char* className, const char* name, const char* sig) {
    return lookup(info, className, name, sig, false);
}

}  // namespace jni_host
