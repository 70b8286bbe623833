// One download batch through the engine against the loopback file server.
#include "asset/FileDownloadEngine.h"

#include "asset/DownloadFileModel.h"

#include <algorithm>
#include <memory>
#include "tests/asset/AssetTestSupport.h"

namespace tovra::testing {
namespace {

// Runs whole download batches through one engine and records what its callbacks report, so that a
// test can compare the complete sequence as well as the result. run() hands the engine callbacks
// that append to events, progress and staged, and runUntil drives the main queue until ended()
// sees the closing event. The records add up across batches, so a test that runs several clears
// what it compares. A batch that is paused, cancelled or empty reports no end, and those tests
// settle the queues instead of waiting for one.
class FileDownloadEngineTest : public AssetTest {
protected:
    void run(const FileDownloadEngine::Descriptors& files)
    {
        engine.executeDownload(
            files, [this] { events.push_back("start"); }, [this] { events.push_back("complete"); },
            [this](const std::string& path, const std::string& name) {
                events.push_back("file " + name);
                staged[name] = path;
            },
            [this](bool ok, const std::string& text) {
                events.push_back(std::string("finished ") + (ok ? "true" : "false"));
                finishedText = text;
            },
            [this](float p) { progress.push_back(p); },
            [this](std::int64_t bytes) { events.push_back("shortfall " + std::to_string(bytes)); });
    }
    // Serves the body and describes it with its real size and digest, so a batch of such files
    // succeeds unless the test queues another answer. Without withHash the descriptor carries an
    // empty hash.
    std::shared_ptr<DownloadFileModel> asset(const std::string& name, const std::string& body, bool withHash = true)
    {
        server.putFile("/a/" + name, body);
        return DownloadFileModel::createForAsset(name, url("/a/" + name), withHash ? md5(body) : "",
                                                 static_cast<std::int32_t>(body.size()));
    }
    // Looks at the last event only, as a prefix test that matches both "finished true" and
    // "finished false". Any event after the end would make it false again.
    bool ended() const
    {
        return !events.empty() && events.back().rfind("finished", 0) == 0;
    }

