#include "store/SocialFriendsDAO.h"

#include <cstdlib>

#include "store/SharedJson.h"

namespace tovra {

namespace {

const std::string kRowOrderColumn = "rowid";

}  // namespace

const std::string SocialFriendsDAO::PRIMARY_KEY_NAME = "social_id";

const std::string& SocialFriendsDAO::keyColumn() const { return PRIMARY_KEY_NAME; }

const std::string& SocialFriendsDAO::rowOrderColumn() const { return kRowOrderColumn; }

std::string SocialFriendsDAO::encodeValue(json_t* record) const {
    if (!record) return "";
    char* text = json_dumps(record, JSON_COMPACT | JSON_ENCODE_ANY);
    if (!text) return "";
    std::string out(text);
    std::free(text);
    return out;
}

std::shared_ptr<json_t> SocialFriendsDAO::decodeValue(const std::string& bytes) const {
    if (bytes.empty()) return nullptr;
    return adoptJson(json_loadb(bytes.data(), bytes.size(), 0, nullptr));
}

bool SocialFriendsDAO::createTable() {
    return execSchema("CREATE TABLE IF NOT EXISTS " + tableName_ + " (" + PRIMARY_KEY_NAME + " TEXT PRIMARY KEY, " +
                      KEY_JSON_VALUE + " BLOB not null" + ");");
}

bool SocialFriendsDAO::insertOrUpdate(const std::string& socialId, std::shared_ptr<json_t> record) {
    if (findByIdentifier(socialId)) return update(socialId, record);
    return insert(socialId, record);
}

std::shared_ptr<json_t> SocialFriendsDAO::findByRange(int offset, int count) { return readRecords(true, offset, count); }

}  // namespace tovra
