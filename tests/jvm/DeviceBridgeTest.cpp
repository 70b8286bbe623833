// The device bridge on the embedded JVM: the web view's calls and events (with the allowed-sender
// check), pickers, notifications, URLs, clipboard and sharing reach the stand-in activity with
// the exact arguments; the activity's start-up export starts the audio kit and hands over the
// asset manager; the settings exports hand the deployment settings over without logging them.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bridge/device/BridgeAndroid.h"
#include "bridge/device/ImagePicker.h"
#include "bridge/device/LocalNotification.h"
#include "bridge/device/LocalNotificationManager.h"
#include "bridge/device/OpenUrl.h"
#include "bridge/device/ServiceSettings.h"
#include "bridge/device/ShareMedia.h"
#include "bridge/device/WebView.h"
#include "platform/audio/Kit.h"
#include "platform/base/LogRecorder.h"
#include "platform/host/EmbeddedJvm.h"
#include "manager/UserDataManager.h"
#include "store/CipherSettings.h"
#include "store/LocalStorage.h"
#include "tests/jvm/StandIns.h"

namespace {

using jvmtest::callsOf;

constexpr const char* kWebView = "net.corvane.tovra.WebViewStandIn";

void webEvent(const char* kind, const char* text = nullptr) {
    JNIEnv* e = jni_host::env();
    jni_host::LocalRef<jstring> k(e, jni_host::newString(e, kind));
    jni_host::LocalRef<jstring> t(e, text ? jni_host::newString(e, text) : nullptr);
    jni_host::callStaticVoid(kWebView, "event", "(Ljava/lang/String;Ljava/lang/String;)V", k.get(), t.get());
}

void navigate(const std::string& url) {
    JNIEnv* e = jni_host::env();
    jni_host::LocalRef<jstring> u(e, jni_host::newString(e, url));
    jni_host::callStaticVoid(kWebView, "navigate", "(Ljava/lang/String;)V", u.get());
}

class DeviceBridgeTest : public jvmtest::BridgeHost {
protected:
    void SetUp() override {
        BridgeHost::SetUp();
        jni_host::callStaticVoid("net.corvane.tovra.DeviceStandIns", "reset", "()V");
        jvmtest::clearCalls();
    }
    void TearDown() override {
        WebView::getInstance()->dismiss();
        ImagePicker::getInstance()->setImageSelectedCallback(nullptr);
        BridgeHost::TearDown();
    }
};

TEST_F(DeviceBridgeTest, WebViewCallsCarryTheirArgumentsAndEventsReachTheCallbacksUntilDismiss) {
    WebView* view = WebView::getInstance();
    view->show("https://news.example.com/a", engine::Vec2(10.7f, 20.2f), engine::Size(300.9f, 400.1f));
    view->show("https://news.example.com/b", 1, 2, 3, 4);
    view->post("https://pay.example.com/p", "a=1&b=2", 5, 6, 7, 8);
    view->setWhiteDomains({});
    view->setBlackDomains({"bad.example.com", "x\"y"});
    EXPECT_EQ(callsOf("TovraActivity"), (std::vector<std::string>{
                                      "showWebView [\"https://news.example.com/a\",10,20,300,400]",
                                      "showWebViewWithMargins [\"https://news.example.com/b\",1,2,3,4]",
                                      "postWebViewWithMargins [\"https://pay.example.com/p\",\"a=1&b=2\",5,6,7,8]",
                                      "setWhiteDomains [\"[]\"]",
                                      "setBlackDomains [\"[\\\"bad.example.com\\\", \\\"x\\\\\\\"y\\\"]\"]",
                                  }));

    std::vector<std::string> seen;
    view->setPageStartedCallback([&] { seen.push_back("started"); });
    view->setPageFinishedCallback([&] { seen.push_back("finished"); });
    view->setPageErrorCallback([&] { seen.push_back("error"); });
    view->setDismissCallback([&] { seen.push_back("dismissed"); });
    for (const char* kind : {"started", "finished", "error", "dismiss"}) webEvent(kind);
    EXPECT_EQ(seen, (std::vector<std::string>{"started", "finished", "error", "dismissed"}));

    platform::testing::LogRecorder log;
    log.setEcho(false);
    view->dismiss();
    EXPECT_EQ(callsOf("TovraActivity").back(), "dismissWebView []");
    seen.clear();
    for (const char* kind : {"started", "finished", "error", "dismiss"}) webEvent(kind);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.contains("onPageStarted", "WebView"));
    EXPECT_TRUE(log.contains("onWebViewDismiss", "WebView"));
}

