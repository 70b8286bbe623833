// The typed document store over real tables: loading, write-through, the cache and its index,
// friend lists and damaged tables.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "store/DataStore.h"
#include "store/DatabaseDAOCreator.h"
#include "store/ReadCheckDatabaseDAOCreator.h"
#include "store/SharedJson.h"
#include "store/SocialFriendsDAOCreator.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/JsonHelpers.h"

using testsupport::dumpJson;
using testsupport::parseJson;
using tovra::adoptJson;
using tovra::DataStore;
using namespace tovra::testing;

namespace {

using testsupport::FileSizeLimit;
class DocumentStore : public StoreFixture {
protected:
    void registerTypes(DataStore& store) {
        store.registerCreator("user_items", std::make_shared<tovra::DatabaseDAOCreator>("user_items"));
        store.registerCreator("user_mails", std::make_shared<tovra::ReadCheckDatabaseDAOCreator>("user_mails"));
        store.registerCreator("social_friends", std::make_shared<tovra::SocialFriendsDAOCreator>("social_friends"));
    }
    // A second table object on the same file, to look at what the store wrote.
    static std::shared_ptr<tovra::DatabaseDAO> table(DataStore&, const std::string& type) {
        return std::make_shared<tovra::DatabaseDAOCreator>(type)->getDAOInstance();
    }
};

}  // namespace

TEST_F(DocumentStore, NothingWorksBeforeInit) {
    DataStore store;
    registerTypes(store);
    EXPECT_FALSE(store.isInitialized());
    EXPECT_FALSE(store.insert("user_items", "1", parseJson("{}")));
    EXPECT_EQ(store.findByIdentifier("user_items", "1"), nullptr);
    EXPECT_EQ(store.findByType("user_items"), nullptr);
    EXPECT_EQ(store.getDatabasePathForType("user_items"), jsonDir_ + "/user_items_database");
    EXPECT_EQ(store.getDatabasePathForType("unknown"), "");
}

TEST_F(DocumentStore, InitLoadsEveryTableAndGrowsBudgets) {
    {
        tovra::DatabaseDAOCreator items("user_items");
        for (int i = 0; i < 50; ++i) {
            items.getDAOInstance()->insert(std::to_string(i), adoptJson(json_pack("{s:i,s:s}", "id", i, "name", "sword")));
        }
        tovra::SocialFriendsDAOCreator friends("social_friends");
        friends.getDAOInstance()->insert("f1", parseJson("{\"name\":\"Ann\"}"));
    }
    DataStore store;
    registerTypes(store);
    store.init(100, false);  // far below the table's estimate
    ASSERT_TRUE(store.isInitialized());
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(store.findByIdentifierFromCache("user_items", std::to_string(i))) << i;
    EXPECT_EQ(store.getMaxCacheSize("user_items"), store.getCachedSize("user_items"));
    EXPECT_GT(store.getCachedSize("user_items"), 100);
    EXPECT_EQ(store.getMaxCacheSize("user_mails"), 100);
    // Friend lists load too, since their table answers the whole-table read.
    EXPECT_EQ(dumpJson(store.findByIdentifierFromCache("social_friends", "f1")), "{\"name\":\"Ann\"}");
    EXPECT_EQ(store.getNumberOfIdentifier("user_items"), 50);
    EXPECT_EQ(store.getNumberOfIdentifier(), 51);
    EXPECT_EQ(store.getRegisteredType(), (std::vector<std::string>{"social_friends", "user_items", "user_mails"}));

    store.init(100, true);  // dropping empties every table
    EXPECT_EQ(store.findByType("user_items"), nullptr);
    EXPECT_EQ(store.findByTypeFromCache("user_items"), nullptr);
}

