// A tampered or damaged record row of the document store's tables, and a damaged enciphered
// JSON file of the local storage, through decryption and JSON parse. Input: a mode byte, then
// the bytes. The row is first written whole by the table itself and then overwritten through a
// second SQLite connection: 0 with the bytes as the value BLOB, 1 with the bytes enciphered as
// the store enciphers (so the parse of arbitrary record text is reached), 2 with the bytes as
// TEXT, 3 with an integer or NULL value, or the identifier column itself replaced.
//
// Checked: the untouched row beside it reads back as written through every reader (unless the
// tampered row was renamed to its identifier, and so shadows it as the later row).
#include <sqlite3.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/InputScope.h"
#include "fuzz/support/StoreFolders.h"
#include "store/DatabaseDAO.h"
#include "store/LocalStorage.h"
#include "store/SharedJson.h"

namespace {

const char* const kTable = "fuzz_rows";

std::unique_ptr<tovra::DatabaseDAO>& table() {
    static std::unique_ptr<tovra::DatabaseDAO> dao;
    return dao;
}

bool isKeptRecord(json_t* record) {
    return json_is_object(record) && json_integer_value(json_object_get(record, "kept")) == 7;
}

void tamper(int mode, const std::string& bytes) {
    sqlite3* db = nullptr;
    fuzz::check(sqlite3_open(table()->getDatabasePath().c_str(), &db) == SQLITE_OK, "table file opens");
    const std::string column = mode == 4 ? tovra::DatabaseDAO::KEY_IDENTIFIER : tovra::DatabaseDAO::KEY_JSON_VALUE;
    const std::string sql = std::string("UPDATE ") + kTable + " SET " + column + " = ?1 WHERE " +
                            tovra::DatabaseDAO::KEY_IDENTIFIER + " = 'tampered'";
    sqlite3_stmt* statement = nullptr;
    fuzz::check(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK, "update prepares");
    switch (mode) {
        case 0: sqlite3_bind_blob(statement, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT); break;
        case 1: {
            const std::string enciphered = tovra::LocalStorage::getEncryptedString(bytes);
            sqlite3_bind_blob(statement, 1, enciphered.data(), static_cast<int>(enciphered.size()), SQLITE_TRANSIENT);
            break;
        }
        case 2: sqlite3_bind_text(statement, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT); break;
        case 3:
            if (bytes.empty()) {
                sqlite3_bind_null(statement, 1);
            } else {
                sqlite3_bind_int64(statement, 1, static_cast<sqlite3_int64>(bytes.size()) * 997);
            }
            break;
        default: sqlite3_bind_text(statement, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT); break;
    }
    // A NOT NULL column refuses a NULL: the row then stays as it was, which is fine here.
    (void)sqlite3_step(statement);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

void readRows(int mode, const std::string& bytes) {
    tovra::DatabaseDAO& dao = *table();
    (void)dao.findByIdentifier("tampered");
    // A row renamed to "kept" is the later of two rows of that identifier and so wins.
    if (mode == 4 && bytes == "kept") return;
    fuzz::check(isKeptRecord(dao.findByIdentifier("kept").get()), "the untouched row reads back by identifier");
    const auto many = dao.findByIdentifiers({"kept", "tampered"});
    const auto kept = many.find("kept");
    fuzz::check(kept != many.end() && isKeptRecord(kept->second.get()), "the untouched row reads back in a batch");
    std::vector<std::string> identifiers;
    fuzz::check(dao.getAllIdentifier(identifiers), "identifiers read");
    const auto all = dao.findAll();
    // A value of the wrong column type makes the whole table unreadable as a map (documented).
    if (mode != 2 && mode != 3) {
        fuzz::check(all && isKeptRecord(json_object_get(all.get(), "kept")), "the untouched row reads back in the map");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    fuzz::useStoreFolders();
    table() = std::make_unique<tovra::DatabaseDAO>(kTable);
    fuzz::check(table()->createTable(), "table made");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::InputScope logScope;
    if (size == 0) return 0;
    const int mode = data[0] % 5;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    // The decryption on its own, and the enciphered JSON file reader.
    (void)tovra::LocalStorage::getDecryptedString(bytes);
    const std::string file = fuzz::scratch() + "/json/fuzz.json";
    fuzz::check(fuzz::writeFile(file, mode == 1 ? tovra::LocalStorage::getEncryptedString(bytes) : bytes),
                "json file written");
    json_decref(tovra::LocalStorage::newJsonFromPath(file));

    tovra::DatabaseDAO& dao = *table();
    fuzz::check(dao.deleteAll(), "table emptied");
    fuzz::check(dao.insert("kept", tovra::adoptJson(json_pack("{s:i}", "kept", 7))), "kept row written");
    fuzz::check(dao.insert("tampered", tovra::adoptJson(json_pack("{s:s}", "was", "whole"))), "row written");
    tamper(mode, bytes);
    readRows(mode, bytes);
    return 0;
}
