/*
 * Boots the application in an ordinary process and then hands it time one frame at a time. boot()
 * derives and creates the directories, points the engine's file and settings services at them,
 * writes the activity's config, starts Java if asked, calls the hook and launches. The order
 * matters: the config names directories the sandbox step derived, and the activity is constructed
 * with that config's path. stepFrame() then carries answers queued on the Java side into
 * dispatch's main queue ahead of the director's frame. Director, settings, clock and VM are
 * process-wide, so the destructor resets them as far as the options ask.
 */
#include "platform/host/Host.h"

#include <dlfcn.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "platform/audio/Kit.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Application.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/View.h"
#include "platform/files/Files.h"
#include "platform/files/PictureSet.h"
#include "platform/files/Settings.h"
#include "platform/host/EmbeddedJvm.h"
#include "platform/jni_host/JniHost.h"

namespace fs = std::filesystem;

namespace platform {

namespace {
constexpr const char* kActivityClass = "net/corvane/tovra/TovraActivity";
constexpr const char* kTestControlClass = "platform/testing/TestControl";

std::string orDefault(const std::string& value, const std::string& fallback) {
    return value.empty() ? fallback : value;
}

// The length check keeps the root directory: "/a//" becomes "/a", while "/" stays as it is.
void dropTrailingSlashes(std::string& dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
}

// A directory that already exists counts as success. Failures come back through error, for the
// caller to pass to fail(), instead of as an exception.
bool makeDir(const std::string& dir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir + ": " + ec.message();
        return false;
    }
    return true;
}
}  // namespace

Host::Host(testing::HostOptions options) : options_(std::move(options)) {
    dispatch::bindMainThread();
}

