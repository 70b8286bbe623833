// Fixture of the item screen tests: the asset tests' temporary tree and loopback HTTPS server
// (its file server stands in for the image server of uploaded faces), a running scene whose
// SceneBase stack holds one recording root state, the real player-data store in the tree's
// json folder (fed through updateInfos as the server's blocks would), the settings store on
// a fresh file, the process-wide master data with the rows each test installs, and helpers to
// write pictures, step frames and inject touches.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Classes/Util/AssetPathLookup.h"
#include "app/EventManager.h"
#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "bridge/kivo/AuthFactory.h"
#include "manager/UserDataManager.h"
#include "net/ServerSettings.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "platform/engine/View.h"
#include "platform/files/Files.h"
#include "platform/files/PictureSet.h"
#include "store/UserDefaultManager.h"
#include "tests/support/ScreenDevices.h"
#include "tests/asset/AssetTestSupport.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/ImmediateTouches.h"
#include "tests/support/JsonHelpers.h"
#include "tests/support/PackagedPictures.h"
#include "tests/support/PicturesByDefault.h"
#include "tests/support/WaitSupport.h"
#include "tests/ui/ButtonTestFixture.h"

namespace items_test {

constexpr float kFrame = 1.f / 60.f;

// The text of a label node, or "<no label>".
inline std::string labelText(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label != nullptr ? label->getString() : "<no label>";
}

inline std::string upd(const std::string& data) { return "{\"operation\":\"update\",\"data\":" + data + "}"; }

class ItemsFixture : public tovra::testing::AssetTest, protected test_support::ImmediateTouches {
protected:
    void SetUp() override {
        mastertest::sharedMaster();
        AssetTest::SetUp();
        tovra::AssetPathLookup::setResolver([](const std::string& name) { return name; });
        // The package starts empty; a program with the picture set by default gets the set back
        // in it, found by the names the screens ask for, and a picture a test wrote itself under
        // the same name takes the place of the packaged one.
        if (testsupport::picturesByDefault() && testsupport::installPictures(root + "/package")) {
            searchPaths = engine::Files::instance().searchPaths();
            std::vector<std::string> paths{root + "/package/",
                                           root + "/package/" + platform::PictureSet::kPackagedFolder};
            paths.insert(paths.end(), searchPaths->begin(), searchPaths->end());
            engine::Files::instance().setSearchPaths(paths);
        }
        tovra::ServerSettings::setBaseUrl(server.baseUrl());
        vek::AuthFactory::useProvider("KIVO");
        vek::AuthFactory::getFactory()->getAuthProvider();
        tovra::UserDefaultManager::getInstance()->reset();
        user()->init(524288);
        user()->reset();
        user()->setUid("u1");
        user()->deleteByType(tovra::UserDataManager::BLOCK_IMAGE_CACHE);
        tovra::SE::clearPlayedForTesting();

        engine::testing::resetDirector();
        // The chosen test device (640 x 960 unless a test chose another).
        test_support::startDeviceView("items test");
        scene = engine::Scene::create();
        layer = SceneBase::create(false);
        rootState = button_test::RecordingState::create();
        StateManager::getInstance()->init(layer, rootState, 1);
        scene->addChild(tovra::ScreenManager::getInstance()->createLayer(layer));
        // The scene's per-frame step drives the state stack, as every game scene's does.
        scene->schedule([](float dt) { StateManager::getInstance()->update(dt); }, 0.f, "items test step");
        engine::testing::setRunningScene(scene);
        tovra::EventManager::getInstance()->clear();
    }
    void TearDown() override {
        tovra::EventManager::getInstance()->clear();
        engine::testing::resetDirector();
        tovra::AssetPathLookup::resetResolver();
        tovra::SE::clearPlayedForTesting();
        if (searchPaths) engine::Files::instance().setSearchPaths(*searchPaths);
        AssetTest::TearDown();
    }

    static tovra::UserDataManager* user() { return tovra::UserDataManager::getInstance(); }
    static void apply(const std::string& answer) {
        ASSERT_TRUE(user()->updateInfos("u1", testsupport::parseJson(answer))) << answer;
        dispatch::testing::drainMain();
    }
    static void frames(int n) { engine::testing::stepFrames(n, kFrame); }
    static void seconds(float s) { frames(static_cast<int>(s * 60.f + 0.5f)); }

    // A picture of one colour under the package root; returns its relative name.
    std::string png(const std::string& name, int w, int h, const engine::Rgba& fill = engine::Rgba(255, 255, 255, 255)) {
        engine::Image image(w, h, fill);
        const std::string full = root + "/package/" + name;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        EXPECT_TRUE(image.writePng(full));
        return name;
    }
    // A w x h picture on the image server under a key of its segments; held until released
    // when asked.
    std::string servePicture(const std::string& segments, int w, int h, bool held) {
        const std::string file = root + "/picture.png";
        engine::Image image(w, h);
        EXPECT_TRUE(image.writePng(file));
        const std::string body = tovra::testing::readFile(file);
        const std::string name = segments + "_" + tovra::testing::md5(body) + ".png";
        std::string target = "/images/" + name;
        std::replace(target.begin() + 8, target.end(), '_', '/');
        server.putFile(target, body);
        if (held) {
            tovra::testing::Answer a;
            a.body = body;
            a.contentType = "image/png";
            server.queueFileAnswer(target, tovra::testing::Answer::hold(a));
        }
        return name;
    }
    // Frames (with the background work they wait for) until `done`, or `frames` of them when
    // given (testsupport::framesUntil).
    template <class Done>
    static bool pump(Done done, int frames = 0) {
        return testsupport::framesUntil(done, [] {
            dispatch::testing::waitBackgroundIdle();
            engine::testing::stepFrames(1, kFrame);
        }, frames);
    }
    static State* current() { return StateManager::getInstance()->getCurrent(); }
    // The window frames and buttons of the toolkit.
    void writeToolkitImages() {
        png("image/ui/9_btn_common.png", 80, 80);
        png("image/ui/9_window1.png", 80, 80, engine::Rgba(68, 68, 68, 255));
        png("image/ui/btn_close.png", 120, 60);
        png("image/ui/btn_yes.png", 150, 150);
        png("image/ui/btn_no.png", 150, 150);
    }
    // Taps at a world point (down and up at once).
    static void tap(const engine::Vec2& at) {
        down(at);
        up(at);
    }
    static std::vector<std::string> soundNames() {
        std::vector<std::string> names;
        for (const auto& played : tovra::SE::playedForTesting()) names.push_back(played.name);
        return names;
    }

    engine::Scene* scene = nullptr;
    SceneBase* layer = nullptr;
    button_test::RecordingState* rootState = nullptr;

private:
    std::optional<std::vector<std::string>> searchPaths;  // those before the picture set's, when it was added
};

}  // namespace items_test
