// DataStore: JSON records addressed by (type, identifier). Each registered type has its own
// record table (its own database file) and its own size-bounded cache. Writes go to the cache
// and through to the table; reads are served from the cache and fall back to the table. Reads
// of a whole type take the table's identifier list from a TableListingCache, which the store
// reads from the table again after each of its writes to the type. init()
// loads every table into its cache in parallel, one task per type on the global queue, and
// waits for all of them; loading grows budgets instead of evicting, so afterwards every record
// is cached.
//
// The store's recursive lock guards the cached-identifier index, the maps of types and the kept
// extra identifiers (below); each cache has its own lock. A record and its index pair are not
// changed atomically together (see the individual operations). Until init() has run, types have
// no table and every operation answers false or null. Callers: the main thread, the request
// queue, the loading tasks.
//
// Reading a whole type adds to the table's list the identifiers the index holds for the type
// and the list lacks. The store keeps that answer per type with the list it was found for and
// the index's change count then, and finds it again only when either moved on; so repeated
// reads of an unchanged type do not test each identifier again. It is kept under the store lock
// (any of the callers above), in memory only: a crash loses nothing that is not found again.
#pragma once

#include <jansson.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "store/BatchGate.h"
#include "store/CachedIdentifierIndex.h"
#include "store/DAOCreator.h"
#include "store/DatabaseDAO.h"
#include "store/JsonCache.h"
#include "store/TableListingCache.h"

namespace tovra {

class DataStore {
public:
    using Json = std::shared_ptr<json_t>;

    DataStore();
    virtual ~DataStore();
    DataStore(const DataStore&) = delete;
    DataStore& operator=(const DataStore&) = delete;

    virtual void init(long cacheSize, bool dropTables);
    virtual bool insert(const std::string& type, const std::string& identifier, Json record);
    virtual bool insertObjectAsRow(const std::string& type, Json object);
    virtual bool insertOrUpdate(const std::string& type, const std::string& identifier, Json record);
    virtual bool update(const std::string& type, const std::string& identifier, Json record);
    virtual bool deleteByIdentifier(const std::string& type, const std::string& identifier);
    virtual bool deleteByType(const std::string& type);
    virtual Json findByIdentifier(const std::string& type, const std::string& identifier);
    virtual Json findByType(const std::string& type);
    virtual Json findByTypeFromCache(const std::string& type);
    virtual Json findByTypeFromDB(const std::string& type);
    virtual std::vector<std::string> findIdentifiersByType(const std::string& type);
    virtual Json findAll();
    virtual Json findAllFromCache();
    virtual Json findAllFromDB();
    // Friend-list tables only; other tables throw std::logic_error("not implemented exception").
    virtual Json findByTypeAndRange(const std::string& type, int offset, int count);
    virtual void clearAllCache();
    virtual Json findByIdentifierFromCache(const std::string& type, const std::string& identifier);
    virtual Json findByIdentifierFromDB(const std::string& type, const std::string& identifier);
    virtual bool insertAndResize(const std::string& type, const std::string& identifier, Json record);
    virtual bool updateAndResize(const std::string& type, const std::string& identifier, Json record);
    virtual bool insertOrUpdateAndResize(const std::string& type, const std::string& identifier, Json record);
    virtual bool insertObjectAsRowAndResize(const std::string& type, Json object);
    virtual bool putAndResizeOnCache(const std::string& type, const std::string& identifier, Json record);
    virtual bool putObjectAsRowAndResizeOnCache(const std::string& type, Json object);
    virtual bool dumpCacheToDatabase();
    virtual bool syncCacheToDatabase();
    virtual bool syncDatabaseToCache();
    virtual void reset();
    virtual bool isInitialized() const;
    virtual int getNumberOfIdentifier(const std::string& type);
    virtual int getNumberOfIdentifier();
    virtual bool getUpdating() const;
    virtual void setUpdating(bool updating);

    // Groups the table writes of one type into one transaction for the batch's lifetime (see
    // DatabaseDAO::beginBatch). For applying a large answer: one durable commit instead of one
    // per record. The cache is written at once as usual; commit() answers whether the table
    // kept the batch.
    //
    // A batch belongs to the thread that opened it: only its writes join it. Other threads'
    // operations that reach the type's table wait until the batch ends and then run in their
    // own transactions (see BatchGate; reads served from the cache do not wait), so a write that answered true never depends on the batch's commit. The
    // owner must not wait for another thread's store work on the type while the batch is open.
    // A crash before commit() loses the batch's writes and nothing else. A failed commit
    // answers false, leaves the table as it was before the batch and reloads the type's cache
    // from the table, so cache and table agree again.
    class Batch {
    public:
        Batch(DataStore& store, const std::string& type);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        bool commit();
        // Ends the batch storing none of its writes: the table stays as it was before the
        // batch and the type's cache is reloaded from it. Answers false like a failed commit.
        bool rollback();

