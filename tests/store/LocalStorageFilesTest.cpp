// Paths, directories, packaged files and zip entries of the local storage service, and the
// temporaries that copies killed midway leave.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/Files.h"
#include "platform/files/PackageAssets.h"
#include "store/LocalStorageAndroid.h"
#include "tests/platform/files/ZipWriter.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/store/StoreFixture.h"

using tovra::LocalStorage;
using namespace tovra::testing;

namespace {

class LocalStorageFiles : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        package_ = root_ + "/package";
        std::filesystem::create_directories(package_ + "/preload");
        engine::Files::instance().setPackageRoot(package_);
        tovra::LocalStorageAndroid::setAssetManager(&platform::PackageAssets::instance());
    }
    void TearDown() override {
        engine::Files::instance().setPackageRoot("");
        engine::Files::instance().setSearchPaths({});
        StoreFixture::TearDown();
    }
    static void writeFile(const std::string& path, const std::string& content) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    static std::string readFile(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
    std::string package_;
};

}  // namespace

TEST_F(LocalStorageFiles, DirectoryPaths) {
    auto* storage = LocalStorage::getInstance();
    EXPECT_EQ(storage->getJsonFilePath(""), jsonDir_);
    EXPECT_EQ(storage->getJsonFilePath("user_items_database"), jsonDir_ + "/user_items_database");
    EXPECT_EQ(storage->getAssetFilePath(""), assetDir_);
    EXPECT_EQ(storage->getAssetFilePath("files/a.png"), assetDir_ + "/files/a.png");
    // Without a VM the activity cannot be asked: the directories stay as they were, and so
    // does the free-space answer (0).
    tovra::LocalStorageAndroid::setupLocalStorage();
    EXPECT_EQ(storage->getJsonFilePath(""), jsonDir_);
    EXPECT_EQ(storage->getAvailableSize(), 0);
}

TEST_F(LocalStorageFiles, CreateAndRemoveDirectories) {
    EXPECT_TRUE(LocalStorage::createDirectory(root_ + "/a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(root_ + "/a/b/c"));
    writeFile(root_ + "/a/plain", "x");
    EXPECT_TRUE(LocalStorage::createDirectory(root_ + "/a/plain"));  // exists, not checked to be a dir

    writeFile(root_ + "/a/b/c/f1", "1");
    writeFile(root_ + "/a/b/f2", "2");
    std::filesystem::create_directories(root_ + "/outside");
    writeFile(root_ + "/outside/keep", "k");
    std::filesystem::create_directory_symlink(root_ + "/outside", root_ + "/a/b/link");
    std::vector<std::string> names;
    ASSERT_TRUE(LocalStorage::lookupFileInDirectory(root_ + "/a/b", names));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"c", "f2", "link"}));

    EXPECT_EQ(LocalStorage::removeDirectory(root_ + "/a"), 0);
    EXPECT_FALSE(LocalStorage::exists(root_ + "/a"));
    EXPECT_TRUE(LocalStorage::exists(root_ + "/outside/keep"));  // the link was not followed
    EXPECT_EQ(LocalStorage::removeDirectory(root_ + "/a"), -1);
    EXPECT_FALSE(LocalStorage::lookupFileInDirectory(root_ + "/a", names));

    LocalStorage::removeFile(root_ + "/outside/keep");
    EXPECT_FALSE(LocalStorage::exists(root_ + "/outside/keep"));
    LocalStorage::removeFile("");  // no effect, no crash
}

// New folders are open to everyone (0777) whatever file-creation mask the process runs under:
// those of createDirectory and every folder a copy makes on its way.
TEST_F(LocalStorageFiles, NewFoldersGetTheWholeModeUnderAnyMask) {
    writeFile(package_ + "/preload/sub/deeper/a.json", "packaged");
    const mode_t previous = ::umask(022);
    const bool made = LocalStorage::createDirectory(root_ + "/m/n");
    const bool copied = LocalStorage::getInstance()->copyResource("preload", "sub/deeper/a.json", assetDir_ + "/fresh");
    const mode_t during = ::umask(previous);
    ASSERT_TRUE(made);
    ASSERT_TRUE(copied);
    EXPECT_EQ(during, mode_t(022)) << "the mask is the process's, left as it was";
    for (const std::string& folder : {root_ + "/m", root_ + "/m/n", assetDir_ + "/fresh", assetDir_ + "/fresh/sub",
                                      assetDir_ + "/fresh/sub/deeper"}) {
        struct stat st {};
        ASSERT_EQ(::stat(folder.c_str(), &st), 0) << folder;
        EXPECT_EQ(st.st_mode & 07777, mode_t(0777)) << folder;
    }
}

