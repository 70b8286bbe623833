// SocialFriendsDAO: the table of a friend list, keyed by the friend's social identifier
// (unique), holding each record's compact JSON text as it is (not enciphered), with ranged
// reads. Every operation, the whole-table ones included, works on "social_id" and plain text.
#pragma once

#include "store/DatabaseDAO.h"

namespace tovra {

class SocialFriendsDAO : public DatabaseDAO {
public:
    static const std::string PRIMARY_KEY_NAME;

    using DatabaseDAO::DatabaseDAO;

    bool createTable() override;
    bool insertObjectAsRow(std::shared_ptr<json_t> object) override;
    // A social identifier already present makes the insert fail.
    bool insert(const std::string& socialId, std::shared_ptr<json_t> record) override;
    bool insertOrUpdate(const std::string& socialId, std::shared_ptr<json_t> record) override;
    bool update(const std::string& socialId, std::shared_ptr<json_t> record) override;
    bool deleteByIdentifier(const std::string& socialId) override;
    std::shared_ptr<json_t> findByIdentifier(const std::string& socialId) override;
    std::shared_ptr<json_t> findAll() override;
    // `count` rows from row `offset` on, in row order, keyed by social identifier.
    std::shared_ptr<json_t> findByRange(int offset, int count) override;
    bool getAllIdentifier(std::vector<std::string>& identifiers) override;

private:
    std::shared_ptr<json_t> readRows(const std::string& sql, int offset, int count, bool ranged);
};

}  // namespace tovra
