// Options of platform::Host, the process stand-in that boots the application for tests and
// the desktop host. Every directory left empty becomes part of a temporary sandbox that the
// host deletes when it is destroyed (unless keepSandbox).
#pragma once

#include <jni.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::testing {

struct HostOptions {
    // The core's start-up hook (the core's `tovra_app_start`). Passed in so that the host does
    // not link the core; null skips the call (then no application exists unless the test
    // created one).
    using StartHook = void (*)(JNIEnv*, jobject);
    StartHook startHook = nullptr;
    // Without startHook: the hook's symbol, looked up in the core library after the Java side
    // has loaded it (JVM only), as the activity glue finds it on the phone.
    std::string startHookSymbol;

    // Sandbox. sandboxRoot "" = a fresh temporary directory.
    std::string sandboxRoot;
    std::string packageRoot;    // "" = <root>/package (the packaged assets)
    std::string writablePath;   // "" = <root>/writable
    std::string dataDir;        // "" = <root>/data (the activity's private data folder)
    std::string assetDataDir;   // "" = <dataDir>/asset-data
    std::string jsonDir;        // "" = <dataDir>/json
    std::string settingsFile;   // "" = <writablePath>/UserDefault.tsv
    // A placeholder picture set (what tovra_pictures writes) to install into the package's
    // "preload/files/" before launch; "" installs none. Linked, not copied, when pictureLinks.
    std::string pictureSet;
    bool pictureLinks = false;
    bool keepSandbox = false;

    // The device surface in pixels.
    int frameWidth = 640;
    int frameHeight = 960;
    // The host creates the view before launch, as the activity glue does on the phone. When
    // false the application's launch creates its own (at the engine's default frame size).
    bool createView = true;
    std::string viewTitle = "Tovra";

    // The embedded JVM with the Java stand-ins (one per process, see EmbeddedJvm).
    bool jvm = false;
    std::string libjvmPath;    // "" = the JDK found at build time
    std::string classPath;     // "" = the stand-ins jar of this build
    std::string coreLibrary;   // "" = the core library of this build (loaded by the activity)
    std::vector<std::string> jvmOptions;

    // The stand-in activity's answers: lines of an existing "key=value" file, then these
    // entries (later ones win). See TovraActivity.java for the keys.
    std::string activityConfigFile;
    std::map<std::string, std::string> activityConfig;
    // What the activity's getAvailableSize reports (default: the real free space).
    std::optional<int64_t> availableBytes;

    // Pins platform::now() (unix seconds) for the host's lifetime.
    std::optional<int64_t> wallClock;

    // On destruction: wait for background work, drop the main queue's waiting tasks (without
    // running them), tear the director down and drop the loaded settings, so the next host
    // starts clean.
    bool resetOnDestroy = true;
};

}  // namespace platform::testing