Host::~Host() {
    if (options_.resetOnDestroy) {
        // Waiting background work may still touch the sandbox; let it finish first.
        dispatch::testing::waitBackgroundIdle(std::chrono::seconds(30));
        // Tasks still waiting belong to the torn-down application: dropped, not run.
        dispatch::testing::discardMain();
        if (engine::Director::existing()) engine::testing::resetDirector();
        // Tearing the director down may itself have queued tasks; this second pass keeps them from
        // reaching the next host.
        dispatch::testing::discardMain();
        engine::Settings::destroyInstance();
    }
    if (activity_) {
        // Scripted answers and recorded calls belong to this host.
        jni_host::callStaticVoid(kTestControlClass, "reset", "()V");
        if (JNIEnv* e = jni_host::env()) {
            e->DeleteGlobalRef(activity_);
            if (testControl_) e->DeleteGlobalRef(testControl_);
        }
        activity_ = nullptr;
        testControl_ = nullptr;
    }
    if (options_.wallClock) testing::clearWallClock();
    // Only a directory made by mkdtemp is removed; a sandboxRoot given by the caller stays. The
    // error_code form keeps a failed removal from throwing out of the destructor.
    if (ownsRoot_ && !options_.keepSandbox) {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
}

bool Host::fail(const std::string& why) {
    lastError_ = why;
    log(Priority::Error, "host", "%s", why.c_str());
    return false;
}

// Takes each path from the options or derives it from the root, then creates the directories. For
// sandboxRoot "/tmp/s/" with nothing else set, the root is "/tmp/s" and the settings file
// "/tmp/s/writable/UserDefault.tsv".
bool Host::prepareSandbox() {
    std::string error;
    if (options_.sandboxRoot.empty()) {
        std::string pattern = (fs::temp_directory_path() / "tovra-host-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, so pattern holds the real name
        // afterwards. ownsRoot_ is set once the directory exists, because it permits the
        // destructor to delete it.
        if (!mkdtemp(pattern.data())) return fail("cannot create a temporary sandbox");
        root_ = pattern;
        ownsRoot_ = true;
    } else {
        root_ = options_.sandboxRoot;
        dropTrailingSlashes(root_);
        if (!makeDir(root_, error)) return fail(error);
    }
    packageRoot_ = orDefault(options_.packageRoot, root_ + "/package");
    writablePath_ = orDefault(options_.writablePath, root_ + "/writable");
    // Set before the next two, whose defaults lie beneath it: a dataDir from the options moves
    // them along.
    dataDir_ = orDefault(options_.dataDir, root_ + "/data");
    assetDataDir_ = orDefault(options_.assetDataDir, dataDir_ + "/asset-data");
    jsonDir_ = orDefault(options_.jsonDir, dataDir_ + "/json");
    settingsFile_ = orDefault(options_.settingsFile, writablePath_ + "/UserDefault.tsv");
    configPath_ = root_ + "/activity.cfg";
    for (const auto* dir : {&packageRoot_, &writablePath_, &dataDir_, &assetDataDir_, &jsonDir_}) {
        if (!makeDir(*dir, error)) return fail(error);
    }
    if (!makeDir(fs::path(settingsFile_).parent_path().string(), error)) return fail(error);

    if (!options_.pictureSet.empty()) {
        const auto installed = PictureSet::install(options_.pictureSet, packageRoot_,
                                                   options_.pictureLinks ? PictureSet::Mode::Link : PictureSet::Mode::Copy);
        if (!installed.ok) return fail("picture set: " + installed.error);
    }
    // Set before boot() reaches the director, the hook or the launch, so that start-up code
    // already works in this sandbox.
    engine::Files::instance().setPackageRoot(packageRoot_);
    engine::Files::instance().setWritablePath(writablePath_);
    engine::Settings::setFilePath(settingsFile_);
    return true;
}

bool Host::writeActivityConfig() {
    // Lines of the given file first, then the options' entries, then the sandbox directories
    // the config does not name. Parsed as the activity parses them (trimmed, '#' comments).
    auto trim = [](std::string t) {
        const auto b = t.find_first_not_of(" \t\r");
        if (b == std::string::npos) return std::string();
        return t.substr(b, t.find_last_not_of(" \t\r") - b + 1);
    };
    std::map<std::string, std::string> entries;
    if (!options_.activityConfigFile.empty()) {
        std::ifstream in(options_.activityConfigFile);
        if (!in) return fail("cannot read the activity config " + options_.activityConfigFile);
        std::string line;
        while (std::getline(in, line)) {
            line = trim(line);
            const auto eq = line.find('=');
            // Blank lines, comments, lines without '=' and lines with nothing before it are
            // skipped. The split is at the first '=', so "a = b=c" gives the key "a" and the value
            // "b=c".
            if (line.empty() || line[0] == '#' || eq == std::string::npos || eq == 0) continue;
            entries[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
        }
    }
    for (const auto& [k, v] : options_.activityConfig) entries[k] = v;
    // A directory named by the config (and not by the options) is the one the activity reports,
    // so the host reports and prepares the same one.
    std::string error;
    for (auto [key, dir, chosen] : {std::tuple{"assetDataDirectory", &assetDataDir_, &options_.assetDataDir},
                                    std::tuple{"jsonDirectory", &jsonDir_, &options_.jsonDir}}) {
        auto it = entries.find(key);
        // The entry counts only if the option is empty and the entry is not. With
        // jsonDirectory=/x/j/ and no jsonDir option, jsonDir_ becomes "/x/j".
        if (it != entries.end() && chosen->empty() && !it->second.empty()) {
            *dir = it->second;
            dropTrailingSlashes(*dir);
            if (!makeDir(*dir, error)) return fail(error);
        }
        // Written in either case, so an option beats an entry of the config, and a missing or
        // empty entry receives the default.
        entries[key] = *dir;
    }
    // Looks in the options' map, not in entries: availableBytes replaces an availableSize read
    // from the file but yields to one set in activityConfig.
    if (options_.availableBytes && !options_.activityConfig.count("availableSize"))
        entries["availableSize"] = std::to_string(*options_.availableBytes);

    std::ofstream out(configPath_, std::ios::trunc);
    out << "# written by the host for the stand-in activity\n";
    for (const auto& [k, v] : entries) out << k << '=' << v << '\n';
    // Closing flushes the buffer, so the test after it also catches a write that fails late, such
    // as on a full disk.
    out.close();
    if (!out) return fail("cannot write " + configPath_);
    return true;
}

bool Host::startJava() {
    EmbeddedJvm::Config config;
    config.libjvmPath = options_.libjvmPath;
    config.classPath = options_.classPath;
    // The same default as in resolveStartHook(), which has to look for the library under the path
    // given to Java.
    config.coreLibrary = orDefault(options_.coreLibrary, EmbeddedJvm::defaultCoreLibrary());
    config.extraOptions = options_.jvmOptions;
    if (!EmbeddedJvm::start(config)) return fail("the Java VM could not be started");
    JNIEnv* e = jni_host::env();
    if (!e) return fail("no JNI environment on the main thread");

    // The VM may have served an earlier host, so leftover answers are cleared before the activity
    // is created.
    jni_host::callStaticVoid(kTestControlClass, "reset", "()V");
    jni_host::MethodInfo pending;
    // Not finding the method does not stop start-up: testControl_ stays null and
    // postJavaDeliveries() then does nothing.
    if (jni_host::staticMethod(pending, kTestControlClass, "pendingCount", "()I")) {
        // The lookup returns a local reference. The global one can be kept between calls and holds
        // the class loaded, on which the cached method ID depends.
        testControl_ = static_cast<jclass>(e->NewGlobalRef(pending.classID));
        e->DeleteLocalRef(pending.classID);
        pendingCount_ = pending.methodID;
    }

    // Loading the activity class loads the core library, as the app's activity does.
    jni_host::MethodInfo ctor;
    if (!jni_host::method(ctor, kActivityClass, "<init>", "(Ljava/lang/String;Ljava/lang/String;)V"))
        return fail("the stand-in activity class is missing from the class path");
    jni_host::LocalRef<jclass> cls(e, ctor.classID);
    jni_host::LocalRef<jstring> dir(e, jni_host::newString(e, dataDir_));
    jni_host::LocalRef<jstring> cfg(e, jni_host::newString(e, configPath_));
    jni_host::LocalRef<jobject> obj(e, e->NewObject(cls.get(), ctor.methodID, dir.get(), cfg.get()));
    // The exception is cleared before anything else is asked of JNI, as most JNI calls are not
    // allowed while one is pending.
    if (jni_host::clearException(e, "TovraActivity()") || !obj)
        return fail("the stand-in activity could not be created");
    activity_ = e->NewGlobalRef(obj.get());
    jni_host::cacheClassLoader(e, activity_);
    return true;
}

void Host::resolveStartHook() {
    const std::string lib = orDefault(options_.coreLibrary, EmbeddedJvm::defaultCoreLibrary());
    if (!options_.jvm || lib.empty()) {
        log(Priority::Warn, "host", "the start-up hook is looked up only in the core library the Java side loads");
        return;
    }
    // RTLD_NOLOAD yields a handle only for a library already in the process, so the symbol comes
    // from the copy Java loaded, and an absent library is reported instead of being loaded here.
    void* handle = dlopen(lib.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle) {
        log(Priority::Error, "host", "the core library %s was not loaded by the Java side", lib.c_str());
        return;
    }
    hook_ = reinterpret_cast<testing::HostOptions::StartHook>(dlsym(handle, options_.startHookSymbol.c_str()));
    dlclose(handle);  // drops only the reference NOLOAD took
    if (!hook_) {
        log(Priority::Error, "host", "the core library %s has no start-up hook '%s'", lib.c_str(),
            options_.startHookSymbol.c_str());
    }
}

// Runs once: a second call returns the launch result and repeats no step, even after a failure.
bool Host::boot() {
    if (booted_) return launched_;
    booted_ = true;
    dispatch::bindMainThread();
    if (options_.wallClock) testing::setWallClock(*options_.wallClock);
    if (!prepareSandbox() || !writeActivityConfig()) return false;

    // 1. The director, and the view at the device size.
    engine::Director* director = engine::Director::instance();
    if (options_.createView && !director->view()) {
        engine::View* view = engine::View::create(options_.viewTitle);
        view->setFrameSize(static_cast<float>(options_.frameWidth), static_cast<float>(options_.frameHeight));
        director->setView(view);
    }

    // 2. The activity, then the core's start-up hook with (JNIEnv*, activity).
    if (options_.jvm && !startJava()) return false;
    // On the JVM the activity's start-up export starts the audio kit; without it the host does.
    if (!options_.jvm) audio::Kit::init(audio::Config{});
    // A function passed in wins over a symbol name. The name is looked up only now, because
    // startJava() has to load the library first.
    hook_ = options_.startHook;
    if (!hook_ && !options_.startHookSymbol.empty()) resolveStartHook();
    if (hook_) hook_(options_.jvm ? jni_host::env() : nullptr, activity_);

    // 3. Launch.
    engine::Application* app = engine::Application::instance();
    if (!app) {
        return fail(hook_ ? "the start-up hook created no application"
                          : "no start-up hook was called, so no application exists");
    }
    launched_ = app->onLaunch();
    // Here the launch made the view, so the device size can be applied only after it.
    if (!options_.createView && director->view()) {
        director->view()->setFrameSize(static_cast<float>(options_.frameWidth),
                                       static_cast<float>(options_.frameHeight));
    }
    if (!launched_) return fail("the application's launch failed");
    return true;
}

void Host::stepFrame(double dt) {
    // Comes first so that the delivery task is already in the queue when the director steps this
    // frame.
    postJavaDeliveries();
    engine::Director::instance()->stepFrame(static_cast<float>(dt));
}

void Host::postJavaDeliveries() {
    // Answers the stand-ins queued during earlier calls are delivered on the main thread at
    // this frame's task phase, after the requesting calls have long returned. One delivery
    // task at a time: while the director is paused it waits in the queue.
    if (!activity_ || !testControl_ || deliveryPosted_->load()) return;
    JNIEnv* e = jni_host::env();
    if (!e) return;
    const jint pending = e->CallStaticIntMethod(testControl_, pendingCount_);
    if (e->ExceptionCheck()) {
        jni_host::clearException(e, "TestControl.pendingCount");
        return;
    }
    if (pending <= 0) return;
    // Raised before posting and lowered before delivering, so no second task is posted while one
    // waits, and the next frame is free to post again.
    deliveryPosted_->store(true);
    // The task holds its own share of the flag, as it can still be queued after the host is gone
    // when resetOnDestroy is false.
    dispatch::main().async([posted = deliveryPosted_] {
        posted->store(false);
        jni_host::callStaticInt(kTestControlClass, "deliverPending", "()I");
    });
}

void Host::stepFrames(int count, double dt) {
    for (int i = 0; i < count; ++i) stepFrame(dt);
}

void Host::runFor(double seconds, double dt) {
    // A step of zero or less runs nothing. Otherwise 1 second at 1/60 gives 60 frames, while 0.001
    // second rounds to 0 and is raised to 1.
    if (dt <= 0) return;
    // Count frames rather than summing dt, so rounding never adds or drops a frame.
    const long frames = std::max(1L, std::lround(seconds / dt));
    for (long i = 0; i < frames; ++i) stepFrame(dt);
}

void Host::enterBackground() {
    if (background_) {
        log(Priority::Debug, "host", "already in the background");
        return;
    }
    // Changed before the callback, so code it reaches sees the new state through inBackground().
    background_ = true;
    if (auto* app = engine::Application::instance()) app->onEnterBackground();
}

void Host::enterForeground() {
    if (!background_) {
        log(Priority::Debug, "host", "already in the foreground");
        return;
    }
    background_ = false;
    if (auto* app = engine::Application::instance()) app->onEnterForeground();
}

// Before boot() the value goes into the activity's config. Once the activity exists that file is
// already written, so a scripted answer for getAvailableSize is set instead.
void Host::setAvailableBytes(int64_t bytes) {
    options_.availableBytes = bytes;
    if (!activity_) return;
    JNIEnv* e = jni_host::env();
    jni_host::LocalRef<jstring> key(e, jni_host::newString(e, "TovraActivity.getAvailableSize"));
    jni_host::LocalRef<jstring> value(e, jni_host::newString(e, std::to_string(bytes)));
    jni_host::callStaticVoid(kTestControlClass, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V",
                             key.get(), value.get());
}

void Host::setWallClock(int64_t unixSeconds) {
    // Kept in the options too, because the destructor clears the clock only when a value is set
    // there.
    options_.wallClock = unixSeconds;
    testing::setWallClock(unixSeconds);
}

void Host::advanceWallClock(double seconds) { testing::advanceWallClock(seconds); }

// Tied to the activity, so a host booted without Java gets null even if the process has a running
// VM.
JNIEnv* Host::env() const { return activity_ ? jni_host::env() : nullptr; }

engine::Director* Host::director() const { return engine::Director::instance(); }

engine::Application* Host::application() const { return engine::Application::instance(); }

}  // namespace platform
