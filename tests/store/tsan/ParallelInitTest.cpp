// The document store's parallel load and concurrent use, on real threads, for ThreadSanitizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/dispatch/Dispatch.h"
#include "platform/files/Settings.h"
#include "store/DataStore.h"
#include "store/DatabaseDAOCreator.h"
#include "store/SharedJson.h"
#include "store/SocialFriendsDAOCreator.h"
#include "store/UserDefaultManager.h"
#include "tests/store/StoreFixture.h"

using namespace tovra::testing;

namespace {

// Both tests derive type names and expected results from these two counts. The 50 writes below
// pair type n % 16 with identifier n % 40; such a pair first repeats after 80 steps, so each
// delete names a different filled row.
constexpr int kTypes = 16;
constexpr int kRecordsPerType = 40;

std::string typeName(int t) { return "user_type_" + std::to_string(t); }

class ParallelStore : public StoreFixture {
protected:
    // Rows go in through the creators' DAOs before a store exists, so what a test later finds in
    // the cache has come from the store's own load.
    void fillTables() {
        for (int t = 0; t < kTypes; ++t) {
            tovra::DatabaseDAOCreator creator(typeName(t));
            json_t* rows = json_object();
            for (int i = 0; i < kRecordsPerType; ++i) {
                // The row object takes over the reference json_pack returns, so nothing is
                // released here.
                json_object_set_new(rows, std::to_string(i).c_str(), json_pack("{s:i,s:i}", "type", t, "id", i));
            }
            ASSERT_TRUE(creator.getDAOInstance()->insertObjectAsRow(tovra::adoptJson(rows)));
        }
    }
    // Names must match those of fillTables, or the filled rows are not found. The social type goes
    // through a different creator and gets no rows from fillTables.
    void registerTypes(tovra::DataStore& store) {
        for (int t = 0; t < kTypes; ++t) {
            store.registerCreator(typeName(t), std::make_shared<tovra::DatabaseDAOCreator>(typeName(t)));
        }
        store.registerCreator("social_friends", std::make_shared<tovra::SocialFriendsDAOCreator>("social_friends"));
    }
};

}  // namespace

TEST_F(ParallelStore, InitLoadsEveryTypeInParallel) {
    fillTables();
    tovra::DataStore store;
    registerTypes(store);
    store.init(256, false);  // small budget: every loading task grows its own cache
    for (int t = 0; t < kTypes; ++t) {
        for (int i = 0; i < kRecordsPerType; ++i) {
            ASSERT_TRUE(store.findByIdentifierFromCache(typeName(t), std::to_string(i))) << t << "/" << i;
        }
    }
    // 16 types with 40 rows each make 640 records, but the identifiers are "0" to "39" in every
    // type, so 40 distinct ones remain.
    EXPECT_EQ(store.getNumberOfIdentifier(), kRecordsPerType);  // identifiers repeat across types
    ASSERT_TRUE(store.syncDatabaseToCache());  // the same parallel load again, over filled caches
    EXPECT_EQ(json_object_size(store.findAllFromCache().get()), static_cast<size_t>(kRecordsPerType));
}

TEST_F(ParallelStore, ReadersAndWritersOnSeveralThreads) {
    fillTables();
    tovra::DataStore store;
    registerTypes(store);
    store.init(524288, false);

    // The request queue applies answers while the main thread reads and other work runs on
    // the global queue: the store, its caches and the settings must stay consistent.
    auto requestQueue = dispatch::Queue::serial("Request Queue");
    std::atomic<int> writes{0};
    for (int n = 0; n < 50; ++n) {
        // n is copied because the loop moves on before the task runs; store and writes are
        // references, so the tasks must finish before the test's locals go.
        requestQueue->async([&store, &writes, n] {
            const std::string type = typeName(n % kTypes);
            store.insertOrUpdateAndResize(type, "w" + std::to_string(n), tovra::adoptJson(json_pack("{s:i}", "n", n)));
            // For n = 17 the task adds w17 and c17 to user_type_1 and deletes its row 17. Deleted
            // identifiers are bare numbers, so no delete can remove a "w" or "c" record checked at
            // the end.
            store.deleteByIdentifier(type, std::to_string(n % kRecordsPerType));
            // Cache only: whole-type reads find it through the index, not the table's listing.
            store.putAndResizeOnCache(type, "c" + std::to_string(n), tovra::adoptJson(json_pack("{s:i}", "c", n)));
            writes.fetch_add(1);
        });
    }
    dispatch::Group group;
    for (int t = 0; t < 4; ++t) {
        group.async(dispatch::global(), [&store, t] {
            for (int i = 0; i < 30; ++i) {
                store.findByType(typeName((t + i) % kTypes));
                store.findIdentifiersByType(typeName((t + i + 1) % kTypes));
                store.findByIdentifier(typeName(t), std::to_string(i % kRecordsPerType));
                // Each task has its own key and counts up to 29, so the final value does not
                // depend on how the threads interleave.
                tovra::UserDefaultManager::getInstance()->setIntegerForKey("counter_" + std::to_string(t), i);
            }
        });
    }
    for (int i = 0; i < 100; ++i) {
        store.findByTypeFromCache(typeName(i % kTypes));
        store.getCachedSize(typeName(i % kTypes));
        store.findAllFromCache();
    }
    // The group covers the four reader tasks alone; the request queue's writes need the wait that
    // follows before results are checked.
    group.wait();
    ASSERT_TRUE(dispatch::testing::waitBackgroundIdle());
    EXPECT_EQ(writes.load(), 50);
    for (int n = 0; n < 50; ++n) {
        EXPECT_TRUE(store.findByIdentifier(typeName(n % kTypes), "w" + std::to_string(n))) << n;
        const auto all = store.findByType(typeName(n % kTypes));
        EXPECT_TRUE(json_object_get(all.get(), ("c" + std::to_string(n)).c_str())) << n;
        const auto identifiers = store.findIdentifiersByType(typeName(n % kTypes));
        EXPECT_NE(std::find(identifiers.begin(), identifiers.end(), "c" + std::to_string(n)), identifiers.end()) << n;
    }
    for (int t = 0; t < 4; ++t) {
        // The default of -1 tells a lost key from a stale count.
        EXPECT_EQ(tovra::UserDefaultManager::getInstance()->getIntegerForKey("counter_" + std::to_string(t), -1), 29);
    }
}
