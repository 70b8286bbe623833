// The local server's slow answers, as the desktop host plays them: an action's answer is held
// until the host's frames have advanced by a drawn number, a file's is not, and one seed draws
// one series of delays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/HttpClient.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/WaitSupport.h"

namespace tovra::testing {
namespace {

using SlowAnswers = ServerTest;

// Sends `action` and counts the frames advanced until its completion reached the main queue.
int framesUntilAnswered(Server& server, const std::string& url) {
    bool done = false;
    auto finish = [&done](std::shared_ptr<JsonHttpRequest>) { done = true; };
    HttpClient::getInstance()->sendRequestAsync(std::make_shared<KeepingRequest>(url), finish, finish);
    int frames = 0;
    for (; frames < 100 && !done; ++frames) {
        // The answer is either written or held for a later frame before the frame goes on. An
        // answer whose frame has come still counts as held until its thread wakes: not that.
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return dispatch::testing::backgroundPending() == 0 || server.heldForLaterFrames() > 0; },
            [] { dispatch::testing::waitBackgroundIdle(std::chrono::milliseconds(2)); }));
        dispatch::testing::drainMain();
        if (done) break;
        server.advanceFrame();
    }
    return frames;
}

TEST_F(SlowAnswers, AnActionsAnswerWaitsItsFramesAndOneSeedDrawsOneSeries) {
    server.setAnswerDelay(3, 3, 1);
    EXPECT_EQ(framesUntilAnswered(server, url("mail/get")), 3);
    EXPECT_EQ(server.heldCount(), 0u);
    // A file is no action: it comes at once.
    server.putFile("/assets/1/a.bin", "abc");
    EXPECT_EQ(framesUntilAnswered(server, server.baseUrl() + "assets/1/a.bin"), 0);

    auto series = [this](uint32_t seed) {
        server.setAnswerDelay(0, 20, seed);
        std::vector<int> frames;
        for (int i = 0; i < 6; ++i) frames.push_back(framesUntilAnswered(server, url("mail/get")));
        return frames;
    };
    const std::vector<int> first = series(7);
    EXPECT_EQ(series(7), first);
    EXPECT_NE(series(8), first);
    for (int frames : first) EXPECT_LE(frames, 20);
}

}  // namespace
}  // namespace tovra::testing
