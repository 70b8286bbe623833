// TableCreator<Table>: the DAOCreator of one kind of record table. Its constructor makes the
// table object for the name and creates the table on disk at once (the result is not kept);
// getDAOInstance hands out that one shared object.
#pragma once

#include <memory>
#include <string>

#include "store/DAOCreator.h"

namespace tovra {

template <class Table>
class TableCreator : public DAOCreator {
public:
    explicit TableCreator(const std::string& tableName) : dao_(std::make_shared<Table>(tableName)) {
        dao_->createTable();
    }
    std::shared_ptr<DatabaseDAO> getDAOInstance() override { return dao_; }

private:
    std::shared_ptr<Table> dao_;
};

}  // namespace tovra
