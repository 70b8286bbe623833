// Helpers that read files through engine::Files: the tab-separated tables and the image paths
// with their placeholders. Files live in a fresh temporary package root per test.
#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/Converter.h"
#include "Classes/Util/MockModelLoader.h"
#include "platform/files/Files.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Row = MockModelLoader::Row;

// Points the process-wide engine::Files singleton at the test's own directory and puts the old
// root back afterwards. Both suites are aliases of this fixture, and TEST_F takes the alias as the
// suite name, so a change here affects the table tests and the image path tests alike.
class PackageRoot : public testsupport::TempDirTest {
protected:
    void SetUp() override
    {
        m_root = tempDir_.path();
        // Saved before the root is replaced, because the Files instance outlives the test and
        // TearDown needs the old value.
        m_previousRoot = engine::Files::instance().packageRoot();
        engine::Files::instance().setPackageRoot(m_root.string());
    }
    void TearDown() override
    {
        // The root and the resolver both outlive the fixture object, so they are put back here.
        // Otherwise a later test would look up its files in this test's directory. gtest also runs
        // TearDown after a failed ASSERT in the test body.
        engine::Files::instance().setPackageRoot(m_previousRoot);
        tovra::AssetPathLookup::resetResolver();
    }
    void write(const std::string& relative, const std::string& bytes) const
    {
        const fs::path path = m_root / relative;
        // ofstream creates a file but no directories, so the parents have to exist first.
        fs::create_directories(path.parent_path());
        // Binary mode keeps line feeds as written on platforms that translate them. The temporary
        // stream closes at the end of the statement, so the bytes are on disk before the next
        // lookup reads them.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path m_root;
    std::string m_previousRoot;
};

using MockModelLoaderTest = PackageRoot;

TEST_F(MockModelLoaderTest, loadFindsTheFirstRowWhoseIdReadsAsTheNumber)
{
    write("avatar.tsv",
          "id\tname\tequip_left\tequip_body\n"
          "3\tThree\t1\t2\n"
          "7a\tSeven-a\t\t9\textra\n"
          "7\tSeven\t4\t5\n"
          "0x\tShort\n");
    // "7a" reads as 7 and stands above the exact "7", so it wins. Its empty third field stays in
    // the row as an empty string, while the fifth field, "extra", has no header name and is
    // dropped.
    EXPECT_EQ(MockModelLoader::load("avatar.tsv", 7),
              (Row{{"id", "7a"}, {"name", "Seven-a"}, {"equip_left", ""}, {"equip_body", "9"}}));
    // "0x" reads as 0. The header's own "id" has no digits either, yet it is not returned, so the
    // header line is no candidate. The row ends after two fields, and the columns it doesn't reach
    // are absent rather than empty.
    EXPECT_EQ(MockModelLoader::load("avatar.tsv", 0), (Row{{"id", "0x"}, {"name", "Short"}}));
    EXPECT_EQ(MockModelLoader::load("avatar.tsv", 5), Row{});

    write("padded.tsv", "id\tname\n007\tSeven\n");
    // The id is compared as a number, but the row keeps its text, so 007 is found by 7 and still
    // comes back as "007".
    EXPECT_EQ(MockModelLoader::load("padded.tsv", 7), (Row{{"id", "007"}, {"name", "Seven"}}));
}

TEST_F(MockModelLoaderTest, selectAndFindAll)
{
    write("t.tsv",
          "id\tkind\tname\tkind\n"
          "1\ta\tone\tz\n"
          "2\tb\ttwo\n"
          "3\n"
          "4\ta\tfour");  // no final line feed
    const auto kindA = MockModelLoader::select("t.tsv", "kind", "a");
    // Only row 2, with kind "b", is filtered out. The ASSERT guards the indexing below.
    ASSERT_EQ(kindA.size(), 3u);
    EXPECT_EQ(kindA[0], (Row{{"id", "1"}, {"kind", "a"}, {"name", "one"}}));  // the first "kind" field wins
    EXPECT_EQ(kindA[1], (Row{{"id", "3"}}));  // too short to reach the column: kept
    EXPECT_EQ(kindA[2].at("name"), "four");
    // A column missing from the header filters nothing, so all four rows come back. findAll
    // answers the same situation with an empty list.
    EXPECT_EQ(MockModelLoader::select("t.tsv", "nowhere", "x").size(), 4u);
    // A header column that no row is long enough to reach filters nothing.
    write("wide.tsv", "id\tname\tlate\n1\tone\n2\ttwo\n");
    EXPECT_EQ(MockModelLoader::select("wide.tsv", "late", "x").size(), 2u);
    EXPECT_TRUE(MockModelLoader::findAll("wide.tsv", "late").empty());
    // Row 3 is too short to have a name and is skipped, not added as an empty string. The
    // positions in this list therefore don't match row numbers.
    EXPECT_EQ(MockModelLoader::findAll("t.tsv", "name"), (std::vector<std::string>{"one", "two", "four"}));
    EXPECT_TRUE(MockModelLoader::findAll("t.tsv", "nowhere").empty());
}

TEST_F(MockModelLoaderTest, headerOnlyMissingAndEmptyFilesGiveNothing)
{
    write("header.tsv", "id\tname\n");
    write("empty.tsv", "");
    for (const char* name : {"header.tsv", "empty.tsv", "missing.tsv"}) {
        // Id 0 is the telling choice: the header text "id" would read as 0 and match if the first
        // line were taken for data.
        EXPECT_TRUE(MockModelLoader::load(name, 0).empty()) << name;
        EXPECT_TRUE(MockModelLoader::select(name, "id", "1").empty()) << name;
        EXPECT_TRUE(MockModelLoader::findAll(name, "id").empty()) << name;
    }
}

using ImagePathTest = PackageRoot;

TEST_F(ImagePathTest, existingImagesResolveToTheirAssetPath)
{
    write("preload/files/image/items/i1000001.png", "png");
    write("preload/files/image/monsters/m0000042.png", "png");
    write("preload/files/image/monsters_t/t_m0000042.png", "png");
    write("preload/files/image/avatar/face/f12.png", "png");
    write("preload/files/image/home/warpzone/warpzone_icon_3.png", "png");
    using tovra::Converter;
    // Item and monster numbers fill seven digits, so 42 becomes m0000042, while face and tower
    // numbers are written without padding.
    EXPECT_EQ(Converter::createItemImageFilePath(1000001), "preload/files/image/items/i1000001.png");
    EXPECT_EQ(Converter::createMonsterImageFilePath(42), "preload/files/image/monsters/m0000042.png");
    EXPECT_EQ(Converter::createMonsterThumbnailImageFilePath(42), "preload/files/image/monsters_t/t_m0000042.png");
    EXPECT_EQ(Converter::createPresetFaceImageFilePath(12), "preload/files/image/avatar/face/f12.png");
    EXPECT_EQ(Converter::createTowerThumbnailImageFilePath(3), "preload/files/image/home/warpzone/warpzone_icon_3.png");

    // None of these placeholder images is written by the test, so the fallback path is returned
    // without the file having to exist.
    EXPECT_EQ(Converter::createMonsterImageFilePath(43), "preload/files/image/monsters/empty_m.png");
    EXPECT_EQ(Converter::createMonsterThumbnailImageFilePath(43), "preload/files/image/monsters_t/empty_t_m.png");
    EXPECT_EQ(Converter::createPresetFaceImageFilePath(13), "preload/files/image/avatar/face/f1.png");
    EXPECT_EQ(Converter::createTowerThumbnailImageFilePath(4), "preload/files/image/home/warpzone/warpzone_icon_0.png");
}

TEST_F(ImagePathTest, missingItemImagesFallBackByIdRange)
{
    // The fallback goes by id range. 2000000 gives empty_s, 3999999 empty_b and 6000000 empty_h,
    // while the listed ids around 1 and 4 million and below zero give empty_w. Within the 5
    // millions, an id up to 9998 above 5010000 or 5020000 takes the image of that starting id, so
    // 5020005 gives i5020000.
    struct Case { int id; const char* fallback; };
    const Case cases[] = {
        {999999, "image/avatar/common/empty_w.png"},
        {1000000, "image/avatar/common/empty_w.png"},
        {2000000, "image/avatar/common/empty_s.png"},
        {3999999, "image/avatar/common/empty_b.png"},
        {4000000, "image/avatar/common/empty_w.png"},
        {5010000, "image/items/i5010000.png"},
        {5019998, "image/items/i5010000.png"},
        {5019999, "image/avatar/common/empty_w.png"},  // 9999 above the start is outside the pack range
        {5020005, "image/items/i5020000.png"},
        {5030000, "image/ui/lottery_icon_get.png"},
        {5039998, "image/ui/lottery_icon_get.png"},
        {5039999, "image/avatar/common/empty_w.png"},
        {5999999, "image/avatar/common/empty_w.png"},
        {6000000, "image/avatar/common/empty_h.png"},
        {-5, "image/avatar/common/empty_w.png"},
    };
    // No image is written in this test, so each id takes the fallback branch. Streaming the id
    // names the failing row.
    for (const auto& c : cases) {
        EXPECT_EQ(tovra::Converter::createItemImageFilePath(c.id), std::string("preload/files/") + c.fallback) << c.id;
    }
}

TEST_F(ImagePathTest, installedResolverDecidesWhichCopyIsUsed)
{
    // An asset layer that knows of a downloaded copy outside the package.
    const fs::path downloaded = m_root / "files";
    write("files/image/items/i2000001.png", "png");
    // The path is captured by value because the resolver stays installed until TearDown, when this
    // test's locals are already gone.
    tovra::AssetPathLookup::setResolver([downloaded](const std::string& relative) {
        const fs::path candidate = downloaded / relative;
        return fs::exists(candidate) ? candidate.string() : "preload/files/" + relative;
    });
    EXPECT_EQ(tovra::Converter::createItemImageFilePath(2000001), (downloaded / "image/items/i2000001.png").string());
    EXPECT_EQ(tovra::Converter::createItemImageFilePath(2000002), "preload/files/image/avatar/common/empty_s.png");
    // write() has created the "files" directory, so this resolver would find downloaded / "" and
    // return a directory path. The expected empty text shows that an empty input does not get that
    // answer.
    EXPECT_EQ(tovra::AssetPathLookup::getAssetPath(""), "");
}

}  // namespace
