// ReadCheckDatabaseDAOCreator: the creator of a table of read-flagged records (`ReadCheckBaseDAO`); the table is created when the creator is made.
#pragma once

#include <string>

#include "store/DAOCreator.h"

namespace tovra {

class ReadCheckDatabaseDAOCreator : public DAOCreator {
public:
    explicit ReadCheckDatabaseDAOCreator(const std::string& tableName);
    std::shared_ptr<DatabaseDAO> getDAOInstance() override;

private:
    std::shared_ptr<DatabaseDAO> dao_;
};

}  // namespace tovra