TEST_F(DocumentStore, WritesGoThroughAndEqualRecordsAreNotRewritten) {
    DataStore store;
    registerTypes(store);
    store.init(524288, false);
    auto items = table(store, "user_items");

    ASSERT_TRUE(store.insert("user_items", "1", parseJson("{\"a\":1,\"b\":2}")));
    EXPECT_EQ(dumpJson(items->findByIdentifier("1")), "{\"a\":1,\"b\":2}");
    EXPECT_FALSE(store.insert("user_items", "s", parseJson("\"text\"")));
    EXPECT_FALSE(store.insert("unknown_type", "1", parseJson("{}")));

    // Equal (members in another order) to the cache and the table: true, one row as before.
    EXPECT_TRUE(store.insertOrUpdate("user_items", "1", parseJson("{\"b\":2,\"a\":1}")));
    EXPECT_EQ(dumpJson(items->findByIdentifier("1")), "{\"a\":1,\"b\":2}");
    // Equal to the cache only (the table changed behind the store's back): written again, since
    // what the table holds is what counts.
    items->update("1", parseJson("{\"marker\":true}"));
    EXPECT_TRUE(store.insertOrUpdate("user_items", "1", parseJson("{\"b\":2,\"a\":1}")));
    EXPECT_EQ(dumpJson(items->findByIdentifier("1")), "{\"a\":1,\"b\":2}");

    // A record only in the table: update refuses it, insertOrUpdate updates the row.
    items->insert("dbonly", parseJson("{\"v\":0}"));
    EXPECT_FALSE(store.update("user_items", "dbonly", parseJson("{\"v\":1}")));
    EXPECT_TRUE(store.insertOrUpdate("user_items", "dbonly", parseJson("{\"v\":2}")));
    std::vector<std::string> ids;
    items->getAllIdentifier(ids);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "dbonly"), 1);
    EXPECT_EQ(dumpJson(items->findByIdentifier("dbonly")), "{\"v\":2}");

    // Inserting twice: two rows and two index pairs; one delete removes both rows.
    ASSERT_TRUE(store.insert("user_items", "twice", parseJson("{}")));
    ASSERT_TRUE(store.insert("user_items", "twice", parseJson("{\"n\":2}")));
    ASSERT_TRUE(store.deleteByIdentifier("user_items", "twice"));
    EXPECT_EQ(items->findByIdentifier("twice"), nullptr);
    EXPECT_EQ(store.findByIdentifier("user_items", "twice"), nullptr);
    // One of the two pairs is left: the identifier is still listed, without a record.
    const auto listed = store.findIdentifiersByType("user_items");
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "twice"), 1);
    EXPECT_EQ(json_object_get(store.findByType("user_items").get(), "twice"), nullptr);
}

TEST_F(DocumentStore, ARecordChangedInPlaceIsWrittenAndCountedRight) {
    DataStore store;
    registerTypes(store);
    store.init(524288, false);
    // A record read from the store may be the cached object; a caller changes it and writes it.
    using Write = bool (DataStore::*)(const std::string&, const std::string&, DataStore::Json);
    const std::pair<const char*, Write> writes[] = {{"insertOrUpdate", &DataStore::insertOrUpdate},
                                                    {"update", &DataStore::update},
                                                    {"insertOrUpdateAndResize", &DataStore::insertOrUpdateAndResize}};
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(store.insert("user_items", "a", parseJson("{\"n\":1}")));
        const auto before = store.getCachedSize("user_items");
        auto record = store.findByIdentifier("user_items", "a");
        json_object_set_new(record.get(), "note", json_string(std::string(200, 'x').c_str()));
        EXPECT_TRUE((store.*write)("user_items", "a", record));
        EXPECT_EQ(dumpJson(table(store, "user_items")->findByIdentifier("a")), dumpJson(record));
        EXPECT_GT(store.getCachedSize("user_items"), before) << "the larger record is counted";
        ASSERT_TRUE(store.deleteByIdentifier("user_items", "a"));
        EXPECT_EQ(store.getCachedSize("user_items"), 0);
    }
    // A record grown in place and then dropped without a write never drives the size below 0,
    // so the cache still evicts afterwards.
    ASSERT_TRUE(store.insert("user_items", "b", parseJson("{\"n\":1}")));
    json_object_set_new(store.findByIdentifier("user_items", "b").get(), "note", json_string(std::string(500, 'y').c_str()));
    ASSERT_TRUE(store.deleteByIdentifier("user_items", "b"));
    EXPECT_EQ(store.getCachedSize("user_items"), 0);
    store.resizeCache("user_items", 40);
    for (int i = 0; i < 10; ++i) store.insert("user_items", std::to_string(i), parseJson("{\"n\":1}"));
    EXPECT_LE(store.getCachedSize("user_items"), 40);
    EXPECT_FALSE(store.findByIdentifierFromCache("user_items", "0")) << "the oldest record was evicted";
}

