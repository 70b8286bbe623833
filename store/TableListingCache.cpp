#include "store/TableListingCache.h"

namespace tovra {

bool TableListingCache::find(const std::string& type, std::vector<std::string>& identifiers, uint64_t& generation) {
    std::lock_guard<std::mutex> lock(mutex_);
    Listing& listing = listings_[type];
    generation = listing.generation;
    if (!listing.kept) return false;
    identifiers.insert(identifiers.end(), listing.identifiers.begin(), listing.identifiers.end());
    return true;
}

void TableListingCache::keep(const std::string& type, uint64_t generation, const std::vector<std::string>& identifiers) {
    std::lock_guard<std::mutex> lock(mutex_);
    Listing& listing = listings_[type];
    if (listing.generation != generation) return;
    listing.identifiers = identifiers;
    listing.kept = true;
}

void TableListingCache::forget(const std::string& type) {
    std::lock_guard<std::mutex> lock(mutex_);
    Listing& listing = listings_[type];
    ++listing.generation;
    listing.kept = false;
    listing.identifiers.clear();
}

void TableListingCache::forgetAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [type, listing] : listings_) {
        ++listing.generation;
        listing.kept = false;
        listing.identifiers.clear();
    }
}

}  // namespace tovra