TEST_F(DeviceBridgeTest, PageMessagesReachTheScreenOnlyFromAllowedPages) {
    WebView* view = WebView::getInstance();
    view->setWhiteDomains({"example.com", "*.help.example.org"});
    view->setBlackDomains({"ads.example.com"});
    std::vector<std::string> got;
    view->setNativeBridgeCallback([&](const std::string& text) { got.push_back(text); });
    view->show("https://www.example.com/news", 0, 0, 0, 0);

    struct Case {
        const char* page;
        bool delivered;
    };
    const Case cases[] = {
        {"https://example.com/", true},
        {"https://WWW.Example.COM:8443/x?y=1", true},
        {"https://a.help.example.org/", true},
        {"https://help.example.org/", true},
        {"https://ads.example.com/banner", false},       // refused
        {"https://x.ads.example.com/", false},           // refused subdomain
        {"https://notexample.com/", false},              // no "." boundary
        {"https://example.com.evil.net/", false},        // a suffix is not the host
        {"https://evil.net/?next=https://example.com", false},
        {"https://example.com@evil.net/", false},        // user info is not the host
        {"javascript:alert(1)", false},
        {"", false},
    };
    platform::testing::LogRecorder log;
    log.setEcho(false);
    for (const Case& c : cases) {
        got.clear();
        navigate(c.page);
        webEvent("bridge", "{\"secret\":\"s3\"}");
        EXPECT_EQ(got.size(), c.delivered ? 1u : 0u) << c.page;
        if (c.delivered && !got.empty()) {
            EXPECT_EQ(got[0], "{\"secret\":\"s3\"}");
        }
    }
    EXPECT_TRUE(log.contains("dropped", "WebView"));
    EXPECT_FALSE(log.contains("s3"));  // a dropped message's content is never logged

    // Without a bridge callback the text is not read at all.
    view->setNativeBridgeCallback(nullptr);
    navigate("https://example.com/");
    webEvent("bridge", "ignored");
}

TEST_F(DeviceBridgeTest, PickersNotificationsUrlsClipboardAndSharingReachTheActivity) {
    const std::string avatar = host_->dataDir() + "/picked/avatar.png";
    const std::string wall = host_->dataDir() + "/picked/wall.png";
    jvmtest::setAnswer("TovraActivity.pickImageFromGalleryForAvatar", avatar.c_str());
    jvmtest::setAnswer("TovraActivity.pickImageFromGalleryForWallpaper", wall.c_str());
    ImagePicker* picker = ImagePicker::getInstance();
    picker->pickImageFromGalleryForAvatar();  // no callback yet: the answer is dropped
    settle();
    std::vector<std::string> paths;
    picker->setImageSelectedCallback([&](const std::string& p) { paths.push_back(p); });
    picker->pickImageFromGalleryForAvatar();
    picker->pickImageFromGalleryForWallpaper();
    picker->pickImageFromGalleryForPicture();  // nothing scripted: cancelled
    EXPECT_TRUE(paths.empty());                // answers come after the calls returned
    settle();
    EXPECT_EQ(paths, (std::vector<std::string>{avatar, wall, ""}));
    EXPECT_TRUE(std::filesystem::exists(host_->dataDir() + "/picked/wall_m.png"));

    tovra::LocalNotification::show("The barrel is full", 3600, tovra::LocalNotification::NOTIFICATION_ID_COIN_BARREL_FULL);
    tovra::LocalNotification::show("Open again", 60, tovra::LocalNotification::NOTIFICATION_ID_MYTOWER_ADMISSION);
    tovra::LocalNotification::cancel(1);
    OpenUrl::getInstance()->lanuch("https://example.com/help");
    OpenUrl::getInstance()->launchParam("otherapp://", "code=7");
    BridgeAndroid::getInstance()->copyToPasteBoard("TOWER-42");
    std::vector<std::string> shared;
    tovra::ShareMedia::shareImageFile("/tmp/qm_br_1.png", [&](int status, const std::string& message) {
        shared.push_back(std::to_string(status) + " " + message);
    });
    tovra::ShareMedia::shareImageFile("/tmp/qm_br_2.png", nullptr);
    EXPECT_EQ(shared, (std::vector<std::string>{"0 Success"}));

    std::vector<std::string> calls;
    for (const std::string& c : callsOf("TovraActivity")) {
        if (c.rfind("pick", 0) != 0) calls.push_back(c);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "showLocalNotification [\"The barrel is full\",3600,1]",
                         "showLocalNotification [\"Open again\",60,2]",
                         "cancelLocalNotification [1]",
                         "openUrl [\"https://example.com/help\"]",
                         "openUrlScheme [\"otherapp://\",\"code=7\",\"otherapp://code%3D7\"]",
                         "copyToPasteboard [\"TOWER-42\"]",
                         "shareMedia [\"/tmp/qm_br_1.png\"]",
                         "shareMedia [\"/tmp/qm_br_2.png\"]",
                     }));
    EXPECT_EQ(jni_host::callStaticString("net.corvane.tovra.DeviceStandIns", "pasteboard", "()Ljava/lang/String;"),
              "TOWER-42");
}

// The player-data store has no record types registered yet, so no game environment can be
// stored: the push switch reads as off.
TEST_F(DeviceBridgeTest, NotificationsNeedThePushSwitchWhileCancellingAlwaysWorks) {
    ASSERT_TRUE(tovra::CipherSettings::configure("0123456789abcdef", "fedcba9876543210"));
    tovra::UserDataManager::getInstance()->setUid("u-5");
    auto* notifications = tovra::LocalNotificationManager::getInstance();
    notifications->show("no environment", 60, 1);
    notifications->cancel(2);
    notifications->clean();
    EXPECT_EQ(callsOf("TovraActivity"), (std::vector<std::string>{
                                            "cancelLocalNotification [2]",
                                            "cancelLocalNotification [1]",
                                            "cancelLocalNotification [2]",
                                        }));

    tovra::CipherSettings::clear();
}