    FileDownloadEngine engine;
    std::vector<std::string> events;
    std::vector<float> progress;
    // Keyed by name, so a file handed over twice shows once here but twice in events.
    std::map<std::string, std::string> staged;
    std::string finishedText;
};

TEST_F(FileDownloadEngineTest, ProgressRisesToOneThenCompletes)
{
    const auto small = asset("small.bin", std::string(1000, 'a'));
    const auto big = asset("big.bin", std::string(3000, 'b'));
    Answer later;
    later.body = std::string(3000, 'b');
    // Holding the big file makes the first progress report cover the small one alone: 1000 of 4000
    // declared bytes, which is 0.25.
    server.queueFileAnswer("/a/big.bin", Answer::hold(later));
    run({small, big});
    ASSERT_TRUE(runUntil([&] { return progress.size() == 1; }));
    EXPECT_FLOAT_EQ(progress[0], 0.25f);
    server.releaseHeld();
    ASSERT_TRUE(runUntil([&] { return ended(); }));
    EXPECT_FLOAT_EQ(progress[1], 1.0f);
    // "complete" comes after the last file and before the final result.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "file small.bin", "file big.bin", "complete", "finished true"}));
    EXPECT_EQ(finishedText, base() + "tmp/");
    EXPECT_EQ(readFile(staged["big.bin"]), std::string(3000, 'b'));
}

TEST_F(FileDownloadEngineTest, SizesOfZeroNeedNoRoomAndReportNoProgress)
{
    LocalStorageAndroid::setAvailableSize(0);
    server.putFile("/a/x.png", "image");
    // The declared size is 0 although the body has five bytes. Progress goes by declared sizes, so
    // it stays at 0, and a batch that declares nothing passes even with no free space.
    run({DownloadFileModel::createForAsset("x.png", url("/a/x.png"), md5("image"), 0)});
    ASSERT_TRUE(runUntil([&] { return ended(); }));
    EXPECT_EQ(events.back(), "finished true");
    EXPECT_EQ(progress, (std::vector<float>{0.0f}));
}

TEST_F(FileDownloadEngineTest, AShortfallPausesBeforeAnyTransfer)
{
    LocalStorageAndroid::setAvailableSize(2000);
    run({asset("a", std::string(2000, 'a')), asset("b", std::string(3000, 'b'))});
    dispatch::testing::settle();
    // The files need 2000 + 3000 = 5000 bytes and 2000 are free, so 3000 are reported missing. The
    // shortfall is reported before "start", and no end follows while the engine is paused.
    EXPECT_EQ(events, (std::vector<std::string>{"shortfall 3000", "start"}));
    EXPECT_TRUE(engine.getPaused());
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(FileDownloadEngineTest, BadFilesFailTheBatch)
{
    struct Case {
        const char* what;
        std::function<std::shared_ptr<DownloadFileModel>()> make;
    };
    const Case cases[] = {
        {"zero bytes without a hash", [&] { return asset("empty", "", false); }},
        {"digest differs", [&] {
             // The body is 11 bytes long, as declared, so nothing but the digest can give the
             // mismatch away.
             server.putFile("/a/wrong", "other bytes");
             return DownloadFileModel::createForAsset("wrong", url("/a/wrong"), md5("expected"), 11);
         }},
        {"error page without a hash", [&] {
             server.queueFileAnswer("/a/page", Answer::errorPage(503));
             // This descriptor is given neither hash nor size, which leaves the error status as
             // the sign of failure.
             return DownloadFileModel::createForExternalImageCache("page", url("/a/page"));
         }},
    };
    // All cases go through the same engine, so a failed batch must also leave it ready for the
    // next one. staged is not cleared because it has to stay empty throughout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        run({c.make()});
        ASSERT_TRUE(runUntil([&] { return ended(); }));
        EXPECT_EQ(events.back(), "finished false");
        EXPECT_TRUE(staged.empty());
    }
}

TEST_F(FileDownloadEngineTest, UnsafeNamesAreRefusedBeforeAnyFileIsMade)
{
    const std::string outside = root + "/json/victim";
    writeFile(outside, "keep me");
    const auto before = snapshot(root);
    server.putFile("/a/evil", "evil");
    std::vector<std::shared_ptr<DownloadFileModel>> files;
    // In turn: a step to the parent folder, an absolute path, an empty segment, a backslash and a
    // dot segment.
    for (const char* name : {"../json/victim", "/tmp/abs", "a//b", "a\\b", "x/./y"}) {
        // The size matches the served body and the hash is empty, so neither can be the reason for
        // the refusal.
        files.push_back(DownloadFileModel::createForAsset(name, url("/a/evil"), "", 4));
    }
    files.push_back(asset("fine.bin", "fine"));
    run(files);
    ASSERT_TRUE(runUntil([&] { return ended(); }));
    EXPECT_EQ(events.back(), "finished false");
    // Also covers the absolute name, whose target lies outside the tree that snapshot compares.
    EXPECT_EQ(server.fileRequestCount("/a/evil"), 0u);
    auto after = snapshot(root);
    // The good file may have been staged beside the refused ones; erasing it does nothing if it
    // was not.
    after.erase("assets/tmp/fine.bin");
    EXPECT_EQ(after, before);
    EXPECT_EQ(readFile(outside), "keep me");
}

TEST_F(FileDownloadEngineTest, ANameIsFetchedOnceEvenWhenListedTwice)
{
    const auto first = asset("twice.bin", std::string(5000, 't'));
    run({first, DownloadFileModel::createForAsset("twice.bin", url("/a/twice.bin"), first->getHash(), 5000)});
    ASSERT_TRUE(runUntil([&] { return ended(); }));
    EXPECT_EQ(events.back(), "finished true");
    EXPECT_EQ(server.fileRequestCount("/a/twice.bin"), 1u);
    // The shared name counts once in the total: 5000 of 5000 gives 1.0, where counting it twice
    // would give 0.5.
    EXPECT_EQ(progress, (std::vector<float>{1.0f}));
}

TEST_F(FileDownloadEngineTest, AMasterTableIsStagedWithJsonAppended)
{
    server.putFile("/m/floor", "{}");
    run({DownloadFileModel::createForMaster("floor", url("/m/floor"), 3, md5("{}"), 2)});
    ASSERT_TRUE(runUntil([&] { return ended(); }));
    // The name handed to the callback stays bare; only the path gains the extension.
    EXPECT_EQ(staged["floor"], base() + "tmp/floor.json");
}

TEST_F(FileDownloadEngineTest, CancelCallsOnlyTheCancelCallback)
{
    server.queueFileAnswer("/a/stalled", Answer::stall());
    run({asset("stalled", "never")});
    // Cancelling only after the request has arrived makes sure that a transfer is really under
    // way.
    ASSERT_TRUE(server.waitForRequests(1));
    bool cancelled = false;
    engine.cancel([&] { cancelled = true; });
    ASSERT_TRUE(runUntil([&] { return cancelled; }));
    // Gives a late report the chance to arrive, so the check below proves that neither a file nor
    // an end follows the cancel.
    dispatch::testing::settle();
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(engine.getWorking());
}

// A burst of files that all ended before the main thread looked: each main-queue run hands
// over at most kReportsPerTask of them, none is lost, the end comes after the last file, and a
// bad file among them still fails the batch.
TEST_F(FileDownloadEngineTest, ABurstOfFinishedFilesIsHandedOverABoundedShareAtATime)
{
    const int per = static_cast<int>(FileDownloader::kReportsPerTask);
    // Two full shares and a rest of five, so the hand-over takes exactly three runs.
    const int count = 2 * per + 5;
    // -1 matches no index, so the first round has only good files; the second has a single bad
    // one.
    for (const int bad : {-1, per + 3}) {
        SCOPED_TRACE(bad);
        events.clear();
        staged.clear();
        FileDownloadEngine::Descriptors files;
        for (int i = 0; i < count; ++i) {
            // The round is part of the name, so the second round does not meet files staged by the
            // first.
            const std::string name = "burst" + std::to_string(bad + 1) + "_" + std::to_string(i);
            files.push_back(asset(name, std::string(300 + i, static_cast<char>('a' + i % 26))));
            // asset() has already put the body on the server; only the descriptor is replaced, by
            // one whose hash cannot match.
            if (i == bad) files.back() = DownloadFileModel::createForAsset(name, url("/a/" + name), md5("other"), 300 + i);
        }
        run(files);
        ASSERT_TRUE(dispatch::testing::waitBackgroundIdle());  // every report waits for the main thread
        std::vector<int> perRun;
        // The limit of ten runs keeps a batch that never ends from looping forever.
        while (!ended() && perRun.size() < 10) {
            const size_t before = staged.size();
            dispatch::testing::runMainQueueOnce();
            perRun.push_back(static_cast<int>(staged.size() - before));
        }
        ASSERT_TRUE(ended());
        EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("finished", 0) == 0; }), 1);
        for (int n : perRun) EXPECT_LE(n, per);
        if (bad < 0) {
            EXPECT_EQ(perRun, (std::vector<int>{per, per, 5}));
            EXPECT_EQ(events.back(), "finished true");
            EXPECT_EQ(staged.size(), static_cast<size_t>(count));
            for (const auto& [name, path] : staged) EXPECT_TRUE(fs::exists(path)) << name;
        } else {
            EXPECT_EQ(events.back(), "finished false");
            EXPECT_EQ(staged.count("burst" + std::to_string(bad + 1) + "_" + std::to_string(bad)), 0u);
        }
        // Lets this round run out before the next one clears the records.
        dispatch::testing::settle();
    }
}

