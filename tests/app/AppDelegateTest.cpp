// Start-up through the hook, launch on the three reference devices, and the order of the
// background and foreground hooks, with and without a registered scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppStart.h"
#include "app/GameApplication.h"
#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "screen/home/TitleState.h"
#include "platform/base/LogRecorder.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Layer.h"
#include "platform/engine/LayerColor.h"
#include "platform/engine/Plugins.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/View.h"
#include "platform/host/Host.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

// Booting a host with these options runs tovra_app_start as its start hook; a test varies only the
// frame size and, where needed, the options it sets afterwards.
platform::testing::HostOptions deviceOptions(int width, int height) {
    platform::testing::HostOptions options;
    options.startHook = &tovra_app_start;
    options.frameWidth = width;
    options.frameHeight = height;
    return options;
}

// A host built in a test body is destroyed before TearDown runs, so the application is deleted
// only once its host is gone. This also covers a test that a failed ASSERT ends early.
class AppDelegateTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The application outlives hosts (one per process, as on the phone); tests start fresh.
        delete engine::Application::instance();
    }
};

TEST_F(AppDelegateTest, BootsThroughTheHookOnEachReferenceDevice) {
    struct Device {
        int width, height;
        Size design;
        Vec2 origin;
        Rect fullScreen;
    };
    // The design area keeps at least 640 x 960 and grows along the longer side. For 1080 x 1920
    // the scale is 1080 / 640 = 1.6875, so the height is 1920 / 1.6875, about 1138; the extra 178
    // is split in two, which gives the origin 89. For 1536 x 2048 the scale is 2048 / 960, the
    // width becomes 720, and the extra 80 gives 40. The full-screen rectangle starts at the
    // negated origin.
    const Device devices[] = {
        {1080, 1920, Size(640.f, 1138.f), Vec2(0.f, 89.f), Rect(0.f, -89.f, 640.f, 1138.f)},
        {1536, 2048, Size(720.f, 960.f), Vec2(40.f, 0.f), Rect(-40.f, 0.f, 720.f, 960.f)},
        {640, 960, Size(640.f, 960.f), Vec2(0.f, 0.f), Rect(0.f, 0.f, 640.f, 960.f)},
    };
    for (const Device& d : devices) {
        SCOPED_TRACE(std::to_string(d.width) + "x" + std::to_string(d.height));
        {
            // The recorder has to exist before the host boots, or the hook's own log line checked
            // below would be missed.
            platform::testing::LogRecorder log;
            log.setEcho(false);
            platform::Host host(deviceOptions(d.width, d.height));
            ASSERT_TRUE(host.boot()) << host.lastError();
            EXPECT_TRUE(host.launched());
            EXPECT_TRUE(log.contains("tovra_app_start", "main"));

            auto* app = dynamic_cast<GameApplication*>(host.application());
            ASSERT_NE(app, nullptr);
            engine::Director* director = host.director();
            EXPECT_TRUE(director->scheduler()->isScheduledForUpdate(app));
            EXPECT_EQ(director->view()->designResolution(), d.design);
            // The first scene is the title scene, rooted in the title state.
            EXPECT_NE(dynamic_cast<tovra::TitleScene*>(StateManager::getInstance()->getScene()), nullptr);
            EXPECT_NE(dynamic_cast<tovra::TitleState*>(StateManager::getInstance()->getCurrent()), nullptr);
            EXPECT_NE(director->runningScene(), nullptr);

            auto* screen = tovra::ScreenManager::getInstance();
            EXPECT_EQ(screen->getOrigin(), d.origin);
            EXPECT_EQ(screen->getDeviceOrigin(), -d.origin);
            EXPECT_EQ(screen->getFullScreenRect(), d.fullScreen);

            // Game layers sit at the origin; colour layers cover the device from inside them.
            engine::RefPtr<engine::Node> game = engine::Node::create();
            // The node passed in becomes a child of the returned wrapper, and it is the wrapper
            // that carries the offset.
            engine::RefPtr<engine::Layer> wrapper = screen->createLayer(game.get());
            EXPECT_EQ(wrapper->getPosition(), d.origin);
            EXPECT_EQ(game->getParent(), wrapper.get());
            engine::RefPtr<engine::LayerColor> dim = screen->createLayerColor(engine::Rgba(0, 0, 0, 127));
            // Inside a wrapper the two offsets cancel: on 1080 x 1920, 89 + (-89) = 0, so the
            // colour layer starts at the device corner and its size of 640 x 1138 reaches the
            // opposite one.
            EXPECT_EQ(dim->getPosition(), -d.origin);
            EXPECT_EQ(dim->getContentSize(), d.design);
            EXPECT_EQ(dim->getOpacity(), 127);

            // Nothing is compared after these frames; the title scene just has to get through
            // them.
            host.stepFrames(3);
        }
        // The inner block has already destroyed the host here. Without this delete the next device
        // would start with the application of the one before.
        delete engine::Application::instance();
    }
}