TEST_F(LocalStorageFiles, CopyResourceWithOrWithoutTrailingSlash) {
    std::string big(5000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    writeFile(package_ + "/preload/assets_current.json", big);
    auto* storage = LocalStorage::getInstance();
    ASSERT_TRUE(storage->copyResource("preload", "assets_current.json", assetDir_ + "/x"));
    EXPECT_EQ(readFile(assetDir_ + "/x/assets_current.json"), big);
    std::filesystem::remove(assetDir_ + "/x/assets_current.json");
    ASSERT_TRUE(storage->copyResource("preload/", "assets_current.json", assetDir_ + "/x/"));
    EXPECT_EQ(readFile(assetDir_ + "/x/assets_current.json"), big);
    EXPECT_FALSE(storage->copyResource("preload", "missing.json", assetDir_));
}

// The copy never lands outside its folder through a linked file or a linked folder on the way:
// the outside stays as it was.
TEST_F(LocalStorageFiles, CopyResourceRefusesLinksOnTheWayAndNamesThatClimb) {
    namespace fs = std::filesystem;
    writeFile(package_ + "/preload/sub/deeper/a.json", "packaged");
    writeFile(package_ + "/preload/a.json", "packaged");
    writeFile(root_ + "/outside/a.json", "keep");
    const struct {
        const char* what;
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"the file a link", "a.json", [&] { fs::create_symlink(root_ + "/outside/a.json", assetDir_ + "/a.json"); }},
        {"the first folder a link", "sub/deeper/a.json",
         [&] { fs::create_directory_symlink(root_ + "/outside", assetDir_ + "/sub"); }},
        {"a middle folder a link", "sub/deeper/a.json",
         [&] {
             fs::create_directories(assetDir_ + "/sub");
             fs::create_directory_symlink(root_ + "/outside", assetDir_ + "/sub/deeper");
         }},
    };
    auto* storage = LocalStorage::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(assetDir_);
        fs::create_directories(assetDir_);
        c.arrange();
        EXPECT_FALSE(storage->copyResource("preload", c.name, assetDir_));
        EXPECT_EQ(readFile(root_ + "/outside/a.json"), "keep");
        std::vector<std::string> outside;
        for (const auto& e : fs::directory_iterator(root_ + "/outside")) outside.push_back(e.path().filename());
        EXPECT_EQ(outside, std::vector<std::string>{"a.json"});
    }
    fs::remove_all(assetDir_);
    ASSERT_TRUE(storage->copyResource("preload", "sub/deeper/a.json", assetDir_));  // folders made on the way
    EXPECT_EQ(readFile(assetDir_ + "/sub/deeper/a.json"), "packaged");
}

// A copy that fails midway (here the file-size limit stops the writing after 2 KiB of 5) leaves
// the old file as it was, or no file, and no temporary one beside it.
TEST_F(LocalStorageFiles, ACopyThatFailsMidwayLeavesNoPartOfIt) {
    namespace fs = std::filesystem;
    writeFile(package_ + "/preload/assets_current.json", std::string(5000, 'n'));
    auto* storage = LocalStorage::getInstance();
    for (const bool hadOld : {false, true}) {
        SCOPED_TRACE(hadOld ? "over an old file" : "no old file");
        fs::remove_all(assetDir_ + "/x");
        if (hadOld) writeFile(assetDir_ + "/x/assets_current.json", "old");
        bool copied = true;
        {
            testsupport::FileSizeLimit limit(2048);
            copied = storage->copyResource("preload", "assets_current.json", assetDir_ + "/x");
        }
        EXPECT_FALSE(copied);
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(assetDir_ + "/x")) left.push_back(e.path().filename());
        if (hadOld) {
            EXPECT_EQ(left, std::vector<std::string>{"assets_current.json"});
            EXPECT_EQ(readFile(assetDir_ + "/x/assets_current.json"), "old");
        } else {
            EXPECT_TRUE(left.empty()) << left.front();
        }
    }
}

