// DAOCreator: makes the table object of one record type, creates its table on disk at once and
// hands the object out. The document store registers one creator per type.
#pragma once

#include <memory>

#include "store/DatabaseDAO.h"

namespace tovra {

class DAOCreator {
public:
    virtual ~DAOCreator() = default;
    virtual std::shared_ptr<DatabaseDAO> getDAOInstance() = 0;
};

}  // namespace tovra
