// LruCache: a least-recently-used cache whose capacity is a budget of estimated bytes (sizeOf)
// rather than a number of entries. Recency is a list (front = most recently used) with a hash
// map from key to the entry and its list position, so a use, a put and an eviction cost O(1).
//
// Every operation, reads included, takes the cache's recursive lock. entryRemoved runs after the
// lock is released, on the thread that caused the removal: evicted is true for evictions by
// trimToSize, false for removal and replacement.
//
// Each entry keeps the size it was counted with when it was put, and leaving takes off exactly
// that: a value that changes after the put (a shared object changed in place) cannot drive
// the total below 0. The total never goes below 0.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <list>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tovra {

template <class K, class V>
class LruCache {
public:
    explicit LruCache(int32_t maxSize) : maxSize_(maxSize) {}
    virtual ~LruCache() = default;
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    virtual void entryRemoved(bool evicted, const K& key, V oldValue, V newValue) = 0;
    virtual int32_t sizeOf(const K& key, const V& value) = 0;
    virtual bool validKey(const K& key) = 0;
    virtual bool validValue(const V& value) = 0;

    // The value, moved to the front of the order; empty for a missing or invalid key or value.
    V get(const K& key) {
        if (!validKey(key)) return V{};
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        return useLocked(key);
    }

    // get() of each key in turn, under one taking of the lock: the same values (empty where
    // get() answers empty) and the same use order as that many get() calls.
    std::vector<V> getEach(const std::vector<const K*>& keys) {
        std::vector<V> values(keys.size());
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        for (size_t i = 0; i < keys.size(); ++i) {
            if (validKey(*keys[i])) values[i] = useLocked(*keys[i]);
        }
        return values;
    }

    // Adds or replaces; the previous value or empty. Trims to the budget afterwards.
    V put(const K& key, const V& value) {
        if (!validKey(key) || !validValue(value)) return V{};
        V previous{};
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            const int32_t size = sizeOf(key, value);
            size_ += size;
            auto it = entries_.find(key);
            if (it == entries_.end()) {
                order_.push_front(key);
                entries_.emplace(key, Entry{value, size, order_.begin()});
            } else {
                previous = useLocked(key);  // counts as a use
                shrinkLocked(it->second.size);
                it->second.value = value;
                it->second.size = size;
            }
        }
        if (previous) entryRemoved(false, key, previous, value);
        trimToSize(getMaxSize());
        return previous;
    }

    // The removed value or empty.
    V remove(const K& key) {
        if (!validKey(key)) return V{};
        V removed{};
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            auto it = entries_.find(key);
            if (it != entries_.end()) {
                removed = it->second.value;
                shrinkLocked(it->second.size);
                order_.erase(it->second.position);
                entries_.erase(it);
            }
        }
        if (removed) entryRemoved(false, key, removed, V{});
        return removed;
    }

    // A new budget; values below 1 are ignored.
    void resize(int32_t maxSize) {
        if (maxSize < 1) return;
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            maxSize_ = maxSize;
        }
        trimToSize(maxSize);
    }

    // Grows the budget, when needed, so that `extra` more bytes fit without an eviction.
    void growToFit(int32_t extra) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (size_ + extra > maxSize_) maxSize_ = size_ + extra;
    }

    // Evicts least recently used entries until the size is at most max; -1 empties the cache.
    void trimToSize(int32_t max) {
        for (;;) {
            K key{};
            V value{};
            {
                std::lock_guard<std::recursive_mutex> lock(mutex_);
                if (size_ <= 0 || size_ <= max || entries_.empty()) break;
                key = order_.back();
                auto it = entries_.find(key);
                value = it->second.value;
                shrinkLocked(it->second.size);
                entries_.erase(it);
                order_.pop_back();
            }
            entryRemoved(true, key, value, V{});
        }
    }

    int32_t safeSizeOf(const K& key, const V& value) { return sizeOf(key, value); }

    // Removes the first occurrence of the key from a recency order kept as a double-ended
    // queue, searching from the front (the cache itself keeps a list with positions instead).
    static void eraseFromDeque(std::deque<K>& order, const K& key) {
        const auto it = std::find(order.begin(), order.end(), key);
        if (it != order.end()) order.erase(it);
    }

    int32_t getSize() const {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        return size_;
    }
    int32_t getMaxSize() const {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        return maxSize_;
    }
    size_t count() const {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        return entries_.size();
    }

protected:
    struct Entry {
        V value;
        int32_t size;  // sizeOf at the put
        typename std::list<K>::iterator position;
    };

    // The value without a use; empty when missing.
    V peekLocked(const K& key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? V{} : it->second.value;
    }
    // The entries in no particular order (under the caller's lock).
    std::vector<std::pair<K, V>> snapshotLocked() const {
        std::vector<std::pair<K, V>> out;
        out.reserve(entries_.size());
        for (const auto& [key, entry] : entries_) out.emplace_back(key, entry.value);
        return out;
    }
    std::recursive_mutex& mutex() const { return mutex_; }

private:
    void shrinkLocked(int32_t size) { size_ = std::max<int32_t>(0, size_ - size); }

    V useLocked(const K& key) {
        auto it = entries_.find(key);
        if (it == entries_.end() || !validValue(it->second.value)) return V{};
        order_.splice(order_.begin(), order_, it->second.position);
        return it->second.value;
    }

    mutable std::recursive_mutex mutex_;
    std::unordered_map<K, Entry> entries_;
    std::list<K> order_;
    int32_t size_ = 0;
    int32_t maxSize_;
};

}  // namespace tovra
