// The test host without a JVM: sandbox, start-up order, frames, background/foreground and the
// wall clock.
#include <gtest/gtest.h>

#include <fstream>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Application.h"
#include "platform/engine/Director.h"
#include "platform/engine/View.h"
#include "platform/files/Files.h"
#include "platform/files/Settings.h"
#include "platform/host/Host.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Shared trace of what happened, in order: startHook and RecordingApp append to it and the tests
// compare it whole or by its last entry. It outlives each test, so SetUp empties it.
std::vector<std::string> g_events;

// Stands in for the game's application: it logs each life-cycle call and makes its own view only
// when none exists at launch.
class RecordingApp : public engine::Application {
public:
    bool onLaunch() override {
        auto* director = engine::Director::instance();
        // Logged before the view is created below, so the entry tells whether the host had already
        // supplied one.
        g_events.push_back(director->view() ? "launch:view" : "launch:noview");
        if (!director->view()) director->setView(engine::View::create("My Game"));
        return launchResult;
    }
    void onEnterBackground() override { g_events.push_back("background"); }
    void onEnterForeground() override { g_events.push_back("foreground"); }
    // Static, so a test can choose the outcome before the hook has created any application. SetUp
    // puts it back to true, as one test leaves it false.
    static inline bool launchResult = true;
};

// One application serves successive hosts: the first hook call creates it, later boots reuse it,
// and this file, not the host, deletes it.
RecordingApp* g_app = nullptr;

// Only records whether each pointer is null and never uses them, so it can run without a JVM.
void startHook(JNIEnv* env, jobject activity) {
    g_events.push_back(std::string("hook:") + (env ? "env" : "noenv") + (activity ? ":activity" : ":null"));
    if (!g_app) g_app = new RecordingApp();
}

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        RecordingApp::launchResult = true;
    }
    // Runs once after the suite's last test; deleting after each test is not needed, because the
    // hook reuses a live application.
    static void TearDownTestSuite() {
        delete g_app;
        g_app = nullptr;
    }
    static platform::testing::HostOptions withHook() {
        platform::testing::HostOptions o;
        o.startHook = &startHook;
        return o;
    }
};

TEST_F(HostTest, BootRunsTheStartUpOrderWithTheViewAtTheDeviceSize) {
    auto options = withHook();
    options.frameWidth = 1080;
    options.frameHeight = 1920;
    platform::Host host(options);
    ASSERT_TRUE(host.boot()) << host.lastError();
    EXPECT_TRUE(host.launched());
    // Without a JVM the hook gets neither an environment nor an activity.
    EXPECT_EQ(g_events, (std::vector<std::string>{"hook:noenv:null", "launch:view"}));
    ASSERT_NE(host.director()->view(), nullptr);
    EXPECT_EQ(host.director()->view()->frameSize().width, 1080.f);
    EXPECT_EQ(host.director()->view()->frameSize().height, 1920.f);
    // The hook never hands its object to the host, so this shows that the host finds the
    // application by itself.
    EXPECT_EQ(host.application(), g_app);
    // A second boot does not start the application again.
    EXPECT_TRUE(host.boot());
    // Still one hook entry and one launch entry: the repeated boot returns true without running
    // either again.
    EXPECT_EQ(g_events.size(), 2u);
}

TEST_F(HostTest, TheApplicationMayCreateItsOwnView) {
    auto options = withHook();
    // With no view from the host, onLaunch sees none and creates "My Game"; the frame size below
    // must still come from these options.
    options.createView = false;
    options.frameWidth = 1536;
    options.frameHeight = 2048;
    platform::Host host(options);
    ASSERT_TRUE(host.boot()) << host.lastError();
    EXPECT_EQ(g_events.back(), "launch:noview");
    ASSERT_NE(host.director()->view(), nullptr);
    EXPECT_EQ(host.director()->view()->title(), "My Game");
    EXPECT_EQ(host.director()->view()->frameSize().width, 1536.f);
}

