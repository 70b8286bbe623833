// The stored-text cipher: known answers from the openssl command line, the ciphertext sizes,
// exact round trips, and the enciphered JSON files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <optional>

#include "platform/base/LogRecorder.h"
#include "platform/dispatch/Dispatch.h"
#include "store/DatabaseDAOCreator.h"
#include "store/LocalStorage.h"
#include "store/SharedJson.h"
#include "store/UserDefaultManager.h"
#include "tests/store/StoreFixture.h"

using tovra::LocalStorage;
using namespace tovra::testing;

namespace {

// Writes two lower-case digits per byte, high half first, so 0xa5 becomes "a5". The loop variable
// is unsigned because a negative char would index outside the digits.
std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

// Enciphers `input` (already padded) with the command-line tool; nullopt without the tool.
std::optional<std::string> opensslEncrypt(const std::string& input, const std::string& dir) {
    // The text travels through files because it may hold bytes a command line cannot carry, such
    // as the padding values.
    const std::string in = dir + "/plain.bin";
    const std::string out = dir + "/cipher.bin";
    std::ofstream(in, std::ios::binary) << input;
    // With -nopad the tool adds nothing and needs whole 16-byte blocks, so the caller must pad
    // first. That way the comparison covers the padding made by LocalStorage as well as the
    // cipher.
    const std::string command = std::string("openssl enc -aes-128-cbc -nopad -K ") + kTestKeyHex + " -iv " +
                                kTestIvHex + " -in " + in + " -out " + out + " 2>/dev/null";
    // A missing tool and a failed run look the same here: a non-zero status, no value, and the
    // caller leaves out this comparison.
    if (std::system(command.c_str()) != 0) return std::nullopt;
    std::ifstream f(out, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

class LocalStorageCipher : public StoreFixture {};

}  // namespace

TEST_F(LocalStorageCipher, MatchesOpensslCommandLineWithOwnPadding) {
    // The expected bytes were produced with `openssl enc -aes-128-cbc -nopad` over the text
    // followed by n bytes of value n, under the test key and vector; the command line is asked
    // again when it is installed.
    struct Case {
        std::string text;
        const char* cipherHex;
    };
    // The lengths sit around the block boundary: 1 character takes 15 bytes of padding, 15 take
    // one, 16 take a whole extra block, and the 11 of the JSON text take five.
    const Case cases[] = {
        {"a", "06475263123960e2f4050b86837608d9"},
        {std::string(15, 'x'), "6709d56c5a408b6bcc8bf7e85b7f3399"},
        {std::string(16, 'y'), "5ea1d7823cadb95d7251b5eeaf1b3a6ede0b02b5bbab775f4c366c57931f4f55"},
        {"{\"k\":12345}", "99a6d9f205a3bc607b684f0eacb71c58"},
    };
    for (const auto& c : cases) {
        const std::string cipher = LocalStorage::getEncryptedString(c.text);
        EXPECT_EQ(hex(cipher), c.cipherHex) << c.text;
        // Padding is always added, so a text that already fills its blocks grows by one: 15 + 16 -
        // 15 = 16 bytes, but 16 + 16 - 0 = 32.
        EXPECT_EQ(cipher.size(), c.text.size() + 16 - c.text.size() % 16) << c.text;
        // Bytes written earlier under the same settings read back as their text.
        EXPECT_EQ(LocalStorage::getDecryptedString(fromHex(c.cipherHex)), c.text) << c.text;
        // Builds the same padding by hand for the tool: "a" is followed by fifteen bytes of value
        // 15.
        const size_t pad = 16 - c.text.size() % 16;
        if (const auto tool = opensslEncrypt(c.text + std::string(pad, static_cast<char>(pad)), root_)) {
            EXPECT_EQ(hex(cipher), hex(*tool)) << c.text;
        }
    }
    EXPECT_EQ(LocalStorage::getEncryptedString(""), "");
    EXPECT_EQ(LocalStorage::getDecryptedString(""), "");
}

// Padding must be removed by its count and not by stripping equal bytes. With last 8 and run 3 the
// text also has 8 characters and gets eight more bytes of value 8; exactly those eight may go, and
// the three that belong to the text must stay.
TEST_F(LocalStorageCipher, RoundTripsTextsEndingInPaddingLikeBytesAndZeros) {
    for (int last = 1; last <= 16; ++last) {
        for (size_t run : {size_t{1}, size_t{3}, size_t{16}}) {
            const std::string text = "value" + std::string(run, static_cast<char>(last));
            EXPECT_EQ(LocalStorage::getDecryptedString(LocalStorage::getEncryptedString(text)), text)
                << "last byte " << last << " run " << run;
        }
    }
    // The explicit length keeps the zeros; built from the bare literal, the string would end after
    // "ab".
    const std::string withZeros("ab\0cd\0", 6);
    EXPECT_EQ(LocalStorage::getDecryptedString(LocalStorage::getEncryptedString(withZeros)), withZeros);
    // Each text starts from the configured vector afresh: the same text, the same bytes.
    EXPECT_EQ(LocalStorage::getEncryptedString("same"), LocalStorage::getEncryptedString("same"));
}

TEST_F(LocalStorageCipher, ForeignOrDamagedBytesDecipherToEmpty) {
    // Seven characters and nine bytes of padding make a single 16-byte block, so the first cut
    // below leaves no whole block.
    const std::string cipher = LocalStorage::getEncryptedString("{\"a\":1}");
    EXPECT_EQ(LocalStorage::getDecryptedString(cipher.substr(0, 15)), "");  // not whole blocks
    std::string flipped = cipher;
    // Changing one ciphertext byte scrambles the whole block when it is deciphered, and here that
    // block also holds the padding, which no longer checks out. Key and vector are fixed, so every
    // run gives the same outcome.
    flipped.back() ^= 0x5a;
    EXPECT_EQ(LocalStorage::getDecryptedString(flipped), "");
    // After a change of key the check is only that the old text does not come back: bytes
    // deciphered under a wrong key can end in something that passes for padding.
    tovra::CipherSettings::configure(fromHex("ffeeddccbbaa99887766554433221100"), fromHex(kTestIvHex));
    EXPECT_NE(LocalStorage::getDecryptedString(cipher), "{\"a\":1}");
}

TEST_F(LocalStorageCipher, UnconfiguredCipherEnciphersNothing) {
    tovra::CipherSettings::clear();
    EXPECT_EQ(LocalStorage::getEncryptedString("secret"), "");
    auto doc = tovra::adoptJson(json_pack("{s:i}", "a", 1));
    // With no key the write has to fail as a whole and leave no file, rather than fall back to
    // storing the plain text.
    EXPECT_FALSE(LocalStorage::writeJsonToPath(doc.get(), jsonDir_ + "/doc.json"));
    EXPECT_FALSE(LocalStorage::exists(jsonDir_ + "/doc.json"));
}

TEST_F(LocalStorageCipher, CipherConfigFileIsValidated) {
    const std::string good = root_ + "/cipher.conf";
    std::ofstream(good) << "# test values\nkey=" << kTestKeyHex << "\niv=" << kTestIvHex << "\n";
    // The fixture's settings are dropped first, so a configured cipher afterwards can only come
    // from the file.
    tovra::CipherSettings::clear();
    ASSERT_TRUE(tovra::CipherSettings::loadFromFile(good));
    const std::string bad = root_ + "/bad.conf";
    // The key is a single byte where AES-128 needs sixteen, so the file is refused although its
    // vector is good.
    std::ofstream(bad) << "key=00\niv=" << kTestIvHex << "\n";
    EXPECT_FALSE(tovra::CipherSettings::loadFromFile(bad));
    EXPECT_FALSE(tovra::CipherSettings::loadFromFile(root_ + "/missing.conf"));
    EXPECT_TRUE(tovra::CipherSettings::isConfigured());  // a failed load keeps what was there
}

TEST_F(LocalStorageCipher, EncipheredJsonFilesRoundTripAndReplaceAtomically) {
    const std::string path = jsonDir_ + "/nested/doc.json";
    auto doc = tovra::adoptJson(json_pack("{s:i,s:[i,i]}", "a", 1, "b", 2, 3));
    ASSERT_TRUE(LocalStorage::writeJsonToPath(doc.get(), path));
    // The read hands over a new reference, and adoptJson takes ownership of it so that it is
    // released with the pointer.
    auto back = tovra::adoptJson(LocalStorage::newJsonFromPath(path));
    ASSERT_TRUE(back);
    EXPECT_TRUE(json_equal(back.get(), doc.get()));

    // The file is nothing but the ciphertext of the compact text.
    std::ifstream f(path, std::ios::binary);
    // Reads the raw file past LocalStorage; the damaged files below are cut from these same bytes.
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(LocalStorage::getDecryptedString(bytes), "{\"a\":1,\"b\":[2,3]}");

    // A bare string is written but reads back as null; a missing or empty path is a failure.
    auto bare = tovra::adoptJson(json_string("x"));
    EXPECT_TRUE(LocalStorage::writeJsonToPath(bare.get(), jsonDir_ + "/bare.json"));
    EXPECT_EQ(LocalStorage::newJsonFromPath(jsonDir_ + "/bare.json"), nullptr);
    EXPECT_EQ(LocalStorage::newJsonFromPath(jsonDir_ + "/none.json"), nullptr);
    EXPECT_FALSE(LocalStorage::writeJsonToPath(doc.get(), ""));

    // Damaged files read as null: cut short, not whole blocks, plain text, empty.
    const std::pair<const char*, std::string> damaged[] = {{"/cut.json", bytes.substr(0, 16)},
                                                           {"/odd.json", bytes.substr(0, 17)},
                                                           {"/plain.json", "{\"a\":1}"},
                                                           {"/empty.json", ""}};
    // The compact text has 17 characters, hence 32 bytes of ciphertext. The first 16 decipher to
    // all but the closing brace and end in "]", which is no padding; 17 bytes and the 7 of the
    // plain text are not whole blocks.
    for (const auto& [name, content] : damaged) {
        std::ofstream(jsonDir_ + name, std::ios::binary) << content;
        EXPECT_EQ(LocalStorage::newJsonFromPath(jsonDir_ + name), nullptr) << name;
    }
}

TEST_F(LocalStorageCipher, FailedJsonWriteAnswersFalseAndKeepsOldFile) {
    const std::string dir = jsonDir_ + "/locked";
    const std::string path = dir + "/doc.json";
    auto oldDoc = tovra::adoptJson(json_pack("{s:s}", "v", "old"));
    ASSERT_TRUE(LocalStorage::writeJsonToPath(oldDoc.get(), path));
    if (geteuid() == 0) {
        // root ignores directory permissions; make the temporary file impossible instead.
        auto newDoc = tovra::adoptJson(json_pack("{s:s}", "v", "new"));
        // The existing document is a file and cannot serve as a directory, so this write fails for
        // root too.
        EXPECT_FALSE(LocalStorage::writeJsonToPath(newDoc.get(), path + "/under-a-file.json"));
    } else {
        // Without write permission on the directory no new file can be created in it, although the
        // old document itself stays writable. A write that truncated the document in place would
        // get through here and lose the old content.
        chmod(dir.c_str(), 0500);
        auto newDoc = tovra::adoptJson(json_pack("{s:s}", "v", "new"));
        EXPECT_FALSE(LocalStorage::writeJsonToPath(newDoc.get(), path));
        // Write permission must come back, or the directory's contents could not be removed
        // afterwards.
        chmod(dir.c_str(), 0700);
    }
    auto back = tovra::adoptJson(LocalStorage::newJsonFromPath(path));
    ASSERT_TRUE(back);
    EXPECT_STREQ(json_string_value(json_object_get(back.get(), "v")), "old");
}

TEST_F(LocalStorageCipher, AsyncFormsDeliverOnTheMainQueue) {
    auto doc = tovra::adoptJson(json_pack("{s:i}", "n", 7));
    int writes = 0;
    bool wrote = false;
    // The returned true says only that the job was accepted; whether the file was written arrives
    // through the callback. The callback refers to local variables, so it has to run before the
    // test ends.
    ASSERT_TRUE(LocalStorage::writeJsonToFileAsync(doc, "async.json", [&](bool ok) {
        ++writes;
        wrote = ok;
    }));
    // Queued work has to finish before the counters are read. Counting the calls, rather than
    // setting a flag, would also show a callback delivered twice.
    ASSERT_TRUE(dispatch::testing::settle());
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(wrote);

    std::shared_ptr<json_t> read;
    int reads = 0;
    ASSERT_TRUE(LocalStorage::newJsonFromFileAsync("async.json", [&](std::shared_ptr<json_t> d) {
        ++reads;
        read = d;
    }));
    ASSERT_TRUE(dispatch::testing::settle());
    EXPECT_EQ(reads, 1);
    ASSERT_TRUE(read);
    EXPECT_TRUE(json_equal(read.get(), doc.get()));

    EXPECT_FALSE(LocalStorage::newJsonFromPathAsync("", [](std::shared_ptr<json_t>) {}));
    // A read without a callback has nowhere to deliver its document, so the call itself answers
    // false.
    EXPECT_FALSE(LocalStorage::newJsonFromPathAsync(jsonDir_ + "/async.json", nullptr));
    EXPECT_FALSE(LocalStorage::writeJsonToPathAsync(doc, "", nullptr));
}

TEST_F(LocalStorageCipher, StorageWritesNothingToTheLogSoTheKeyCannotLeak) {
    // The recorder has to exist before the first storage call, or early messages would go
    // unnoticed.
    platform::testing::LogRecorder log;
    log.setEcho(false);
    const std::string config = root_ + "/cipher.conf";
    std::ofstream(config) << "key=" << kTestKeyHex << "\niv=" << kTestIvHex << "\n";
    ASSERT_TRUE(tovra::CipherSettings::loadFromFile(config));
    // The vector is not hexadecimal, so loading fails on a file that does contain the full key, a
    // case where an error message could easily quote the line.
    std::ofstream(root_ + "/bad.conf") << "key=" << kTestKeyHex << "\niv=zz\n";
    EXPECT_FALSE(tovra::CipherSettings::loadFromFile(root_ + "/bad.conf"));

    // Successes and failures of every store on top of the cipher.
    auto doc = tovra::adoptJson(json_pack("{s:s}", "secret", "value"));
    EXPECT_TRUE(LocalStorage::writeJsonToPath(doc.get(), jsonDir_ + "/doc.json"));
    // doc.json is a file by now and cannot hold a child, which forces the write to fail.
    EXPECT_FALSE(LocalStorage::writeJsonToPath(doc.get(), jsonDir_ + "/doc.json/under-a-file"));
    std::ofstream(jsonDir_ + "/junk.json") << "junk";
    EXPECT_EQ(LocalStorage::newJsonFromPath(jsonDir_ + "/junk.json"), nullptr);
    auto* settings = tovra::UserDefaultManager::getInstance();
    settings->setStringForKey("key_last_uid", "u1");
    EXPECT_EQ(settings->getStringForKey("key_last_uid", ""), "u1");
    tovra::DatabaseDAOCreator creator("user_items");
    auto table = creator.getDAOInstance();
    EXPECT_TRUE(table->insert("1", doc));
    // Overwrites the database with bytes that are not SQLite while the table object is still in
    // use, so the read below fails inside the database layer.
    std::ofstream(table->getDatabasePath(), std::ios::trunc) << std::string(4096, 'G');
    EXPECT_EQ(table->findAll(), nullptr);
    tovra::CipherSettings::clear();
    EXPECT_EQ(LocalStorage::getEncryptedString("x"), "");

    // Checked last, when every success and failure above has had its chance to log. The two
    // searches below name the key and the vector explicitly, should the log ever be allowed to
    // hold entries.
    EXPECT_TRUE(log.entries().empty());
    EXPECT_FALSE(log.contains(kTestKeyHex));
    EXPECT_FALSE(log.contains(kTestIvHex));
}
