// SocialFriendsDAO: the table of a friend list, keyed by the friend's social identifier
// (unique), holding each record's compact JSON text as it is (not enciphered), with ranged
// reads; a social identifier already present makes an insert fail. Every operation, the
// whole-table ones included, works on "social_id" and plain text: the row routines are the
// record table's, run on this table's key column, row order and value encoding.
#pragma once

#include "store/DatabaseDAO.h"

namespace tovra {

class SocialFriendsDAO : public DatabaseDAO {
public:
    static const std::string PRIMARY_KEY_NAME;

    using DatabaseDAO::DatabaseDAO;

    bool createTable() override;
    // update when any record is stored under the social identifier, else insert.
    bool insertOrUpdate(const std::string& socialId, std::shared_ptr<json_t> record) override;
    // `count` rows from row `offset` on, in row order, keyed by social identifier.
    std::shared_ptr<json_t> findByRange(int offset, int count) override;

protected:
    // "social_id", in rowid order; the record's compact JSON text, parsed strictly on reading.
    const std::string& keyColumn() const override;
    const std::string& rowOrderColumn() const override;
    std::string encodeValue(json_t* record) const override;
    std::shared_ptr<json_t> decodeValue(const std::string& bytes) const override;
};

}  // namespace tovra
