#include "store/DatabaseDAO.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "store/BatchGate.h"
#include "store/LocalStorage.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {

std::string columnBytes(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    if (!data || size <= 0) return "";
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    if (!text) return "";
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
}

void bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void bindBlob(sqlite3_stmt* stmt, int index, const std::string& bytes) {
    sqlite3_bind_blob(stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

const std::string kRowOrderColumn = "_id";

}  // namespace

const std::string DatabaseDAO::KEY_IDENTIFIER = "identifier";
const std::string DatabaseDAO::KEY_JSON_VALUE = "json_value";

DatabaseDAO::DatabaseDAO(const std::string& tableName)
    : tableName_(tableName),
      databasePath_(LocalStorage::getInstance()->getJsonFilePath(tableName + "_database")),
      connection_(databasePath_) {}

DatabaseDAO::DatabaseDAO(const std::string& tableName, int number)
    : tableName_(tableName),
      databasePath_(LocalStorage::getInstance()->getJsonFilePath(std::to_string(number) + "/" + tableName +
                                                                  "_database")),
      connection_(databasePath_) {}

DatabaseDAO::~DatabaseDAO() = default;

std::string DatabaseDAO::getTableName() const { return tableName_; }

std::string DatabaseDAO::getDatabasePath() const { return databasePath_; }

std::string DatabaseDAO::getEncryptedString(json_t* record) const {
    if (!record) return "";
    char* text = json_dumps(record, JSON_COMPACT | JSON_ENCODE_ANY);
    if (!text) return "";
    std::string cipher = LocalStorage::getEncryptedString(text);
    std::free(text);
    return cipher;
}

std::shared_ptr<json_t> DatabaseDAO::getDecryptedString(const std::string& bytes) const {
    const std::string text = LocalStorage::getDecryptedString(bytes);
    if (text.empty()) return nullptr;
    return adoptJson(json_loadb(text.data(), text.size(), 0, nullptr));
}

const std::string& DatabaseDAO::keyColumn() const { return KEY_IDENTIFIER; }

const std::string& DatabaseDAO::rowOrderColumn() const { return kRowOrderColumn; }

std::string DatabaseDAO::encodeValue(json_t* record) const { return getEncryptedString(record); }

std::shared_ptr<json_t> DatabaseDAO::decodeValue(const std::string& bytes) const { return getDecryptedString(bytes); }

std::unique_lock<std::mutex> DatabaseDAO::lockConnection() {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto mayRun = [this] { return batchDepth_ == 0 || batchOwner_ == std::this_thread::get_id(); };
    while (!mayRun()) {
        lock.unlock();
        BatchGate::notifyWaiting();
        lock.lock();
        if (!mayRun()) batchEnded_.wait(lock);
    }
    return lock;
}

void DatabaseDAO::noteFailure(int code) {
    if ((code & 0xFF) == SQLITE_CONSTRAINT) return;
    // Dropping the connection now would roll the open batch back behind its owner's back.
    if (batchDepth_ > 0) {
        batchFailed_ = true;
    } else {
        connection_.markBroken();
    }
}

bool DatabaseDAO::stepToDone(sqlite3_stmt* stmt) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        noteFailure(rc);
        return false;
    }
    return true;
}

// Inside a batch an operation's transaction is a savepoint of the batch's transaction.
bool DatabaseDAO::begin() { return connection_.exec(batchDepth_ > 0 ? "SAVEPOINT dao_operation;" : "BEGIN;"); }

bool DatabaseDAO::commit() {
    if (connection_.exec(batchDepth_ > 0 ? "RELEASE dao_operation;" : "COMMIT;")) return true;
    rollback();
    return false;
}

void DatabaseDAO::rollback() {
    sqlite3* db = connection_.raw();
    if (!db || sqlite3_get_autocommit(db)) return;
    if (batchDepth_ > 0) {
        sqlite3_exec(db, "ROLLBACK TO dao_operation; RELEASE dao_operation;", nullptr, nullptr, nullptr);
    } else {
        sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    }
}

bool DatabaseDAO::runStatement(const std::string& sql, const std::function<void(sqlite3_stmt*)>& bind) {
    auto lock = lockConnection();
    if (batchFailed_) return false;  // the batch is lost already; nothing more joins it
    sqlite3_stmt* stmt = connection_.statement(sql);
    if (!stmt) return false;
    StatementScope scope(stmt);
    bind(stmt);
    return stepToDone(stmt);
}

bool DatabaseDAO::runInTransaction(const std::string& sql, const std::function<int(sqlite3_stmt*)>& steps) {
    auto lock = lockConnection();
    if (batchFailed_) return false;
    if (!begin()) {
        connection_.markBroken();
        return false;
    }
    sqlite3_stmt* stmt = connection_.statement(sql);
    if (!stmt) {
        rollback();
        return false;
    }
    {
        StatementScope scope(stmt);
        const int rc = steps(stmt);
        if (rc != SQLITE_DONE) {
            sqlite3_reset(stmt);
            rollback();
            if (rc != kWrongColumnTypes) noteFailure(rc);
            return false;
        }
    }
    return commit();
}

