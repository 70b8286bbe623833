// The title screen's pieces that need no platform SDK: the master-data install screen's frames
// on a running scene, the text of a failed login, and which version-error messages count as a
// store address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "master/MasterDataManager.h"
#include "master/MasterGameTextModel.h"
#include "platform/dispatch/Dispatch.h"
#include "screen/home/MasterDataInstallState.h"
#include "screen/home/TitleState.h"
#include "tests/master/MasterFixture.h"
#include "tests/screen/home/TestScene.h"

namespace {

using tovra::MasterDataInstallState;
using tovra::TitleState;

TEST(MasterDataInstallScreen, InstallsAfterTheFirstDrawnFrameAndClosesAfterTheOverlaysFade) {
    mastertest::sharedMaster();
    auto scene = tovra::home_test::TestScene::start();
    for (auto type : {MasterDataInstallState::INSTALL_TYPE_FAST, MasterDataInstallState::INSTALL_TYPE_FULL}) {
        SCOPED_TRACE(type);
        std::vector<State::StateEvent> closed;
        MasterDataInstallState* install = MasterDataInstallState::create(type);
        ASSERT_NE(install, nullptr);
        StateManager::getInstance()->pushState(install, [&closed](State::StateEvent e) { closed.push_back(e); });
        engine::testing::stepFrames(1);
        // First frame: the overlay is up and the install waits for the next frame's queue.
        EXPECT_EQ(install->getPhase(), MasterDataInstallState::PHASE_SCHEDULED);
        EXPECT_NE(StateManager::getInstance()->getCurrent(), install);
        EXPECT_GE(dispatch::testing::mainPending(), 1u);
        engine::testing::stepFrames(1);
        // Second frame: installed on the main queue, then the overlay was asked to close.
        EXPECT_EQ(install->getPhase(), MasterDataInstallState::PHASE_CLOSING);
        int frames = 2;
        while (closed.empty() && frames < 120) {
            engine::testing::stepFrames(1);
            ++frames;
        }
        ASSERT_EQ(closed.size(), 1u);
        // Three frames at the least, plus the overlay's 0.3 s (18 frames), within a frame.
        EXPECT_NEAR(frames, 3 + 18, 1);
        EXPECT_EQ(closed[0], (State::StateEvent{0, 0}));
        EXPECT_EQ(StateManager::getInstance()->getCurrent(), scene.root);
    }
    engine::testing::resetDirector();
}

TEST(TitleLoginText, TheServerCodeComesFromAJsonObjectsIntegerCode) {
    const std::string prefix = tovra::MasterGameTextModel::get("txt_err_login");
    const std::vector<std::tuple<int, std::string, std::string>> cases = {
        {131584, R"({"code":20100108})", "(131584,20100108)"},
        {1, "not json", "(1,0)"},
        {10, "[20100108]", "(10,0)"},
        {10, R"({"code":"20100108"})", "(10,0)"},
        {196609, "", "(196609,0)"},
        {1, R"({"other":5,"code":-3})", "(1,-3)"},
    };
    for (const auto& [code, message, tail] : cases) {
        EXPECT_EQ(TitleState::loginErrorText(code, message), prefix + tail) << message;
    }
}

TEST(TitleVersionError, OnlyOneStoreUrlIsAnAddress) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://store.invalid/app?id=1", true},
        {"http://store.invalid/app", true},
        {"itms-apps://itunes.invalid/app/id1", true},
        {"", false},
        {"see http and more", false},
        {"update: https://store.invalid/app", false},
        {"https://store.invalid/a https://other.invalid/b", false},
        {"https://store.invalid/a\nhttps://other.invalid", false},
        {"javascript:alert(1)//http://", false},
        {"intent://store.invalid#Intent;end", false},
        {"file:///data/app.apk", false},
        {"https://", false},
        {"https:///path", false},
    };
    for (const auto& [text, address] : cases) EXPECT_EQ(TitleState::isStoreAddress(text), address) << text;
}

}  // namespace
