// Cheaper SQLite for the store-heavy targets: every connection the process opens from now on
// keeps its lock between transactions (the target's files have one connection each and no
// other process), keeps its rollback journal in memory and does not sync. Transactions,
// rollbacks and what every read answers stay the same; what changes is the file-system work
// of each transaction (lock calls, the journal file's creation and deletion, syncs), which on
// the scratch folder's memory file system protects nothing a fuzz input checks. Call it once
// at set-up, before the first store opens. Main thread.
#pragma once

#include <sqlite3.h>

namespace fuzz {

inline int quickConnection(sqlite3* db, const char**, const struct sqlite3_api_routines*) {
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF;", nullptr,
                 nullptr, nullptr);
    return SQLITE_OK;
}

inline void useQuickSqlite() {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&quickConnection));
}

}  // namespace fuzz
