#include "store/SqliteConnection.h"

#include <sys/stat.h>

#include <cstdio>

namespace tovra {

namespace {
// Another connection to the same file (a second table object, another process) may hold the
// write lock for a moment; wait for it rather than fail at once.
constexpr int kBusyTimeoutMs = 2000;
}  // namespace

SqliteConnection::SqliteConnection(std::string path) : path_(std::move(path)) {}

SqliteConnection::~SqliteConnection() { close(); }

bool SqliteConnection::sameFile() const {
    struct stat st {};
    return ::stat(path_.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_;
}

sqlite3* SqliteConnection::handle() {
    if (db_ && !broken_ && sameFile()) return db_;
    close();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Make the file exist now, so its identity can be recorded.
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) {
        sqlite3_exec(db, "PRAGMA user_version;", nullptr, nullptr, nullptr);
        if (::stat(path_.c_str(), &st) != 0) {
            // SQLite creates the file lazily; an empty file is a valid empty database.
            FILE* f = std::fopen(path_.c_str(), "ab");
            if (f) std::fclose(f);
            if (::stat(path_.c_str(), &st) != 0) {
                sqlite3_close(db);
                return nullptr;
            }
        }
    }
    device_ = st.st_dev;
    inode_ = st.st_ino;
    db_ = db;
    return db_;
}

sqlite3_stmt* SqliteConnection::statement(const std::string& sql) {
    sqlite3* db = handle();
    if (!db) return nullptr;
    const auto it = statements_.find(sql);
    if (it != statements_.end()) return it->second;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return nullptr;
    }
    statements_.emplace(sql, stmt);
    return stmt;
}

bool SqliteConnection::exec(const std::string& sql) {
    sqlite3* db = handle();
    return db && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteConnection::close() {
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    statements_.clear();
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    broken_ = false;
}

}  // namespace tovra
