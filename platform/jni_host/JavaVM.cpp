/*
 * Holds one VM pointer in an atomic shared by all threads, and finds each caller's JNIEnv through
 * it, attaching the thread if needed.
 */
#include "platform/jni_host/JavaVM.h"

#include <atomic>

#include "platform/base/Log.h"

namespace jni_host {

namespace {
std::atomic<JavaVM*> g_vm{nullptr};

// Detaches at thread exit the threads that env() attached (never one the VM attached itself).
struct AttachGuard {
    JavaVM* vm = nullptr;
    ~AttachGuard() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachGuard t_attached;
}  // namespace

void setJavaVM(JavaVM* vm) { g_vm.store(vm); }

JavaVM* javaVM() { return g_vm.load(); }

JNIEnv* env() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    JNIEnv* e = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4);
    if (rc == JNI_OK) return e;
    // Only JNI_EDETACHED goes on to attach; another code, such as JNI_EVERSION, is logged and
    // gives null.
    if (rc != JNI_EDETACHED) {
        platform::log(platform::Priority::Error, "jni", "GetEnv failed (%d)", static_cast<int>(rc));
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr) != JNI_OK) {
        platform::log(platform::Priority::Error, "jni", "AttachCurrentThread failed");
        return nullptr;
    }
    // Reached only after a successful attach, so the guard stays null, and detaches nothing, for
    // threads that returned at JNI_OK.
    t_attached.vm = vm;
    return e;
}

}  // namespace jni_host
