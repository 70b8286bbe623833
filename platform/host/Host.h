// Host: plays the Android process for tests and the desktop host. boot() runs the start-up
// order: sandbox and engine services, the director and (by default) the view at the device
// size, the stand-in activity on the embedded JVM when asked, the core's start-up hook with
// (JNIEnv*, activity), then the application's onLaunch. Frames are then stepped by hand with
// a chosen dt. Main thread only: the thread that constructs the host becomes dispatch's main
// thread.
#pragma once

#include <jni.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/host/HostOptions.h"

namespace engine {
class Application;
class Director;
}  // namespace engine

namespace platform {

class Host {
public:
    explicit Host(testing::HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // The start-up order up to and including onLaunch. False when a step failed (the JVM
    // could not start, the activity could not be created, no application was created by the
    // hook, or onLaunch returned false); the reason is logged and kept in lastError().
    bool boot();
    bool booted() const { return booted_; }
    bool launched() const { return launched_; }
    const std::string& lastError() const { return lastError_; }
    // The start-up hook that was called (null when none was given or found).
    testing::HostOptions::StartHook startHook() const { return hook_; }

    // With the JVM, answers queued by the Java stand-ins (TestControl) are delivered by a
    // main-queue task of the frame, so stored callbacks run on the main thread.
    void stepFrame(double dt = 1.0 / 60.0);
    void stepFrames(int count, double dt = 1.0 / 60.0);
    // Frames of `dt` until `seconds` of frame time have passed (at least one frame).
    void runFor(double seconds, double dt = 1.0 / 60.0);

    // The application leaves / re-enters the foreground. The two alternate; a repeated call
    // is ignored (and logged).
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return background_; }

    // What the activity reports as free storage from now on (needs the JVM).
    void setAvailableBytes(int64_t bytes);
    // Pins / moves the wall clock that platform::now() reads.
    void setWallClock(int64_t unixSeconds);
    void advanceWallClock(double seconds);

    const testing::HostOptions& options() const { return options_; }
    const std::string& sandboxRoot() const { return root_; }
    const std::string& packageRoot() const { return packageRoot_; }
    const std::string& writablePath() const { return writablePath_; }
    const std::string& dataDir() const { return dataDir_; }
    const std::string& assetDataDir() const { return assetDataDir_; }
    const std::string& jsonDir() const { return jsonDir_; }
    const std::string& settingsFile() const { return settingsFile_; }
    const std::string& activityConfigPath() const { return configPath_; }

    // The main thread's JNI environment and the activity (a global reference); null without
    // the JVM.
    JNIEnv* env() const;
    jobject activity() const { return activity_; }

    engine::Director* director() const;
    engine::Application* application() const;

private:
    bool fail(const std::string& why);
    bool prepareSandbox();
    bool writeActivityConfig();
    bool startJava();
    void resolveStartHook();
    void postJavaDeliveries();

    testing::HostOptions options_;
    std::string root_, packageRoot_, writablePath_, dataDir_, assetDataDir_, jsonDir_,
        settingsFile_, configPath_;
    bool ownsRoot_ = false;
    bool booted_ = false;
    bool launched_ = false;
    bool background_ = false;
    jobject activity_ = nullptr;
    testing::HostOptions::StartHook hook_ = nullptr;
    std::string lastError_;
    // TestControl (a global reference) and its pendingCount, looked up once when Java starts,
    // so the per-frame check of queued answers does no class or method lookup.
    jclass testControl_ = nullptr;
    jmethodID pendingCount_ = nullptr;
    // Set while a delivery task of the Java stand-ins waits in the main queue; shared with it.
    std::shared_ptr<std::atomic<bool>> deliveryPosted_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace platform