TEST_F(DeviceBridgeTest, StartUpExportStartedTheKitAndHandedOverTheAssetManager) {
    // The activity called the export when the host created it.
    EXPECT_TRUE(audio::Kit::isInitialized());
    const std::string packaged = host_->packageRoot() + "/preload/data.txt";
    std::filesystem::create_directories(host_->packageRoot() + "/preload");
    std::ofstream(packaged) << "packaged";
    ssize_t size = 0;
    unsigned char* bytes = tovra::LocalStorage::getInstance()->getResourcesFileData("preload/data.txt", "rb", &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), static_cast<size_t>(size)), "packaged");
    free(bytes);
}

TEST_F(DeviceBridgeTest, SettingsExportsHandTheDeploymentSettingsToJavaAndLogNone) {
    tovra::ServiceSettings::set(tovra::ServiceSettings::CRASH_APP_ID, "0123456789abcdef0123456789ABCDEF");
    tovra::ServiceSettings::set(tovra::ServiceSettings::CRASH_APP_SECRET, "feedfacefeedfacefeedfacefeedface");
    tovra::ServiceSettings::set(tovra::ServiceSettings::MODERATION_APP_ID, "123456789012345");
    tovra::ServiceSettings::set(tovra::ServiceSettings::MODERATION_APP_SECRET, "00112233445566778899aabbccddeeff");
    tovra::ServiceSettings::set(tovra::ServiceSettings::EVENTS_ENDPOINT, "https://events.example.net");
    tovra::ServiceSettings::set(tovra::ServiceSettings::EVENTS_WRITE_KEY, "1234/0123456789abcdef0123456789abcdef01234567");
    platform::testing::LogRecorder log;
    log.setEcho(false);

    JNIEnv* e = jni_host::env();
    jni_host::MethodInfo info;
    ASSERT_TRUE(jni_host::staticMethod(info, "net.corvane.tovra.DeviceStandIns", "settings", "()[Ljava/lang/String;"));
    jni_host::LocalRef<jclass> cls(e, info.classID);
    jni_host::LocalRef<jobjectArray> arr(e, static_cast<jobjectArray>(e->CallStaticObjectMethod(cls.get(), info.methodID)));
    ASSERT_FALSE(jni_host::clearException(e, "settings"));
    std::vector<std::string> got;
    for (jsize i = 0; i < e->GetArrayLength(arr.get()); ++i) {
        jni_host::LocalRef<jstring> s(e, static_cast<jstring>(e->GetObjectArrayElement(arr.get(), i)));
        got.push_back(jni_host::toString(e, s.get()));
    }
    EXPECT_EQ(got, (std::vector<std::string>{
                       "0123456789abcdef0123456789ABCDEF", "true", "false", "", "", "",
                       "123456789012345", "00112233445566778899aabbccddeeff", "false", "",
                       "https://events.example.net", "1234/0123456789abcdef0123456789abcdef01234567",
                   }));
    for (const auto& entry : log.entries()) {
        for (const char* secret : {"feedface", "00112233", "0123456789abcdef01234567"})
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
    tovra::ServiceSettings::clear();
}

TEST_F(DeviceBridgeTest, EveryActivityAndPickerExportIsInTheCoreLibrary) {
    // Looked up by name rather than bound by calling them: the crash-handler set-up must not
    // run inside the JVM, whose runtime handles the same signals.
    void* core = dlopen(platform::EmbeddedJvm::defaultCoreLibrary().c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(core, nullptr);
    const char* activity[] = {"onPageStarted", "onPageFinished", "onError", "onWebViewDismiss", "onNativeBridge",
                              "getHockeyAppId", "getEnableBreakpad", "getEnableHockeyUpdate",
                              "getTarNixPaymentAppId", "getTarNixPaymentAppSecret", "getTarNixDevelopDomain",
                              "getTarNixModerationAppId", "getTarNixModerationAppSecret", "isDevelopBuild",
                              "getLastUid", "setupLocalStorage", "setUpBreakpad", "nativeCrash", "getApiEndPoint",
                              "getApiKey"};
    for (const char* name : activity) {
        const std::string symbol = std::string("Java_net_corvane_tovra_TovraActivity_") + name;
        EXPECT_NE(dlsym(core, symbol.c_str()), nullptr) << symbol;
    }
    for (const char* picker : {"CropActivity", "WallpaperSelectActivity", "PictureSelectActivity"}) {
        const std::string symbol = std::string("Java_net_corvane_tovra_imagepicker_") + picker + "_sendImgPathCallback";
        EXPECT_NE(dlsym(core, symbol.c_str()), nullptr) << symbol;
    }
    dlclose(core);
}

}  // namespace
