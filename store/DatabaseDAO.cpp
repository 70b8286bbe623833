#include "store/DatabaseDAO.h"

#include <cstdlib>
#include <stdexcept>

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
    batchFailed_ = false;
    return true;
}

bool DatabaseDAO::endBatch() {
    auto lock = lockConnection();
    if (batchDepth_ == 0) return false;
    if (--batchDepth_ > 0) return true;
    const bool committed = connection_.exec("COMMIT;");
    if (!committed) {
        if (sqlite3* db = connection_.raw(); db && !sqlite3_get_autocommit(db)) {
            sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
        }
    }
    if (!committed || batchFailed_) connection_.markBroken();
    batchFailed_ = false;
    return committed;
}

bool DatabaseDAO::createTable() {
    auto lock = lockConnection();
    // The index on identifier keeps lookups by identifier from scanning the whole table; it
    // changes no result (reads that list rows still go in row order).
    const std::string sql = "CREATE TABLE IF NOT EXISTS " + tableName_ + " (" +
                            "_id INTEGER PRIMARY KEY AUTOINCREMENT, " + KEY_IDENTIFIER + " TEXT not null, " +
                            KEY_JSON_VALUE + " BLOB not null" + ");" + "CREATE INDEX IF NOT EXISTS " +
                            tableName_ + "_" + KEY_IDENTIFIER + "_index ON " + tableName_ + " (" +
                            KEY_IDENTIFIER + ");";
    if (!connection_.exec(sql)) {
        connection_.markBroken();
        return false;
    }
    lock.unlock();
    LocalStorage::getInstance()->disableBackup(databasePath_);
    return true;
}

