// StoreTemplate: the records of every table of a record store as they stood once (taken after
// a target's costly set-up, such as a completed user-data download), and the store brought back
// to them between inputs: only the tables whose records differ are rewritten, each in one batch
// through the store's own writes (cache, index and table stay in step), so an input starts from
// the same stored rows as the first one at the price of the tables the input changed.
//
// Threads: the thread that runs the inputs (the main thread), while no other thread writes the
// store. Nothing is kept on disk: the template lives in memory and goes with the process.
#pragma once

#include <jansson.h>

#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

#include "store/DataStore.h"

namespace fuzz {

class StoreTemplate {
public:
    // Takes copies of every registered table's records.
    explicit StoreTemplate(tovra::DataStore& store);

    // The store's registered types, in the order the store gives them.
    const std::vector<std::string>& types() const { return types_; }
    // The types whose records, as the store's cache holds them, now differ from the template's.
    // A type whose flag in `readAsTemplate` (indexed as types()) is set was just read through the
    // store and found to hold the template's records: it is not compared again.
    std::vector<std::string> changedTypes(const std::vector<bool>& readAsTemplate = {});
    // The table's records as the template holds them (an empty object for an empty table).
    const std::shared_ptr<json_t>& records(const std::string& type) const;
    // Whether the table, read from its database file past the cache, holds the template's records.
    bool storedAsTemplate(const std::string& type);
    // Rewrites every changed table with the template's records (`readAsTemplate` as for
    // changedTypes); the types rewritten.
    std::vector<std::string> restore(const std::vector<bool>& readAsTemplate = {});

private:
    std::shared_ptr<json_t> current(const std::string& type);

    tovra::DataStore& store_;
    std::vector<std::string> types_;
    std::unordered_map<std::string, std::shared_ptr<json_t>> records_;
};

}  // namespace fuzz
