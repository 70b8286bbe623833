// tovra::MasterRecordQuery: the "first row, in ascending id, whose column holds this number"
// lookup that several record classes share. It reads only the rows the store's column match
// selects (no whole-table conversion) and confirms each with the record's own field, so a row
// whose cell only resembles the number is not taken. Stateless; as thread-safe as the store.
#pragma once

#include <memory>
#include <string>

#include "Classes/Util/Converter.h"
#include "master/MasterDataManager.h"

namespace tovra {

class MasterRecordQuery {
public:
    MasterRecordQuery() = delete;

    // T has a static parse(row); `matches` tests the parsed record.
    template <class T, class Predicate>
    static std::shared_ptr<T> firstWhere(int type, const char* column, int value, Predicate matches)
    {
        for (const auto& row :
             MasterDataManager::getInstance()->select(type, column, Converter::fastIntegerToString(value), true)) {
            auto record = T::parse(row);
            if (matches(*record)) {
                return record;
            }
        }
        return nullptr;
    }
};

}  // namespace tovra
