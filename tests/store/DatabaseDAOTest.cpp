// Record tables on real database files: duplicates, transactions, read flags, friend lists and
// damaged files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "store/DatabaseDAO.h"
#include "store/DatabaseDAOCreator.h"
#include "store/LocalStorage.h"
#include "store/ReadCheckBaseDAO.h"
#include "store/SharedJson.h"
#include "store/SocialFriendsDAO.h"
#include "store/SocialFriendsDAOCreator.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/JsonHelpers.h"

using testsupport::dumpJson;
using testsupport::parseJson;
using tovra::adoptJson;
using tovra::DatabaseDAO;
using namespace tovra::testing;

namespace {

// Reads one column of the raw table with plain SQLite.
std::vector<std::string> rawColumn(const std::string& path, const std::string& sql) {
    // This connection is separate from the DAO's own, so a test sees the bytes as they lie in the
    // file and not what the DAO makes of them.
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    std::vector<std::string> out;
    // If the statement does not compile, stmt stays null and the result is empty; finalizing a
    // null statement does nothing, so both paths share the cleanup below.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // SQLite gives a null pointer for NULL and for a blob of no bytes, and std::string
            // must not be built from null. The length comes from the column and not from a
            // terminator, so zero bytes inside a ciphertext survive. The copy is needed because
            // the pointer dies with the next step.
            const void* p = sqlite3_column_blob(stmt, 0);
            out.emplace_back(p ? static_cast<const char*>(p) : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

class RecordTables : public StoreFixture {};

}  // namespace

// An identifier is not unique in a record table: insert appends a row, and a lookup answers with
// the newest one.
TEST_F(RecordTables, DuplicatesUpdatesAndArrays) {
    tovra::DatabaseDAOCreator creator("user_items");
    auto dao = creator.getDAOInstance();
    EXPECT_EQ(dao->getDatabasePath(), jsonDir_ + "/user_items_database");
    EXPECT_EQ(dao->getTableName(), "user_items");

    ASSERT_TRUE(dao->insert("1", parseJson("{\"v\":1}")));
    ASSERT_TRUE(dao->insert("1", parseJson("{\"v\":2}")));
    EXPECT_EQ(dumpJson(dao->findByIdentifier("1")), "{\"v\":2}");
    EXPECT_EQ(dumpJson(dao->findAll()), "{\"1\":{\"v\":2}}");
    std::vector<std::string> ids;
    ASSERT_TRUE(dao->getAllIdentifier(ids));
    // The list has one entry per row, so the repeated insert shows twice here, while findAll,
    // keyed by identifier, showed it once.
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "1"}));

    EXPECT_TRUE(dao->update("nobody", parseJson("{\"v\":9}")));  // true, adds nothing
    EXPECT_EQ(dao->findByIdentifier("nobody"), nullptr);
    EXPECT_TRUE(dao->update("1", parseJson("{\"v\":3}")));  // every row of the identifier
    EXPECT_EQ(dumpJson(dao->findByIdentifier("1")), "{\"v\":3}");

    ASSERT_TRUE(dao->insert("arr", parseJson("[1,2]")));
    EXPECT_TRUE(dao->insertOrUpdate("arr", parseJson("[3]")));  // a stored array is not updated: a new row
    ids.clear();
    dao->getAllIdentifier(ids);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "arr"), 2);
    // Of the two "arr" rows, [1,2] and then [3], the later one answers.
    EXPECT_EQ(dumpJson(dao->findByIdentifier("arr")), "[3]");

    EXPECT_FALSE(dao->insert("", parseJson("{}")));
    EXPECT_FALSE(dao->insert("x", nullptr));
    EXPECT_EQ(dao->findByIdentifier(""), nullptr);
    EXPECT_FALSE(dao->deleteByIdentifier(""));
    // Both "1" rows have to go. If just the newest were deleted, the next lookup would still find
    // the older one.
    EXPECT_TRUE(dao->deleteByIdentifier("1"));
    EXPECT_EQ(dao->findByIdentifier("1"), nullptr);
    // Reading by range is not available on this kind of table and throws instead of answering
    // null; the friend table further down does answer it.
    EXPECT_THROW(dao->findByRange(0, 10), std::logic_error);
}

