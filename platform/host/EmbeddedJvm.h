// The process's embedded Java VM: OpenJDK's libjvm opened with dlopen and started with
// JNI_CreateJavaVM. A VM cannot be created again after it is destroyed, so the first start()
// creates it and it lives until the process exits; later calls return the same VM.
// start() also hands the VM to jni_host::setJavaVM. Do not use it under AddressSanitizer:
// the VM's own signal handling does not live with it.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace platform {

class EmbeddedJvm {
public:
    struct Config {
        std::string libjvmPath;   // "" = the JDK found at build time (or $TOVRA_LIBJVM)
        std::string classPath;    // "" = the stand-ins jar of this build (or $TOVRA_STANDINS_JAR)
        std::string coreLibrary;  // absolute path the stand-in activity System.load()s; "" = the
                                  // core library of this build (or $TOVRA_CORE_LIBRARY)
        std::vector<std::string> extraOptions;
    };

    // The VM, created on the first call (later calls ignore their config); null when libjvm
    // cannot be loaded or the VM fails to start (the reason is logged).
    static JavaVM* start(const Config& config);
    static JavaVM* vm();

    static std::string defaultLibjvmPath();
    static std::string defaultClassPath();
    static std::string defaultCoreLibrary();
};

}  // namespace platform