// Reports still in the mailbox when the engine goes (the process ending) reach nobody; their
// files are fetched and handed over again by the next batch.
TEST_F(FileDownloadEngineTest, UndeliveredFilesAreDroppedWithTheEngineAndFetchedByTheNextBatch)
{
    // One main-queue run hands over a full share and leaves four reports undelivered.
    const int count = static_cast<int>(FileDownloader::kReportsPerTask) + 4;
    FileDownloadEngine::Descriptors files;
    for (int i = 0; i < count; ++i) files.push_back(asset("again" + std::to_string(i), std::string(500, 'x')));
    std::vector<std::string> handed;
    // A separate engine, because the fixture's own lives until the test ends and this one has to
    // go in mid-batch.
    auto first = std::make_unique<FileDownloadEngine>();
    first->executeDownload(files, nullptr, nullptr,
                           [&](const std::string&, const std::string& name) { handed.push_back(name); },
                           [&](bool, const std::string&) { handed.push_back("end"); }, nullptr, nullptr);
    ASSERT_TRUE(dispatch::testing::waitBackgroundIdle());
    dispatch::testing::runMainQueueOnce();
    EXPECT_EQ(handed.size(), FileDownloader::kReportsPerTask);
    first.reset();
    dispatch::testing::settle();
    // The count is unchanged, so neither the four remaining files nor "end", which would be
    // counted too, got through.
    EXPECT_EQ(handed.size(), FileDownloader::kReportsPerTask);

    handed.clear();
    run(files);
    ASSERT_TRUE(runUntil([&] { return ended(); }));
    EXPECT_EQ(events.back(), "finished true");
    EXPECT_EQ(staged.size(), static_cast<size_t>(count));
    // One request from each batch: the copy left by the first does not spare the second its fetch.
    EXPECT_EQ(server.fileRequestCount("/a/again0"), 2u);
}

TEST_F(FileDownloadEngineTest, AnEmptyBatchCallsNothing)
{
    run({});
    dispatch::testing::settle();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(engine.getWorking());
}

}  // namespace
}  // namespace tovra::testing
