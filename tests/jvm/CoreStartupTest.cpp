// The core's real start-up on the embedded JVM: the start-up hook asks the stand-in activity
// for its directories, the application launches into the title scene, and the settings store
// reaches the activity's view of the same settings file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "screen/home/TitleState.h"
#include "platform/engine/Application.h"
#include "platform/host/Host.h"
#include "platform/jni_host/JniHost.h"
#include "store/CipherSettings.h"
#include "store/LocalStorage.h"
#include "store/UserDefaultManager.h"
#include "store/UserDefaultUtil.h"
#include "tests/support/PackagedPictures.h"

namespace {

using tovra::UserDefaultUtil;

class CoreStartupTest : public ::testing::Test {
protected:
    // The package holds the picture set: the title the start-up launches draws its pictures.
    static void withPictures(platform::testing::HostOptions& options) {
        options.pictureSet = testsupport::pictureSetDir();
        options.pictureLinks = true;
    }
    void TearDown() override {
        delete engine::Application::instance();
        tovra::CipherSettings::clear();
    }
};

TEST_F(CoreStartupTest, StartUpHookReadsTheActivityAndLaunchesTheTitle) {
    tovra::TitleScene::setRootFactoryForTesting({});
    platform::testing::HostOptions options;
    options.jvm = true;
    options.frameWidth = 1080;
    options.frameHeight = 1920;
    options.startHookSymbol = "tovra_app_start";
    withPictures(options);
    platform::Host host(options);
    ASSERT_TRUE(host.boot()) << host.lastError();

    tovra::LocalStorage* storage = tovra::LocalStorage::getInstance();
    EXPECT_EQ(storage->getAssetFilePath(""), host.assetDataDir());
    EXPECT_EQ(storage->getJsonFilePath("version.json"), host.jsonDir() + "/version.json");

    // The title state roots the stack; its sign-in (which would open the process-wide stores in
    // this host's sandbox) is left to the title flow's tests.
    EXPECT_NE(dynamic_cast<tovra::TitleState*>(StateManager::getInstance()->getCurrent()), nullptr);
    EXPECT_EQ(StateManager::getInstance()->getDepth(), 0);
}

TEST_F(CoreStartupTest, SettingsWrittenByTheCoreAreListedByTheActivityUnderTheirStoredName) {
    platform::testing::HostOptions options;
    options.jvm = true;
    options.startHookSymbol = "tovra_app_start";
    withPictures(options);
    platform::Host host(options);
    ASSERT_TRUE(host.boot()) << host.lastError();
    ASSERT_TRUE(tovra::CipherSettings::configure("0123456789abcdef", "fedcba9876543210"));

    auto* settings = tovra::UserDefaultManager::getInstance();
    settings->reset();
    settings->setStringForKey("KEY_PLAYER_NAME", "Ayla");
    EXPECT_EQ(settings->getStringForKey("KEY_PLAYER_NAME", ""), "Ayla");

    const std::vector<std::string> keys = UserDefaultUtil::keys(tovra::UserDefaultManager::KEY_PREFIX);
    ASSERT_EQ(keys.size(), 1u);
    // The activity sees the enciphered name, never the plain one.
    EXPECT_EQ(keys[0], settings->getEncryptedEncodedStringWithPrefix("KEY_PLAYER_NAME"));
    EXPECT_EQ(keys[0].find("KEY_PLAYER_NAME"), std::string::npos);

    settings->reset();
    EXPECT_TRUE(UserDefaultUtil::keys(tovra::UserDefaultManager::KEY_PREFIX).empty());
    EXPECT_EQ(settings->getStringForKey("KEY_PLAYER_NAME", "none"), "none");
}

}  // namespace
