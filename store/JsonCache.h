// JsonCache: the LruCache of JSON records by identifier, with the budget measured in the
// estimate below, and an entry-removed callback for the document store.
//
// Estimate: sizeOf(key, value) = estimate(value) + key bytes + 4, where an object is the sum
// of (member name bytes + estimate(member)), an array the sum of its elements, a string its
// bytes + 8, and every scalar (integer, real, true, false, null) 8; empty containers are 0.
// compare() treats two records as equal when they serialise alike with sorted keys (member
// order does not matter; 1 and 1.0 differ).
#pragma once

#include <jansson.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "store/LruCache.h"

namespace tovra {

class JsonCache : public LruCache<std::string, std::shared_ptr<json_t>> {
public:
    using Value = std::shared_ptr<json_t>;
    using EntryRemovedCallback = std::function<void(bool evicted, const std::string& key, Value oldValue, Value newValue)>;

    static constexpr int32_t kScalarSize = 8;

    explicit JsonCache(int32_t maxSize);
    // Empties the cache first (the callback hears every entry as an eviction).
    ~JsonCache() override;

    void put(const std::string& key, Value value) { LruCache::put(key, value); }
    void remove(const std::string& key) { LruCache::remove(key); }

    void setEntryRemovedCallback(EntryRemovedCallback callback);
    void entryRemoved(bool evicted, const std::string& key, Value oldValue, Value newValue) override;
    int32_t sizeOf(const std::string& key, const Value& value) override;
    bool validKey(const std::string& key) override;
    bool validValue(const Value& value) override;

    // 0 when the cached value equals `value` (the lookup is a use); -1 when nothing is cached.
    int compare(const std::string& key, json_t* value);
    // Whether two records are equal in the sense of compare().
    static bool sameRecord(json_t* a, json_t* b);
    // A new object with every entry, members in key order.
    virtual Value getAllKeyValue();
    // The cached value without moving it in the order; null when not cached.
    virtual Value getByKey(const std::string& key);

    static int32_t estimate(json_t* value);

private:
    std::mutex callbackMutex_;
    EntryRemovedCallback callback_;
};

}  // namespace tovra