// A copy killed midway leaves its temporary ".<name>.part-<pid>-<n>" beside the file for good
// unless someone takes it away: the next copy into that folder and the start (for the asset
// folder) remove those of processes that have died. A live process's temporary, this one's
// included, may still be written and stays; so does every name of another pattern.
TEST_F(LocalStorageFiles, TemporariesOfKilledCopiesGoAtTheNextCopyOrStart) {
    namespace fs = std::filesystem;
    writeFile(package_ + "/preload/assets_current.json", "packaged");
    // A process that has ended, and one that runs until the test lets it go.
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    int hold[2];
    ASSERT_EQ(::pipe(hold), 0);
    const pid_t running = ::fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        ::close(hold[1]);
        char c = 0;
        (void)!::read(hold[0], &c, 1);
        ::_exit(0);
    }
    ::close(hold[0]);
    const std::string dead = std::to_string(ended);
    const std::vector<std::string> removed = {".assets_current.json.part-" + dead + "-0",
                                              ".other.json.part-" + dead + "-12"};
    const std::vector<std::string> staying = {
        ".assets_current.json.part-" + std::to_string(running) + "-0",  // a live process's
        ".assets_current.json.part-" + std::to_string(::getpid()) + "-7",  // this one's
        "assets_current.json.part-" + dead + "-0",                         // no leading dot
        ".assets_current.json.part-" + dead + "-",                         // no serial
        ".assets_current.json.part-x" + dead + "-1",                       // no process id
        ".part-" + dead + "-1",                                            // no name
        "other.json",
    };
    auto* storage = LocalStorage::getInstance();
    const struct {
        const char* what;
        std::string folder;
        std::function<void()> act;
    } cases[] = {
        {"the next copy", assetDir_ + "/x",
         [&] { EXPECT_TRUE(storage->copyResource("preload", "assets_current.json", assetDir_ + "/x")); }},
        {"the start asking the activity", assetDir_, [] { tovra::LocalStorageAndroid::setupLocalStorage(); }},
        {"the start given the folders", assetDir_,
         [&] { tovra::LocalStorageAndroid::setDirectories(assetDir_, jsonDir_); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(assetDir_);
        for (const auto& name : removed) writeFile(c.folder + "/" + name, "part");
        for (const auto& name : staying) writeFile(c.folder + "/" + name, "keep");
        c.act();
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(c.folder)) left.push_back(e.path().filename());
        std::vector<std::string> expected = staying;
        if (c.folder == assetDir_ + "/x") expected.push_back("assets_current.json");
        std::sort(left.begin(), left.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(left, expected);
    }
    ::close(hold[1]);
    ::waitpid(running, nullptr, 0);
}

TEST_F(LocalStorageFiles, PackagedPathsReadThePackageEvenWhenALocalCopyExists) {
    writeFile(package_ + "/preload/a.txt", "packaged");
    writeFile(root_ + "/search/preload/a.txt", "downloaded");
    writeFile(root_ + "/search/b.txt", "local");
    engine::Files::instance().setSearchPaths({root_ + "/search"});
    auto* storage = LocalStorage::getInstance();
    ssize_t size = -1;
    unsigned char* data = storage->getResourcesFileData("preload/a.txt", "r", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 8);
    EXPECT_STREQ(reinterpret_cast<char*>(data), "packaged");
    std::free(data);
    data = storage->getResourcesFileData("b.txt", "rb", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), static_cast<size_t>(size)), "local");
    std::free(data);
    EXPECT_EQ(storage->getResourcesFileData("preload/none.txt", "r", &size), nullptr);
    EXPECT_EQ(size, 0);
}

TEST_F(LocalStorageFiles, ZipEntriesAndTheirFailures) {
    const std::string text = std::string(3000, 'z') + "end";
    engine::testing::ZipWriter zip;
    zip.add("dir/Deflated.txt", text, true);
    zip.add("stored.bin", "abc", false);
    zip.add("short.txt", "only this", true, 64);  // the directory promises more than there is
    const std::string archive = root_ + "/a.zip";
    zip.write(archive);

    ssize_t size = -1;
    unsigned char* data = LocalStorage::getFileDataFromZip(archive, "dir/Deflated.txt", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, static_cast<ssize_t>(text.size()));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data)), text);  // zero byte after the data
    std::free(data);
    data = LocalStorage::getFileDataFromZip(archive, "stored.bin", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 3);
    std::free(data);

    // A short read gives no buffer at all, not one with an uninitialised tail.
    EXPECT_EQ(LocalStorage::getFileDataFromZip(archive, "short.txt", &size), nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(LocalStorage::getFileDataFromZip(archive, "dir/deflated.txt", &size), nullptr);  // case
    EXPECT_EQ(LocalStorage::getFileDataFromZip(archive, nullptr, &size), nullptr);
    EXPECT_EQ(LocalStorage::getFileDataFromZip("", "stored.bin", &size), nullptr);
    EXPECT_EQ(LocalStorage::getFileDataFromZip(root_ + "/none.zip", "stored.bin", &size), nullptr);
}