// The batch lookup is held against the single lookup, identifier by identifier, so the two must
// agree on duplicates, unreadable rows and missing rows alike.
TEST_F(RecordTables, ManyIdentifiersReadInOneGoAnswerAsOneByOne) {
    tovra::DatabaseDAOCreator creator("user_items");
    auto dao = creator.getDAOInstance();
    // Identifiers that are data, never SQL or JSON syntax.
    const std::vector<std::string> stored = {"1", "a\"b", "x') OR 1=1 --", "\xe5\x90\x8d", "[\"1\"]"};
    // Each record carries its own index, so a value returned under the wrong identifier shows up:
    // "a\"b" must give {"i":1} and nothing else.
    for (size_t i = 0; i < stored.size(); ++i) ASSERT_TRUE(dao->insert(stored[i], adoptJson(json_pack("{s:i}", "i", (int)i))));
    ASSERT_TRUE(dao->insert("1", parseJson("{\"later\":true}")));  // the last row wins
    ASSERT_TRUE(dao->insert("bad", parseJson("{}")));
    sqlite3* db = nullptr;
    sqlite3_open(dao->getDatabasePath().c_str(), &db);
    // A single zero byte is not a whole cipher block, so the row exists but its value cannot be
    // deciphered.
    sqlite3_exec(db, "UPDATE user_items SET json_value = x'00' WHERE identifier = 'bad';", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    std::vector<std::string> wanted = stored;
    wanted.insert(wanted.end(), {"bad", "missing", ""});
    const auto records = dao->findByIdentifiers(wanted);
    for (const auto& identifier : wanted) {
        const auto it = records.find(identifier);
        // An identifier absent from the map counts as "null", the text dumpJson gives for a null
        // record. For "1" both sides must be {"later":true}, not {"i":0}.
        EXPECT_EQ(it == records.end() ? "null" : dumpJson(it->second), dumpJson(dao->findByIdentifier(identifier)))
            << identifier;
    }
    // Identifiers without a readable record get no entry at all, rather than an entry holding
    // null. The two rows of "1" make one entry, so five remain.
    EXPECT_EQ(records.size(), stored.size());
    EXPECT_TRUE(dao->findByIdentifiers({}).empty());
}

TEST_F(RecordTables, ValuesAreEncipheredBlobsAndCallerTextStaysData) {
    tovra::DatabaseDAOCreator creator("user_mails");
    auto dao = creator.getDAOInstance();
    // Pasted into a statement, this text would end the literal and drop the table. Finding the
    // record again under the same identifier shows that it was handled as data.
    const std::string hostile = "x'); DROP TABLE user_mails; --";
    ASSERT_TRUE(dao->insert(hostile, parseJson("{\"secret\":\"letter\"}")));
    EXPECT_EQ(dumpJson(dao->findByIdentifier(hostile)), "{\"secret\":\"letter\"}");
    const auto blobs = rawColumn(dao->getDatabasePath(), "SELECT json_value FROM user_mails");
    ASSERT_EQ(blobs.size(), 1u);
    EXPECT_EQ(blobs[0].find("letter"), std::string::npos);
    // Deciphering the raw column gives exactly the compact JSON text, so the DAO stores no prefix
    // or terminator of its own with it.
    EXPECT_EQ(tovra::LocalStorage::getDecryptedString(blobs[0]), "{\"secret\":\"letter\"}");
}

TEST_F(RecordTables, InsertObjectAsRowIsOneTransaction) {
    tovra::DatabaseDAOCreator creator("user_guardians");
    auto dao = creator.getDAOInstance();
    // Each member of the object becomes a row with the member name as identifier. An object
    // without members counts as success, whereas an array has no names to use and is refused.
    EXPECT_TRUE(dao->insertObjectAsRow(parseJson("{}")));
    EXPECT_FALSE(dao->insertObjectAsRow(parseJson("[1]")));
    ASSERT_TRUE(dao->insertObjectAsRow(parseJson("{\"a\":{\"n\":1},\"b\":[2],\"c\":\"text\"}")));
    EXPECT_EQ(dumpJson(dao->findAll()), "{\"a\":{\"n\":1},\"b\":[2]}");  // "c" does not parse strictly

    // deleteAll leaves an empty table whose numbering restarts.
    ASSERT_TRUE(dao->deleteAll());
    EXPECT_EQ(dumpJson(dao->findAll()), "{}");
    ASSERT_TRUE(dao->insert("z", parseJson("{}")));
    // Without the restart "z" would get a higher number than 1, since rows were added and deleted
    // before it. The cast lets rawColumn return the number as text.
    EXPECT_EQ(rawColumn(dao->getDatabasePath(), "SELECT CAST(_id AS TEXT) FROM user_guardians"),
              (std::vector<std::string>{"1"}));
}

TEST_F(RecordTables, ReadFlagHelpers) {
    auto record = parseJson("{\"id\":5}");
    auto wrapped = tovra::ReadCheckBaseDAO::encodeDatabaseJson(record, true);
    EXPECT_EQ(dumpJson(wrapped), "{\"json_value\":{\"id\":5},\"read\":1}");
    EXPECT_TRUE(tovra::ReadCheckBaseDAO::getIsRead(wrapped));
    EXPECT_EQ(json_object_get(tovra::ReadCheckBaseDAO::getJsonValue(wrapped), "id") != nullptr, true);
    // Without the second argument the record is wrapped as unread.
    EXPECT_FALSE(tovra::ReadCheckBaseDAO::getIsRead(tovra::ReadCheckBaseDAO::encodeDatabaseJson(record)));
    // Given just a flag, the wrapper has no json_value member at all, and getJsonValue answers
    // null for such a wrapper.
    EXPECT_EQ(dumpJson(tovra::ReadCheckBaseDAO::encodeDatabaseJson(false)), "{\"read\":0}");
    EXPECT_EQ(tovra::ReadCheckBaseDAO::getJsonValue(parseJson("{}")), nullptr);
}

TEST_F(RecordTables, FriendListsWorkOnSocialIdInPlainText) {
    tovra::SocialFriendsDAOCreator creator("social_friends");
    auto dao = creator.getDAOInstance();
    // With 25 rows, pages of ten end in a short one, which the second range below reads.
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(dao->insert("s" + std::to_string(i), adoptJson(json_pack("{s:i}", "n", i))));
    }
    EXPECT_FALSE(dao->insert("s3", parseJson("{}")));  // unique social id
    // The arguments are a start and a count, and rows come in the order they were inserted. Sorted
    // as text, the first ten would be s0, s1 and s10 to s17, and the loop below would miss s2.
    auto page = dao->findByRange(0, 10);
    ASSERT_TRUE(page);
    EXPECT_EQ(json_object_size(page.get()), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(json_object_get(page.get(), ("s" + std::to_string(i)).c_str()));
    page = dao->findByRange(20, 10);
    ASSERT_TRUE(page);
    // Starting at 20, only rows 20 to 24 are left, so asking for ten yields five and is no error.
    EXPECT_EQ(json_object_size(page.get()), 5u);
    EXPECT_TRUE(json_object_get(page.get(), "s24"));

    // Stored as plain JSON text.
    const auto values = rawColumn(dao->getDatabasePath(), "SELECT json_value FROM social_friends WHERE social_id='s7'");
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], "{\"n\":7}");

    // The whole-table operations work on the friend table's own key, so a deleted friend
    // stays deleted and the table loads.
    auto all = dao->findAll();
    ASSERT_TRUE(all);
    EXPECT_EQ(json_object_size(all.get()), 25u);
    EXPECT_TRUE(dao->deleteByIdentifier("s7"));
    EXPECT_EQ(dao->findByIdentifier("s7"), nullptr);
    EXPECT_EQ(json_object_size(dao->findAll().get()), 24u);
    EXPECT_TRUE(dao->insertObjectAsRow(parseJson("{\"t1\":{\"n\":100},\"t2\":{\"n\":101}}")));
    EXPECT_EQ(dumpJson(dao->findByIdentifier("t2")), "{\"n\":101}");
    // "t1" already exists and breaks the unique key. Even if "t3" is written before the clash, the
    // rollback must take it out again, which the next lookup checks.
    EXPECT_FALSE(dao->insertObjectAsRow(parseJson("{\"t3\":{},\"t1\":{}}")));  // duplicate: nothing written
    EXPECT_EQ(dao->findByIdentifier("t3"), nullptr);
    // The stored value is an object, so its row is updated in place; the unique key would not
    // admit a second "t1".
    EXPECT_TRUE(dao->insertOrUpdate("t1", parseJson("{\"n\":5}")));
    EXPECT_EQ(dumpJson(dao->findByIdentifier("t1")), "{\"n\":5}");
    ASSERT_TRUE(dao->deleteAll());
    EXPECT_EQ(json_object_size(dao->findAll().get()), 0u);
}