bool DatabaseDAO::beginBatch() {
    auto lock = lockConnection();
    if (batchDepth_ > 0) {
        ++batchDepth_;
        return true;
    }
    if (!connection_.exec("BEGIN;")) {
        connection_.markBroken();
        return false;
    }
    batchDepth_ = 1;
    batchOwner_ = std::this_thread::get_id();
    batchFailed_ = false;
    return true;
}

bool DatabaseDAO::endBatch() {
    auto lock = lockConnection();
    if (batchDepth_ == 0) return false;
    if (--batchDepth_ > 0) return true;
    // A batch whose statement failed at the file level is not committed in part: all or none.
    const bool committed = !batchFailed_ && connection_.exec("COMMIT;");
    if (!committed) {
        if (sqlite3* db = connection_.raw(); db && !sqlite3_get_autocommit(db)) {
            sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
        }
        connection_.markBroken();
    }
    batchFailed_ = false;
    batchEnded_.notify_all();
    return committed;
}

void DatabaseDAO::abandonBatch() {
    auto lock = lockConnection();
    if (batchDepth_ > 0 && batchOwner_ == std::this_thread::get_id()) batchFailed_ = true;
}

bool DatabaseDAO::execSchema(const std::string& sql) {
    auto lock = lockConnection();
    if (connection_.exec(sql)) return true;
    connection_.markBroken();
    return false;
}

bool DatabaseDAO::createTable() {
    // The index on identifier keeps lookups by identifier from scanning the whole table; it
    // changes no result (reads that list rows still go in row order).
    const std::string sql = "CREATE TABLE IF NOT EXISTS " + tableName_ + " (" +
                            "_id INTEGER PRIMARY KEY AUTOINCREMENT, " + KEY_IDENTIFIER + " TEXT not null, " +
                            KEY_JSON_VALUE + " BLOB not null" + ");" + "CREATE INDEX IF NOT EXISTS " +
                            tableName_ + "_" + KEY_IDENTIFIER + "_index ON " + tableName_ + " (" +
                            KEY_IDENTIFIER + ");";
    if (!execSchema(sql)) return false;
    LocalStorage::getInstance()->disableBackup(databasePath_);
    return true;
}

bool DatabaseDAO::insert(const std::string& identifier, std::shared_ptr<json_t> record) {
    if (identifier.empty() || !record) return false;
    const std::string value = encodeValue(record.get());
    if (value.empty()) return false;
    return runStatement("INSERT INTO " + tableName_ + " (" + keyColumn() + ", " + KEY_JSON_VALUE + ") VALUES (?, ?);",
                        [&](sqlite3_stmt* stmt) {
                            bindText(stmt, 1, identifier);
                            bindBlob(stmt, 2, value);
                        });
}

bool DatabaseDAO::insertObjectAsRow(std::shared_ptr<json_t> object) {
    if (!object || !json_is_object(object.get())) return false;
    // Encode outside the connection lock: enciphering is the expensive part.
    std::vector<std::pair<std::string, std::string>> rows;
    const char* key;
    json_t* value;
    json_object_foreach(object.get(), key, value) {
        if (!value) break;
        std::string bytes = encodeValue(value);
        if (bytes.empty()) return false;
        rows.emplace_back(key, std::move(bytes));
    }
    return runInTransaction(
        "INSERT INTO " + tableName_ + " (" + keyColumn() + ", " + KEY_JSON_VALUE + ") VALUES (?, ?);",
        [&](sqlite3_stmt* stmt) {
            for (const auto& [identifier, bytes] : rows) {
                StatementScope scope(stmt);
                bindText(stmt, 1, identifier);
                bindBlob(stmt, 2, bytes);
                const int rc = sqlite3_step(stmt);
                if (rc != SQLITE_DONE) return rc;
            }
            return SQLITE_DONE;
        });
}

bool DatabaseDAO::update(const std::string& identifier, std::shared_ptr<json_t> record) {
    if (identifier.empty() || !record) return false;
    const std::string value = encodeValue(record.get());
    if (value.empty()) return false;
    return runStatement("UPDATE " + tableName_ + " SET " + KEY_JSON_VALUE + " = ? WHERE " + keyColumn() + " = ?;",
                        [&](sqlite3_stmt* stmt) {
                            bindBlob(stmt, 1, value);
                            bindText(stmt, 2, identifier);
                        });
}

bool DatabaseDAO::insertOrUpdate(const std::string& identifier, std::shared_ptr<json_t> record) {
    auto found = findByIdentifier(identifier);
    if (found && json_is_object(found.get())) return update(identifier, record);
    return insert(identifier, record);
}

bool DatabaseDAO::deleteByIdentifier(const std::string& identifier) {
    if (identifier.empty()) return false;
    return runStatement("DELETE FROM " + tableName_ + " WHERE " + keyColumn() + " = ?;",
                        [&](sqlite3_stmt* stmt) { bindText(stmt, 1, identifier); });
}

bool DatabaseDAO::deleteAll() {
    {
        auto lock = lockConnection();
        if (!connection_.exec("DROP TABLE " + tableName_ + ";")) {
            connection_.markBroken();
            return false;
        }
    }
    return createTable();
}

