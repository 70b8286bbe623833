/*
 * Deep-copies every registered type's records at construction, then finds and undoes later
 * differences. restore() takes its work list from changedTypes(), which compares the copies with
 * the store's cache, and rewrites just the differing records in one batch per type.
 * storedAsTemplate() makes the same comparison against the database instead.
 */
#include "fuzz/support/StoreTemplate.h"

#include "fuzz/support/FuzzSupport.h"
#include "store/SharedJson.h"

namespace fuzz {

namespace {

std::shared_ptr<json_t> copyOrEmpty(json_t* records) {
    // A missing table becomes an empty object, so callers can iterate over or compare the result
    // without a null test.
    return tovra::adoptJson(records ? json_deep_copy(records) : json_object());
}

}  // namespace

StoreTemplate::StoreTemplate(tovra::DataStore& store) : store_(store), types_(store.getRegisteredType()) {
    for (const auto& type : types_) records_[type] = current(type);
}

std::shared_ptr<json_t> StoreTemplate::current(const std::string& type) {
    return copyOrEmpty(store_.findByType(type).get());
}

std::vector<std::string> StoreTemplate::changedTypes(const std::vector<bool>& readAsTemplate) {
    std::vector<std::string> out;
    for (size_t i = 0; i < types_.size(); ++i) {
        // Flags may be fewer than the types: with none given, every type is compared.
        if (i < readAsTemplate.size() && readAsTemplate[i]) continue;
        const auto& type = types_[i];
        const auto& records = records_.at(type);
        // The cache, which every write goes through (a failed batch reloads it from the table):
        // no table read per type. A record it lost counts as a change and is put back.
        const auto now = store_.findByTypeFromCache(type);
        // A type the cache has nothing for matches only an empty template.
        const bool same = now ? json_equal(now.get(), records.get()) : json_object_size(records.get()) == 0;
        if (!same) out.push_back(type);
    }
    return out;
}

const std::shared_ptr<json_t>& StoreTemplate::records(const std::string& type) const {
    static const std::shared_ptr<json_t> none = tovra::adoptJson(json_object());
    const auto it = records_.find(type);
    return it == records_.end() ? none : it->second;
}

bool StoreTemplate::storedAsTemplate(const std::string& type) {
    const auto stored = store_.findByTypeFromDB(type);
    const auto& want = records(type);
    return stored ? json_equal(stored.get(), want.get()) : json_object_size(want.get()) == 0;
}

std::vector<std::string> StoreTemplate::restore(const std::vector<bool>& readAsTemplate) {
    const auto changed = changedTypes(readAsTemplate);
    for (const auto& type : changed) {
        // Only the records that differ: those the template lacks go, the others are put back.
        json_t* want = records_[type].get();
        const auto now = current(type);
        tovra::DataStore::Batch batch(store_, type);
        bool rewritten = true;
        const char* id;
        json_t* record;
        // The loop walks a private copy, so deleting from the store cannot disturb the iteration.
        json_object_foreach(now.get(), id, record) {
            // The store call stands before the `&&`, so the remaining records are still written
            // after one fails.
            if (!json_object_get(want, id)) rewritten = store_.deleteByIdentifier(type, id) && rewritten;
        }
        json_object_foreach(want, id, record) {
            json_t* held = json_object_get(now.get(), id);
            if (!held || !json_equal(held, record)) {
                rewritten = store_.insertOrUpdate(type, id, tovra::adoptJson(json_deep_copy(record))) && rewritten;
            }
        }
        if (!rewritten || !batch.commit()) fail("the table " + type + " was restored from the template");
    }
    return changed;
}

}  // namespace fuzz
