// SocialFriendsDAOCreator: the creator of a friend-list table (`SocialFriendsDAO`); the table is created when the creator is made.
#pragma once

#include "store/SocialFriendsDAO.h"
#include "store/TableCreator.h"

namespace tovra {

class SocialFriendsDAOCreator : public TableCreator<SocialFriendsDAO> {
public:
    using TableCreator::TableCreator;
};

}  // namespace tovra
