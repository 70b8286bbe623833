// ServedMasterRows: the master tables the local game server reads and serves, as the host hands
// them in: table name ("item", "option", "monster", ...) -> its rows, a JSON object keyed by row
// id, as the packaged "<table>.json" files hold them. The desktop host fills it once from the
// master data it installs for the client, so the server prices by the rows the client reads;
// tests fill it from the tables they build. The server's own code never names where the rows
// came from.
//
// A table, once handed in, is never changed: a second put replaces it whole. Any thread: one
// lock over the table map; a table handed out stays valid while its holder keeps it and must
// only be read. Memory only: nothing is lost in a crash but the rows, which the host hands in
// again at its next start.
#pragma once

#include <jansson.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace platform::testing {

class ServedMasterRows {
public:
    // Takes `rows` (its reference) as the table's rows; a non-object is dropped.
    void put(const std::string& table, json_t* rows);
    // Puts every "<table>.json" of the folder but "version.json"; the number of tables read.
    int readFolder(const std::string& folder);
    // The table's rows (read only), or null for a table never handed in.
    std::shared_ptr<json_t> table(const std::string& table) const;
    // A column of the row with that id as a number (a number, or decimal text), or `fallback`
    // for a table, row or column missing or not numeric.
    long long number(const std::string& table, long long id, const char* column, long long fallback = 0) const;
    // The same of the row keyed by text ("change_name" of the "price" table).
    long long number(const std::string& table, const std::string& key, const char* column, long long fallback = 0) const;
    // A column of the row as text (a number written in decimal), "" when missing.
    std::string text(const std::string& table, long long id, const char* column) const;
    // Whether the table holds a row with that id.
    bool has(const std::string& table, long long id) const;

private:
    json_t* rowOf(const std::shared_ptr<json_t>& rows, const std::string& key) const;

    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<json_t>> tables_;
};

}  // namespace platform::testing
