// The transfer loop against the loopback file server: parallelism, retries, failures and
// cancellation.
#include "asset/FileDownloader.h"

#include "tests/asset/AssetTestSupport.h"

namespace tovra::testing {
namespace {

// Drives the downloader directly, without the engine, and collects what its two callbacks report.
// A test adds jobs, run() starts them from the global queue, and the test waits until finished
// holds a value. A file that fails is still reported, with an empty digest, and the batch ends
// with true all the same; in these tests only a cancel ends it with false.
struct Outcome {
    std::map<std::string, std::string> digests;  // name -> digest
    // Counts each call, so a second report for a name shows here although digests would merge it.
    int reports = 0;
    // Empty until the end callback comes, which keeps "still running" apart from "ended with
    // false".
    std::optional<bool> finished;
};

class FileDownloaderTest : public AssetTest {
protected:
    // A job carries no expected hash; the downloader reports the digest it found, and the tests
    // compare that.
    FileDownloader::Job job(const std::string& name)
    {
        FileDownloader::Job j;
        j.name = name;
        j.url = url("/files/" + name);
        j.filePath = base() + "tmp/" + name;
        return j;
    }
    // The queued task keeps a reference to the downloader, so the caller's object must live until
    // the batch has finished.
    void run(FileDownloader& downloader)
    {
        dispatch::global().async([&] {
            downloader.start(
                [this](std::string name, std::string, std::string digest) {
                    outcome.digests[name] = digest;
                    ++outcome.reports;
                },
                [this](bool ok) { outcome.finished = ok; });
        });
    }
    Outcome outcome;
};

TEST_F(FileDownloaderTest, NeverMoreThanThreeTransfersAtOnce)
{
    FileDownloader downloader;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "f" + std::to_string(i);
        server.putFile("/files/" + name, "body of " + name);
        // Holding the first three answers keeps every slot occupied, so a fourth request would
        // show up in the count.
        if (i < 3) server.queueFileAnswer("/files/" + name, Answer::hold([&] {
            Answer a;
            a.body = "body of " + name;
            return a;
        }()));
        downloader.addTarget(job(name));
    }
    run(downloader);
    ASSERT_TRUE(runUntil([&] { return server.heldCount() == 3; }));
    EXPECT_EQ(server.requestCount(), 3u);  // the fourth waits for a free slot
    server.releaseHeld();
    ASSERT_TRUE(runUntil([&] { return outcome.finished.has_value(); }));
    EXPECT_TRUE(*outcome.finished);
    EXPECT_EQ(outcome.reports, 10);
    EXPECT_EQ(outcome.digests["f7"], md5("body of f7"));
    EXPECT_EQ(readFile(base() + "tmp/f7"), "body of f7");
    // The peak also covers the seven files fetched after the release, when slots free up one by
    // one.
    EXPECT_EQ(downloader.peakInFlight(), 3);
}

TEST_F(FileDownloaderTest, RetriesTransportFailuresAndGivesUpAfterTheFourthAttempt)
{
    struct Case {
        const char* name;
        int failures;
        bool delivered;
    };
    // After three failures the fourth attempt delivers the file; four failures use up every
    // attempt.
    const Case cases[] = {{"three", 3, true}, {"four", 4, false}};
    FileDownloader downloader;
    for (const Case& c : cases) {
        server.putFile(std::string("/files/") + c.name, std::string(4000, 'x'));
        for (int i = 0; i < c.failures; ++i) {
            Answer truncated;
            truncated.body = std::string(4000, 'x');
            server.queueFileAnswer(std::string("/files/") + c.name, Answer::cut(truncated));
        }
        downloader.addTarget(job(c.name));
    }
    run(downloader);
    ASSERT_TRUE(runUntil([&] { return outcome.finished.has_value(); }));
    EXPECT_TRUE(*outcome.finished);
    EXPECT_EQ(outcome.reports, 2);  // each file once
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Four requests in both cases: min(3 + 1, 4) and min(4 + 1, 4).
        EXPECT_EQ(server.fileRequestCount(std::string("/files/") + c.name), static_cast<size_t>(std::min(c.failures + 1, 4)));
        EXPECT_EQ(outcome.digests[c.name], c.delivered ? md5(std::string(4000, 'x')) : "");
        EXPECT_EQ(fs::exists(base() + "tmp/" + c.name), c.delivered);  // no partial file is left
    }
}

TEST_F(FileDownloaderTest, AnErrorPageIsNeverLeftAsTheFile)
{
    FileDownloader downloader;
    server.queueFileAnswer("/files/page", Answer::errorPage(500));
    downloader.addTarget(job("page"));
    // Never put on the server, whereas "page" gets a queued error answer.
    downloader.addTarget(job("missing"));  // 404
    run(downloader);
    ASSERT_TRUE(runUntil([&] { return outcome.finished.has_value(); }));
    EXPECT_EQ(outcome.digests["page"], "");
    EXPECT_EQ(outcome.digests["missing"], "");
    EXPECT_FALSE(fs::exists(base() + "tmp/page"));
    EXPECT_FALSE(fs::exists(base() + "tmp/missing"));
    EXPECT_EQ(server.fileRequestCount("/files/page"), 1u);  // a status is not retried
}

TEST_F(FileDownloaderTest, CancelStopsTheBatchAndFinishesWithFalse)
{
    FileDownloader downloader;
    for (int i = 0; i < 5; ++i) {
        const std::string name = "s" + std::to_string(i);
        server.queueFileAnswer("/files/" + name, Answer::stall());
        downloader.addTarget(job(name));
    }
    run(downloader);
    // Three stalled requests fill all the slots, so the cancel meets running transfers as well as
    // two jobs still waiting.
    ASSERT_TRUE(server.waitForRequests(3));
    downloader.cancel();
    ASSERT_TRUE(runUntil([&] { return outcome.finished.has_value(); }));
    EXPECT_FALSE(*outcome.finished);
    EXPECT_EQ(outcome.reports, 0);
    // The two waiting jobs were never requested, even though the cancel freed the slots.
    EXPECT_EQ(server.requestCount(), 3u);
    // Holds whether the folder is empty or was never made, as snapshot returns nothing for either.
    EXPECT_TRUE(snapshot(base() + "tmp").empty());
}

TEST_F(FileDownloaderTest, AnEmptyBatchFinishesAtOnce)
{
    FileDownloader downloader;
    run(downloader);
    ASSERT_TRUE(runUntil([&] { return outcome.finished.has_value(); }));
    // Here an empty batch does report its end, with true, while the engine calls nothing for one.
    EXPECT_TRUE(*outcome.finished);
}

}  // namespace
}  // namespace tovra::testing