TEST_F(AppDelegateTest, LaunchMakesItsOwnViewWhenTheHostHasNone) {
    platform::testing::HostOptions options = deviceOptions(640, 960);
    // Without a view from the host, the launch code has to create one, which is recognised below
    // by its title.
    options.createView = false;
    platform::Host host(options);
    ASSERT_TRUE(host.boot()) << host.lastError();
    ASSERT_NE(host.director()->view(), nullptr);
    EXPECT_EQ(host.director()->view()->title(), GameApplication::VIEW_TITLE);
}

TEST_F(AppDelegateTest, RepeatedHookKeepsTheOneApplication) {
    platform::Host host(deviceOptions(640, 960));
    ASSERT_TRUE(host.boot()) << host.lastError();
    engine::Application* first = host.application();
    // A second call, here without environment or context, must leave the existing instance in
    // place; the pointer comparison would reveal a replacement.
    tovra_app_start(nullptr, nullptr);
    EXPECT_EQ(engine::Application::instance(), first);
}

TEST(ScreenManagerTest, OriginIsZeroUntilInit) {
    // A private instance, so the process-wide one may already be initialised.
    struct FreshScreen : tovra::ScreenManager {};
    // This test has no host, so it resets the director itself: first to drop what an earlier test
    // left, and at the end so that its bare view does not reach a later one.
    engine::testing::resetDirector();
    engine::View* view = engine::View::create("fresh");
    view->setFrameSize(1080.f, 1920.f);
    engine::Director::instance()->setView(view);

    FreshScreen screen;
    EXPECT_EQ(screen.getOrigin(), Vec2(0.f, 0.f));
    // The origin is worked out in init() and not on reading: with the view already set it still
    // reads zero above, and only now takes the 89 of the 1080 x 1920 device.
    screen.init();
    EXPECT_EQ(screen.getOrigin(), Vec2(0.f, 89.f));
    engine::testing::resetDirector();
}

// --- background and foreground -------------------------------------------------------------

std::vector<std::string> gCalls;

// Called inside the recording hooks, so each entry keeps the director's two flags as they were at
// that moment, for example "paused+stopped".
std::string directorState() {
    engine::Director* d = engine::Director::instance();
    return std::string(d->isPaused() ? "paused" : "running") + (d->isAnimating() ? "+anim" : "+stopped");
}

// Writes its hook calls into gCalls, the list shared with RecordingRoot, so the order between
// scene and state can be compared. A failed init deletes the object and gives null; otherwise the
// tests keep the result in a RefPtr.
class RecordingScene : public SceneBase {
public:
    static RecordingScene* create() {
        auto* scene = new RecordingScene();
        if (!scene->init(false)) {
            delete scene;
            return nullptr;
        }
        scene->releaseLater();
        return scene;
    }
    void onBackground() override { gCalls.push_back("scene.background " + directorState()); }
    void onForeground() override { gCalls.push_back("scene.foreground " + directorState()); }
};

// The state-side counterpart of RecordingScene: same shared list, same creation steps, with
// initView in place of init.
class RecordingRoot : public State {
public:
    static RecordingRoot* create() {
        auto* state = new RecordingRoot();
        if (!state->initView(false)) {
            delete state;
            return nullptr;
        }
        state->releaseLater();
        return state;
    }
    void onBackground() override { gCalls.push_back("state.background " + directorState()); }
    void onForeground() override { gCalls.push_back("state.foreground " + directorState()); }
};