std::shared_ptr<json_t> DatabaseDAO::findByIdentifier(const std::string& identifier) {
    if (identifier.empty()) return nullptr;
    std::string last;
    bool lastIsBlob = false;
    bool any = false;
    {
        auto lock = lockConnection();
        sqlite3_stmt* stmt = connection_.statement("SELECT " + KEY_JSON_VALUE + " FROM " + tableName_ + " WHERE " +
                                                   keyColumn() + " = ? ORDER BY " + rowOrderColumn() + ";");
        if (!stmt) return nullptr;
        StatementScope scope(stmt);
        bindText(stmt, 1, identifier);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            any = true;
            lastIsBlob = sqlite3_column_type(stmt, 0) == SQLITE_BLOB;
            last = lastIsBlob ? columnBytes(stmt, 0) : std::string();
        }
        if (rc != SQLITE_DONE) {
            noteFailure(rc);
            return nullptr;
        }
    }
    if (!any || !lastIsBlob) return nullptr;
    return decodeValue(last);
}

std::shared_ptr<json_t> DatabaseDAO::readRecords(bool ranged, int offset, int count) {
    std::vector<std::pair<std::string, std::string>> rows;
    const bool read = runInTransaction(
        "SELECT " + keyColumn() + ", " + KEY_JSON_VALUE + " FROM " + tableName_ + " ORDER BY " + rowOrderColumn() +
            (ranged ? " LIMIT ? OFFSET ?;" : ";"),
        [&](sqlite3_stmt* stmt) {
            if (ranged) {
                sqlite3_bind_int(stmt, 1, count);
                sqlite3_bind_int(stmt, 2, offset);
            }
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT || sqlite3_column_type(stmt, 1) != SQLITE_BLOB) {
                    return kWrongColumnTypes;
                }
                rows.emplace_back(columnText(stmt, 0), columnBytes(stmt, 1));
            }
            return rc;
        });
    if (!read) return nullptr;
    // Decode outside the connection lock.
    json_t* result = json_object();
    for (const auto& [identifier, bytes] : rows) {
        // An identifier with a NUL byte cannot be a key of the result: cut at the NUL it would
        // stand for another record's identifier and replace that record.
        if (identifier.find('\0') != std::string::npos) continue;
        auto record = decodeValue(bytes);
        if (record) json_object_set(result, identifier.c_str(), record.get());
    }
    return adoptJson(result);
}

std::shared_ptr<json_t> DatabaseDAO::findAll() { return readRecords(false, 0, 0); }

std::unordered_map<std::string, std::shared_ptr<json_t>> DatabaseDAO::findByIdentifiers(
    const std::vector<std::string>& identifiers) {
    std::unordered_map<std::string, std::shared_ptr<json_t>> records;
    if (identifiers.empty()) return records;
    // The identifiers travel as one bound JSON array; SQLite's json_each lists them.
    json_t* list = json_array();
    for (const auto& identifier : identifiers) json_array_append_new(list, json_stringn(identifier.data(), identifier.size()));
    char* listText = json_dumps(list, JSON_COMPACT);
    json_decref(list);
    if (!listText) return records;
    const std::string bound(listText);
    std::free(listText);
    // The last row of each identifier, as findByIdentifier reads it (null bytes: not a BLOB).
    std::unordered_map<std::string, std::optional<std::string>> last;
    {
        auto lock = lockConnection();
        sqlite3_stmt* stmt = connection_.statement("SELECT " + keyColumn() + ", " + KEY_JSON_VALUE + " FROM " +
                                                   tableName_ + " WHERE " + keyColumn() +
                                                   " IN (SELECT value FROM json_each(?)) ORDER BY " +
                                                   rowOrderColumn() + ";");
        if (!stmt) return records;
        StatementScope scope(stmt);
        bindText(stmt, 1, bound);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            auto& value = last[columnText(stmt, 0)];
            if (sqlite3_column_type(stmt, 1) == SQLITE_BLOB) {
                value = columnBytes(stmt, 1);
            } else {
                value.reset();
            }
        }
        if (rc != SQLITE_DONE) {
            noteFailure(rc);
            return records;
        }
    }
    // Decode outside the connection lock.
    for (const auto& [identifier, bytes] : last) {
        if (!bytes) continue;
        if (auto record = decodeValue(*bytes)) records.emplace(identifier, std::move(record));
    }
    return records;
}

std::shared_ptr<json_t> DatabaseDAO::findByRange(int /*offset*/, int /*count*/) {
    throw std::logic_error("not implemented exception");
}

bool DatabaseDAO::getAllIdentifier(std::vector<std::string>& identifiers) {
    return runInTransaction("SELECT " + keyColumn() + " FROM " + tableName_ + " ORDER BY " + rowOrderColumn() + ";",
                            [&](sqlite3_stmt* stmt) {
                                int rc;
                                while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                                    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) return kWrongColumnTypes;
                                    identifiers.push_back(columnText(stmt, 0));
                                }
                                return rc;
                            });
}

}  // namespace tovra
