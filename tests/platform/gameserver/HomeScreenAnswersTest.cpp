// The local server's home-screen answers under a pinned clock: the mail box's dates follow the
// clock, so a seeded host run shows the same mail ages in any month.
#include <gtest/gtest.h>
#include <jansson.h>

#include <cstdint>
#include <set>
#include <string>

#include "platform/base/Clock.h"
#include "platform/gameserver/HomeScreenAnswers.h"

namespace {

using platform::testing::GameServerFixture;
using platform::testing::HomeScreenAnswers;

// Every mail's received_at, as numbers.
std::set<int64_t> receivedAt(const std::string& body) {
    std::set<int64_t> at;
    json_t* root = json_loads(body.c_str(), 0, nullptr);
    EXPECT_NE(root, nullptr) << body;
    size_t t = 0;
    json_t* tab = nullptr;
    json_array_foreach(json_object_get(root, "mail_tabs"), t, tab) {
        size_t m = 0;
        json_t* mail = nullptr;
        json_array_foreach(json_object_get(tab, "mails"), m, mail) {
            at.insert(std::stoll(json_string_value(json_object_get(mail, "received_at"))));
        }
    }
    json_decref(root);
    return at;
}

TEST(HomeScreenAnswers, TheMailArrivedAWeekBeforeTheServersClockWhateverTheMonth) {
    constexpr int64_t kWeek = 7 * 24 * 60 * 60;
    GameServerFixture::Request request;
    request.action = "mail/get";
    for (const int64_t clock : {int64_t{1798362000}, int64_t{1798362000 + 31 * 24 * 60 * 60}}) {
        SCOPED_TRACE(clock);
        platform::testing::setWallClock(clock);
        const auto answer = HomeScreenAnswers::answer(request);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(receivedAt(answer->body), std::set<int64_t>{clock - kWeek});
    }
    platform::testing::clearWallClock();
}

}  // namespace
