// DatabaseDAOCreator: the creator of a plain record table (`DatabaseDAO`); the table is created when the creator is made.
#pragma once

#include "store/DatabaseDAO.h"
#include "store/TableCreator.h"

namespace tovra {

class DatabaseDAOCreator : public TableCreator<DatabaseDAO> {
public:
    using TableCreator::TableCreator;
};

}  // namespace tovra
