// The stand-in activity on the embedded JVM, booted by the host: data folder, header values,
// free space, the settings store, recorded calls, and the core's exported names.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Director.h"
#include "platform/files/Settings.h"
#include "platform/host/EmbeddedJvm.h"
#include "platform/host/Host.h"
#include "platform/jni_host/JniHost.h"
#include "store/LocalStorage.h"
#include "store/UserDefaultUtil.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Boots a fresh host with the embedded JVM in each test and checks the activity from the native
// side. Calls go through jni_host or the core's own wrappers, while a Java control class scripts
// answers, queues probes and reports the recorded calls. The start hook runs during boot and
// leaves its findings in globals, so those are read only after boot has succeeded. The application
// object the hook creates is shared by the suite's tests and deleted after the last one.
constexpr const char* kActivity = "net.corvane.tovra.TovraActivity";
// The Java class for scripting and inspection. Reading the record through it adds no entry: the
// settings test still finds resetUserDefault last after several such reads.
constexpr const char* kControl = "platform.testing.TestControl";

// What the start hook saw. Everything starts false, so a hook that never ran fails the same
// expectations as one that got null arguments.
struct HookCall {
    bool env = false;
    bool activity = false;
    bool activityIsTheActivity = false;
};
HookCall g_hook;

class NullApp : public engine::Application {};
// Owned by this file: made by the first hook call and freed in TearDownTestSuite.
NullApp* g_app = nullptr;

// Receives nothing but the environment and the activity, so it reports through g_hook. The class
// check is made only when both are present, since it needs the environment to look up the class
// and a real object to test.
void hook(JNIEnv* env, jobject activity) {
    g_hook.env = env != nullptr;
    g_hook.activity = activity != nullptr;
    if (env && activity) {
        jni_host::LocalRef<jclass> cls(env, jni_host::findClass(env, kActivity));
        g_hook.activityIsTheActivity = cls && env->IsInstanceOf(activity, cls.get());
    }
    // Each test boots its own host and so runs the hook again; the check keeps later boots on the
    // same application object.
    if (!g_app) g_app = new NullApp();
}

// Fits only activity statics that take no arguments and return a String, because the signature is
// fixed here.
std::string staticString(const char* method) {
    return jni_host::callStaticString(kActivity, method, "()Ljava/lang/String;");
}

// The core's own calls into the activity.
int64_t availableSize() { return tovra::LocalStorage::getInstance()->getAvailableSize(); }
using tovra::UserDefaultUtil;

