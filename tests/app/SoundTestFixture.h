// A launched application (so every frame runs the delegate's sound step and the effect
// manager's update) with a clean audio kit script and recorder, clean music and effect managers
// and both sound options on.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppStart.h"
#include "app/BgmManager.h"
#include "app/SeManager.h"
#include "platform/audio/AudioTesting.h"
#include "platform/engine/Application.h"
#include "platform/host/Host.h"
#include "store/UserSettingManager.h"

namespace sound_test {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio::testing::Script::reset();
        // The tracks the tests play exist (and last until stopped unless a test says otherwise).
        for (const char* track : {"bgm_home", "bgm_battle", "bgm_shop", "bgm_dungeon", "bgm_gameover",
                                  "bgm_gameover_intro", "bgm_theme_intro"})
            audio::testing::Script::stream(std::string("sound/") + track + ".ogg");
        tovra::BgmManager::getInstance()->resetForTesting();
        tovra::SeManager::getInstance()->resetForTesting();
        tovra::UserSettingManager::getInstance()->setBGM(true);
        tovra::UserSettingManager::getInstance()->setSE(true);
        platform::testing::HostOptions options;
        options.startHook = &tovra_app_start;
        host_ = std::make_unique<platform::Host>(options);
        ASSERT_TRUE(host_->boot()) << host_->lastError();
        audio::testing::Recorder::clear();
    }
    void TearDown() override {
        tovra::BgmManager::getInstance()->resetForTesting();
        tovra::SeManager::getInstance()->resetForTesting();
        host_.reset();
        delete engine::Application::instance();
        audio::testing::Script::reset();
    }

    void frames(int n, double dt = kDt) { host_->stepFrames(n, dt); }

    // 1/16 s: exact in binary, so frame counts of fades come out exactly.
    static constexpr double kDt = 0.0625;
    std::unique_ptr<platform::Host> host_;
};

}  // namespace sound_test
