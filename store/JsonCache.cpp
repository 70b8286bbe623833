/*
 * Supplies the JSON side of an LRU cache: what an entry weighs, which keys and values are
 * acceptable, who hears of a removal and when two records are equal. Weight comes from a recursive
 * walk of the record, equality from its text with sorted keys. Reads of the entries here take the
 * base class's recursive mutex, while the callback has a mutex of its own.
 */
#include "store/JsonCache.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "store/SharedJson.h"

namespace tovra {

namespace {

constexpr int32_t kEntryOverhead = 4;

// `ok` tells a failed dump from real text. JSON_ENCODE_ANY lets a bare scalar be dumped too;
// without it such a record would never equal itself.
std::string sortedText(json_t* value, bool& ok) {
    char* text = json_dumps(value, JSON_SORT_KEYS | JSON_ENCODE_ANY);
    ok = text != nullptr;
    if (!text) return "";
    std::string out(text);
    std::free(text);
    return out;
}

}  // namespace

JsonCache::JsonCache(int32_t maxSize) : LruCache(maxSize) {}

JsonCache::~JsonCache() {
    // Must run in this destructor: once it ends, virtual calls no longer reach this class's
    // entryRemoved and the callback would miss the entries.
    trimToSize(-1);
    std::lock_guard<std::mutex> lock(callbackMutex_);
    callback_ = nullptr;
}

void JsonCache::setEntryRemovedCallback(EntryRemovedCallback callback) {
    std::lock_guard<std::mutex> lock(callbackMutex_);
    callback_ = std::move(callback);
}

void JsonCache::entryRemoved(bool evicted, const std::string& key, Value oldValue, Value newValue) {
    // Called through a copy, outside the lock, so a callback may itself replace the callback
    // without deadlocking on this non-recursive mutex.
    EntryRemovedCallback callback;
    {
        std::lock_guard<std::mutex> lock(callbackMutex_);
        callback = callback_;
    }
    if (callback) callback(evicted, key, std::move(oldValue), std::move(newValue));
}

int32_t JsonCache::estimate(json_t* value) {
    if (!value) return 0;
    switch (json_typeof(value)) {
        case JSON_OBJECT: {
            int32_t sum = 0;
            const char* name;
            size_t nameLength;
            json_t* member;
            json_object_keylen_foreach(value, name, nameLength, member) {
                sum += static_cast<int32_t>(nameLength) + estimate(member);
            }
            return sum;
        }
        case JSON_ARRAY: {
            int32_t sum = 0;
            for (size_t i = 0; i < json_array_size(value); ++i) {
                json_t* element = json_array_get(value, i);
                if (!element) break;
                sum += estimate(element);
            }
            return sum;
        }
        case JSON_STRING:
            return static_cast<int32_t>(json_string_length(value)) + kScalarSize;
        case JSON_INTEGER:
        case JSON_REAL:
        case JSON_TRUE:
        case JSON_FALSE:
        case JSON_NULL:
            return kScalarSize;
    }
    return 0;
}

// Key "u1" with {"id":7,"tags":["ab"]}: id gives 2 + 8, tags 4 + (2 + 8), so 24; the key's 2 and
// the overhead of 4 make 30.
int32_t JsonCache::sizeOf(const std::string& key, const Value& value) {
    return estimate(value.get()) + static_cast<int32_t>(key.size()) + kEntryOverhead;
}

bool JsonCache::validKey(const std::string& key) { return !key.empty(); }

bool JsonCache::validValue(const Value& value) { return value != nullptr; }

int JsonCache::compare(const std::string& key, json_t* value) {
    const Value cached = get(key);
    if (!cached) return -1;
    bool okCached = false;
    bool okValue = false;
    const std::string a = sortedText(cached.get(), okCached);
    const std::string b = value ? sortedText(value, okValue) : std::string();
    // A null `value` leaves okValue false and so answers 1.
    if (!okCached || !okValue) return 1;
    // The sign follows text order, not numeric order: cached 10 against 9 gives -1, the same
    // answer as for an absent key.
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool JsonCache::sameRecord(json_t* a, json_t* b) {
    if (!a || !b) return false;
    bool okA = false;
    bool okB = false;
    const std::string textA = sortedText(a, okA);
    const std::string textB = sortedText(b, okB);
    return okA && okB && textA == textB;
}

JsonCache::Value JsonCache::getAllKeyValue() {
    std::vector<std::pair<std::string, Value>> entries;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex());
        entries = snapshotLocked();
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    json_t* object = json_object();
    // Takes a new reference without copying, so the result shares its records with the cache and
    // changing one changes both.
    for (const auto& [key, value] : entries) json_object_set(object, key.c_str(), value.get());
    return adoptJson(object);
}

JsonCache::Value JsonCache::getByKey(const std::string& key) {
    if (!validKey(key)) return nullptr;
    std::lock_guard<std::recursive_mutex> lock(mutex());
    return peekLocked(key);
}

}  // namespace tovra
