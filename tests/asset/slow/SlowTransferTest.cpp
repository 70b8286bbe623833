// A transfer that runs below the low-speed limit is given up after 20 seconds and tried again.
#include <chrono>

#include "asset/FileDownloader.h"
#include "tests/asset/AssetTestSupport.h"

namespace tovra::testing {
namespace {

using SlowTransferTest = AssetTest;

// Queues one dripping answer in front of the normal file and downloads it with a FileDownloader
// started on the global queue. The test thread waits in runUntil until the completion callback
// sets the flag. Elapsed time, request count and digest together show that the slow try was given
// up and the next one delivered the whole body.
TEST_F(SlowTransferTest, ASlowTransferIsAbortedAfterTwentySecondsAndRetried)
{
    const std::string body(200000, 's');
    server.putFile("/files/slow", body);
    Answer slow;
    slow.body = body;
    // At this rate the 200000 bytes would need 200 seconds, so the dripped answer cannot complete
    // before the limit applies.
    slow.dripBytes = 100;  // 1000 bytes a second, below the limit
    server.queueFileAnswer("/files/slow", Answer::drip(slow, std::chrono::milliseconds(100)));

    FileDownloader downloader;
    FileDownloader::Job job;
    job.name = "slow";
    job.url = url("/files/slow");
    job.filePath = base() + "tmp/slow";
    downloader.addTarget(job);
    std::string digest;
    bool finished = false;
    const auto started = std::chrono::steady_clock::now();
    dispatch::global().async([&] {
        downloader.start([&](std::string, std::string, std::string d) { digest = d; }, [&](bool) { finished = true; });
    });
    ASSERT_TRUE(runUntil([&] { return finished; }));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
    // The cast drops fractions, so 19.9 seconds counts as 19; the bound leaves that much room
    // below 20.
    EXPECT_GE(seconds.count(), 19);
    EXPECT_EQ(server.fileRequestCount("/files/slow"), 2u);
    EXPECT_EQ(digest, md5(body));
}

}  // namespace
}  // namespace tovra::testing