TEST_F(HostTest, BootReportsWhatIsMissing) {
    {
        // No hook and no application: nothing can launch.
        delete g_app;
        // Must be cleared along with the delete: otherwise the hook in the next block would take
        // the dangling pointer for a live application and not create a new one.
        g_app = nullptr;
        platform::Host host;
        EXPECT_FALSE(host.boot());
        EXPECT_NE(host.lastError().find("no start-up hook"), std::string::npos) << host.lastError();
    }
    {
        // Here the hook does run and creates an application, so boot gets as far as onLaunch and
        // reports a different error from the case above.
        RecordingApp::launchResult = false;
        platform::Host host(withHook());
        EXPECT_FALSE(host.boot());
        EXPECT_FALSE(host.launched());
        EXPECT_NE(host.lastError().find("launch failed"), std::string::npos) << host.lastError();
    }
}

TEST_F(HostTest, ThePictureSetIsInstalledIntoThePackageBeforeLaunch) {
    testsupport::TempDir set("tovra-set");
    fs::create_directories(fs::path(set.path()) / "files/image/ui");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // host reads them.
    std::ofstream(fs::path(set.path()) / "files/image/ui/btn.png") << "png";
    for (bool links : {false, true}) {
        auto options = withHook();
        options.pictureSet = set.path();
        options.pictureLinks = links;
        platform::Host host(options);
        ASSERT_TRUE(host.boot()) << host.lastError();
        EXPECT_EQ(engine::Files::instance().getString("preload/files/image/ui/btn.png"), "png") << links;
        // Linked files are hard links: the package holds no symbolic link out of itself.
        EXPECT_FALSE(fs::is_symlink(host.packageRoot() + "/preload/files/image/ui/btn.png")) << links;
        // A copy has a link count of 1; a linked file has at least 2, its name in the set and its
        // name in the package. Hard links cannot cross file systems, so the set and the sandbox
        // must share one.
        EXPECT_EQ(fs::hard_link_count(host.packageRoot() + "/preload/files/image/ui/btn.png") > 1, links);
    }
    auto options = withHook();
    options.pictureSet = set.file("none");
    platform::Host host(options);
    EXPECT_FALSE(host.boot());
    EXPECT_NE(host.lastError().find("picture set: no picture set"), std::string::npos) << host.lastError();
}

