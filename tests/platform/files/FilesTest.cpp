// File lookup through the search paths and the package root, and whole-file reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/files/Files.h"
#include "platform/files/PackageAssets.h"
#include "tests/support/TempDir.h"

namespace {

// Builds a package and two search folders in a temporary directory. Names that exist in several
// places have different contents, so the text that comes back tells which folder answered.
class FilesLookup : public testsupport::TempDirTest {
protected:
    void SetUp() override {
        dir_ = tempDir_.path();
        write(dir_ + "/package/preload/x.txt", "packaged");
        write(dir_ + "/package/only.txt", "package");
        write(dir_ + "/first/both.txt", "first");
        write(dir_ + "/second/both.txt", "second");
        write(dir_ + "/second/preload/x.txt", "downloaded");
        write(dir_ + "/second/empty.bin", "");
        auto& files = engine::Files::instance();
        files.setPackageRoot(dir_ + "/package");
        files.setSearchPaths({dir_ + "/first", dir_ + "/second"});
    }
    void TearDown() override {
        // Files is one shared instance, so paths into the temporary directory must not stay behind
        // for the next test.
        engine::Files::instance().setSearchPaths({});
        engine::Files::instance().setPackageRoot("");
    }
    static void write(const std::string& path, const std::string& content) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The unnamed stream closes at the end of the statement, so the file is complete when
        // write returns.
        std::ofstream(path, std::ios::binary) << content;
    }
    std::string dir_;
};

}  // namespace

TEST_F(FilesLookup, SearchOrderAndPackagedNames) {
    auto& files = engine::Files::instance();
    EXPECT_EQ(files.getString("both.txt"), "first");
    // true puts the path in front, although the same folder is already in the list in second
    // place.
    files.addSearchPath(dir_ + "/second", true);
    EXPECT_EQ(files.getString("both.txt"), "second");
    EXPECT_EQ(files.getString("only.txt"), "package");  // the package root comes last
    // The second folder, now searched first, holds a file of this name with the text "downloaded";
    // names under preload/ skip the search paths.
    EXPECT_EQ(files.getString("preload/x.txt"), "packaged");  // never a downloaded copy
    // An empty string is the answer for not found, for relative and absolute names alike.
    EXPECT_EQ(files.fullPath("none.txt"), "");
    EXPECT_EQ(files.fullPath(dir_ + "/first/both.txt"), dir_ + "/first/both.txt");
    EXPECT_EQ(files.fullPath(dir_ + "/first/none.txt"), "");
    EXPECT_TRUE(files.isFileExist("only.txt"));
    EXPECT_FALSE(files.isFileExist("preload"));
    EXPECT_TRUE(files.isDirectoryExist("preload"));
}

TEST_F(FilesLookup, MissingIsNotEmpty) {
    auto& files = engine::Files::instance();
    // The optional separates the two outcomes: an empty file gives a value with no bytes, a
    // missing file gives no value.
    auto empty = files.getData("empty.bin");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    EXPECT_FALSE(files.getData("missing.bin").has_value());
    EXPECT_FALSE(files.getData("preload").has_value());  // a directory is not a file
}

TEST_F(FilesLookup, FileOperationsAndWritablePath) {
    auto& files = engine::Files::instance();
    EXPECT_TRUE(files.createDirectory(dir_ + "/made/deep/er"));
    EXPECT_TRUE(files.isDirectoryExist(dir_ + "/made/deep/er"));
    EXPECT_TRUE(files.renameFile(dir_ + "/first/both.txt", dir_ + "/made/moved.txt"));
    EXPECT_EQ(files.getString(dir_ + "/made/moved.txt"), "first");
    EXPECT_TRUE(files.removeFile(dir_ + "/made/moved.txt"));
    // The file is already gone, so removing it a second time reports failure.
    EXPECT_FALSE(files.removeFile(dir_ + "/made/moved.txt"));
    // The writable path belongs to the shared instance and TearDown does not reset it, so the test
    // saves it and puts it back.
    const std::string previous = files.writablePath();
    files.setWritablePath(dir_ + "/captures");
    // A closing slash is added to the path that was set without one.
    EXPECT_EQ(files.writablePath(), dir_ + "/captures/");
    files.setWritablePath(previous);
}

TEST_F(FilesLookup, PackageAssetsReadInChunks) {
    auto& assets = platform::PackageAssets::instance();
    auto asset = assets.open("preload/x.txt");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->length(), 8);
    // Smaller than the 8 bytes of "packaged", so reading takes several calls: 5, then the
    // remaining 3, then 0 for the end.
    char buf[5];
    EXPECT_EQ(asset->read(buf, 5), 5);
    EXPECT_EQ(asset->read(buf, 5), 3);
    EXPECT_EQ(asset->read(buf, 5), 0);
    asset->close();
    EXPECT_FALSE(assets.open("preload/none.txt"));
    // This file exists on disk next to the package, so the refusal is due to climbing out, not to
    // a missing file.
    EXPECT_FALSE(assets.open("../first/both.txt"));
    EXPECT_FALSE(assets.open("preload"));
    EXPECT_EQ(platform::PackageAssets::fromJava(nullptr, nullptr), nullptr);
}

// The two readers of packaged files agree: a name that a link leads out of the package, through
// its last component or a folder on the way, or that climbs out, is no packaged file for either;
// a link that stays in the package is followed.
TEST_F(FilesLookup, LinksOutOfThePackageAreRefusedByBothReaders) {
    namespace fs = std::filesystem;
    // A sibling of the package folder: reachable on disk, but outside the root.
    write(dir_ + "/outside/secret.txt", "secret");
    fs::create_symlink(dir_ + "/outside/secret.txt", dir_ + "/package/preload/file_out.txt");
    fs::create_directory_symlink(dir_ + "/outside", dir_ + "/package/preload/dir_out");
    fs::create_symlink(dir_ + "/package/preload/x.txt", dir_ + "/package/preload/file_in.txt");
    fs::create_directory_symlink(dir_ + "/package/preload", dir_ + "/package/dir_in");
    const struct {
        const char* name;
        const char* content;  // nullptr: refused
    } cases[] = {
        {"preload/file_out.txt", nullptr},
        {"preload/dir_out/secret.txt", nullptr},
        {"file_out_top.txt", nullptr},  // an unprefixed name found in the package alike
        {"preload/../../outside/secret.txt", nullptr},
        {"preload/file_in.txt", "packaged"},
        {"dir_in/x.txt", "packaged"},
    };
    fs::create_symlink(dir_ + "/outside/secret.txt", dir_ + "/package/file_out_top.txt");
    auto& files = engine::Files::instance();
    // With no search paths left, Files can answer relative names from the package root alone, as
    // PackageAssets does.
    files.setSearchPaths({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both readers are asked for the same name before either result is judged.
        const auto data = files.getData(c.name);
        auto asset = platform::PackageAssets::instance().open(c.name);
        // For a refused name Files must also give no path and deny that the file exists, so a
        // caller cannot learn the target by another call.
        if (!c.content) {
            EXPECT_EQ(files.fullPath(c.name), "");
            EXPECT_FALSE(files.isFileExist(c.name));
            EXPECT_FALSE(data.has_value());
            EXPECT_FALSE(asset);
            continue;
        }
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(std::string(data->begin(), data->end()), c.content);
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->length(), static_cast<int64_t>(std::string(c.content).size()));
    }
}
