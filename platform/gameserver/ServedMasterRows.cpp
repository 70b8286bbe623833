/*
 * Keeps JSON tables by name in a map and answers lookups of single columns. Tables come in through
 * put, directly or from readFolder. Each lookup fetches its table through table(), which locks
 * only while it copies the shared pointer, and then reads the rows without the lock.
 */
#include "platform/gameserver/ServedMasterRows.h"

#include <cstdlib>
#include <filesystem>

#include "platform/gameserver/AnswerJson.h"

namespace platform::testing {

void ServedMasterRows::put(const std::string& table, json_t* rows) {
    if (!json_is_object(rows)) {
        json_decref(rows);
        return;
    }
    // The pointer takes over the caller's reference and drops it with the last holder, so a
    // replaced table lives on for readers still using it.
    std::shared_ptr<json_t> held(rows, json_decref);
    std::lock_guard<std::mutex> lock(mutex_);
    tables_[table] = std::move(held);
}

int ServedMasterRows::readFolder(const std::string& folder) {
    int read = 0;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields no entries and the count stays 0.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".json" || path.stem() == "version") continue;
        json_t* rows = json_load_file(path.c_str(), 0, nullptr);
        if (!json_is_object(rows)) {
            json_decref(rows);
            continue;
        }
        // The stem names the table, "item.json" becoming "item"; put now owns the rows, so they
        // are not released here.
        put(path.stem().string(), rows);
        ++read;
    }
    return read;
}

std::shared_ptr<json_t> ServedMasterRows::table(const std::string& table) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = tables_.find(table);
    return it == tables_.end() ? nullptr : it->second;
}

// The returned row is borrowed from the table, so callers keep their shared pointer until they
// finish reading.
json_t* ServedMasterRows::rowOf(const std::shared_ptr<json_t>& rows, const std::string& key) const {
    return rows ? json_object_get(rows.get(), key.c_str()) : nullptr;
}

long long ServedMasterRows::number(const std::string& table, long long id, const char* column, long long fallback) const {
    return number(table, std::to_string(id), column, fallback);
}

long long ServedMasterRows::number(const std::string& table, const std::string& key, const char* column,
                                   long long fallback) const {
    const std::shared_ptr<json_t> rows = this->table(table);
    // Jansson's lookup returns null for a null object, so a missing table or row ends in the
    // fallback without separate checks.
    return answer_json::wholeNumber(json_object_get(rowOf(rows, key), column), fallback);
}

std::string ServedMasterRows::text(const std::string& table, long long id, const char* column) const {
    const std::shared_ptr<json_t> rows = this->table(table);
    const json_t* value = json_object_get(rowOf(rows, std::to_string(id)), column);
    if (json_is_string(value)) return json_string_value(value);
    if (json_is_integer(value)) return std::to_string(json_integer_value(value));
    // Other JSON types, such as reals and booleans, also give the empty text.
    return {};
}

bool ServedMasterRows::has(const std::string& table, long long id) const {
    const std::shared_ptr<json_t> rows = this->table(table);
    return rowOf(rows, std::to_string(id)) != nullptr;
}

}  // namespace platform::testing