TEST_F(HostTest, SandboxIsWiredIntoTheEngineAndRemovedAfterwards) {
    // Declared outside the block so that the path can still be checked once the host is destroyed.
    std::string root;
    {
        platform::Host host(withHook());
        ASSERT_TRUE(host.boot());
        root = host.sandboxRoot();
        for (const auto& dir : {host.packageRoot(), host.writablePath(), host.assetDataDir(), host.jsonDir()})
            EXPECT_TRUE(fs::is_directory(dir)) << dir;
        EXPECT_EQ(host.assetDataDir(), host.dataDir() + "/asset-data");
        // The engine reports its directories with a trailing slash and the host without one.
        EXPECT_EQ(engine::Files::instance().packageRoot(), host.packageRoot() + "/");
        EXPECT_EQ(engine::Files::instance().writablePath(), host.writablePath() + "/");
        EXPECT_EQ(engine::Settings::filePath(), host.settingsFile());
        EXPECT_TRUE(engine::Settings::instance().setString("k", "v"));
        EXPECT_TRUE(fs::exists(host.settingsFile()));
        // The activity's answers are written for the Java side even without a JVM.
        std::string config = engine::Files::instance().getString(host.activityConfigPath());
        EXPECT_NE(config.find("assetDataDirectory=" + host.assetDataDir()), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(root));
}

TEST_F(HostTest, ChosenDirectoriesAreKept) {
    // Declared before the hosts, so it is destroyed after them.
    const testsupport::TempDir tmp("tovra-host-kept");
    const fs::path base = fs::path(tmp.path()) / "root";
    {
        auto options = withHook();
        options.sandboxRoot = base.string();
        options.jsonDir = (base / "docs").string();
        platform::Host host(options);
        ASSERT_TRUE(host.boot());
        EXPECT_EQ(host.jsonDir(), (base / "docs").string());
        EXPECT_TRUE(fs::is_directory(base / "docs"));
    }
    {
        // A directory named by the activity's config file is the one the host reports too;
        // a directory chosen in the options still wins over the file.
        fs::create_directories(base);
        const fs::path cfg = base / "answers.cfg";
        {
            std::FILE* f = std::fopen(cfg.c_str(), "w");
            // The spaces and the trailing slash are deliberate: the value must come out as plain
            // base/assets. The jsonDirectory line is there to be overridden by the option set
            // below.
            std::fprintf(f, "  assetDataDirectory = %s/assets/ \njsonDirectory=%s/ignored\n", base.c_str(),
                         base.c_str());
            // Closing flushes the text, which must be on disk before the host reads it.
            std::fclose(f);
        }
        auto options = withHook();
        options.sandboxRoot = (base / "second").string();
        options.activityConfigFile = cfg.string();
        options.jsonDir = (base / "json").string();
        platform::Host host(options);
        ASSERT_TRUE(host.boot()) << host.lastError();
        EXPECT_EQ(host.assetDataDir(), (base / "assets").string());
        EXPECT_TRUE(fs::is_directory(base / "assets"));
        EXPECT_EQ(host.jsonDir(), (base / "json").string());
        const std::string written = engine::Files::instance().getString(host.activityConfigPath());
        // The newline in the search pins the end of the value: a leftover slash, as in "assets/",
        // would not match.
        EXPECT_NE(written.find("assetDataDirectory=" + (base / "assets").string() + "\n"), std::string::npos);
        EXPECT_NE(written.find("jsonDirectory=" + (base / "json").string() + "\n"), std::string::npos);
    }
    EXPECT_TRUE(fs::exists(base)) << "a chosen sandbox root belongs to the caller";
}

TEST_F(HostTest, FramesRunMainQueueTasksAndCountVirtualTime) {
    platform::Host host(withHook());
    ASSERT_TRUE(host.boot());
    // The checks below are relative to this count, so frames counted earlier do not matter.
    const auto start = host.director()->frameCount();
    int ran = 0;
    dispatch::main().async([&] { ++ran; });
    // Queuing alone runs nothing, even from this thread; the task waits for the next frame.
    EXPECT_EQ(ran, 0);
    host.stepFrame();
    EXPECT_EQ(ran, 1);
    host.stepFrames(9);
    EXPECT_EQ(host.director()->frameCount(), start + 10);
    host.runFor(1.0);  // 60 frames of 1/60 s, however the sum rounds
    EXPECT_EQ(host.director()->frameCount(), start + 70);
    // The second argument is the frame length: 0.5 s in steps of 0.1 s is 5 frames, taking the
    // total from 70 to 75.
    host.runFor(0.5, 0.1);
    EXPECT_EQ(host.director()->frameCount(), start + 75);
}

TEST_F(HostTest, BackgroundAndForegroundAlternate) {
    platform::Host host(withHook());
    ASSERT_TRUE(host.boot());
    // Drops the hook and launch entries from boot, leaving only the transitions to compare.
    g_events.clear();
    host.enterForeground();  // already in the foreground: ignored
    host.enterBackground();
    host.enterBackground();  // ignored
    EXPECT_TRUE(host.inBackground());
    host.enterForeground();
    EXPECT_EQ(g_events, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(HostTest, WallClockIsPinnedForTheHostsLifetime) {
    {
        auto options = withHook();
        options.wallClock = 1700000000;
        platform::Host host(options);
        ASSERT_TRUE(host.boot());
        EXPECT_EQ(platform::now(), 1700000000);
        // The half second shows in the milliseconds, 1700000090500, while the whole seconds round
        // down to 1700000090.
        host.advanceWallClock(90.5);
        EXPECT_EQ(platform::now(), 1700000090);
        EXPECT_EQ(platform::nowMillis(), 1700000090500);
        // The pinned clock may also be set backwards.
        host.setWallClock(5);
        EXPECT_EQ(platform::now(), 5);
    }
    EXPECT_FALSE(platform::testing::wallClockPinned());
    // Far above the 5 set last, so a clock still pinned there would fail.
    EXPECT_GT(platform::now(), 1600000000);
}

}  // namespace
