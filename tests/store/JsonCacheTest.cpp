// The size-bounded JSON cache: the size estimate, recency and eviction order (one read and
// several in one call), replacement and comparison.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "store/JsonCache.h"
#include "tests/support/JsonHelpers.h"
#include "store/SharedJson.h"

using testsupport::dumpJson;
using testsupport::parseJson;
using tovra::adoptJson;
using tovra::JsonCache;

namespace {

struct Removal {
    bool evicted;
    std::string key;
    std::string oldValue;
    std::string newValue;
};


}  // namespace

TEST(JsonCache, SizeEstimate) {
    JsonCache cache(1000);
    struct Case {
        const char* json;
        int32_t estimate;
    };
    const Case cases[] = {{"{\"a\":1,\"bb\":\"xyz\"}", 22}, {"{}", 0},  {"[]", 0},      {"[1,2.5,true,null]", 32},
                          {"\"\"", 8},                      {"{\"k\":{\"n\":[false]}}", 10}};
    for (const auto& c : cases) EXPECT_EQ(JsonCache::estimate(parseJson(c.json).get()), c.estimate) << c.json;
    EXPECT_EQ(cache.sizeOf("abc", parseJson("{\"a\":1,\"bb\":\"xyz\"}")), 29);
    EXPECT_EQ(JsonCache::estimate(nullptr), 0);
}

TEST(JsonCache, EvictsLeastRecentlyUsedWithinBudget) {
    const auto record = parseJson("{\"a\":1,\"bb\":\"xyz\"}");  // 29 bytes under a 3-character key
    // Between the second and third put "k01" is left alone, read, or written again: a read and
    // a replacement are both uses, so "k02" becomes the least recently used. ReadEach reads
    // "k02" and then "k01" in one getEach (with a missing and an invalid key between): the
    // uses in that order, so again "k02" is the least recently used.
    enum class Touch { None, Read, Rewrite, ReadEach };
    for (Touch touch : {Touch::None, Touch::Read, Touch::Rewrite, Touch::ReadEach}) {
        std::vector<Removal> removals;  // outlives the cache, which reports its last entries
        JsonCache cache(60);
        cache.setEntryRemovedCallback([&](bool evicted, const std::string& key, auto oldValue, auto newValue) {
            if (evicted) removals.push_back({evicted, key, dumpJson(oldValue), dumpJson(newValue)});
        });
        cache.put("k01", record);
        cache.put("k02", record);
        if (touch == Touch::Read) {
            EXPECT_TRUE(cache.get("k01"));
        } else if (touch == Touch::Rewrite) {
            cache.put("k01", parseJson("{\"a\":2,\"bb\":\"xyz\"}"));
        } else if (touch == Touch::ReadEach) {
            const std::string k01 = "k01", k02 = "k02", missing = "k09", invalid;
            const auto values = cache.getEach({&k02, &missing, &invalid, &k01});
            ASSERT_EQ(values.size(), 4u);
            EXPECT_EQ(values[0], record);
            EXPECT_EQ(values[1], nullptr);
            EXPECT_EQ(values[2], nullptr);
            EXPECT_EQ(values[3], record);
        }
        cache.put("k03", record);
        ASSERT_EQ(removals.size(), 1u);
        EXPECT_EQ(removals[0].key, touch == Touch::None ? "k01" : "k02");
        EXPECT_EQ(cache.getSize(), 58);
        EXPECT_EQ(cache.count(), 2u);

        // Evictions keep going from the least recent end; -1 empties the cache.
        cache.put("k04", record);
        ASSERT_EQ(removals.size(), 2u);
        EXPECT_EQ(removals[1].key, touch == Touch::None ? "k02" : "k01");
        cache.trimToSize(-1);
        EXPECT_EQ(cache.count(), 0u);
        EXPECT_EQ(cache.getSize(), 0);
        ASSERT_EQ(removals.size(), 4u);
        EXPECT_EQ(removals[2].key, "k03");
        EXPECT_EQ(removals[3].key, "k04");
    }
}

TEST(JsonCache, ReplacementReportsOldAndNewAndAdjustsSize) {
    std::vector<Removal> removals;
    JsonCache cache(1000);
    cache.setEntryRemovedCallback([&](bool evicted, const std::string& key, auto oldValue, auto newValue) {
        removals.push_back({evicted, key, dumpJson(oldValue), dumpJson(newValue)});
    });
    cache.put("key", parseJson("{\"a\":1}"));      // 1 + 8 + 3 + 4 = 16
    cache.put("key", parseJson("{\"a\":\"xy\"}"));  // 1 + 10 + 3 + 4 = 18
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_FALSE(removals[0].evicted);
    EXPECT_EQ(removals[0].oldValue, "{\"a\":1}");
    EXPECT_EQ(removals[0].newValue, "{\"a\":\"xy\"}");
    EXPECT_EQ(cache.getSize(), 18);

    cache.remove("key");
    ASSERT_EQ(removals.size(), 2u);
    EXPECT_FALSE(removals[1].evicted);
    EXPECT_EQ(removals[1].newValue, "null");
    EXPECT_EQ(cache.getSize(), 0);

    cache.put("", parseJson("{}"));  // refused
    cache.put("null", nullptr);
    EXPECT_EQ(cache.count(), 0u);
    cache.resize(0);
    EXPECT_EQ(cache.getMaxSize(), 1000);
}

TEST(JsonCache, CompareIgnoresMemberOrderButNotNumberKind) {
    JsonCache cache(1000);
    cache.put("r", parseJson("{\"a\":1,\"b\":[1,2]}"));
    EXPECT_EQ(cache.compare("r", parseJson("{\"b\":[1,2],\"a\":1}").get()), 0);
    EXPECT_NE(cache.compare("r", parseJson("{\"a\":1.0,\"b\":[1,2]}").get()), 0);
    EXPECT_EQ(cache.compare("missing", parseJson("{}").get()), -1);

    std::deque<std::string> order{"a", "b", "a"};
    JsonCache::eraseFromDeque(order, "a");  // the first one only
    EXPECT_EQ(order, (std::deque<std::string>{"b", "a"}));
}

TEST(JsonCache, GetByKeyDoesNotCountAsAUseAndDestructorEvictsAll) {
    std::vector<std::string> evicted;
    {
        JsonCache cache(40);
        cache.setEntryRemovedCallback([&](bool e, const std::string& key, auto, auto) {
            if (e) evicted.push_back(key);
        });
        cache.put("a", parseJson("{\"x\":1}"));  // 1 + 8 + 1 + 4 = 14
        cache.put("b", parseJson("{\"x\":1}"));
        EXPECT_TRUE(cache.getByKey("a"));  // no use: "a" stays least recent
        cache.put("c", parseJson("{\"x\":1}"));
        ASSERT_EQ(evicted, std::vector<std::string>{"a"});
        auto all = cache.getAllKeyValue();
        EXPECT_EQ(testsupport::dumpJsonInOrder(all.get()), "{\"b\":{\"x\":1},\"c\":{\"x\":1}}");
    }
    EXPECT_EQ(evicted.size(), 3u);
}
