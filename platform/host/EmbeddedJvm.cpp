/*
 * Starts a Java VM inside the host process by loading libjvm at run time and calling its
 * JNI_CreateJavaVM. start() takes each path from the config, then the environment, then the
 * build's default, and publishes the VM to both vm() and jni_host. One mutex guards the shared
 * pointer, so simultaneous callers get the same VM.
 */
#include "platform/host/EmbeddedJvm.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

#include "platform/base/Log.h"
#include "platform/jni_host/JavaVM.h"

#ifndef TOVRA_LIBJVM_PATH
#define TOVRA_LIBJVM_PATH ""
#endif
#ifndef TOVRA_STANDINS_JAR
#define TOVRA_STANDINS_JAR ""
#endif
#ifndef TOVRA_CORE_LIBRARY
#define TOVRA_CORE_LIBRARY ""
#endif

namespace platform {

namespace {
std::mutex g_mutex;
// Null until a start succeeds; read and written only under g_mutex.
JavaVM* g_vm = nullptr;

std::string envOr(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return (v && *v) ? v : fallback;
}
}  // namespace

std::string EmbeddedJvm::defaultLibjvmPath() { return envOr("TOVRA_LIBJVM", TOVRA_LIBJVM_PATH); }
std::string EmbeddedJvm::defaultClassPath() { return envOr("TOVRA_STANDINS_JAR", TOVRA_STANDINS_JAR); }
std::string EmbeddedJvm::defaultCoreLibrary() { return envOr("TOVRA_CORE_LIBRARY", TOVRA_CORE_LIBRARY); }

JavaVM* EmbeddedJvm::vm() {
    std::lock_guard lock(g_mutex);
    return g_vm;
}

JavaVM* EmbeddedJvm::start(const Config& config) {
    std::lock_guard lock(g_mutex);
    // Later calls get the running VM and their config is ignored.
    if (g_vm) return g_vm;

    const std::string libjvm = config.libjvmPath.empty() ? defaultLibjvmPath() : config.libjvmPath;
    const std::string classPath = config.classPath.empty() ? defaultClassPath() : config.classPath;
    // RTLD_GLOBAL lets libraries loaded later resolve symbols against libjvm. The handle stays
    // open because the VM runs from this library's code.
    void* handle = dlopen(libjvm.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        log(Priority::Error, "host", "cannot load libjvm '%s': %s", libjvm.c_str(), dlerror());
        return nullptr;
    }
    using CreateFn = jint (*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<CreateFn>(dlsym(handle, "JNI_CreateJavaVM"));
    if (!create) {
        log(Priority::Error, "host", "libjvm '%s' has no JNI_CreateJavaVM", libjvm.c_str());
        return nullptr;
    }

    std::vector<std::string> texts;
    texts.push_back("-Djava.class.path=" + classPath);
    texts.push_back("-Xrs");  // leave SIGINT/SIGTERM/SIGQUIT to the process
    const std::string core = config.coreLibrary.empty() ? defaultCoreLibrary() : config.coreLibrary;
    if (!core.empty()) texts.push_back("-Dtovra.core.library=" + core);
    for (const auto& o : config.extraOptions) texts.push_back(o);
    // The options hold raw pointers into `texts`, so add further strings above this line: growing
    // the vector afterwards could move them. Both vectors must live until create() returns.
    std::vector<JavaVMOption> options(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        options[i].optionString = texts[i].data();
        options[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    // An option the VM does not know makes creation fail instead of being skipped, including one
    // from `extraOptions`.
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    // The calling thread becomes the VM's main thread and is attached on return.
    jint rc = create(&vm, reinterpret_cast<void**>(&env), &args);
    if (rc != JNI_OK || !vm) {
        log(Priority::Error, "host", "JNI_CreateJavaVM failed (%d)", static_cast<int>(rc));
        return nullptr;
    }
    // Stored only after success, so a failed start leaves vm() returning null.
    g_vm = vm;
    jni_host::setJavaVM(vm);
    log(Priority::Debug, "host", "Java VM started, class path %s", classPath.c_str());
    return vm;
}

}  // namespace platform
