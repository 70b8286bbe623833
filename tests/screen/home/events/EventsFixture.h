// Fixture of the schedule, achievement, coin barrel and coupon screens: the account dialogs'
// world (the real player-data store on SQLite, the loopback game server, a running test scene)
// with the server and device clocks pinned at kNow, Tokyo time, and the game texts these
// screens read (each text is its key unless a template is needed). Helpers answer a request,
// find nodes and check that a flow gave back every lock it took.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/SE.h"
#include "platform/base/Clock.h"
#include "tests/Classes/Util/UtilTestSupport.h"
#include "tests/screen/home/HomeDialogFixture.h"

namespace tovra::home_test {

// 2024-01-03 01:00:00 UTC, 10:00 in Tokyo.
constexpr long kNow = 1704243600;

inline std::string textsJson(const std::map<std::string, std::string>& overrides) {
    static const char* const kKeys[] = {
        // schedule and notice
        "txt_event_schedule_btn", "txt_no_event_message", "txt_enter_tower_ticket", "txt_package_on_sale",
        "txt_event_dialog_title", "txt_mail_link_url_label", "txt_event_list", "txt_event_schedule_soon",
        "txt_event_schedule_now", "txt_event_schedule_few_days", "txt_event_schedule_finished", "txt_open_now",
        // achievements
        "txt_achievements", "txt_progress", "txt_completed", "txt_goaled", "txt_reward", "txt_achievement_success",
        "txt_achievement_reward_item", "txt_achievement_reward_guardian", "txt_achievement_reward_barrel",
        "txt_achievement_reward_coin", "txt_reward_message", "txt_achievement_reward_look",
        // coin barrel
        "txt_coin_summary", "txt_entrance_fee", "txt_visitors_num", "txt_guardian_summary",
        "txt_coinbarrel_item_title", "txt_coinbarrel_item_detail", "txt_coinbarrel_item_list",
        "txt_coinbarrel_item_get_button", "txt_coinbarrel_item_list_title", "txt_gacha_gettable",
        // coupons
        "txt_coupon_code", "txt_no_coupon_list", "txt_input_coupon_message"};
    std::map<std::string, std::string> texts;
    for (const char* key : kKeys) texts[key] = key;
    texts["txt_term_from"] = "from #1#";
    texts["txt_trem_to"] = "to #1#";
    texts["txt_recipe_of"] = "Recipe of #1#";
    texts["txt_title_of"] = "Title #1#";
    texts["txt_last_update"] = "#year#/#month#/#day# #hour#:#minute#";
    texts["txt_coinbarrel_runningday_slider_caption"] = "#1# days";
    texts["txt_coinbarrel_runningday_percentage"] = "+#1#%";
    texts["txt_warning_char_length"] = "Up to #1#";
    texts["txt_completed_coupon"] = "Got #1#";
    for (const auto& [key, text] : overrides) texts[key] = text;
    std::string json = "{";
    for (const auto& [key, text] : texts) {
        if (json.size() > 1) json += ",";
        json += "\"" + key + "\":{\"id\":\"" + key + "\",\"text_ja\":\"" + text + "\"}";
    }
    return json + "}";
}

class EventsFixture : public HomeDialogFixture {
protected:
    void SetUp() override {
        platform::testing::setWallClock(kNow);
        HomeDialogFixture::SetUp();
        server.setClock([] { return int64_t(kNow); });
        m()->updateTimestampDifference(static_cast<unsigned>(kNow));
        SE::clearPlayedForTesting();
    }
    void TearDown() override {
        HomeDialogFixture::TearDown();
        platform::testing::clearWallClock();
    }
    void installMaster() override { mastertest::installShared("game_text", textsJson({})); }

    // The lock count of `state` is back at 0, no unlock found nothing to release, input is on.
    static void expectSettled(State* state) {
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->getLockCount(), 0);
        EXPECT_EQ(state->getSurplusUnlockCount(), 0);
        EXPECT_TRUE(inputOn());
    }
    // Waits for a request of `action` to have been answered and its callback run.
    void awaitRequest(const std::string& action, size_t count = 1) {
        ASSERT_TRUE(pump([&] { return countOf(action) >= count; })) << action;
        run(0.5f);
    }

    utiltest::ScopedTimeZone zone{"Asia/Tokyo"};
};

}  // namespace tovra::home_test
