// The document store's kept table listings (TableListingCache): every write path of a type
// makes the next whole-type read list the table again, a listing read while another thread
// writes is not kept, and a restarted store lists the file again.
//
// Before each read under test every record is evicted (its index pair goes with it), so that
// what findIdentifiersByType answers is the table listing alone, and a stale one shows.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "store/DataStore.h"
#include "store/DatabaseDAOCreator.h"
#include "store/SharedJson.h"
#include "store/TableCreator.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/JsonHelpers.h"

using testsupport::parseJson;
using tovra::DataStore;
using Ids = std::vector<std::string>;
using namespace tovra::testing;

namespace {

const std::string kType = "user_items";

// A record table that runs a hook once, right after it has listed its identifiers.
class HookedTable : public tovra::DatabaseDAO {
public:
    using DatabaseDAO::DatabaseDAO;
    bool getAllIdentifier(std::vector<std::string>& identifiers) override {
        const bool listed = DatabaseDAO::getAllIdentifier(identifiers);
        if (afterListing) std::exchange(afterListing, nullptr)();
        return listed;
    }
    std::function<void()> afterListing;
};

constexpr long kBudget = 524288;

// Evicts every cached record of the type; the budget stays as it was.
void evictAll(DataStore& store) {
    store.resizeCache(kType, 1);
    store.resizeCache(kType, kBudget);
}

class TableListing : public StoreFixture {
protected:
    // A store over user_items holding "a" and "b", its listing read once (and kept).
    void open(DataStore& store) {
        store.registerCreator(kType, std::make_shared<tovra::DatabaseDAOCreator>(kType));
        store.init(kBudget, false);
        ASSERT_TRUE(store.insert(kType, "a", parseJson("{\"n\":1}")));
        ASSERT_TRUE(store.insert(kType, "b", parseJson("{\"n\":2}")));
        evictAll(store);
        ASSERT_EQ(store.findIdentifiersByType(kType), (Ids{"a", "b"}));
    }
    // A second table object on the file: a write the store does not make.
    static void writeBehind(const std::string& identifier) {
        ASSERT_TRUE(tovra::DatabaseDAOCreator(kType).getDAOInstance()->insert(identifier, parseJson("{}")));
    }
};

}  // namespace

TEST_F(TableListing, EveryWritePathListsTheTableAgain) {
    struct Case {
        const char* name;
        std::function<void(DataStore&)> write;
        Ids listed;
    };
    const Case cases[] = {
        {"insert", [](DataStore& s) { EXPECT_TRUE(s.insert(kType, "n", parseJson("{}"))); }, {"a", "b", "n"}},
        {"insertOrUpdate of a new record",
         [](DataStore& s) { EXPECT_TRUE(s.insertOrUpdate(kType, "n", parseJson("{}"))); }, {"a", "b", "n"}},
        {"insertObjectAsRow",
         [](DataStore& s) { EXPECT_TRUE(s.insertObjectAsRow(kType, parseJson("{\"n\":{},\"m\":{}}"))); },
         {"a", "b", "n", "m"}},
        {"insertObjectAsRowAndResize",
         [](DataStore& s) { EXPECT_TRUE(s.insertObjectAsRowAndResize(kType, parseJson("{\"n\":{}}"))); },
         {"a", "b", "n"}},
        {"deleteByIdentifier", [](DataStore& s) { EXPECT_TRUE(s.deleteByIdentifier(kType, "a")); }, {"b"}},
        {"deleteByType", [](DataStore& s) { EXPECT_TRUE(s.deleteByType(kType)); }, {}},
        {"reset", [](DataStore& s) { s.reset(); }, {}},
        {"syncCacheToDatabase (the cached records replace the table)",
         [](DataStore& s) {
             EXPECT_TRUE(s.putAndResizeOnCache(kType, "c", parseJson("{}")));
             EXPECT_TRUE(s.syncCacheToDatabase());
         },
         {"c"}},
        {"a rolled back batch",
         [](DataStore& s) {
             DataStore::Batch batch(s, kType);
             EXPECT_TRUE(s.insert(kType, "n", parseJson("{}")));
             EXPECT_EQ(s.findIdentifiersByType(kType), (Ids{"a", "b", "n"})) << "the batch's own read";
             batch.rollback();
         },
         {"a", "b"}},
        {"syncDatabaseToCache after a write behind the store",
         [](DataStore& s) {
             writeBehind("x");
             EXPECT_TRUE(s.syncDatabaseToCache());
         },
         {"a", "b", "x"}},
        {"init after a write behind the store",
         [](DataStore& s) {
             writeBehind("x");
             s.init(kBudget, false);
         },
         {"a", "b", "x"}},
        {"clearAllCache after a write behind the store",
         [](DataStore& s) {
             writeBehind("x");
             s.clearAllCache();
         },
         {"a", "b", "x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(jsonDir_ + "/" + kType + "_database");
        DataStore store;
        open(store);
        c.write(store);
        evictAll(store);
        EXPECT_EQ(store.findIdentifiersByType(kType), c.listed);
        const auto records = store.findByType(kType);
        EXPECT_EQ(records ? json_object_size(records.get()) : 0u, c.listed.size());
    }
}

TEST_F(TableListing, AListingReadWhileAnotherThreadWritesIsNotKept) {
    auto creator = std::make_shared<tovra::TableCreator<HookedTable>>(kType);
    auto* table = static_cast<HookedTable*>(creator->getDAOInstance().get());
    DataStore store;
    store.registerCreator(kType, creator);
    store.init(kBudget, false);
    ASSERT_TRUE(store.insert(kType, "a", parseJson("{}")));
    evictAll(store);
    // Between the table's answer and the store keeping it, another thread inserts a record.
    table->afterListing = [&store] {
        std::thread([&store] { EXPECT_TRUE(store.insert(kType, "late", parseJson("{}"))); }).join();
    };
    store.findIdentifiersByType(kType);
    evictAll(store);
    EXPECT_EQ(store.findIdentifiersByType(kType), (Ids{"a", "late"}));
    EXPECT_EQ(json_object_size(store.findByType(kType).get()), 2u);
}

TEST_F(TableListing, ARestartedStoreListsTheFileAgain) {
    // What another run of the process left in the file (here a second table object's delete)
    // is what a restarted store lists; the kept listing lives in the first store's memory only.
    DataStore before;
    open(before);
    ASSERT_TRUE(tovra::DatabaseDAOCreator(kType).getDAOInstance()->deleteByIdentifier("b"));
    EXPECT_EQ(before.findIdentifiersByType(kType), (Ids{"a", "b"})) << "kept until the store's next write";
    DataStore restarted;
    restarted.registerCreator(kType, std::make_shared<tovra::DatabaseDAOCreator>(kType));
    restarted.init(kBudget, false);
    evictAll(restarted);
    EXPECT_EQ(restarted.findIdentifiersByType(kType), (Ids{"a"}));
    EXPECT_EQ(json_object_size(restarted.findByType(kType).get()), 1u);
}