    private:
        DataStore& store_;
        std::string type_;
        std::shared_ptr<DatabaseDAO> table_;
        bool open_ = false;
    };

    void registerCreator(const std::string& type, std::shared_ptr<DAOCreator> creator);
    std::vector<std::string> getRegisteredType() const;
    void reloadDataToCache();
    void loadDataToCache(const std::string& type, std::shared_ptr<DatabaseDAO> table);
    std::string getDatabasePathForType(const std::string& type) const;
    int32_t getCachedSize(const std::string& type) const;
    int32_t getMaxCacheSize(const std::string& type) const;
    void resizeCache(const std::string& type, int32_t size);

private:
    std::shared_ptr<DatabaseDAO> tableFor(const std::string& type) const;
    std::shared_ptr<JsonCache> cacheFor(const std::string& type) const;
    // Both at once, under one lock (the cached-read path); false when the type has no table.
    bool lookup(const std::string& type, std::shared_ptr<DatabaseDAO>* table, std::shared_ptr<JsonCache>* cache) const;
    // Whether writing `record` would change nothing: the cached record compares equal and so
    // does the table's. The cache alone cannot tell, since a record read from the store is the
    // cached object itself and its caller may have changed it in place.
    static bool unchanged(JsonCache& cache, DatabaseDAO& table, const std::string& identifier, const Json& record);
    // Grows the type's budget so that the record fits without an eviction.
    void grow(JsonCache& cache, const std::string& identifier, const Json& record);
    // The type's cache, grown for the record; null when the type has no table or cache.
    std::shared_ptr<JsonCache> grownCacheFor(const std::string& type, const std::string& identifier,
                                             const Json& record);
    // Empties the type's cache and its index pairs and loads the table again.
    void reloadType(const std::string& type, const std::shared_ptr<DatabaseDAO>& table);
    // How the members of an object of records are written.
    enum class RowWrite {
        Insert,           // cache, index and table; every member must be an object or array
        InsertAndResize,  // cache grown for each member, index and table
        CacheAndResize,   // cache grown for each member and index (pairs not yet there) only
    };
    // Each member of `object` into the type's cache and the index, under the store lock, then
    // (unless cache-only) the whole object into the table as one transaction.
    bool writeObjectAsRows(const std::string& type, const Json& object, RowWrite mode);
    // The identifiers of the type in the index that the listing lacks, each once, appended in
    // index order (a null listing lacks every one). Under the store lock.
    void appendIndexedIdentifiers(const std::string& type,
                                  const std::shared_ptr<const TableListingCache::Listed>& listed,
                                  std::vector<std::string>& extra) const;
    // The table's identifier list (getAllIdentifier): the kept one when the store has not
    // written the type since it was read, else read from the table and kept. Null when the
    // table cannot be read.
    std::shared_ptr<const TableListingCache::Listed> listTable(const std::string& type, DatabaseDAO& table);
    // A type's table and cache, as one entry.
    struct TypeRefs {
        std::shared_ptr<DatabaseDAO> table;
        std::shared_ptr<JsonCache> cache;
        bool tableSet = false;  // the table was looked up (it may still be null)
    };
    // Copies of the maps' entries, taken under the store lock.
    std::vector<std::pair<std::string, std::shared_ptr<DatabaseDAO>>> tablesSnapshot() const;
    std::vector<std::shared_ptr<JsonCache>> cachesSnapshot() const;
    // Evicts every cached record (their index pairs leave through the caches' callbacks).
    void emptyCaches();
    // The records of the listed identifiers plus the index's identifiers of the type not in
    // the list, set into `result`. Under the store lock.
    void collectRecords(const std::string& type, DatabaseDAO& table, JsonCache& cache,
                        const std::shared_ptr<const TableListingCache::Listed>& listed, json_t* result);

    mutable std::recursive_mutex lock_;
    std::map<std::string, std::shared_ptr<DAOCreator>> creators_;
    // Each type's table and cache, in type order (entries are never erased).
    std::map<std::string, TypeRefs> types_;
    // The kept answer of appendIndexedIdentifiers for a type (see the header comment).
    struct IndexedExtras {
        std::shared_ptr<const TableListingCache::Listed> listed;  // the listing it was found for
        uint64_t indexChanges = 0;                                // index_.changes() then
        std::vector<std::string> identifiers;
    };
    mutable std::unordered_map<std::string, IndexedExtras> extras_;
    CachedIdentifierIndex index_;
    TableListingCache listings_;
    BatchGate gate_;
    std::atomic<bool> initialized_{false};
    std::atomic<bool> updating_{false};
};

}  // namespace tovra