TEST_F(RecordTables, DamagedFilesAndRowsGiveEmptyResults) {
    tovra::DatabaseDAOCreator creator("master_item");
    auto dao = creator.getDAOInstance();
    ASSERT_TRUE(dao->insert("good", parseJson("{\"ok\":true}")));
    // A row whose value was written under other cipher settings, and one of a wrong type.
    {
        sqlite3* db = nullptr;
        sqlite3_open(dao->getDatabasePath().c_str(), &db);
        // Sixteen bytes make one whole block, so the length alone does not rule the value out; it
        // fails only when its content is deciphered or parsed.
        sqlite3_exec(db, "INSERT INTO master_item (identifier, json_value) VALUES ('junk', x'00112233445566778899aabbccddeeff')",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    EXPECT_EQ(dao->findByIdentifier("junk"), nullptr);
    // One unreadable value costs just its own row, and the rest of the table still loads.
    EXPECT_EQ(dumpJson(dao->findAll()), "{\"good\":{\"ok\":true}}");
    {
        sqlite3* db = nullptr;
        sqlite3_open(dao->getDatabasePath().c_str(), &db);
        // The identifier is a blob and the value is text, the reverse of what the DAO stores.
        // Unlike the junk row, which is skipped, this one makes the whole read fail.
        sqlite3_exec(db, "INSERT INTO master_item (identifier, json_value) VALUES (x'41', 'text')", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    EXPECT_EQ(dao->findAll(), nullptr);  // wrong column types: nothing for the whole table
    std::vector<std::string> ids;
    EXPECT_FALSE(dao->getAllIdentifier(ids));

    // The file replaced by garbage: every operation fails cleanly, nothing crashes.
    std::ofstream(dao->getDatabasePath(), std::ios::binary | std::ios::trunc) << std::string(4096, 'G');
    // The temporary stream closed at the end of its statement, so the garbage is already on disk
    // when the DAO reads.
    EXPECT_EQ(dao->findAll(), nullptr);
    EXPECT_EQ(dao->findByIdentifier("good"), nullptr);
    EXPECT_FALSE(dao->insert("new", parseJson("{}")));
    EXPECT_FALSE(dao->insertObjectAsRow(parseJson("{\"a\":{}}")));
    EXPECT_FALSE(dao->getAllIdentifier(ids));
    EXPECT_FALSE(dao->deleteAll());
    EXPECT_FALSE(dao->createTable());

    // The file deleted underneath a kept connection: as with a fresh open, the table is gone.
    std::remove(dao->getDatabasePath().c_str());
    // Null means that there is no table to read, while an existing table without rows gives {}, as
    // it does once createTable has run.
    EXPECT_EQ(dao->findAll(), nullptr);
    ASSERT_TRUE(dao->createTable());
    EXPECT_EQ(dumpJson(dao->findAll()), "{}");
}
