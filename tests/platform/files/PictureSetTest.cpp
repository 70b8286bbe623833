// Installing a picture set into a package: copied as a package holds files, or linked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/PictureSet.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using platform::PictureSet;

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PictureSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        set = fs::path(dir.path()) / "set";
        package = fs::path(dir.path()) / "package";
        write(set / "files/image/ui/a.png", "aaaa");
        write(set / "files/image/items/b.png", "bb");
        write(set / "files/fonts/n.fnt", "info");
    }
    testsupport::TempDir dir;
    fs::path set, package;
};

TEST_F(PictureSetTest, CopiesIntoThePreloadFolderAndRefreshesOnlyWhatChanged) {
    auto first = PictureSet::install(set.string(), package.string(), PictureSet::Mode::Copy);
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.installed, 3);
    EXPECT_EQ(read(package / "preload/files/image/ui/a.png"), "aaaa");
    EXPECT_FALSE(fs::is_symlink(package / "preload/files/image"));

    // A package file of another size is replaced; one the set does not hold stays.
    write(package / "preload/files/image/items/b.png", "old and longer");
    write(package / "preload/files/image/own.png", "own");
    auto second = PictureSet::install(set.string(), package.string(), PictureSet::Mode::Copy);
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(second.installed, 1);
    EXPECT_EQ(second.kept, 2);
    EXPECT_EQ(read(package / "preload/files/image/items/b.png"), "bb");
    EXPECT_EQ(read(package / "preload/files/image/own.png"), "own");
    EXPECT_FALSE(fs::exists(package / "preload/files/image/items/b.png.part"));
}

TEST_F(PictureSetTest, LinksFilesInsideThePackageAndKeepsWhatThePackageHas) {
    // The test's own picture wins over the set's one of the same name.
    write(package / "preload/files/image/ui/a.png", "mine");
    auto result = PictureSet::install(set.string(), package.string(), PictureSet::Mode::Link);
    ASSERT_TRUE(result.ok) << result.error;
    // No symbolic link: the package reader refuses files whose real location leaves the package.
    for (const auto& entry : fs::recursive_directory_iterator(package)) EXPECT_FALSE(entry.is_symlink()) << entry.path();
    EXPECT_EQ(read(package / "preload/files/image/ui/a.png"), "mine");
    EXPECT_EQ(read(package / "preload/files/image/items/b.png"), "bb");
    // Again: everything is in place.
    auto again = PictureSet::install(set.string(), package.string(), PictureSet::Mode::Link);
    ASSERT_TRUE(again.ok) << again.error;
    EXPECT_EQ(again.installed, 0);
}

TEST_F(PictureSetTest, AMissingSetIsAnError) {
    for (auto mode : {PictureSet::Mode::Copy, PictureSet::Mode::Link}) {
        auto result = PictureSet::install((fs::path(dir.path()) / "none").string(), package.string(), mode);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find("no picture set"), std::string::npos) << result.error;
    }
}

}  // namespace
