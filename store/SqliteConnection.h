// SqliteConnection: one SQLite connection to a record table's database file, kept open between
// operations with its prepared statements cached. It notices when the file was deleted or
// replaced underneath it (device and inode no longer match) and reopens, so a kept connection
// behaves like a fresh open per operation. Not thread-safe: the owning table serialises calls.
#pragma once

#include <sqlite3.h>
#include <sys/types.h>

#include <string>
#include <unordered_map>

namespace tovra {

class SqliteConnection {
public:
    explicit SqliteConnection(std::string path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens (or reopens) when needed; null when the database cannot be opened.
    sqlite3* handle();
    // A reset statement for the SQL text, prepared once per connection; null when it cannot be
    // prepared (no table, corrupt file, ...).
    sqlite3_stmt* statement(const std::string& sql);
    // Runs SQL without results; false on any error.
    bool exec(const std::string& sql);
    // Closes now (finalising every cached statement); only when no statement is in use.
    void close();
    // After a failure: the next handle() starts from the file again. Safe while statements are
    // in use.
    void markBroken() { broken_ = true; }
    // The open connection as it is, without reopening (null when closed).
    sqlite3* raw() const { return db_; }

    const std::string& path() const { return path_; }

private:
    bool sameFile() const;

    std::string path_;
    sqlite3* db_ = nullptr;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    bool broken_ = false;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

// Resets a cached statement when it goes out of scope, so no read stays open.
class StatementScope {
public:
    explicit StatementScope(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~StatementScope() {
        if (stmt_) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        }
    }
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

private:
    sqlite3_stmt* stmt_;
};

}  // namespace tovra
