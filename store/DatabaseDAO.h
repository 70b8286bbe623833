// DatabaseDAO: the record table of one record type, in a SQLite database file of its own
// (<JSON directory>/<table>_database). One row per record: an identifier and the record's
// compact JSON text, enciphered, as a BLOB. Identifiers are not unique (inserting one twice
// leaves two rows; reads see the later one). The table name is always one of the fixed type
// names the stores register; every caller value is bound as a parameter.
//
// Every operation is its own transaction, as if the file were opened and closed around it; the
// connection and its prepared statements are kept between calls, behind a mutex, and reopened
// when the file is replaced. Failures answer false or null and are not logged.
#pragma once

#include <jansson.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "store/SqliteConnection.h"

namespace tovra {

class DatabaseDAO {
public:
    static const std::string KEY_IDENTIFIER;
    static const std::string KEY_JSON_VALUE;

    explicit DatabaseDAO(const std::string& tableName);
    // Places the file in the numbered subdirectory n of the JSON directory.
    DatabaseDAO(const std::string& tableName, int number);
    virtual ~DatabaseDAO();
    DatabaseDAO(const DatabaseDAO&) = delete;
    DatabaseDAO& operator=(const DatabaseDAO&) = delete;

    virtual std::string getTableName() const;
    virtual bool createTable();
    // One row per member of a JSON object, in one transaction.
    virtual bool insertObjectAsRow(std::shared_ptr<json_t> object);
    virtual bool insert(const std::string& identifier, std::shared_ptr<json_t> record);
    // update when a JSON object is stored under the identifier, else insert.
    virtual bool insertOrUpdate(const std::string& identifier, std::shared_ptr<json_t> record);
    // Replaces the value of every row of the identifier; true also when none matched.
    virtual bool update(const std::string& identifier, std::shared_ptr<json_t> record);
    virtual bool deleteByIdentifier(const std::string& identifier);
    // Drops the table and creates it again (row numbering restarts).
    virtual bool deleteAll();
    // The record of the identifier's last row; null when absent or undecodable.
    virtual std::shared_ptr<json_t> findByIdentifier(const std::string& identifier);
    // Every record keyed by identifier (later rows win, undecodable ones and those whose
    // identifier holds a NUL byte are left out); null when the table cannot be read or holds a
    // row of the wrong column types.
    virtual std::shared_ptr<json_t> findAll();
    // Friend lists only: throws std::logic_error("not implemented exception") here.
    virtual std::shared_ptr<json_t> findByRange(int offset, int count);
    // Appends every identifier in row order, duplicates included.
    virtual bool getAllIdentifier(std::vector<std::string>& identifiers);
    // The records of many identifiers with one statement: for each identifier that has rows,
    // what findByIdentifier would answer (the last row's record); identifiers without a row or
    // whose last row does not decode are left out. Empty when the table cannot be read.
    std::unordered_map<std::string, std::shared_ptr<json_t>> findByIdentifiers(
        const std::vector<std::string>& identifiers);

    // Write batches: between beginBatch() and endBatch() every operation of the thread that
    // began the batch joins one transaction, committed by the outermost endBatch(). Operations
    // from other threads wait until the batch has ended and then run in their own
    // transactions; they never join it. endBatch() answers false when the commit fails or a
    // statement of the batch failed at the file level, and then none of the batch is stored
    // (the table is as it was before the batch). A crash inside the batch loses the batch only.
    // Without a batch every operation is its own transaction. Batches of one thread nest.
    bool beginBatch();
    bool endBatch();
    // Marks the calling thread's open batch as lost: its endBatch() then stores none of it and
    // answers false. Nothing when this thread has no open batch.
    void abandonBatch();

    std::string getDatabasePath() const;
    // The record's compact JSON text, enciphered; "" when it cannot be serialised or enciphered.
    std::string getEncryptedString(json_t* record) const;
    // The record of an enciphered value, parsed strictly; null when it does not decode.
    std::shared_ptr<json_t> getDecryptedString(const std::string& bytes) const;

protected:
    // What a kind of table decides; the row routines above are written once against these.
    // The key column of the rows ("identifier" here); the column that gives row order ("_id"
    // here); a record's stored value ("" when it cannot be encoded) and the record of a stored
    // value (null when it does not decode). The defaults are the enciphered record table's.
    virtual const std::string& keyColumn() const;
    virtual const std::string& rowOrderColumn() const;
    virtual std::string encodeValue(json_t* record) const;
    virtual std::shared_ptr<json_t> decodeValue(const std::string& bytes) const;

    // Every record keyed by key column in row order, read in one transaction (later rows
    // win, undecodable ones are left out); when `ranged` only `count` rows from row `offset`
    // on. Null when the table cannot be read or holds a row of the wrong column types.
    std::shared_ptr<json_t> readRecords(bool ranged, int offset, int count);
    // Runs CREATE statements; false (and the connection dropped) when they fail.
    bool execSchema(const std::string& sql);

    // Serialises one operation's use of the connection; waits while another thread's batch is
    // open.
    std::unique_lock<std::mutex> lockConnection();
    SqliteConnection& connection() { return connection_; }
    // BEGIN / COMMIT / ROLLBACK on the kept connection.
    bool begin();
    bool commit();
    void rollback();
    // Steps a statement to completion; false on an error (the connection is then dropped
    // unless the error was a constraint).
    bool stepToDone(sqlite3_stmt* stmt);
    void noteFailure(int code);

    const std::string tableName_;
    const std::string databasePath_;

private:
    // The answer of a multi-row operation's steps for a row of the wrong column types: the
    // operation fails without dropping the connection.
    static constexpr int kWrongColumnTypes = -1;

    // One statement, bound by `bind` and stepped to completion, under the connection lock.
    bool runStatement(const std::string& sql, const std::function<void(sqlite3_stmt*)>& bind);
    // One multi-row operation in its own transaction (a savepoint inside a batch), under the
    // connection lock: `steps` binds and steps the statement of `sql` and answers the last
    // step's code (SQLITE_DONE when all went well, or kWrongColumnTypes).
    bool runInTransaction(const std::string& sql, const std::function<int(sqlite3_stmt*)>& steps);

    std::mutex mutex_;
    std::condition_variable batchEnded_;
    SqliteConnection connection_;
    std::thread::id batchOwner_;  // under mutex_, while batchDepth_ > 0
    int batchDepth_ = 0;       // under mutex_
    bool batchFailed_ = false;  // a statement of the open batch failed with an I/O-level error
};

}  // namespace tovra
