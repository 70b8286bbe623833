/*
 * Makes one shared record table object, creates its table on construction and returns that same
 * object thereafter.
 */
#include "store/DatabaseDAOCreator.h"

#include "store/DatabaseDAO.h"

namespace tovra {

DatabaseDAOCreator::DatabaseDAOCreator(const std::string& tableName) : dao_(std::make_shared<DatabaseDAO>(tableName)) {
    dao_->createTable();
}

std::shared_ptr<DatabaseDAO> DatabaseDAOCreator::getDAOInstance() { return dao_; }

}  // namespace tovra
