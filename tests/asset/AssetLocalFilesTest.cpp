// File locations, the updated-asset set, definitions and the packaged-definition install.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "asset/AssetDefinition.h"
#include "asset/AssetExtractor.h"
#include "asset/DownloadFileModel.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/asset/AssetTestSupport.h"

namespace tovra::testing {
namespace {

using AssetLocalFilesTest = AssetTest;

// Checks the asset code that works on local files: path rules, the set of updated names, copying
// and moving, reading and comparing definitions, and installing the packaged definition. Tests
// that need files lay them out below root, with package/ for what ships and base() for what is
// installed, then compare return values and file contents. The updated set is shared static state
// with a stored copy, so tests seed or clear it themselves. The extractor answers through a
// callback, and its tests wait for that with runUntil before they look at the disk.
AssetDefinition::Json parse(const std::string& text) { return adoptJson(json_loads(text.c_str(), 0, nullptr)); }

TEST_F(AssetLocalFilesTest, OnlyPlainRelativePathsAreSafe)
{
    // The name with a NUL is built with an explicit length of 3; from a plain literal the string
    // would end at "a" and be accepted. "..a/b.." passes because two dots are refused only as a
    // whole path component, not as part of a name.
    const std::pair<std::string, bool> cases[] = {
        {"image/a.png", true}, {"a", true},         {"", false},         {"/etc/passwd", false},
        {"../a", false},       {"a/../../b", false}, {"a//b", false},    {"a/", false},
        {"./a", false},        {"a\\b", false},     {std::string("a\0b", 3), false}, {"..a/b..", true},
    };
    for (const auto& [path, safe] : cases) EXPECT_EQ(AssetFileUtils::isSafeRelativePath(path), safe) << path;
    // A refused name gives an empty path, not one joined to the cache folder.
    EXPECT_EQ(AssetFileUtils::getCachePath("../x"), "");
}

TEST_F(AssetLocalFilesTest, UpdatedAssetListRoundTrips)
{
    // The count tells three stored values apart: names, each ended by a comma, give their number;
    // "__dummy__" gives 0, a set saved with nothing in it; an empty string gives -1, nothing
    // saved.
    const std::pair<const char*, int> stored[] = {{"a.png,b/c.png,", 2}, {"__dummy__", 0}, {"", -1}};
    for (const auto& [text, count] : stored) {
        UserDefaultManager::getInstance()->setStringForKey(UserDefaultKeys::KEY_UPDATED_ASSETS, text);
        EXPECT_EQ(AssetFileUtils::loadUpdatedAssetList(), count) << text;
    }
    AssetFileUtils::clearUpdatedAssetList();
    AssetFileUtils::saveUpdatedAssetList();
    // 0 and not -1: an empty set that was saved reads back as saved.
    EXPECT_EQ(AssetFileUtils::loadUpdatedAssetList(), 0);
    AssetFileUtils::addUpdatedAsset("image/a.png");
    // Membership in the set picks the folder. Neither picture was written to disk here, so the
    // path does not depend on the file being there.
    EXPECT_EQ(AssetFileUtils::getAssetPath("image/a.png"), base() + "files/image/a.png");
    EXPECT_EQ(AssetFileUtils::getAssetPath("image/b.png"), "preload/files/image/b.png");
    EXPECT_EQ(AssetFileUtils::getAssetPath(""), "");
}

// The queued write of the set runs on its own queue; what a restarted process reads back is the
// set as it was when the write ran, every name asked for before it included.
TEST_F(AssetLocalFilesTest, AQueuedSaveOfTheUpdatedSetReachesTheStore)
{
    // A save is queued after each name, so an early write may run before or after the later names
    // are added. The last one is queued after all three, which is why the store must end with
    // three.
    for (const char* name : {"a.png", "b/c.png", "d.fnt"}) {
        AssetFileUtils::addUpdatedAsset(name);
        AssetFileUtils::saveUpdatedAssetListLater();
    }
    ASSERT_TRUE(dispatch::testing::waitBackgroundIdle());
    engine::Settings::destroyInstance();  // as a new process: read from the file
    // Empties the set in memory, so the 3 counted next can only come from the store.
    AssetFileUtils::clearUpdatedAssetList();
    EXPECT_EQ(AssetFileUtils::loadUpdatedAssetList(), 3);
    EXPECT_TRUE(AssetFileUtils::isAssetUpdated("b/c.png"));
}

TEST_F(AssetLocalFilesTest, FileOperations)
{
    writeFile(base() + "zero", "");
    // A file of zero bytes counts as having no data, although it exists.
    EXPECT_FALSE(AssetFileUtils::existFileData(base() + "zero"));
    // An empty file has a digest of its own, while a missing file gives an empty string; callers
    // can tell the two apart.
    EXPECT_EQ(AssetFileUtils::calculateChecksum(base() + "zero"), AssetFileUtils::EMPTY_BYTE_HASH);
    EXPECT_EQ(AssetFileUtils::calculateChecksum(base() + "missing"), "");
    EXPECT_TRUE(AssetFileUtils::createDirectory(base() + "x/y/z"));
    // Asking for a folder that is already there is a success too.
    EXPECT_TRUE(AssetFileUtils::createDirectory(base() + "x/y/z"));
    writeFile(base() + "src", "data");
    // A target without a slash is refused, and the source must still be there afterwards.
    EXPECT_FALSE(AssetFileUtils::moveFile(base() + "src", "no-slash"));
    EXPECT_TRUE(fs::exists(base() + "src"));
    EXPECT_TRUE(AssetFileUtils::copyFile(base() + "src", base() + "x/copy"));
    EXPECT_EQ(readFile(base() + "x/copy"), "data");
    // The folders m and n do not exist yet; moveFile makes them.
    EXPECT_TRUE(AssetFileUtils::moveFile(base() + "src", base() + "m/n/moved"));
    EXPECT_TRUE(AssetFileUtils::deleteDirectory(base() + "x"));
    EXPECT_FALSE(fs::exists(base() + "x"));
}

// The process's file-creation mask as the kernel reports it, read without setting it.
mode_t processMask()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The value is octal text after a tab, which stoul skips: "0022" in base 8 becomes 18, the
        // same number as 022.
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
    // A mask holds permission bits up to 0777, so this value equals no real mask and the
    // comparison in the test fails instead of passing by chance.
    return 07777;
}

std::string octal(mode_t mode)
{
    char text[16];
    // Gives the usual four digits: 022 becomes "0022" and 0644 becomes "0644".
    std::snprintf(text, sizeof text, "0%03o", static_cast<unsigned>(mode));
    return text;
}

// Whether the thread waits inside the open of a file.
bool waitsInOpen(pid_t thread)
{
    std::ifstream call("/proc/self/task/" + std::to_string(thread) + "/syscall");
    long number = -1;
    // The first field is the number of the system call the thread is blocked in. A thread on the
    // CPU shows the word "running" instead, which leaves 0 here, and an unreadable file leaves -1;
    // neither is the number of an open.
    call >> number;
#ifdef SYS_open
    // Some architectures, 64-bit ARM among them, have openat but no open, so the constant may not
    // exist.
    if (number == SYS_open) return true;
#endif
    return number == SYS_openat;
}

// A copy gets the whole 0644 under any file-creation mask and leaves the mask, which every
// thread shares, as it is even while it opens its target: a thread making a file then would make
// it without the mask. A target that is a pipe no one reads yet holds the copy inside that open,
// so the mask can be read from outside at that moment.
TEST_F(AssetLocalFilesTest, ACopyGetsTheWholeModeAndLeavesTheMaskAloneWhileItOpens)
{
    writeFile(base() + "src", "data");
    ASSERT_EQ(::mkfifo((base() + "pipe").c_str(), 0600), 0);
    // Two masks are needed to tell the cases apart. A file asked for with 0666 comes out as 0644
    // under 022 even if the copy does nothing about its mode, but under 077 it would come out as
    // 0600.
    for (const mode_t mask : {mode_t(022), mode_t(077)}) {
        SCOPED_TRACE("mask " + octal(mask));
        // The mask belongs to the whole process, so the old one is kept and put back before the
        // assertions.
        const mode_t previous = ::umask(mask);
        const bool copied = AssetFileUtils::copyFile(base() + "src", base() + "copy");
        struct stat st {};
        const bool made = ::stat((base() + "copy").c_str(), &st) == 0;

        // The pipe reached by a name the copy cannot remove first; nothing reads it until the
        // copy waits in its open.
        const int handle = ::open((base() + "pipe").c_str(), O_PATH | O_CLOEXEC);
        // 0 means the copying thread has not started yet; atomic because this thread polls it
        // while the other one writes it.
        std::atomic<pid_t> copier{0};
        std::atomic<bool> piped{false};
        std::thread copy([&] {
            // The folders under /proc/self/task are named by kernel thread id, which
            // std::thread::id does not give.
            copier = static_cast<pid_t>(::syscall(SYS_gettid));
            // Opening a pipe for writing blocks until some process has it open for reading, and
            // that is what holds the copy in place.
            piped = AssetFileUtils::copyFile(base() + "src", "/proc/self/fd/" + std::to_string(handle));
        });
        // Bounds the wait, so a copy that never blocks in its open fails the test instead of
        // hanging it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((copier == 0 || !waitsInOpen(copier)) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        // Asked again because the loop also ends at the deadline.
        const bool waited = copier != 0 && waitsInOpen(copier);
        // Read while the copy is still held in its open, before a reader is attached below.
        const mode_t during = processMask();
        // A reader lets the copy go on; its four bytes wait in the pipe until read.
        const int reader = ::open((base() + "pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        copy.join();
        std::string through;
        char buffer[64];
        // The writer has closed its end by now, so read returns the four bytes and then 0, which
        // ends the loop.
        for (ssize_t n; reader >= 0 && (n = ::read(reader, buffer, sizeof buffer)) > 0;) through.append(buffer, n);
        if (reader >= 0) ::close(reader);
        if (handle >= 0) ::close(handle);
        const mode_t after = ::umask(previous);

        // Assertions start only after the thread is joined, the descriptors are closed and the
        // mask is back. ASSERT leaves the test at once: an early one would leak the mask into
        // later tests, and destroying a thread that was not joined ends the process.
        ASSERT_TRUE(copied);
        ASSERT_TRUE(made);
        // st_mode also carries the file type, which 07777 masks away.
        EXPECT_EQ(octal(st.st_mode & 07777), "0644");
        EXPECT_EQ(readFile(base() + "copy"), "data");
        ASSERT_TRUE(waited) << "the copy never waited in the open of its target";
        EXPECT_EQ(octal(during), octal(mask)) << "the mask while the copy opens its target";
        EXPECT_TRUE(piped);
        EXPECT_EQ(through, "data");
        EXPECT_EQ(octal(after), octal(mask));
    }
}

TEST_F(AssetLocalFilesTest, DiffListsNewAndRaisedVersionsOnly)
{
    const auto current = parse(R"({"version":"1","assets":{"same":{"md5":"a","version":2},"falls":{"version":3},
        "rises":{"version":1},"notobj":5}})");
    const auto next = parse(R"({"version":"2","assets":{"same":{"md5":"b","version":2},"falls":{"version":2},
        "rises":{"md5":"c","size":7,"version":2},"new":{"platform":"pvr","version":1},"notobj":{"version":9}}})");
    // Versions decide, not digests. "same" stays at 2 and is left out although its md5 changed,
    // "falls" goes from 3 to 2 and is left out, "rises" goes from 1 to 2 and is listed, "new" has
    // no old entry and is listed. "notobj" is left out because its old entry is a bare number.
    const auto diff = AssetDefinition::generateAssetDiff(current, next);
    ASSERT_TRUE(diff);
    std::vector<std::string> names;
    for (const auto& e : *diff) names.push_back(e->getName());
    // The order is that of the newer definition.
    EXPECT_EQ(names, (std::vector<std::string>{"rises", "new"}));
    EXPECT_EQ((*diff)[0]->getHash(), "c");
    EXPECT_EQ((*diff)[0]->getSize(), 7);
    // "assets" as an array makes the whole definition unusable: the result is null, not an empty
    // list. filterUpToDateAssets below answers the same way.
    EXPECT_FALSE(AssetDefinition::generateAssetDiff(current, parse(R"({"assets":[]})")));
    EXPECT_FALSE(AssetDefinition::filterUpToDateAssets(parse(R"({"assets":[]})"), nullptr));
}

