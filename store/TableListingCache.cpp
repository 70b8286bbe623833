/*
 * Every method works on one map under one mutex. Lists are handed out as shared pointers to const,
 * so a reader can go on using a list after forget() has dropped it.
 */
#include "store/TableListingCache.h"

namespace tovra {

TableListingCache::Listed::Listed(std::vector<std::string> list)
    : identifiers(std::move(list)), members(identifiers.begin(), identifiers.end()) {}

std::shared_ptr<const TableListingCache::Listed> TableListingCache::find(const std::string& type, uint64_t& generation) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Looking up creates the entry at generation 0, so a forgetAll() during the first read has
    // something to move on.
    const Listing& listing = listings_[type];
    generation = listing.generation;
    return listing.kept;
}

void TableListingCache::keep(const std::string& type, uint64_t generation, std::shared_ptr<const Listed> listed) {
    std::lock_guard<std::mutex> lock(mutex_);
    Listing& listing = listings_[type];
    // If find() gave 4 and a write's forget() made it 5, the list read under 4 is discarded here.
    if (listing.generation != generation) return;
    listing.kept = std::move(listed);
}

void TableListingCache::forget(const std::string& type) {
    std::shared_ptr<const Listed> dropped;  // freed after the lock is released
    std::lock_guard<std::mutex> lock(mutex_);
    Listing& listing = listings_[type];
    ++listing.generation;
    dropped = std::move(listing.kept);
}

void TableListingCache::forgetAll() {
    std::vector<std::shared_ptr<const Listed>> dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [type, listing] : listings_) {
        ++listing.generation;
        dropped.push_back(std::move(listing.kept));
    }
}

}  // namespace tovra
