// ReadCheckBaseDAO: the record table of types whose records carry a read flag. The table is a
// plain one; the records' owners wrap each record as {"json_value": record, "read": 0 or 1}
// with the helpers here.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>

#include "store/DatabaseDAO.h"

namespace tovra {

class ReadCheckBaseDAO : public DatabaseDAO {
public:
    static const std::string KEY_READ;

    using DatabaseDAO::DatabaseDAO;

    // The member "json_value" (borrowed from the wrapped record; null when missing).
    static json_t* getJsonValue(std::shared_ptr<json_t> wrapped);
    // True when the integer "read" is not 0 (a missing member reads as 0).
    static bool getIsRead(std::shared_ptr<json_t> wrapped);
    // {"json_value": record}
    static std::shared_ptr<json_t> encodeDatabaseJson(std::shared_ptr<json_t> record);
    // {"read": 1 or 0}
    static std::shared_ptr<json_t> encodeDatabaseJson(bool read);
    // {"json_value": record, "read": 1 or 0}
    static std::shared_ptr<json_t> encodeDatabaseJson(std::shared_ptr<json_t> record, bool read);
};

}  // namespace tovra
