// The asset installer of the sign-in against the loopback asset server: the three steps in
// order behind the spinner, the server step answering inside its call when the local
// definition is current, the asset error leading to a fresh title scene, a failed
// download-list step that still finishes, and exactly one pop through the spinner.
#include <gtest/gtest.h>

#include <vector>

#include "app/LoadingState.h"
#include "app/TitleScene.h"
#include "asset/AssetManager.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/Layer.h"
#include "screen/home/AssetInstallState.h"
#include "store/SharedJson.h"
#include "tests/asset/AssetTestSupport.h"
#include "tests/screen/home/TestScene.h"
#include "tests/support/PlainTitleRoot.h"
#include "ui/MessageDialog.h"

namespace tovra::testing {
namespace {

using home_test::TestScene;

class AssetInstallStateTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        test_support::usePlainTitleRoot();  // the restarted sign-in's title scene stays idle
        scene = TestScene::start();
    }
    void TearDown() override {
        engine::testing::resetDirector();
        AssetTest::TearDown();
    }
    // The packaged definition of version `version` with one file, and the server's reply.
    void serve(int packaged, int server) {
        const std::string body = "packaged image";
        writeFile(root + "/package/preload/assets_current.json",
                  "{\"version\":\"" + std::to_string(packaged) + "\",\"assets\":{\"image/a.png\":{\"md5\":\"" +
                      md5(body) + "\",\"size\":" + std::to_string(body.size()) + ",\"version\":1}}}");
        writeFile(root + "/package/preload/files/image/a.png", body);
        init(server);
    }
    void init(int version) {
        const std::string json =
            "{\"server\":\"" + this->server.baseUrl() + "assets\",\"version\":" + std::to_string(version) + "}";
        AssetManager::getInstance()->init(adoptJson(json_loads(json.c_str(), 0, nullptr)));
    }
    // Pushes the installer over the root state, recording the title's callback.
    AssetInstallState* push() {
        AssetInstallState* s = AssetInstallState::create();
        EXPECT_NE(s, nullptr);
        StateManager::getInstance()->pushState(s, [this](State::StateEvent) {
            ++titleCallbacks;
            stateAtCallback = StateManager::getInstance()->getCurrent();
        });
        return s;
    }
    // One frame of 0.1 s, then the background work and the main queue.
    void frame() {
        engine::testing::stepFrames(1, 0.1f);
        dispatch::testing::settle();
    }
    template <class Done>
    bool frames(Done done, int budget = 100) {
        for (int i = 0; i < budget && !done(); ++i) frame();
        return done();
    }
    static State* current() { return StateManager::getInstance()->getCurrent(); }

    TestScene scene;
    int titleCallbacks = 0;
    State* stateAtCallback = nullptr;
};

TEST_F(AssetInstallStateTest, ACurrentLocalDefinitionStillRunsEveryStepAndPopsOnceThroughTheSpinner) {
    serve(12, 12);
    engine::Weak<AssetInstallState> installer(push());
    frame();
    ASSERT_TRUE(installer);
    EXPECT_NE(dynamic_cast<LoadingState*>(current()), nullptr) << "the spinner lies above the installer";
    EXPECT_EQ(installer->getLoadingState(), current());

    // The server step answers inside its call; the list step follows on a later frame.
    std::vector<int> steps;
    ASSERT_TRUE(frames([&] {
        if (installer && (steps.empty() || steps.back() != installer->getStep())) steps.push_back(installer->getStep());
        return !installer || installer->getStep() == AssetInstallState::STEP_CLOSED;
    }));
    EXPECT_EQ(server.requestCount(), 0u) << "nothing to fetch for a current definition";
    EXPECT_NE(std::find(steps.begin(), steps.end(), AssetInstallState::STEP_PREPARE_DOWNLOAD), steps.end());
    EXPECT_EQ(AssetManager::getInstance()->getLocalVersion(), 12);

    ASSERT_TRUE(frames([&] { return titleCallbacks > 0; }));
    frames([] { return false; }, 20);
    EXPECT_EQ(titleCallbacks, 1);
    EXPECT_EQ(stateAtCallback, scene.root);
    EXPECT_EQ(current(), scene.root);
    EXPECT_FALSE(installer);
    EXPECT_EQ(scene.root->getLockCount(), 0);
    EXPECT_TRUE(engine::Director::instance()->eventDispatcher()->isEnabled());
}

TEST_F(AssetInstallStateTest, AnUnreachableServerDefinitionShowsTheErrorThenANewTitleScene) {
    serve(12, 13);  // the server holds no definition 13
    push();
    ASSERT_TRUE(frames([] { return dynamic_cast<MessageDialog*>(current()) != nullptr; }));
    EXPECT_GE(server.requestCount(), 1u);
    frames([] { return false; }, 10);
    EXPECT_EQ(titleCallbacks, 0) << "the installer does not finish";
    engine::Scene* before = engine::Director::instance()->getRunningScene();
    engine::testing::tap(engine::Vec2(320, 480));
    ASSERT_TRUE(frames([&] { return engine::Director::instance()->getRunningScene() != before; }, 30));
    engine::Scene* now = engine::Director::instance()->getRunningScene();
    ASSERT_EQ(now->getChildren().size(), 1u);
    ASSERT_EQ(now->getChildren()[0]->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<TitleScene*>(now->getChildren()[0]->getChildren()[0]), nullptr);
}

TEST_F(AssetInstallStateTest, AFailedDownloadListStepStillFinishes) {
    // A packaged definition that does not read and no server version: the list step has no
    // current definition to work from and reports false.
    writeFile(root + "/package/preload/assets_current.json", "not a definition");
    init(0);
    std::optional<bool> listed;
    push();
    ASSERT_TRUE(frames([&] { return titleCallbacks > 0; }));
    EXPECT_EQ(current(), scene.root);
    EXPECT_TRUE(AssetManager::getInstance()->getDownloadList()->empty());
    AssetManager::getInstance()->prepareDownload([&](bool ok) { listed = ok; });
    runUntil([&] { return listed.has_value(); });
    EXPECT_EQ(listed, std::optional<bool>(false)) << "the step the installer ran reported a failure";
    frames([] { return false; }, 10);
    EXPECT_EQ(titleCallbacks, 1);
}

}  // namespace
}  // namespace tovra::testing