TEST_F(DocumentStore, InsertObjectAsRowStopsAtANonContainer) {
    DataStore store;
    registerTypes(store);
    store.init(524288, false);
    EXPECT_FALSE(store.insertObjectAsRow("user_items", parseJson("{\"a\":{\"n\":1},\"b\":\"str\",\"c\":{}}")));
    EXPECT_TRUE(store.findByIdentifierFromCache("user_items", "a"));
    EXPECT_EQ(store.findByIdentifierFromCache("user_items", "c"), nullptr);
    EXPECT_EQ(store.findByTypeFromDB("user_items").get() ? json_object_size(store.findByTypeFromDB("user_items").get()) : 99, 0u);
    ASSERT_TRUE(store.insertObjectAsRowAndResize("user_items", parseJson("{\"x\":{\"n\":1},\"y\":[1]}")));
    EXPECT_EQ(dumpJson(store.findByTypeFromDB("user_items")), "{\"x\":{\"n\":1},\"y\":[1]}");
}

TEST_F(DocumentStore, FindByTypeMergesTableAndCacheOnly) {
    DataStore store;
    registerTypes(store);
    store.init(524288, false);
    EXPECT_EQ(store.findByType("user_mails"), nullptr);
    ASSERT_TRUE(store.putAndResizeOnCache("user_mails", "m1", parseJson("{\"t\":1}")));
    ASSERT_TRUE(store.putObjectAsRowAndResizeOnCache("user_mails", parseJson("{\"m2\":{\"t\":2}}")));
    EXPECT_EQ(dumpJson(store.findByType("user_mails")), "{\"m1\":{\"t\":1},\"m2\":{\"t\":2}}");
    EXPECT_EQ(dumpJson(table(store, "user_mails")->findAll()), "{}");  // cache only
    ASSERT_TRUE(store.insert("user_mails", "m3", parseJson("{\"t\":3}")));
    EXPECT_EQ(store.findIdentifiersByType("user_mails"), (std::vector<std::string>{"m3", "m1", "m2"}));

    ASSERT_TRUE(store.deleteByType("user_mails"));
    EXPECT_EQ(store.findByType("user_mails"), nullptr);
    EXPECT_EQ(store.findByIdentifierFromCache("user_mails", "m1"), nullptr);
}

