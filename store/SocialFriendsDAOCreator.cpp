#include "store/SocialFriendsDAOCreator.h"

#include "store/SocialFriendsDAO.h"

namespace tovra {

SocialFriendsDAOCreator::SocialFriendsDAOCreator(const std::string& tableName) : dao_(std::make_shared<SocialFriendsDAO>(tableName)) {
    dao_->createTable();
}

std::shared_ptr<DatabaseDAO> SocialFriendsDAOCreator::getDAOInstance() { return dao_; }

}  // namespace tovra
