// ReadCheckDatabaseDAOCreator: the creator of a record table with read flags (`ReadCheckBaseDAO`); the table is created when the creator is made.
#pragma once

#include "store/ReadCheckBaseDAO.h"
#include "store/TableCreator.h"

namespace tovra {

class ReadCheckDatabaseDAOCreator : public TableCreator<ReadCheckBaseDAO> {
public:
    using TableCreator::TableCreator;
};

}  // namespace tovra
