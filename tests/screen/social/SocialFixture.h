// Fixture of the social screens: the world of the home dialog tests (player-data store on
// SQLite files, loopback game server, a running test scene with a plain root state) plus the
// game texts these screens show, the share plug-ins' stand-in reset between tests and helpers
// to find children of a window by tag.
#pragma once

#include <string>

#include "manager/DungeonManager.h"
#include "platform/engine/Plugins.h"
#include "tests/screen/home/HomeDialogFixture.h"
#include "ui/Window.h"

namespace tovra::social_test {

using home_test::DialogWorld;

inline void installSocialTexts() {
    mastertest::installShared("game_text", R"({
        "txt_append_below": {"id": "txt_append_below", "text_ja": "Append"},
        "txt_facebook_app_links": {"id": "txt_facebook_app_links", "text_ja": " fb://app"},
        "txt_share_app_short_url": {"id": "txt_share_app_short_url", "text_ja": " https://s.example/x"},
        "txt_social_share_completed": {"id": "txt_social_share_completed", "text_ja": "Shared"},
        "txt_social_share_failed": {"id": "txt_social_share_failed", "text_ja": "Not shared"},
        "txt_save_completed": {"id": "txt_save_completed", "text_ja": "Saved"},
        "txt_save_failed": {"id": "txt_save_failed", "text_ja": "Not saved"},
        "txt_share_message_footer": {"id": "txt_share_message_footer", "text_ja": "#tower_name# code #tower_code#"},
        "txt_result_share": {"id": "txt_result_share", "text_ja": "I climbed"}})");
}

class SocialFixture : public ::testing::Test, public DialogWorld {
protected:
    void SetUp() override {
        startWorld();
        installSocialTexts();
        engine::plugins::testing::reset();
        DungeonManager::getInstance()->setIsSocialShared(false);
    }
    void TearDown() override {
        engine::plugins::testing::reset();
        stopWorld();
    }
    template <class T = engine::Node>
    static T* childOf(Window* window, int tag) {
        return window ? dynamic_cast<T*>(window->getChildByTag(tag)) : nullptr;
    }
    // The recorded calls of one plug-in (or "SocialAgent") and method.
    static std::vector<engine::plugins::testing::Call> callsOf(const std::string& target, const std::string& method) {
        std::vector<engine::plugins::testing::Call> out;
        for (const auto& c : engine::plugins::testing::calls())
            if (c.target == target && c.method == method) out.push_back(c);
        return out;
    }
};

}  // namespace tovra::social_test
