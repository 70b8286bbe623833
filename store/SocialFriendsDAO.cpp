#include "store/SocialFriendsDAO.h"

#include <cstdlib>

#include "store/SharedJson.h"

namespace tovra {

namespace {

std::string compactText(json_t* record) {
    char* text = json_dumps(record, JSON_COMPACT | JSON_ENCODE_ANY);
    if (!text) return "";
    std::string out(text);
    std::free(text);
    return out;
}

std::shared_ptr<json_t> parseBlob(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    if (!data || size <= 0) return nullptr;
    return adoptJson(json_loadb(static_cast<const char*>(data), static_cast<size_t>(size), 0, nullptr));
}

}  // namespace

const std::string SocialFriendsDAO::PRIMARY_KEY_NAME = "social_id";

bool SocialFriendsDAO::createTable() {
    auto lock = lockConnection();
    if (!connection().exec("CREATE TABLE IF NOT EXISTS " + tableName_ + " (" + PRIMARY_KEY_NAME +
                           " TEXT PRIMARY KEY, " + KEY_JSON_VALUE + " BLOB not null" + ");")) {
        connection().markBroken();
        return false;
    }
    return true;
}

bool SocialFriendsDAO::insert(const std::string& socialId, std::shared_ptr<json_t> record) {
    if (socialId.empty() || !record) return false;
    const std::string text = compactText(record.get());
    if (text.empty()) return false;
    auto lock = lockConnection();
    sqlite3_stmt* stmt = connection().statement("INSERT INTO " + tableName_ + " (" + PRIMARY_KEY_NAME + ", " +
                                                KEY_JSON_VALUE + ") VALUES (?, ?);");
    if (!stmt) return false;
    StatementScope scope(stmt);
    sqlite3_bind_text(stmt, 1, socialId.data(), static_cast<int>(socialId.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return stepToDone(stmt);
}

bool SocialFriendsDAO::insertObjectAsRow(std::shared_ptr<json_t> object) {
    if (!object || !json_is_object(object.get())) return false;
    std::vector<std::pair<std::string, std::string>> rows;
    const char* key;
    json_t* value;
    json_object_foreach(object.get(), key, value) {
        if (!value) break;
        std::string text = compactText(value);
        if (text.empty()) return false;
        rows.emplace_back(key, std::move(text));
    }
    auto lock = lockConnection();
    if (!begin()) {
        connection().markBroken();
        return false;
    }
    sqlite3_stmt* stmt = connection().statement("INSERT INTO " + tableName_ + " (" + PRIMARY_KEY_NAME + ", " +
                                                KEY_JSON_VALUE + ") VALUES (?, ?);");
    if (!stmt) {
        rollback();
        return false;
    }
    for (const auto& [socialId, text] : rows) {
        StatementScope scope(stmt);
        sqlite3_bind_text(stmt, 1, socialId.data(), static_cast<int>(socialId.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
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

bool SocialFriendsDAO::update(const std::string& socialId, std::shared_ptr<json_t> record) {
    if (socialId.empty() || !record) return false;
    const std::string text = compactText(record.get());
    if (text.empty()) return false;
    auto lock = lockConnection();
    sqlite3_stmt* stmt = connection().statement("UPDATE " + tableName_ + " SET " + KEY_JSON_VALUE +
                                                " = ? WHERE " + PRIMARY_KEY_NAME + " = ?;");
    if (!stmt) return false;
    StatementScope scope(stmt);
    sqlite3_bind_blob(stmt, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, socialId.data(), static_cast<int>(socialId.size()), SQLITE_TRANSIENT);
    return stepToDone(stmt);
}

bool SocialFriendsDAO::insertOrUpdate(const std::string& socialId, std::shared_ptr<json_t> record) {
    if (findByIdentifier(socialId)) return update(socialId, record);
    return insert(socialId, record);
}

bool SocialFriendsDAO::deleteByIdentifier(const std::string& socialId) {
    if (socialId.empty()) return false;
    auto lock = lockConnection();
    sqlite3_stmt* stmt =
        connection().statement("DELETE FROM " + tableName_ + " WHERE " + PRIMARY_KEY_NAME + " = ?;");
    if (!stmt) return false;
    StatementScope scope(stmt);
    sqlite3_bind_text(stmt, 1, socialId.data(), static_cast<int>(socialId.size()), SQLITE_TRANSIENT);
    return stepToDone(stmt);
}

std::shared_ptr<json_t> SocialFriendsDAO::findByIdentifier(const std::string& socialId) {
    if (socialId.empty()) return nullptr;
    auto lock = lockConnection();
    sqlite3_stmt* stmt = connection().statement("SELECT " + KEY_JSON_VALUE + " FROM " + tableName_ + " WHERE " +
                                                PRIMARY_KEY_NAME + " = ?;");
    if (!stmt) return nullptr;
    StatementScope scope(stmt);
    sqlite3_bind_text(stmt, 1, socialId.data(), static_cast<int>(socialId.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE) noteFailure(rc);
        return nullptr;
    }
    if (sqlite3_column_type(stmt, 0) != SQLITE_BLOB) return nullptr;
    return parseBlob(stmt, 0);
}

std::shared_ptr<json_t> SocialFriendsDAO::readRows(const std::string& sql, int offset, int count, bool ranged) {
    auto lock = lockConnection();
    if (!begin()) {
        connection().markBroken();
        return nullptr;
    }
    sqlite3_stmt* stmt = connection().statement(sql);
    if (!stmt) {
        rollback();
        return nullptr;
    }
    json_t* result = json_object();
    {
        StatementScope scope(stmt);
        if (ranged) {
            sqlite3_bind_int(stmt, 1, count);
            sqlite3_bind_int(stmt, 2, offset);
        }
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT || sqlite3_column_type(stmt, 1) != SQLITE_BLOB) {
                rc = SQLITE_MISMATCH;
                break;
            }
            auto record = parseBlob(stmt, 1);
            if (record) {
                json_object_set(result, reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), record.get());
            }
        }
        if (rc != SQLITE_DONE) {
            sqlite3_reset(stmt);
            rollback();
            if (rc != SQLITE_MISMATCH) noteFailure(rc);
            json_decref(result);
            return nullptr;
        }
    }
    if (!commit()) {
        json_decref(result);
        return nullptr;
    }
    return adoptJson(result);
}

std::shared_ptr<json_t> SocialFriendsDAO::findAll() {
    return readRows("SELECT " + PRIMARY_KEY_NAME + ", " + KEY_JSON_VALUE + " FROM " + tableName_ + " ORDER BY rowid;",
                    0, 0, false);
}

std::shared_ptr<json_t> SocialFriendsDAO::findByRange(int offset, int count) {
    return readRows("SELECT " + PRIMARY_KEY_NAME + ", " + KEY_JSON_VALUE + " FROM " + tableName_ +
                        " ORDER BY rowid LIMIT ? OFFSET ?;",
                    offset, count, true);
}

bool SocialFriendsDAO::getAllIdentifier(std::vector<std::string>& identifiers) {
    auto lock = lockConnection();
    if (!begin()) {
        connection().markBroken();
        return false;
    }
    sqlite3_stmt* stmt =
        connection().statement("SELECT " + PRIMARY_KEY_NAME + " FROM " + tableName_ + " ORDER BY rowid;");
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
            identifiers.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                     static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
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
