#include "store/ReadCheckDatabaseDAOCreator.h"

#include "store/ReadCheckBaseDAO.h"

namespace tovra {

ReadCheckDatabaseDAOCreator::ReadCheckDatabaseDAOCreator(const std::string& tableName) : dao_(std::make_shared<ReadCheckBaseDAO>(tableName)) {
    dao_->createTable();
}

std::shared_ptr<DatabaseDAO> ReadCheckDatabaseDAOCreator::getDAOInstance() { return dao_; }

}  // namespace tovra