TEST_F(AppDelegateTest, BackgroundAndForegroundRunInOrderWithAScene) {
    platform::Host host(deviceOptions(1080, 1920));
    ASSERT_TRUE(host.boot()) << host.lastError();
    engine::RefPtr<RecordingScene> scene = RecordingScene::create();
    engine::RefPtr<RecordingRoot> root = RecordingRoot::create();
    // Puts the recording pair in place of the title scene and state that boot() registered, so
    // that the host's events reach them. The list is cleared afterwards because it is global and
    // may hold entries from before.
    StateManager::getInstance()->init(scene.get(), root.get(), 1);
    gCalls.clear();

    host.enterBackground();
    // Both hooks still see a running director, so the pause comes after them, and the scene is
    // called before its state.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"scene.background running+anim",
                                                "state.background running+anim"}));
    EXPECT_EQ(directorState(), "paused+stopped");

    gCalls.clear();
    host.enterForeground();
    // On the way back the director resumes first, so that both hooks already see it running; the
    // scene again precedes the state.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"scene.foreground running+anim",
                                                "state.foreground running+anim"}));
    EXPECT_EQ(directorState(), "running+anim");
}

TEST_F(AppDelegateTest, BackgroundWithoutASceneStillPausesTheDirector) {
    platform::Host host(deviceOptions(640, 960));
    ASSERT_TRUE(host.boot()) << host.lastError();
    // A scene and a state that are no longer registered, as before the first scene layer
    // has entered: their hooks are skipped, the director still pauses.
    engine::RefPtr<RecordingScene> scene = RecordingScene::create();
    engine::RefPtr<RecordingRoot> root = RecordingRoot::create();
    StateManager::getInstance()->init(scene.get(), root.get(), 1);
    // Clearing the scene alone is enough to skip the state's hook as well, although the root was
    // registered by init() just above.
    StateManager::getInstance()->setScene(nullptr);
    gCalls.clear();
    host.enterBackground();
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(directorState(), "paused+stopped");
    // Frames do nothing while in the background.
    const uint64_t frames = host.director()->frameCount();
    host.stepFrames(2);
    EXPECT_EQ(host.director()->frameCount(), frames);
    host.enterForeground();
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(directorState(), "running+anim");
    host.stepFrames(2);
    // Only the two frames stepped after the return count; the two requested in the background are
    // not made up for.
    EXPECT_EQ(host.director()->frameCount(), frames + 2);
}

// --- the Java VM for the engine's plug-ins ---------------------------------------------------

JavaVM* const kFakeVm = reinterpret_cast<JavaVM*>(0x1000);

// Hands out a marker address that is only ever compared here. It points to no real VM and must not
// be dereferenced.
jint JNICALL fakeGetJavaVM(JNIEnv*, JavaVM** vm) {
    *vm = kFakeVm;
    return JNI_OK;
}

TEST_F(AppDelegateTest, HookHandsTheEnvironmentsVmToThePlugInLayer) {
    // An environment whose only working entry is GetJavaVM: the hook needs nothing else of it.
    JNINativeInterface_ table{};
    // The table is zero-initialised, so a hook that used any other JNI entry would call through a
    // null pointer.
    table.GetJavaVM = &fakeGetJavaVM;
    JNIEnv env{};
    env.functions = &table;

    // The hook is called directly, without a host. Clearing the VM first means the value checked
    // below can only come from this call; clearing it again afterwards does the same for the call
    // without an environment and leaves no marker behind for later tests.
    engine::plugins::setJavaVM(nullptr);
    tovra_app_start(&env, nullptr);
    EXPECT_EQ(engine::plugins::javaVM(), kFakeVm);
    engine::plugins::setJavaVM(nullptr);

    // Without an environment there is no VM to hand over.
    tovra_app_start(nullptr, nullptr);
    EXPECT_EQ(engine::plugins::javaVM(), nullptr);
}

}  // namespace
