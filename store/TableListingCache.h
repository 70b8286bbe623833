// TableListingCache: the document store's copy of each record table's identifier list (what
// DatabaseDAO::getAllIdentifier answers: row order, duplicates included), so that reading a
// whole type (findByType, findAll, findIdentifiersByType) asks the table for its list only
// after the store wrote to it, instead of on every read.
//
// Each type has a generation, which the store moves on after every write that reaches the
// type's table (insert, update, rows of an object, delete, drop, a batch's rollback or failed
// commit, the bulk copies, a reload) and which forget() and forgetAll() move on. A list read
// from the table is kept only when the type's generation did not move while it was read, so a
// list read before or during another thread's write is never kept after that write. Writes that
// bypass the store (another table object on the same file) are not seen until the store's next
// write of the type or its next reload (init, syncDatabaseToCache).
//
// Threads: any; its own mutex guards it, and it calls nothing while holding it. Nothing is kept
// on disk: it lives in memory only and a crash loses it, so a restarted store reads every list
// from its file again.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tovra {

class TableListingCache {
public:
    // A table's list as read, and the set of its identifiers. Never changed once made.
    struct Listed {
        explicit Listed(std::vector<std::string> list);
        std::vector<std::string> identifiers;
        std::unordered_set<std::string> members;
    };

    // The type's kept list; null when none is kept, with the generation to give keep() after
    // reading the table.
    std::shared_ptr<const Listed> find(const std::string& type, uint64_t& generation);
    // Keeps a list read from the table, unless the type's generation moved past `generation`.
    void keep(const std::string& type, uint64_t generation, std::shared_ptr<const Listed> listed);
    // Drops the type's list and moves its generation on (after every write to its table).
    void forget(const std::string& type);
    // The same for every type.
    void forgetAll();

private:
    struct Listing {
        uint64_t generation = 0;
        std::shared_ptr<const Listed> kept;
    };

    std::mutex mutex_;
    std::unordered_map<std::string, Listing> listings_;  // a type's entry exists from its first find()
};

}  // namespace tovra
