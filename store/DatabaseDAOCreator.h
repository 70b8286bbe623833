// DatabaseDAOCreator: the creator of a plain record table (`DatabaseDAO`); the table is created when the creator is made.
#pragma once

#include <string>

#include "store/DAOCreator.h"

namespace tovra {

class DatabaseDAOCreator : public DAOCreator {
public:
    explicit DatabaseDAOCreator(const std::string& tableName);
    std::shared_ptr<DatabaseDAO> getDAOInstance() override;

private:
    std::shared_ptr<DatabaseDAO> dao_;
};

}  // namespace tovra
