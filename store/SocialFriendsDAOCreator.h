// SocialFriendsDAOCreator: the creator of a friend-list table (`SocialFriendsDAO`); the table is created when the creator is made.
#pragma once

#include <string>

#include "store/DAOCreator.h"

namespace tovra {

class SocialFriendsDAOCreator : public DAOCreator {
public:
    explicit SocialFriendsDAOCreator(const std::string& tableName);
    std::shared_ptr<DatabaseDAO> getDAOInstance() override;

private:
    std::shared_ptr<DatabaseDAO> dao_;
};

}  // namespace tovra