// Whole-type reads between which only the index changes (the table's listing stays kept): each
// read shows the cache-only records added and evicted since the one before and a record newly
// listed, and a store opened again on the files lists the table alone.
TEST_F(DocumentStore, WholeTypeReadsFollowTheIndexWhileTheListingIsKept) {
    DataStore store;
    registerTypes(store);
    store.init(524288, false);
    ASSERT_TRUE(store.insert("user_items", "a", parseJson("{\"n\":1}")));
    ASSERT_TRUE(store.insert("user_items", "b", parseJson("{\"n\":2}")));
    using Ids = std::vector<std::string>;
    struct Step {
        const char* name;
        std::function<void()> change;
        Ids identifiers;
        const char* records;
    };
    const std::vector<Step> steps = {
        {"as written", [] {}, {"a", "b"}, "{\"a\":{\"n\":1},\"b\":{\"n\":2}}"},
        {"cache-only record", [&] { ASSERT_TRUE(store.putAndResizeOnCache("user_items", "c", parseJson("{\"n\":3}"))); },
         {"a", "b", "c"}, "{\"a\":{\"n\":1},\"b\":{\"n\":2},\"c\":{\"n\":3}}"},
        {"cache-only rows",
         [&] { ASSERT_TRUE(store.putObjectAsRowAndResizeOnCache("user_items", parseJson("{\"d\":{\"n\":4}}"))); },
         {"a", "b", "c", "d"}, "{\"a\":{\"n\":1},\"b\":{\"n\":2},\"c\":{\"n\":3},\"d\":{\"n\":4}}"},
        // Every record evicted: the cache-only ones are gone, the table's are read back.
        {"evicted",
         [&] {
             store.resizeCache("user_items", 1);
             store.resizeCache("user_items", 524288);
         },
         {"a", "b"}, "{\"a\":{\"n\":1},\"b\":{\"n\":2}}"},
        {"cache-only again", [&] { ASSERT_TRUE(store.putAndResizeOnCache("user_items", "c", parseJson("{\"n\":5}"))); },
         {"a", "b", "c"}, "{\"a\":{\"n\":1},\"b\":{\"n\":2},\"c\":{\"n\":5}}"},
        // The table gains "c" behind the store and is listed again after a write that leaves
        // the index as it was: "c" is now listed, so it is no longer an extra.
        {"listed at last",
         [&] {
             ASSERT_TRUE(table(store, "user_items")->insert("c", parseJson("{\"n\":6}")));
             store.deleteByIdentifier("user_items", "never-stored");
         },
         {"a", "b", "c"}, "{\"a\":{\"n\":1},\"b\":{\"n\":2},\"c\":{\"n\":5}}"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(store.findIdentifiersByType("user_items"), step.identifiers);
        EXPECT_EQ(dumpJson(store.findByType("user_items")), step.records);
        EXPECT_EQ(json_object_size(store.findAll().get()), step.identifiers.size());
    }

    DataStore reopened;
    registerTypes(reopened);
    reopened.init(524288, false);
    EXPECT_EQ(reopened.findIdentifiersByType("user_items"), (Ids{"a", "b", "c"}));
}

TEST_F(DocumentStore, EvictionDropsTheIndexPairButTheTableKeepsTheRecord) {
    DataStore store;
    registerTypes(store);
    store.init(60, false);
    const char* record = "{\"a\":1,\"bb\":\"xyz\"}";  // 29 bytes under a 3-character id
    ASSERT_TRUE(store.insert("user_items", "k01", parseJson(record)));
    ASSERT_TRUE(store.insert("user_items", "k02", parseJson(record)));
    ASSERT_TRUE(store.insert("user_items", "k03", parseJson(record)));
    EXPECT_EQ(store.findByIdentifierFromCache("user_items", "k01"), nullptr);
    auto fromCache = store.findByTypeFromCache("user_items");
    EXPECT_EQ(json_object_size(fromCache.get()), 2u);
    EXPECT_TRUE(store.findByIdentifier("user_items", "k01"));  // back from the table
    EXPECT_TRUE(store.findByIdentifierFromCache("user_items", "k01"));
    EXPECT_EQ(store.getMaxCacheSize("user_items"), 87);  // grown for the record read back

    ASSERT_TRUE(store.insertAndResize("user_items", "k04", parseJson(record)));
    EXPECT_TRUE(store.findByIdentifierFromCache("user_items", "k02"));
    store.resizeCache("user_items", 0);  // ignored
    EXPECT_EQ(store.getMaxCacheSize("user_items"), 116);
}

// A record larger than the whole budget is evicted by its own put: it is then in the table
// only, and nothing in the cache's index may still name it, or the dump stops at it.
TEST_F(DocumentStore, ARecordTooBigForTheCacheGoesToTheTableAndTheDumpStillWorks) {
    const char* big = "{\"a\":1,\"bb\":\"xyz\"}";  // 29 bytes under a 3-character id, over the budget
    const struct {
        const char* name;
        const char* earlier;  // what the identifier held in the cache before, or null
    } cases[] = {
        {"a new identifier", nullptr},
        {"an identifier whose small record was cached", "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataStore store;
        registerTypes(store);
        store.init(20, true);
        if (c.earlier) {
            ASSERT_TRUE(store.insert("user_items", "k01", parseJson(c.earlier)));
        }
        ASSERT_TRUE(store.insert("user_items", "k01", parseJson(big)));
        EXPECT_EQ(store.findByIdentifierFromCache("user_items", "k01"), nullptr);
        EXPECT_TRUE(store.dumpCacheToDatabase());
        EXPECT_EQ(dumpJson(store.findByTypeFromDB("user_items")), std::string("{\"k01\":") + big + "}");
        EXPECT_EQ(dumpJson(store.findByIdentifier("user_items", "k01")), big);
    }
}

TEST_F(DocumentStore, BulkCopiesAndReset) {
    DataStore store;
    registerTypes(store);
    store.init(524288, false);
    ASSERT_TRUE(store.putAndResizeOnCache("user_items", "1", parseJson("{\"v\":1}")));
    ASSERT_TRUE(store.putAndResizeOnCache("user_items", "2", parseJson("{\"v\":2}")));
    table(store, "user_items")->insert("stale", parseJson("{}"));
    ASSERT_TRUE(store.syncCacheToDatabase());
    EXPECT_EQ(dumpJson(store.findByTypeFromDB("user_items")), "{\"1\":{\"v\":1},\"2\":{\"v\":2}}");

    table(store, "user_items")->insert("3", parseJson("{\"v\":3}"));
    ASSERT_TRUE(store.syncDatabaseToCache());
    EXPECT_TRUE(store.findByIdentifierFromCache("user_items", "3"));
    ASSERT_TRUE(store.dumpCacheToDatabase());

    EXPECT_EQ(dumpJson(store.findAllFromCache()), "{\"1\":{\"v\":1},\"2\":{\"v\":2},\"3\":{\"v\":3}}");
    EXPECT_EQ(dumpJson(store.findAllFromDB()), "{\"1\":{\"v\":1},\"2\":{\"v\":2},\"3\":{\"v\":3}}");
    store.reset();
    EXPECT_EQ(store.findAll().get() ? json_object_size(store.findAll().get()) : 99, 0u);
    EXPECT_EQ(store.findByIdentifier("user_items", "1"), nullptr);
}

TEST_F(DocumentStore, FriendListsPageAndDeleteForGood) {
    DataStore store;
    registerTypes(store);
    store.init(524288, false);
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(store.insertOrUpdateAndResize("social_friends", "f" + std::to_string(i),
                                                  adoptJson(json_pack("{s:i}", "n", i))));
    }
    EXPECT_EQ(json_object_size(store.findByTypeAndRange("social_friends", 10, 10).get()), 2u);
    EXPECT_THROW(store.findByTypeAndRange("user_items", 0, 1), std::logic_error);
    ASSERT_TRUE(store.deleteByIdentifier("social_friends", "f3"));

    DataStore reopened;  // as after a restart
    registerTypes(reopened);
    reopened.init(524288, false);
    EXPECT_EQ(reopened.findByIdentifier("social_friends", "f3"), nullptr);
    EXPECT_TRUE(reopened.findByIdentifierFromCache("social_friends", "f4"));
    EXPECT_EQ(reopened.getNumberOfIdentifier("social_friends"), 11);
}

TEST_F(DocumentStore, DamagedTableLoadsNothingAndOthersStillWork) {
    {
        tovra::DatabaseDAOCreator items("user_items");
        items.getDAOInstance()->insert("1", parseJson("{}"));
    }
    std::ofstream(jsonDir_ + "/user_items_database", std::ios::binary | std::ios::trunc) << std::string(8192, 'X');
    DataStore store;
    registerTypes(store);
    store.init(524288, false);
    EXPECT_EQ(store.findByType("user_items"), nullptr);
    EXPECT_FALSE(store.insert("user_items", "2", parseJson("{}")));  // the table write fails ...
    EXPECT_TRUE(store.findByIdentifierFromCache("user_items", "2"));  // ... the cache keeps it
    ASSERT_TRUE(store.insert("user_mails", "m", parseJson("{}")));
    EXPECT_TRUE(store.findByIdentifier("user_mails", "m"));
}

TEST_F(DocumentStore, AFailedBatchCommitRollsTheTableBackAndTheCacheFollows) {
    DataStore store;
    registerTypes(store);
    store.init(524288, false);
    ASSERT_TRUE(store.insert("user_items", "kept", parseJson("{\"n\":1}")));
    {
        DataStore::Batch batch(store, "user_items");
        const std::string pad(1000, 'p');
        for (int i = 0; i < 40; ++i) {
            ASSERT_TRUE(store.insert("user_items", "b" + std::to_string(i), adoptJson(json_pack("{s:s}", "pad", pad.c_str()))));
        }
        ASSERT_TRUE(store.update("user_items", "kept", parseJson("{\"n\":2}")));
        const FileSizeLimit full(std::filesystem::file_size(store.getDatabasePathForType("user_items")));
        EXPECT_FALSE(batch.commit());
    }
    const std::string before = "{\"kept\":{\"n\":1}}";
    EXPECT_EQ(dumpJson(table(store, "user_items")->findAll()), before);
    EXPECT_EQ(dumpJson(store.findByTypeFromCache("user_items")), before);
    EXPECT_EQ(dumpJson(store.findByType("user_items")), before);
    EXPECT_EQ(store.findByIdentifierFromCache("user_items", "b0"), nullptr);
    // The store goes on working, one transaction per write again.
    ASSERT_TRUE(store.insert("user_items", "after", parseJson("{}")));
    EXPECT_TRUE(table(store, "user_items")->findByIdentifier("after"));
}

TEST_F(DocumentStore, ARolledBackBatchKeepsTheTableAndCacheAsBefore) {
    DataStore store;
    registerTypes(store);
    store.init(524288, false);
    ASSERT_TRUE(store.insert("user_items", "kept", parseJson("{\"n\":1}")));
    {
        DataStore::Batch batch(store, "user_items");
        ASSERT_TRUE(store.insert("user_items", "new", parseJson("{}")));
        ASSERT_TRUE(store.deleteByIdentifier("user_items", "kept"));
        EXPECT_FALSE(batch.rollback());
        EXPECT_FALSE(batch.commit());  // ended already
    }
    const std::string before = "{\"kept\":{\"n\":1}}";
    EXPECT_EQ(dumpJson(table(store, "user_items")->findAll()), before);
    EXPECT_EQ(dumpJson(store.findByType("user_items")), before);
    ASSERT_TRUE(store.insert("user_items", "after", parseJson("{}")));
    EXPECT_TRUE(table(store, "user_items")->findByIdentifier("after"));
}

TEST_F(DocumentStore, BatchWritesOneTransactionPerType) {
    DataStore store;
    registerTypes(store);
    store.init(524288, false);
    {
        DataStore::Batch batch(store, "user_items");
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(store.insertOrUpdateAndResize("user_items", std::to_string(i), adoptJson(json_pack("{s:i}", "n", i))));
        }
        // Reads through the store see the batch at once (cache and the same connection).
        EXPECT_EQ(store.getNumberOfIdentifier("user_items"), 20);
        ASSERT_TRUE(store.deleteByIdentifier("user_items", "3"));
        EXPECT_TRUE(batch.commit());
        EXPECT_FALSE(batch.commit());  // once
    }
    EXPECT_EQ(json_object_size(table(store, "user_items")->findAll().get()), 19u);
    DataStore::Batch unknown(store, "unknown_type");
    EXPECT_FALSE(unknown.commit());
}
