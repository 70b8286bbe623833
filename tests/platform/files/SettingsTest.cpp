// The engine's settings file: write-through, escapes, prefixes, reopen and thread safety.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/files/Settings.h"
#include "tests/support/TempDir.h"

namespace {

// Each test gets its own temporary folder and points the process-wide settings object at a file
// inside it, so no entries pass between tests through the file. The tests store values or write
// the file by hand, then call destroyInstance() so that the next access has to load from disk.
// They keep using the same reference after that call, so it must stay usable across a reopen.
class SettingsFile : public testsupport::TempDirTest {
protected:
    void SetUp() override {
        dir_ = tempDir_.path();
        // The "sub" folder is not made here: a first setString() has to create it, and tests that
        // write the file by hand create it themselves.
        engine::Settings::setFilePath(dir_ + "/sub/settings.tsv");
    }
    std::string dir_;
};

}  // namespace

TEST_F(SettingsFile, WritesThroughAndReadsBackAfterReopen) {
    auto& s = engine::Settings::instance();
    EXPECT_EQ(s.getString("missing", "dflt"), "dflt");
    ASSERT_TRUE(s.setString("plain", "v1"));
    ASSERT_TRUE(s.setString("tab\tkey", "line1\nline2\\end\t"));
    ASSERT_TRUE(s.setString("empty", ""));
    EXPECT_EQ(engine::Settings::filePath(), dir_ + "/sub/settings.tsv");
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/sub/settings.tsv.tmp"));

    // Without this reopen the reads below could be answered from memory and prove nothing about
    // the file.
    engine::Settings::destroyInstance();
    EXPECT_EQ(s.getString("plain"), "v1");
    EXPECT_EQ(s.getString("tab\tkey"), "line1\nline2\\end\t");
    // A stored empty value counts as present, so the default is not returned.
    EXPECT_EQ(s.getString("empty", "dflt"), "");
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"empty", "plain", "tab\tkey"}));

    // One line per entry: the escapes keep tabs and newlines out of the structure.
    std::ifstream f(engine::Settings::filePath());
    int lines = 0;
    for (std::string line; std::getline(f, line);) ++lines;
    // Three entries give three lines although one value holds a newline; written raw, it would
    // make four.
    EXPECT_EQ(lines, 3);

    ASSERT_TRUE(s.removeKey("plain"));
    engine::Settings::destroyInstance();
    EXPECT_EQ(s.getString("plain", "gone"), "gone");
}

TEST_F(SettingsFile, PrefixesAndADeletedFile) {
    auto& s = engine::Settings::instance();
    s.setString("__p__::a", "1");
    s.setString("__p__::b", "2");
    s.setString("other", "3");
    EXPECT_EQ(s.keysWithPrefix("__p__::"), (std::vector<std::string>{"__p__::a", "__p__::b"}));
    ASSERT_TRUE(s.removeKeysWithPrefix("__p__::"));
    EXPECT_EQ(s.keys(), std::vector<std::string>{"other"});

    // With the file gone, a reopen yields empty settings, not the entries loaded before.
    std::filesystem::remove(engine::Settings::filePath());
    engine::Settings::destroyInstance();
    EXPECT_TRUE(s.keys().empty());
}

TEST_F(SettingsFile, MalformedLinesAreSkipped) {
    std::filesystem::create_directories(dir_ + "/sub");
    // The line without a tab is dropped, while a line starting with a tab is an entry under the
    // empty key. The unknown escapes \x and \q keep their backslash. Four lines thus leave three
    // keys.
    std::ofstream(dir_ + "/sub/settings.tsv") << "good\tvalue\nno tab here\n\tempty key\nodd\\x\tv\\q\n";
    engine::Settings::destroyInstance();
    auto& s = engine::Settings::instance();
    EXPECT_EQ(s.getString("good"), "value");
    EXPECT_EQ(s.getString(""), "empty key");
    EXPECT_EQ(s.getString("odd\\x"), "v\\q");
    EXPECT_EQ(s.keys().size(), 3u);
}

// A file edited by hand: keys out of order, a key twice (its last line wins), escapes side by
// side, at either end and a lone backslash at the end; the next write gives every entry back
// escaped, in key order.
TEST_F(SettingsFile, HandWrittenLinesReadBackAndWriteOutInOrder) {
    std::filesystem::create_directories(dir_ + "/sub");
    std::ofstream(dir_ + "/sub/settings.tsv", std::ios::binary)
        << "zeta\tfirst\nalpha\tone\n\\t\\n\\\\\t\\n\\n\nlone\tend\\\nzeta\tagain\\\\\n";
    engine::Settings::destroyInstance();
    auto& s = engine::Settings::instance();
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"\t\n\\", "alpha", "lone", "zeta"}));
    EXPECT_EQ(s.getString("zeta"), "again\\");
    EXPECT_EQ(s.getString("\t\n\\"), "\n\n");
    EXPECT_EQ(s.getString("lone"), "end\\");

    // One changed key rewrites the whole file: the older zeta line disappears and the lone
    // backslash of "end\" comes back doubled.
    ASSERT_TRUE(s.setString("mid", "a\tb\\c\nd"));
    std::ifstream f(engine::Settings::filePath(), std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written,
              "\\t\\n\\\\\t\\n\\n\nalpha\tone\nlone\tend\\\\\nmid\ta\\tb\\\\c\\nd\nzeta\tagain\\\\\n");
}

TEST_F(SettingsFile, ConcurrentWritersLoseNothing) {
    auto& s = engine::Settings::instance();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&s, t] {
            // The thread number is part of the key, so no two threads write the same one and 4 x
            // 25 writes must leave 100 entries.
            for (int i = 0; i < 25; ++i) s.setString("k" + std::to_string(t) + "_" + std::to_string(i), std::to_string(i));
        });
    }
    for (auto& th : threads) th.join();
    engine::Settings::destroyInstance();
    EXPECT_EQ(s.keys().size(), 100u);
    EXPECT_EQ(s.getString("k3_24"), "24");
}