TEST_F(AssetLocalFilesTest, FilterKeepsOnlyFilesWithoutAMatchingCopy)
{
    writeFile(root + "/package/preload/files/packaged.png", "p");
    writeFile(base() + "files/downloaded.png", "d");
    const auto definition = parse("{\"assets\":{\"packaged.png\":{\"md5\":\"" + md5("p") +
                                  "\"},\"downloaded.png\":{\"md5\":\"" + md5("d") +
                                  "\"},\"stale.png\":{\"md5\":\"x\"},\"other.pvr\":{\"md5\":\"x\",\"platform\":\"pvr\"},"
                                  "\"mine.png\":{\"md5\":\"x\",\"platform\":\"android\"},\"nomd5\":{}}}");
    // The packaged copy matches its digest (0), the downloaded copy matches (1), "stale.png" has
    // no copy at all (2), "other.pvr" is meant for another platform (3) and "nomd5" has nothing to
    // compare with (4). "mine.png" names this platform, so it is treated like an entry without one
    // and gives 2.
    const std::pair<const char*, int> statuses[] = {{"packaged.png", 0}, {"downloaded.png", 1}, {"stale.png", 2},
                                                    {"other.pvr", 3},    {"mine.png", 2},       {"nomd5", 4}};
    for (const auto& [name, status] : statuses) {
        EXPECT_EQ(AssetDefinition::doesAssetNeedDownload(name, json_object_get(json_object_get(definition.get(), "assets"), name)),
                  status)
            << name;
    }
    const auto list = AssetDefinition::filterUpToDateAssets(definition, nullptr);
    ASSERT_TRUE(list);
    // Only the two entries with status 2 remain, "stale.png" and "mine.png".
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]->getName(), "stale.png");
    // The checks also mark names in the updated set. "downloaded.png" has to be found in the asset
    // folder from now on, while "packaged.png" stays unmarked and keeps resolving to the package.
    EXPECT_TRUE(AssetFileUtils::isAssetUpdated("downloaded.png"));
    EXPECT_TRUE(AssetFileUtils::isAssetUpdated("other.pvr"));
    EXPECT_FALSE(AssetFileUtils::isAssetUpdated("packaged.png"));
}

