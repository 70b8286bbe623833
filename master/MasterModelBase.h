// tovra::MasterModelBase: the base of the master record classes. It holds no data; its static
// helpers give the language and platform names of the player's settings, the localised text
// of a text-table row, the optional date window many tables carry, and the column readers that
// turn a converted row (column name to text) into typed fields. An absent column reads as the
// empty text, so every reader yields 0, false, 0 time or "" for it and no lookup fails.
// Stateless: any thread, as far as the master store allows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "master/MasterDataManager.h"

namespace tovra {

class MasterModelBase {
public:
    using Row = MasterDataManager::Row;

    // "ja", "en" or "fr" for the language setting 0, 1 or 2; "ja" otherwise.
    static std::string getLocale();
    // "ios" for the platform setting 0, "android" for 1; "ios" otherwise.
    static std::string getPlatform();
    // Column field + "_" + locale of the row with that id in table `type`; "" when absent.
    static std::string getText(int type, const std::string& field, int id);
    static std::string getText(int type, const std::string& field, const std::string& id);
    // Both bounds inclusive; an empty or malformed bound is open.
    static bool isWithinOrEmptyDatetime(long now, const std::string& startTime, const std::string& endTime);

    // Column readers. The text of the column, "" when absent.
    static const std::string& readText(const Row& row, const char* column);
    // The leading number (0 when there is none).
    static int readInt(const Row& row, const char* column);
    // The whole text as an optional "-" and 1 to 10 digits, else 0.
    static int readWholeInt(const Row& row, const char* column);
    // True exactly for the text "true".
    static bool readBool(const Row& row, const char* column);
    // A UTC "%Y-%m-%d %H:%M:%S" date and time in seconds; 0 (an open bound) otherwise.
    static std::uint64_t readTime(const Row& row, const char* column);
    static float readFloat(const Row& row, const char* column);

    // The lookup shapes every record class shares, for a class T with a static parse(row).
    // All rows of the table read, ascending id.
    template <class T>
    static std::vector<std::shared_ptr<T>> readAll(int type)
    {
        return readRows<T>(MasterDataManager::getInstance()->loadAll(type, true));
    }
    // The rows whose column matches the value, ascending id.
    template <class T>
    static std::vector<std::shared_ptr<T>> readWhere(int type, const std::string& column, const std::string& value)
    {
        return readRows<T>(MasterDataManager::getInstance()->select(type, column, value, true));
    }
    // The row stored under the id, read; every field at its default when there is none.
    template <class T>
    static std::shared_ptr<T> readRow(int type, int id)
    {
        return T::parse(MasterDataManager::getInstance()->load(type, id));
    }
    // The same, keeping the given id in the record.
    template <class T>
    static std::shared_ptr<T> readRowKeepingId(int type, int id)
    {
        auto record = readRow<T>(type, id);
        record->setId(id);
        return record;
    }
    // The first record, in ascending id, whose getId() equals the id; null when none.
    template <class T>
    static std::shared_ptr<T> findById(int type, int id)
    {
        for (const auto& row : MasterDataManager::getInstance()->loadAll(type, true)) {
            auto record = T::parse(row);
            if (record->getId() == id) {
                return record;
            }
        }
        return nullptr;
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> readRows(const MasterDataManager::Rows& rows)
    {
        std::vector<std::shared_ptr<T>> records;
        records.reserve(rows.size());
        for (const auto& row : rows) {
            records.push_back(T::parse(row));
        }
        return records;
    }

protected:
    MasterModelBase() = default;
    ~MasterModelBase() = default;
};

}  // namespace tovra