// Scripts the answer for a "Class.method" key. A null value is handed on as a Java null, which
// stands for "no value" and differs from scripting an empty text.
void setAnswer(const std::string& key, const char* value) {
    JNIEnv* e = jni_host::env();
    jni_host::LocalRef<jstring> k(e, jni_host::newString(e, key));
    jni_host::LocalRef<jstring> v(e, value ? jni_host::newString(e, value) : nullptr);
    jni_host::callStaticVoid(kControl, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V", k.get(), v.get());
}

class ActivityTest : public ::testing::Test {
protected:
    // Returned by value, so a test can add its own settings before it constructs the host.
    static platform::testing::HostOptions jvmOptions() {
        platform::testing::HostOptions o;
        o.jvm = true;
        o.startHook = &hook;
        return o;
    }
    // Runs once after the last test. The hosts are locals of the test bodies, so they are gone
    // before the application object is deleted.
    static void TearDownTestSuite() {
        delete g_app;
        g_app = nullptr;
    }
};

TEST_F(ActivityTest, HookGetsTheEnvironmentAndTheActivityAndDirectoriesExist) {
    // Cleared before boot, so the checks below see what this boot's hook stored and nothing left
    // by an earlier test.
    g_hook = {};
    platform::Host host(jvmOptions());
    ASSERT_TRUE(host.boot()) << host.lastError();
    EXPECT_TRUE(g_hook.env);
    EXPECT_TRUE(g_hook.activity);
    EXPECT_TRUE(g_hook.activityIsTheActivity);

    EXPECT_EQ(staticString("getTovraAssetDataDirectory"), host.assetDataDir());
    EXPECT_EQ(staticString("getTovraJsonDirectory"), host.jsonDir());
    EXPECT_TRUE(fs::is_directory(host.assetDataDir()));
    EXPECT_TRUE(fs::is_directory(host.jsonDir()));
    // Free space defaults to the real file system's.
    EXPECT_GT(availableSize(), 0);
}

// Four sources are ranked here: a scripted answer beats the options, the options beat the config
// file, and the file beats the built-in default. The version name is set in both options and file
// to show the middle step, 2.3.4 over 9.9.
TEST_F(ActivityTest, HeaderValuesComeFromScriptThenConfigThenDefaults) {
    auto options = jvmOptions();
    options.activityConfig = {{"appVersionName", "2.3.4"}, {"userAgent", "UA/1"}};
    const testsupport::TempDir tmp("tovra-activity");
    const fs::path cfg = tmp.file("activity.cfg");
    {
        std::FILE* f = std::fopen(cfg.c_str(), "w");
        // Mixes a comment, a pair with spaces around the sign, a pair without and a line that is
        // no pair. Boot must still succeed, and osVersion must read as "14" without the space. The
        // file is closed before the host boots, so the buffered text is on disk by then.
        std::fputs("# comment\nosVersion = 14\nappVersionName=9.9\nnot a pair\n", f);
        std::fclose(f);
    }
    options.activityConfigFile = cfg.string();
    platform::Host host(options);
    ASSERT_TRUE(host.boot()) << host.lastError();

    EXPECT_EQ(staticString("getAppVersionName"), "2.3.4");  // the options win over the file
    EXPECT_EQ(staticString("getOsVersion"), "14");
    EXPECT_EQ(staticString("getUserAgent"), "UA/1");
    EXPECT_EQ(staticString("getAppVersionCode"), "1");      // default
    EXPECT_EQ(staticString("getSignature"), "");
    setAnswer("TovraActivity.getAppVersionCode", "77");
    EXPECT_EQ(staticString("getAppVersionCode"), "77");
    setAnswer("TovraActivity.getUserAgent", nullptr);  // scripted "no value": a null string
    EXPECT_EQ(staticString("getUserAgent"), "");
}

TEST_F(ActivityTest, AvailableSizeFollowsTheHost) {
    auto options = jvmOptions();
    // This is 4294967301, which needs more than 32 bits. If the size were cut to 32 bits anywhere
    // on its way through Java, the result would be 5.
    options.availableBytes = (int64_t(1) << 32) + 5;
    platform::Host host(options);
    ASSERT_TRUE(host.boot()) << host.lastError();
    EXPECT_EQ(availableSize(), (int64_t(1) << 32) + 5);
    host.setAvailableBytes(1024);
    EXPECT_EQ(availableSize(), 1024);
    setAnswer("TovraActivity.getAvailableSize", nullptr);  // no object at all
    EXPECT_EQ(availableSize(), 0);
}

TEST_F(ActivityTest, SettingsResetAndKeysActOnTheEngineStore) {
    platform::Host host(jvmOptions());
    ASSERT_TRUE(host.boot()) << host.lastError();
    auto& settings = engine::Settings::instance();
    // The key "user" has no dot, so the prefix "user." must neither list it nor remove it; it
    // guards against matching on the bare word.
    for (const char* k : {"user.a", "user.b", "other", "user"}) settings.setString(k, "1");

    EXPECT_EQ(UserDefaultUtil::keys("user."), (std::vector<std::string>{"user.a", "user.b"}));
    EXPECT_EQ(UserDefaultUtil::keys("").size(), 4u);
    EXPECT_TRUE(UserDefaultUtil::keys("nothing").empty());

    UserDefaultUtil::reset("user.");
    EXPECT_EQ(settings.keys(), (std::vector<std::string>{"other", "user"}));
    // Written through: a fresh read of the file agrees.
    engine::Settings::destroyInstance();
    EXPECT_EQ(engine::Settings::instance().keys(), (std::vector<std::string>{"other", "user"}));

    // Each call is recorded with its arguments as JSON.
    JNIEnv* e = jni_host::env();
    // The count of 3 comes from the three UserDefaultUtil::keys calls above; settings.keys() reads
    // the engine store directly and adds none. The temporary references live until the end of the
    // full expression, so the raw pointers from get() stay valid during the call.
    EXPECT_EQ(jni_host::callStaticInt(kControl, "countOf", "(Ljava/lang/String;Ljava/lang/String;)I",
                                      jni_host::LocalRef<jstring>(e, jni_host::newString(e, "TovraActivity")).get(),
                                      jni_host::LocalRef<jstring>(e, jni_host::newString(e, "keysUserDefault")).get()),
              3);
    const int n = jni_host::callStaticInt(kControl, "callCount", "()I");
    // Stops the test when nothing was recorded, since the last index n - 1 would then be -1.
    ASSERT_GT(n, 0);
    EXPECT_EQ(jni_host::callStaticString(kControl, "callMethod", "(I)Ljava/lang/String;", jint(n - 1)),
              "resetUserDefault");
    EXPECT_EQ(jni_host::callStaticString(kControl, "callArgs", "(I)Ljava/lang/String;", jint(n - 1)), "[\"user.\"]");
}

// The recorded probe deliveries as "label:onCallerThread", in delivery order.
std::vector<std::string> probes() {
    // Walks the whole call record and keeps only the probe entries, so other recorded calls in
    // between don't disturb the result.
    std::vector<std::string> out;
    const int n = jni_host::callStaticInt(kControl, "callCount", "()I");
    for (jint i = 0; i < n; ++i) {
        if (jni_host::callStaticString(kControl, "callMethod", "(I)Ljava/lang/String;", i) != "probe") continue;
        std::string args = jni_host::callStaticString(kControl, "callArgs", "(I)Ljava/lang/String;", i);
        // ["label",true] -> label:true
        const auto comma = args.find("\",");
        // For ["a",true] the closing quote is at index 3 and the size is 10: substr(2, 1) gives a
        // and substr(5, 4) gives true, joined as a:true. A label must not contain a quote followed
        // by a comma, or the split would fall too early.
        out.push_back(args.substr(2, comma - 2) + ":" + args.substr(comma + 2, args.size() - comma - 3));
    }
    return out;
}

// Only queues the answer. It reaches the record at a later frame or through deliverPending.
void postProbe(const char* label) {
    JNIEnv* e = jni_host::env();
    jni_host::LocalRef<jstring> l(e, jni_host::newString(e, label));
    jni_host::callStaticVoid(kControl, "postProbe", "(Ljava/lang/String;)V", l.get());
}

TEST_F(ActivityTest, QueuedAnswersArriveOnceAtTheNextFrameOnTheMainThread) {
    platform::Host host(jvmOptions());
    ASSERT_TRUE(host.boot()) << host.lastError();
    postProbe("a");
    postProbe("b");
    EXPECT_TRUE(probes().empty()) << "nothing is delivered during the requesting call";
    host.stepFrame();
    EXPECT_EQ(probes(), (std::vector<std::string>{"a:true", "b:true"}));
    host.stepFrame();
    EXPECT_EQ(probes().size(), 2u) << "each answer is delivered once";

    // While the director is paused the delivery waits in the main queue, then runs once.
    host.director()->pause();
    postProbe("c");
    // Three frames pass and the count stays at 2, so stepping alone doesn't release a delivery
    // while the director is paused.
    host.stepFrames(3);
    EXPECT_EQ(probes().size(), 2u);
    host.director()->resume();
    host.stepFrames(2);
    EXPECT_EQ(probes(), (std::vector<std::string>{"a:true", "b:true", "c:true"}));

    // Opt-in: answers from another Java thread, still one after the other and in order.
    jni_host::callStaticVoid(kControl, "setDeliverFromForeignThread", "(Z)V", JNI_TRUE);
    postProbe("d");
    postProbe("e");
    // Delivers without stepping a frame and returns how many answers went out. The record is read
    // straight afterwards, so both deliveries must have finished when this call returns; false
    // marks them as made off the caller's thread.
    EXPECT_EQ(jni_host::callStaticInt(kControl, "deliverPending", "()I"), 2);
    EXPECT_EQ(probes(), (std::vector<std::string>{"a:true", "b:true", "c:true", "d:false", "e:false"}));
}

TEST_F(ActivityTest, TheCoreLibraryExportsItsNames) {
    platform::Host host(jvmOptions());
    ASSERT_TRUE(host.boot()) << host.lastError();
    const std::string lib = platform::EmbeddedJvm::defaultCoreLibrary();
    // RTLD_NOLOAD returns a handle only if the library is already in the process, so a null here
    // means boot didn't load it. A successful call still adds a reference, which the dlclose at
    // the end gives back.
    void* core = dlopen(lib.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(core, nullptr) << "the activity loads " << lib;
    // Extended as the core gains exports.
    const char* names[] = {
        "tovra_app_start",
        "Java_platform_testing_NativeSettings_keysWithPrefix",
        "Java_platform_testing_NativeSettings_removeKeysWithPrefix",
    };
    for (const char* name : names) EXPECT_NE(dlsym(core, name), nullptr) << name;
    // The desktop host's hooks live in the road library it loads beside the core, never in the
    // core the phone ships.
    const char* hooks[] = {"tovra_host_describe_screen", "tovra_host_describe_state_stack", "tovra_host_describe_home",
                           "tovra_host_run_road", "tovra_host_seed_random"};
    // Looking up a name through a handle also searches the libraries it depends on, so this fails
    // as well if one of the core's dependencies exports a hook.
    for (const char* name : hooks) EXPECT_EQ(dlsym(core, name), nullptr) << name;
#ifdef TOVRA_ROAD_LIBRARY
    // Opened without RTLD_NOLOAD, so it is loaded here if it isn't in the process yet.
    void* road = dlopen(TOVRA_ROAD_LIBRARY, RTLD_NOW);
    ASSERT_NE(road, nullptr) << dlerror();
    for (const char* name : hooks) EXPECT_NE(dlsym(road, name), nullptr) << name;
    // The road drives the core the activity loaded, not a second copy of it.
    EXPECT_EQ(dlsym(road, "tovra_app_start"), dlsym(core, "tovra_app_start"));
    dlclose(road);
#endif
    dlclose(core);
}

}  // namespace
