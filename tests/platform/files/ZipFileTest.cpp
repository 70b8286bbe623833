// The zip entry reader on archives written by the test writer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/files/ZipFile.h"
#include "tests/platform/files/ZipWriter.h"
#include "tests/support/TempDir.h"

namespace {

// Archives built by the test writer are saved in a temporary folder and read back through one
// reader object, which goes through open, locate, openEntry and read in that order. The first test
// compares the contents with what was put in. The second damages the archive's bytes and checks at
// which of those steps the failure shows.
class Zip : public testsupport::TempDirTest {
protected:
    void SetUp() override {
        dir_ = tempDir_.path();
    }
    // Reads until a call returns 0, the end of the entry. A negative count gives "<error>" and
    // drops the bytes gathered so far, so a partial read can't pass for a result.
    std::string readAll(engine::ZipFile& zip, size_t chunk) {
        std::string out;
        std::string buf(chunk, '\0');
        for (;;) {
            const int64_t n = zip.read(buf.data(), chunk);
            if (n < 0) return "<error>";
            if (n == 0) return out;
            out.append(buf.data(), static_cast<size_t>(n));
        }
    }
    std::string dir_;
};

}  // namespace

TEST_F(Zip, ReadsStoredAndDeflatedEntriesInAnyChunkSize) {
    std::string big;
    for (int i = 0; i < 20000; ++i) big += std::to_string(i * 31 % 977);
    engine::testing::ZipWriter writer;
    writer.add("a/big.txt", big, true);
    // The explicit length is needed because the data starts with a zero byte, which would end a
    // plain C string at once.
    writer.add("raw.bin", std::string("\0\1\2", 3), false);
    writer.add("empty", "", true);
    writer.write(dir_ + "/t.zip");

    engine::ZipFile zip;
    ASSERT_TRUE(zip.open(dir_ + "/t.zip"));
    // One byte at a time, an odd size that needs many calls, and a buffer larger than the whole
    // entry (at most 60000 bytes).
    for (size_t chunk : {size_t{1}, size_t{777}, size_t{1} << 20}) {
        ASSERT_TRUE(zip.locate("a/big.txt"));
        engine::ZipFile::EntryInfo info;
        ASSERT_TRUE(zip.entryInfo(info));
        EXPECT_EQ(info.uncompressedSize, big.size());
        ASSERT_TRUE(zip.openEntry());
        EXPECT_EQ(readAll(zip, chunk), big) << chunk;
        zip.closeEntry();
    }
    ASSERT_TRUE(zip.locate("raw.bin"));
    ASSERT_TRUE(zip.openEntry());
    EXPECT_EQ(readAll(zip, 10), std::string("\0\1\2", 3));
    // The previous entry was not closed, so locating and opening another must work while one is
    // still open.
    ASSERT_TRUE(zip.locate("empty"));
    ASSERT_TRUE(zip.openEntry());
    EXPECT_EQ(readAll(zip, 10), "");
    // Names match by case, and a failed locate leaves nothing selected: openEntry() must not fall
    // back to the entry found before.
    EXPECT_FALSE(zip.locate("A/big.txt"));
    EXPECT_FALSE(zip.openEntry());
}

TEST_F(Zip, DamagedArchivesFailCleanly) {
    engine::testing::ZipWriter writer;
    std::string noise(5000, '\0');
    uint32_t seed = 12345;
    for (auto& c : noise) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    writer.add("x.txt", noise, true);  // barely compressible, so the data spans most of the file
    writer.write(dir_ + "/t.zip");
    std::ifstream in(dir_ + "/t.zip", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    engine::ZipFile zip;
    EXPECT_FALSE(zip.open(dir_ + "/missing.zip"));
    std::ofstream(dir_ + "/garbage.zip", std::ios::binary) << std::string(100, 'g');
    EXPECT_FALSE(zip.open(dir_ + "/garbage.zip"));
    // The directory and end record are written last, so the first half of the file holds neither.
    std::ofstream(dir_ + "/cut.zip", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    EXPECT_FALSE(zip.open(dir_ + "/cut.zip"));

    // Damaged compressed data: the read reports an error instead of garbage.
    std::string flipped = bytes;
    // The local header takes 30 bytes and the name 5, so these offsets fall inside the compressed
    // data. The directory stays intact, which is why open, locate and openEntry still succeed and
    // only the read fails.
    for (size_t i = 200; i < 220; ++i) flipped[i] = static_cast<char>(flipped[i] ^ 0xA5);
    std::ofstream(dir_ + "/flipped.zip", std::ios::binary) << flipped;
    ASSERT_TRUE(zip.open(dir_ + "/flipped.zip"));
    ASSERT_TRUE(zip.locate("x.txt"));
    ASSERT_TRUE(zip.openEntry());
    EXPECT_EQ(readAll(zip, 4096), "<error>");
}