TEST_F(AssetLocalFilesTest, PackagedDefinitionIsInstalledWhenNeeded)
{
    writeFile(root + "/package/preload/assets_current.json", R"({"version":"5","assets":{}})");
    struct Step {
        const char* what;
        std::function<void()> before;
        bool force;
        bool copied;
    };
    // The steps build on each other: each starts from the files the one before it left. Version 5
    // is installed first, an equal version copies nothing, force copies anyway, an empty local
    // file counts as none, package 6 replaces local 5, and local 9 stays in place over package 6.
    const Step steps[] = {
        {"first start", [] {}, false, true},
        {"everything current", [&] { fs::create_directories(base() + "files"); }, false, false},
        {"force", [] {}, true, true},
        {"empty current definition", [&] { writeFile(base() + "assets_current.json", ""); }, false, true},
        {"newer package", [&] { writeFile(root + "/package/preload/assets_current.json", R"({"version":"6","assets":{}})"); },
         false, true},
        {"server newer than package", [&] { writeFile(base() + "assets_current.json", R"({"version":"9","assets":{}})"); },
         false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.before();
        writeFile(base() + "marker", "");
        // A copy of the definition empties the updated set, so whether this name survives tells
        // whether a copy took place.
        AssetFileUtils::addUpdatedAsset("kept.png");
        std::optional<bool> done;
        AssetExtractor::getInstance()->initializePreloadedAssets(step.force, [&](bool ok) { done = ok; });
        ASSERT_TRUE(runUntil([&] { return done.has_value(); }));
        // Success is reported also when there was nothing to copy.
        EXPECT_TRUE(*done);
        EXPECT_EQ(!AssetFileUtils::isAssetUpdated("kept.png"), step.copied);
        if (step.copied) {
            EXPECT_EQ(readFile(base() + "assets_current.json"), readFile(root + "/package/preload/assets_current.json"));
        }
    }
}

// Where a path really lies once the links of its existing part are followed.
TEST_F(AssetLocalFilesTest, IsInsideFollowsLinksOfTheExistingPart)
{
    // Lies below root but beside base(), so a link to it leads out of the asset folders while the
    // test still owns the files.
    const std::string outside = root + "/outside";
    fs::remove_all(outside);
    fs::create_directories(outside);
    fs::create_directories(base() + "files/real");
    fs::create_directories(base() + "tmp");
    fs::create_directory_symlink(outside, base() + "files/out");
    fs::create_directory_symlink(base() + "files/real", base() + "files/in");
    fs::create_symlink(outside + "/nothing", base() + "files/dangling");
    fs::create_directory_symlink(outside, base() + "cache");
    const std::string files = base() + "files/";
    // The part of a path that exists is resolved through its links, and the rest is followed by
    // name. "files/new/../../x" has no "new" on disk, yet its two steps up lead to "x" in the
    // base, outside files/.
    const std::pair<std::string, bool> cases[] = {
        {files + "a.png", true},                  // not there yet
        {files + "new/deeper/a.png", true},       // nor its folders
        {files + "real", true},
        {files + "in/a.png", true},               // a link that stays inside
        {files + "out/a.png", false},
        {files + "out", false},
        {files + "dangling", false},              // where it leads is not known
        {files + "dangling/a.png", false},
        {files + "new/../../x", false},
        {base() + "tmp/a.png", false},            // another folder of the base
        {base() + "cache/a.png", false},
    };
    for (const auto& [path, inside] : cases) EXPECT_EQ(AssetFileUtils::isInside(files, path), inside) << path;
    // A folder that is itself a link is left as a whole.
    EXPECT_FALSE(AssetFileUtils::isInside(base() + "cache/", base() + "cache/a.png"));
    // The same question with a real folder as the base is answered true, so the refusal above
    // comes from cache/ being a link.
    EXPECT_TRUE(AssetFileUtils::isInside(base() + "tmp/", base() + "tmp/a.png"));
}

// The game, the hash check and the image cache never read or write through a link that leaves
// its folder.
TEST_F(AssetLocalFilesTest, LinksOutOfTheFoldersAreNeitherReadNorWritten)
{
    const std::string outside = root + "/outside";
    fs::remove_all(outside);
    writeFile(outside + "/a.png", "outside");
    writeFile(root + "/package/preload/files/image/a.png", "packaged");
    fs::create_directories(base() + "files");
    fs::create_directory_symlink(outside, base() + "files/image");
    AssetFileUtils::addUpdatedAsset("image/a.png");
    // The name is marked as updated, yet the packaged path is returned because files/image leads
    // out of the folder.
    EXPECT_EQ(AssetFileUtils::getAssetPath("image/a.png"), "preload/files/image/a.png");
    const auto definition = parse("{\"assets\":{\"image/a.png\":{\"md5\":\"" + md5("outside") + "\"}}}");
    // The digest is that of the file behind the link. Had the check read through the link, it
    // would have found a match and asked for no download.
    EXPECT_EQ(AssetDefinition::doesAssetNeedDownload(
                  "image/a.png", json_object_get(json_object_get(definition.get(), "assets"), "image/a.png")),
              AssetDefinition::NEEDS_DOWNLOAD);

    fs::create_directories(base() + "cache");
    fs::create_symlink(outside + "/a.png", base() + "cache/file.png");
    fs::create_directory_symlink(outside, base() + "cache/folder");
    // A linked file and a file below a linked folder both give an empty path, while an ordinary
    // name still works without a file being there.
    EXPECT_EQ(AssetFileUtils::getCachePath("file.png"), "");
    EXPECT_EQ(AssetFileUtils::getCachePath("folder/a.png"), "");
    EXPECT_EQ(AssetFileUtils::getCachePath("plain.png"), base() + "cache/plain.png");
    // remove_all deletes links without following them, so the outside folder survives. With cache/
    // itself a link, even the ordinary name is refused.
    fs::remove_all(base() + "cache");
    fs::create_directory_symlink(outside, base() + "cache");
    EXPECT_EQ(AssetFileUtils::getCachePath("plain.png"), "");
    EXPECT_EQ(readFile(outside + "/a.png"), "outside");
}

// The packaged definition is copied into the asset folder, never through a link there, and a
// packaged file that a link leads out of the package is not read.
TEST_F(AssetLocalFilesTest, TheExtractionNeitherWritesNorReadsThroughALink)
{
    const std::string outside = root + "/outside";
    fs::remove_all(outside);
    writeFile(outside + "/victim", "keep");
    writeFile(outside + "/foreign.json", R"({"version":"7","assets":{}})");
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // The first case puts the link where the copy is written, the second where it is read from.
    const Case cases[] = {
        {"the local definition a link",
         [&] {
             writeFile(root + "/package/preload/assets_current.json", R"({"version":"5","assets":{}})");
             fs::create_symlink(outside + "/victim", base() + "assets_current.json");
         }},
        {"the packaged definition a link out of the package",
         [&] {
             fs::create_directories(root + "/package/preload");
             fs::create_symlink(outside + "/foreign.json", root + "/package/preload/assets_current.json");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both trees are rebuilt for each case; a link left by the previous one is removed as a
        // link and its target stays.
        fs::remove_all(base());
        fs::remove_all(root + "/package");
        fs::create_directories(base());
        c.arrange();
        std::optional<bool> done;
        // Forced, so the copy is attempted whatever versions the two files name.
        AssetExtractor::getInstance()->initializePreloadedAssets(true, [&](bool ok) { done = ok; });
        ASSERT_TRUE(runUntil([&] { return done.has_value(); }));
        EXPECT_FALSE(*done);
        EXPECT_EQ(readFile(outside + "/victim"), "keep");
        EXPECT_NE(readFile(base() + "assets_current.json"), readFile(outside + "/foreign.json"));
    }
}

// One path named twice: refused when the two digests differ, whatever the spelling of the name.
TEST_F(AssetLocalFilesTest, ADefinitionNamingAPathTwiceWithTwoDigestsIsRefused)
{
    // An entry without a digest conflicts with one that has it, and "i\/a.png" is the JSON
    // spelling of "i/a.png". Two whole "assets" members are compared as well. Repeats with one
    // digest are read, as are repeated keys that name no asset path, such as "version" or those
    // inside "note".
    const std::pair<const char*, bool> cases[] = {
        {R"({"version":"2","assets":{"a.png":{"md5":"x"},"a.png":{"md5":"y"}}})", false},
        {R"({"version":"2","assets":{"a.png":{"md5":"x"},"b.png":{},"a.png":{"version":3}}})", false},
        {R"({"version":"2","assets":{"i/a.png":{"md5":"x"},"i\/a.png":{"md5":"y"}}})", false},
        {R"({"version":"2","assets":{"a.png":{"md5":"x"}},"assets":{"a.png":{"md5":"y"}}})", false},
        {R"({"version":"2","assets":{"a.png":{"md5":"x","version":1},"a.png":{"md5":"x","version":2}}})", true},
        {R"({"version":"1","version":"2","assets":{"a.png":{"md5":"x","note":{"a.png":1,"a.png":2}}}})", true},
        {R"({"version":"2","assets":{"a.png":{"md5":"x"},"b.png":{"md5":"y"}}})", true},
    };
    for (const auto& [text, read] : cases) {
        writeFile(base() + "definition.json", text);
        // The test goes through a file because a parsed JSON object holds one value per key: the
        // repetition can be seen in the text alone.
        const auto definition = AssetDefinition::readAssetDefinition(base() + "definition.json");
        EXPECT_EQ(definition != nullptr, read) << text;
    }
}

}  // namespace
}  // namespace tovra::testing
