#include "store/DataStore.h"

#include <algorithm>

#include <limits>
#include <unordered_set>

#include "platform/dispatch/Dispatch.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {

bool isContainer(const DataStore::Json& record) {
    return record && (json_is_object(record.get()) || json_is_array(record.get()));
}

// Forgets every kept table listing when it goes out of scope, however the bulk copy ended.
class ForgetListings {
public:
    explicit ForgetListings(TableListingCache& listings) : listings_(listings) {}
    ~ForgetListings() { listings_.forgetAll(); }
    ForgetListings(const ForgetListings&) = delete;
    ForgetListings& operator=(const ForgetListings&) = delete;

private:
    TableListingCache& listings_;
};

int32_t clampBudget(long size) {
    if (size > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (size < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(size);
}

}  // namespace

DataStore::DataStore() = default;

DataStore::~DataStore() { clearAllCache(); }

// ---------------------------------------------------------------------------------------------
// Registration and loading
// ---------------------------------------------------------------------------------------------

void DataStore::registerCreator(const std::string& type, std::shared_ptr<DAOCreator> creator) {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    creators_[type] = std::move(creator);
}

std::vector<std::string> DataStore::getRegisteredType() const {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    std::vector<std::string> types;
    for (const auto& [type, creator] : creators_) types.push_back(type);
    return types;
}

void DataStore::init(long cacheSize, bool dropTables) {
    const BatchGate::Pass pass(gate_);
    initialized_ = false;
    std::vector<std::pair<std::string, std::shared_ptr<DAOCreator>>> creators;
    {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        creators.assign(creators_.begin(), creators_.end());
    }
    for (const auto& [type, creator] : creators) {
        auto cache = std::make_shared<JsonCache>(clampBudget(cacheSize));
        cache->setEntryRemovedCallback([this, type = type](bool evicted, const std::string& key, Json, Json) {
            if (!evicted) return;
            // Nothing of the identifier is cached after its eviction: every pair of it goes (an
            // identifier inserted twice has two pairs for its one cached record).
            std::lock_guard<std::recursive_mutex> lock(lock_);
            index_.removeAll(type, key);
        });
        std::shared_ptr<JsonCache> previous;
        {
            std::lock_guard<std::recursive_mutex> lock(lock_);
            previous = std::exchange(types_[type].cache, cache);
        }
        previous.reset();  // its evictions leave the index through its own callback
        if (dropTables && creator) {
            if (auto table = creator->getDAOInstance()) table->deleteAll();
        }
    }
    reloadDataToCache();
    initialized_ = true;
}

void DataStore::reloadDataToCache() {
    std::vector<std::pair<std::string, std::shared_ptr<DatabaseDAO>>> work;
    {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        for (const auto& [type, creator] : creators_) {
            auto table = creator ? creator->getDAOInstance() : nullptr;
            TypeRefs& refs = types_[type];
            refs.table = table;
            refs.tableSet = true;
            work.emplace_back(type, table);
        }
    }
    // A reload reads the truth from the files: the tables may be new objects or written since.
    listings_.forgetAll();
    // No lock is held while waiting: the tasks take it to add index pairs. A type this thread
    // holds a batch on is loaded here: its table answers only this thread until the batch ends.
    dispatch::Group group;
    for (const auto& [type, table] : work) {
        if (gate_.ownedByCaller(type)) {
            loadDataToCache(type, table);
            continue;
        }
        group.async(dispatch::global(dispatch::Priority::Default),
                    [this, type = type, table = table] { loadDataToCache(type, table); });
    }
    group.wait();
}

void DataStore::loadDataToCache(const std::string& type, std::shared_ptr<DatabaseDAO> table) {
    if (!table) return;
    auto cache = cacheFor(type);
    if (!cache) return;
    const Json all = table->findAll();
    if (!all || !json_is_object(all.get())) return;
    const char* key;
    json_t* value;
    json_object_foreach(all.get(), key, value) {
        if (!value) break;
        const Json record = retainJson(value);
        grow(*cache, key, record);
        cache->put(key, record);
        std::lock_guard<std::recursive_mutex> lock(lock_);
        index_.add(type, key);
    }
}

DataStore::Batch::Batch(DataStore& store, const std::string& type)
    : store_(store), type_(type), table_(store.tableFor(type)) {
    if (!table_) return;
    store_.gate_.open(type_);
    open_ = table_->beginBatch();
    if (!open_) store_.gate_.close(type_);
}

DataStore::Batch::~Batch() { commit(); }

bool DataStore::Batch::commit() {
    if (!open_) return false;
    open_ = false;
    const bool committed = table_->endBatch();
    if (!committed) store_.reloadType(type_, table_);
    store_.gate_.close(type_);
    return committed;
}

bool DataStore::Batch::rollback() {
    if (open_) table_->abandonBatch();
    commit();
    return false;
}

void DataStore::reloadType(const std::string& type, const std::shared_ptr<DatabaseDAO>& table) {
    listings_.forget(type);  // the table is back as it was before the batch
    auto cache = cacheFor(type);
    if (!cache) return;
    cache->trimToSize(-1);
    {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        index_.eraseType(type);
    }
    loadDataToCache(type, table);
}

// ---------------------------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------------------------

std::shared_ptr<DatabaseDAO> DataStore::tableFor(const std::string& type) const {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    const auto it = types_.find(type);
    return it == types_.end() ? nullptr : it->second.table;
}

std::shared_ptr<JsonCache> DataStore::cacheFor(const std::string& type) const {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    const auto it = types_.find(type);
    return it == types_.end() ? nullptr : it->second.cache;
}

bool DataStore::lookup(const std::string& type, std::shared_ptr<DatabaseDAO>* table,
                       std::shared_ptr<JsonCache>* cache) const {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    const auto it = types_.find(type);
    if (it == types_.end() || !it->second.table || !it->second.cache) return false;
    if (table) *table = it->second.table;
    *cache = it->second.cache;
    return true;
}

bool DataStore::unchanged(JsonCache& cache, DatabaseDAO& table, const std::string& identifier, const Json& record) {
    if (cache.compare(identifier, record.get()) != 0) return false;
    const Json stored = table.findByIdentifier(identifier);
    return stored && JsonCache::sameRecord(stored.get(), record.get());
}

void DataStore::grow(JsonCache& cache, const std::string& identifier, const Json& record) {
    cache.growToFit(cache.sizeOf(identifier, record));
}

std::shared_ptr<JsonCache> DataStore::grownCacheFor(const std::string& type, const std::string& identifier,
                                                    const Json& record) {
    auto cache = cacheFor(type);
    if (!tableFor(type) || !cache) return nullptr;
    grow(*cache, identifier, record);
    return cache;
}

void DataStore::appendIndexedIdentifiers(const std::string& type,
                                         const std::shared_ptr<const TableListingCache::Listed>& listed,
                                         std::vector<std::string>& extra) const {
    IndexedExtras& kept = extras_[type];
    if (kept.listed != listed || kept.indexChanges != index_.changes()) {
        kept.identifiers.clear();
        std::unordered_set<std::string> added;
        index_.forEachIdentifier(type, [&](const std::string& identifier) {
            if ((!listed || listed->members.count(identifier) == 0) && added.insert(identifier).second) {
                kept.identifiers.push_back(identifier);
            }
        });
        kept.listed = listed;
        kept.indexChanges = index_.changes();
    }
    extra.insert(extra.end(), kept.identifiers.begin(), kept.identifiers.end());
}

std::shared_ptr<const TableListingCache::Listed> DataStore::listTable(const std::string& type, DatabaseDAO& table) {
    uint64_t generation = 0;
    if (auto kept = listings_.find(type, generation)) return kept;
    std::vector<std::string> identifiers;
    if (!table.getAllIdentifier(identifiers)) return nullptr;
    auto listed = std::make_shared<const TableListingCache::Listed>(std::move(identifiers));
    listings_.keep(type, generation, listed);
    return listed;
}

std::vector<std::pair<std::string, std::shared_ptr<DatabaseDAO>>> DataStore::tablesSnapshot() const {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    std::vector<std::pair<std::string, std::shared_ptr<DatabaseDAO>>> tables;
    for (const auto& [type, refs] : types_) {
        if (refs.tableSet) tables.emplace_back(type, refs.table);
    }
    return tables;
}

std::vector<std::shared_ptr<JsonCache>> DataStore::cachesSnapshot() const {
    std::lock_guard<std::recursive_mutex> lock(lock_);
    std::vector<std::shared_ptr<JsonCache>> caches;
    for (const auto& [type, refs] : types_) {
        if (refs.cache) caches.push_back(refs.cache);
    }
    return caches;
}

void DataStore::emptyCaches() {
    for (const auto& cache : cachesSnapshot()) cache->trimToSize(-1);
}

// ---------------------------------------------------------------------------------------------
// Writing one record
// ---------------------------------------------------------------------------------------------

bool DataStore::insert(const std::string& type, const std::string& identifier, Json record) {
    const BatchGate::Pass pass(gate_, type);
    auto table = tableFor(type);
    auto cache = cacheFor(type);
    if (!table || !cache || !isContainer(record)) return false;
    std::lock_guard<std::recursive_mutex> lock(lock_);
    // The index pair before the record: a record larger than the budget is evicted by its own
    // put, and its eviction must find the pair to take it out (the record is then in the table
    // only). The eviction callback runs after the cache's lock is released, so taking the store
    // lock first keeps the usual order.
    index_.add(type, identifier);
    cache->put(identifier, record);
    const bool written = table->insert(identifier, record);
    listings_.forget(type);
    return written;
}

bool DataStore::update(const std::string& type, const std::string& identifier, Json record) {
    const BatchGate::Pass pass(gate_, type);
    auto table = tableFor(type);
    auto cache = cacheFor(type);
    if (!table || !cache || !isContainer(record)) return false;
    if (!cache->getByKey(identifier)) return false;
    if (unchanged(*cache, *table, identifier, record)) return true;
    cache->put(identifier, record);
    const bool written = table->update(identifier, record);
    listings_.forget(type);
    return written;
}

bool DataStore::insertOrUpdate(const std::string& type, const std::string& identifier, Json record) {
    const BatchGate::Pass pass(gate_, type);
    auto table = tableFor(type);
    auto cache = cacheFor(type);
    if (!table || !cache) return false;
    if (unchanged(*cache, *table, identifier, record)) return true;
    if (!findByIdentifier(type, identifier)) return insert(type, identifier, record);
    return update(type, identifier, record);
}

bool DataStore::insertAndResize(const std::string& type, const std::string& identifier, Json record) {
    return grownCacheFor(type, identifier, record) && insert(type, identifier, record);
}

bool DataStore::updateAndResize(const std::string& type, const std::string& identifier, Json record) {
    return grownCacheFor(type, identifier, record) && update(type, identifier, record);
}

bool DataStore::insertOrUpdateAndResize(const std::string& type, const std::string& identifier, Json record) {
    const BatchGate::Pass pass(gate_, type);
    std::lock_guard<std::recursive_mutex> lock(lock_);
    return grownCacheFor(type, identifier, record) && insertOrUpdate(type, identifier, record);
}

bool DataStore::putAndResizeOnCache(const std::string& type, const std::string& identifier, Json record) {
    auto cache = grownCacheFor(type, identifier, record);
    if (!cache) return false;
    cache->put(identifier, record);
    std::lock_guard<std::recursive_mutex> lock(lock_);
    index_.addIfAbsent(type, identifier);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Writing an object of records
// ---------------------------------------------------------------------------------------------

bool DataStore::writeObjectAsRows(const std::string& type, const Json& object, RowWrite mode) {
    const BatchGate::Pass pass(gate_, type);
    auto table = tableFor(type);
    auto cache = cacheFor(type);
    if (!table || !cache || !object || !json_is_object(object.get())) return false;
    std::lock_guard<std::recursive_mutex> lock(lock_);
    const char* key;
    json_t* value;
    json_object_foreach(object.get(), key, value) {
        if (!value) break;
        const Json record = retainJson(value);
        if (mode == RowWrite::Insert) {
            if (!isContainer(record)) return false;
        } else {
            grow(*cache, key, record);
        }
        cache->put(key, record);
        if (mode == RowWrite::CacheAndResize) {
            index_.addIfAbsent(type, key);
        } else {
            index_.add(type, key);
        }
    }
    if (mode == RowWrite::CacheAndResize) return true;
    const bool written = table->insertObjectAsRow(object);
    listings_.forget(type);
    return written;
}

bool DataStore::insertObjectAsRow(const std::string& type, Json object) {
    return writeObjectAsRows(type, object, RowWrite::Insert);
}

bool DataStore::insertObjectAsRowAndResize(const std::string& type, Json object) {
    return writeObjectAsRows(type, object, RowWrite::InsertAndResize);
}

bool DataStore::putObjectAsRowAndResizeOnCache(const std::string& type, Json object) {
    return writeObjectAsRows(type, object, RowWrite::CacheAndResize);
}

// ---------------------------------------------------------------------------------------------
// Deleting
// ---------------------------------------------------------------------------------------------

bool DataStore::deleteByIdentifier(const std::string& type, const std::string& identifier) {
    const BatchGate::Pass pass(gate_, type);
    auto table = tableFor(type);
    auto cache = cacheFor(type);
    if (!table || !cache) return false;
    cache->remove(identifier);
    std::lock_guard<std::recursive_mutex> lock(lock_);
    index_.removeOne(type, identifier);
    const bool written = table->deleteByIdentifier(identifier);
    listings_.forget(type);
    return written;
}

bool DataStore::deleteByType(const std::string& type) {
    const BatchGate::Pass pass(gate_, type);
    auto table = tableFor(type);
    auto cache = cacheFor(type);
    if (!table || !cache) return false;
    {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        for (const auto& identifier : index_.identifiers(type)) cache->remove(identifier);
        index_.eraseType(type);
    }
    const bool written = table->deleteAll();
    listings_.forget(type);
    return written;
}

void DataStore::clearAllCache() {
    emptyCaches();
    std::lock_guard<std::recursive_mutex> lock(lock_);
    index_.clear();
    listings_.forgetAll();
}

void DataStore::reset() {
    const BatchGate::Pass pass(gate_);
    clearAllCache();
    for (const auto& [type, table] : tablesSnapshot()) {
        if (table) table->deleteAll();
    }
    listings_.forgetAll();
}

// ---------------------------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------------------------

DataStore::Json DataStore::findByIdentifier(const std::string& type, const std::string& identifier) {
    std::shared_ptr<DatabaseDAO> table;
    std::shared_ptr<JsonCache> cache;
    if (!lookup(type, &table, &cache)) return nullptr;
    Json cached = cache->get(identifier);
    if (cached && !json_is_null(cached.get())) return cached;
    // Only the table read waits for another thread's batch; a cached read never does.
    const BatchGate::Pass pass(gate_, type);
    Json record = table->findByIdentifier(identifier);
    if (record) {
        grow(*cache, identifier, record);
        cache->put(identifier, record);
    }
    return record;
}

DataStore::Json DataStore::findByIdentifierFromCache(const std::string& type, const std::string& identifier) {
    std::shared_ptr<JsonCache> cache;
    if (!lookup(type, nullptr, &cache)) return nullptr;
    Json cached = cache->get(identifier);
    if (cached && !json_is_null(cached.get())) return cached;
    return nullptr;
}

DataStore::Json DataStore::findByIdentifierFromDB(const std::string& type, const std::string& identifier) {
    const BatchGate::Pass pass(gate_, type);
    auto table = tableFor(type);
    auto cache = cacheFor(type);
    if (!table || !cache) return nullptr;
    cache->get(identifier);  // a use, as a read through the cache would be
    return table->findByIdentifier(identifier);
}

void DataStore::collectRecords(const std::string& type, DatabaseDAO& table, JsonCache& cache,
                               const std::shared_ptr<const TableListingCache::Listed>& listed, json_t* result) {
    std::vector<std::string> extra;
    appendIndexedIdentifiers(type, listed, extra);
    // The listed identifiers, then the index's others.
    std::vector<const std::string*> identifiers;
    identifiers.reserve(listed->identifiers.size() + extra.size());
    for (const auto& identifier : listed->identifiers) identifiers.push_back(&identifier);
    for (const auto& identifier : extra) identifiers.push_back(&identifier);
    // Cached records first (each a use, in this order), then every missing one read with one
    // statement.
    std::vector<Json> records = cache.getEach(identifiers);
    std::vector<std::string> missing;
    for (size_t i = 0; i < identifiers.size(); ++i) {
        if (!records[i]) missing.push_back(*identifiers[i]);
    }
    std::unordered_map<std::string, Json> read;
    if (!missing.empty()) read = table.findByIdentifiers(missing);
    for (size_t i = 0; i < identifiers.size(); ++i) {
        Json& record = records[i];
        if (!record) {
            const auto it = read.find(*identifiers[i]);
            if (it != read.end()) {
                record = it->second;
                cache.put(*identifiers[i], record);  // no growing: this may evict
            }
        }
        if (record) json_object_set(result, identifiers[i]->c_str(), record.get());
    }
}

DataStore::Json DataStore::findByType(const std::string& type) {
    const BatchGate::Pass pass(gate_, type);
    std::shared_ptr<DatabaseDAO> table;
    std::shared_ptr<JsonCache> cache;
    if (!lookup(type, &table, &cache)) return nullptr;
    const auto listed = listTable(type, *table);
    if (!listed) return nullptr;
    std::lock_guard<std::recursive_mutex> lock(lock_);
    if (listed->identifiers.empty() && !index_.hasType(type)) return nullptr;
    json_t* result = json_object();
    collectRecords(type, *table, *cache, listed, result);
    return adoptJson(result);
}

DataStore::Json DataStore::findByTypeFromCache(const std::string& type) {
    std::shared_ptr<JsonCache> cache;
    if (!lookup(type, nullptr, &cache)) return nullptr;
    std::lock_guard<std::recursive_mutex> lock(lock_);
    if (!index_.hasType(type)) return nullptr;
    json_t* result = json_object();
    // Looking records up changes no index pair (a use evicts nothing), so the walk is safe.
    index_.forEachIdentifier(type, [&](const std::string& identifier) {
        const Json record = cache->get(identifier);
        if (isContainer(record)) json_object_set(result, identifier.c_str(), record.get());
    });
    return adoptJson(result);
}

DataStore::Json DataStore::findByTypeFromDB(const std::string& type) {
    const BatchGate::Pass pass(gate_, type);
    auto table = tableFor(type);
    if (!table) return nullptr;
    return table->findAll();
}

std::vector<std::string> DataStore::findIdentifiersByType(const std::string& type) {
    const BatchGate::Pass pass(gate_, type);
    std::vector<std::string> identifiers;
    auto table = tableFor(type);
    if (!table) return identifiers;
    const auto listed = listTable(type, *table);
    if (listed) identifiers = listed->identifiers;
    std::lock_guard<std::recursive_mutex> lock(lock_);
    appendIndexedIdentifiers(type, listed, identifiers);
    return identifiers;
}

DataStore::Json DataStore::findAll() {
    const BatchGate::Pass pass(gate_);
    const auto tables = tablesSnapshot();
    if (tables.empty()) return nullptr;
    json_t* result = json_object();
    for (const auto& [type, snapshot] : tables) {
        if (!snapshot) continue;
        const auto listed = listTable(type, *snapshot);
        if (!listed) continue;
        std::lock_guard<std::recursive_mutex> lock(lock_);
        // The type's current table and cache, held only while its records are collected.
        std::shared_ptr<DatabaseDAO> table;
        std::shared_ptr<JsonCache> cache;
        if (lookup(type, &table, &cache)) collectRecords(type, *table, *cache, listed, result);
    }
    return adoptJson(result);
}

DataStore::Json DataStore::findAllFromCache() {
    {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        if (std::none_of(types_.begin(), types_.end(), [](const auto& entry) { return entry.second.tableSet; })) {
            return nullptr;
        }
    }
    json_t* result = json_object();
    for (const auto& cache : cachesSnapshot()) {
        const Json all = cache->getAllKeyValue();
        json_object_update(result, all.get());
    }
    return adoptJson(result);
}

DataStore::Json DataStore::findAllFromDB() {
    const BatchGate::Pass pass(gate_);
    const auto tables = tablesSnapshot();
    if (tables.empty()) return nullptr;
    json_t* result = json_object();
    for (const auto& [type, table] : tables) {
        std::vector<std::string> identifiers;
        if (!table || !table->getAllIdentifier(identifiers)) {
            json_decref(result);
            return nullptr;
        }
        for (const auto& identifier : identifiers) {
            if (const Json record = table->findByIdentifier(identifier)) {
                json_object_set(result, identifier.c_str(), record.get());
            }
        }
    }
    return adoptJson(result);
}

DataStore::Json DataStore::findByTypeAndRange(const std::string& type, int offset, int count) {
    const BatchGate::Pass pass(gate_, type);
    auto table = tableFor(type);
    if (!table) return nullptr;
    return table->findByRange(offset, count);
}

// ---------------------------------------------------------------------------------------------
// Bulk copies
// ---------------------------------------------------------------------------------------------

bool DataStore::dumpCacheToDatabase() {
    const BatchGate::Pass pass(gate_);
    std::lock_guard<std::recursive_mutex> lock(lock_);
    const ForgetListings forget(listings_);
    for (const auto& type : index_.types()) {
        auto table = tableFor(type);
        auto cache = cacheFor(type);
        for (const auto& identifier : index_.identifiers(type)) {
            const Json record = cache ? cache->get(identifier) : nullptr;
            if (!table || !table->insertOrUpdate(identifier, record)) return false;
        }
    }
    return true;
}

bool DataStore::syncCacheToDatabase() {
    const BatchGate::Pass pass(gate_);
    std::lock_guard<std::recursive_mutex> lock(lock_);
    const ForgetListings forget(listings_);
    for (const auto& type : index_.types()) {
        auto table = tableFor(type);
        if (!table || !table->deleteAll()) {
            dumpCacheToDatabase();
            return false;
        }
    }
    return dumpCacheToDatabase();
}

bool DataStore::syncDatabaseToCache() {
    const BatchGate::Pass pass(gate_);
    emptyCaches();
    reloadDataToCache();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Counts, budgets, flags
// ---------------------------------------------------------------------------------------------

bool DataStore::isInitialized() const { return initialized_; }

int DataStore::getNumberOfIdentifier(const std::string& type) {
    const Json records = findByType(type);
    return records ? static_cast<int>(json_object_size(records.get())) : 0;
}

int DataStore::getNumberOfIdentifier() {
    const Json records = findAll();
    return records ? static_cast<int>(json_object_size(records.get())) : 0;
}

bool DataStore::getUpdating() const { return updating_; }

void DataStore::setUpdating(bool updating) { updating_ = updating; }

std::string DataStore::getDatabasePathForType(const std::string& type) const {
    std::shared_ptr<DAOCreator> creator;
    {
        std::lock_guard<std::recursive_mutex> lock(lock_);
        const auto it = creators_.find(type);
        if (it == creators_.end() || !it->second) return "";
        creator = it->second;
    }
    auto table = creator->getDAOInstance();
    return table ? table->getDatabasePath() : "";
}

int32_t DataStore::getCachedSize(const std::string& type) const {
    auto cache = cacheFor(type);
    return cache ? cache->getSize() : 0;
}

int32_t DataStore::getMaxCacheSize(const std::string& type) const {
    auto cache = cacheFor(type);
    return cache ? cache->getMaxSize() : 0;
}

void DataStore::resizeCache(const std::string& type, int32_t size) {
    if (auto cache = cacheFor(type)) cache->resize(size);
}

}  // namespace tovra