bool DatabaseDAO::insert(const std::string& identifier, std::shared_ptr<json_t> record) {
    if (identifier.empty() || !record) return false;
    const std::string value = getEncryptedString(record.get());
    if (value.empty()) return false;
    auto lock = lockConnection();
    sqlite3_stmt* stmt = connection_.statement("INSERT INTO " + tableName_ + " (" + KEY_IDENTIFIER + ", " +
                                               KEY_JSON_VALUE + ") VALUES (?, ?);");
    if (!stmt) return false;
    StatementScope scope(stmt);
    sqlite3_bind_text(stmt, 1, identifier.data(), static_cast<int>(identifier.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(stmt, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return stepToDone(stmt);
}

bool DatabaseDAO::insertObjectAsRow(std::shared_ptr<json_t> object) {
    if (!object || !json_is_object(object.get())) return false;
    // Encode outside the connection lock: enciphering is the expensive part.
    std::vector<std::pair<std::string, std::string>> rows;
    const char* key;
    json_t* value;
    json_object_foreach(object.get(), key, value) {
        if (!value) break;
        std::string bytes = getEncryptedString(value);
        if (bytes.empty()) return false;
        rows.emplace_back(key, std::move(bytes));
    }
    auto lock = lockConnection();
    if (!begin()) {
        connection_.markBroken();
        return false;
    }
    sqlite3_stmt* stmt = connection_.statement("INSERT INTO " + tableName_ + " (" + KEY_IDENTIFIER + ", " +
                                               KEY_JSON_VALUE + ") VALUES (?, ?);");
    if (!stmt) {
        rollback();
        return false;
    }
    for (const auto& [identifier, bytes] : rows) {
        StatementScope scope(stmt);
        sqlite3_bind_text(stmt, 1, identifier.data(), static_cast<int>(identifier.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(stmt, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            sqlite3_reset(stmt);
            rollback();
            noteFailure(rc);
            return false;
        }
    }
    return commit();
}

bool DatabaseDAO::update(const std::string& identifier, std::shared_ptr<json_t> record) {
    if (identifier.empty() || !record) return false;
    const std::string value = getEncryptedString(record.get());
    if (value.empty()) return false;
    auto lock = lockConnection();
    sqlite3_stmt* stmt = connection_.statement("UPDATE " + tableName_ + " SET " + KEY_JSON_VALUE + " = ? WHERE " +
                                               KEY_IDENTIFIER + " = ?;");
    if (!stmt) return false;
    StatementScope scope(stmt);
    sqlite3_bind_blob(stmt, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, identifier.data(), static_cast<int>(identifier.size()), SQLITE_TRANSIENT);
    return stepToDone(stmt);
}

bool DatabaseDAO::insertOrUpdate(const std::string& identifier, std::shared_ptr<json_t> record) {
    auto found = findByIdentifier(identifier);
    if (found && json_is_object(found.get())) return update(identifier, record);
    return insert(identifier, record);
}

bool DatabaseDAO::deleteByIdentifier(const std::string& identifier) {
    if (identifier.empty()) return false;
    auto lock = lockConnection();
    sqlite3_stmt* stmt =
        connection_.statement("DELETE FROM " + tableName_ + " WHERE " + KEY_IDENTIFIER + " = ?;");
    if (!stmt) return false;
    StatementScope scope(stmt);
    sqlite3_bind_text(stmt, 1, identifier.data(), static_cast<int>(identifier.size()), SQLITE_TRANSIENT);
    return stepToDone(stmt);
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
        sqlite3_stmt* stmt = connection_.statement("SELECT " + KEY_JSON_VALUE + " FROM " + tableName_ +
                                                   " WHERE " + KEY_IDENTIFIER + " = ? ORDER BY _id;");
        if (!stmt) return nullptr;
        StatementScope scope(stmt);
        sqlite3_bind_text(stmt, 1, identifier.data(), static_cast<int>(identifier.size()), SQLITE_TRANSIENT);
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
    return getDecryptedString(last);
}

std::shared_ptr<json_t> DatabaseDAO::findAll() {
    std::vector<std::pair<std::string, std::string>> rows;
    {
        auto lock = lockConnection();
        if (!begin()) {
            connection_.markBroken();
            return nullptr;
        }
        sqlite3_stmt* stmt = connection_.statement("SELECT " + KEY_IDENTIFIER + ", " + KEY_JSON_VALUE + " FROM " +
                                                   tableName_ + " ORDER BY _id;");
        if (!stmt) {
            rollback();
            return nullptr;
        }
        {
            StatementScope scope(stmt);
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT || sqlite3_column_type(stmt, 1) != SQLITE_BLOB) {
                    rc = SQLITE_MISMATCH;
                    break;
                }
                rows.emplace_back(columnText(stmt, 0), columnBytes(stmt, 1));
            }
            if (rc != SQLITE_DONE) {
                sqlite3_reset(stmt);
                rollback();
                if (rc != SQLITE_MISMATCH) noteFailure(rc);
                return nullptr;
            }
        }
        if (!commit()) return nullptr;
    }
    // Decipher and parse outside the connection lock.
    json_t* result = json_object();
    for (const auto& [identifier, bytes] : rows) {
        auto record = getDecryptedString(bytes);
        if (record) json_object_set(result, identifier.c_str(), record.get());
    }
    return adoptJson(result);
}

std::shared_ptr<json_t> DatabaseDAO::findByRange(int /*offset*/, int /*count*/) {
    throw std::logic_error("not implemented exception");
}

bool DatabaseDAO::getAllIdentifier(std::vector<std::string>& identifiers) {
    auto lock = lockConnection();
    if (!begin()) {
        connection_.markBroken();
        return false;
    }
    sqlite3_stmt* stmt =
        connection_.statement("SELECT " + KEY_IDENTIFIER + " FROM " + tableName_ + " ORDER BY _id;");
    if (!stmt) {
        rollback();
        return false;
    }
    {
        StatementScope scope(stmt);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) {
                rc = SQLITE_MISMATCH;
                break;
            }
            identifiers.push_back(columnText(stmt, 0));
        }
        if (rc != SQLITE_DONE) {
            sqlite3_reset(stmt);
            rollback();
            if (rc != SQLITE_MISMATCH) noteFailure(rc);
            return false;
        }
    }
    return commit();
}

}  // namespace tovra
