// tovra::UserDataManager: bookmarked players and map players, the platform friends kept on the
// device, and the invitations the player sent. Main thread.
#include <optional>

#include <algorithm>

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "app/Config.h"
#include "manager/UserDataManager.h"
#include "master/MasterSharedSettingModel.h"
#include "model/FriendModel.h"
#include "model/PlayerModel.h"
#include "model/UserInvitationsModel.h"
#include "platform/base/Log.h"
#include "store/ReadCheckBaseDAO.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {

std::shared_ptr<PlayerModel> playerOf(const json_t* record, bool isRead) {
    const json_t* player = LazyJSON::getObjectByPath(record, "player");
    return player ? PlayerModel::createOtherFromJsonString(dumpCompactJson(player), isRead) : nullptr;
}

// The player's stored form as JSON; null when it does not parse.
std::shared_ptr<json_t> storedPlayerJson(const PlayerModel& player) {
    const std::string text = player.putModelToJsonString();
    return adoptJson(json_loadb(text.data(), text.size(), 0, nullptr));
}

// A null or non-object container runs no step. Both arguments are borrowed from the container, so
// a callback that keeps one past the walk copies or retains it. A return in the callback only
// moves on to the next document.
template <class Each>
void forEachDocument(const std::shared_ptr<json_t>& documents, Each each) {
    const char* identifier;
    json_t* document;
    json_object_foreach(documents.get(), identifier, document) each(identifier, document);
}

}  // namespace

// Bookmarks are read without a read mark, so each one is built as read.
std::vector<std::shared_ptr<PlayerModel>> UserDataManager::getBookmarkPlayers() {
    std::vector<std::shared_ptr<PlayerModel>> players;
    forEachDocument(findByType(BLOCK_BOOKMARKS), [&](const char*, json_t* record) {
        if (auto player = playerOf(record, true)) players.push_back(std::move(player));
    });
    return players;
}

std::shared_ptr<PlayerModel> UserDataManager::getBookmarkPlayer(const std::string& userId) {
    for (auto& player : getBookmarkPlayers()) {
        if (player->getId() == userId) return player;
    }
    return nullptr;
}

// Refreshes the player inside an existing bookmark and never adds one. The records are searched by
// the id inside their player, since the store key is not taken to be that id; the key found is the
// one written back to.
void UserDataManager::setBookmarkPlayer(const std::shared_ptr<PlayerModel>& player) {
    if (!player) return;
    auto playerJson = storedPlayerJson(*player);
    if (!playerJson) return;
    std::string identifier;
    std::shared_ptr<json_t> match;
    forEachDocument(findByType(BLOCK_BOOKMARKS), [&](const char* id, json_t* record) {
        if (match) return;
        auto stored = playerOf(record, true);
        if (stored && stored->getId() == player->getId()) {
            // Copied and retained, as the block that owns both may be released when the walk
            // returns.
            identifier = id;
            match = retainJson(record);
        }
    });
    if (!match) return;
    // The change is made on a deep copy, so the record read from the store stays as it was and the
    // bookmark's other fields are kept.
    auto updated = adoptJson(json_deep_copy(match.get()));
    json_object_set(updated.get(), "player", playerJson.get());
    insertOrUpdateAndResize(BLOCK_BOOKMARKS, identifier, updated);
}

// A read that also writes: a map not yet seen comes back with isRead false and is then stored as
// read. The maps are ordered by received_at, newest first.
std::vector<std::shared_ptr<PlayerModel>> UserDataManager::getMapPlayers() {
    std::vector<std::pair<std::shared_ptr<PlayerModel>, int>> maps;
    // The read marks of one call are one commit, as for the books: a crash before it only lists
    // those maps as new once more.
    std::optional<Batch> marks;
    forEachDocument(findByType(BLOCK_USER_MAPS), [&](const char* identifier, json_t* document) {
        auto wrapped = retainJson(document);
        const bool read = ReadCheckBaseDAO::getIsRead(wrapped);
        json_t* record = ReadCheckBaseDAO::getJsonValue(wrapped);
        auto player = playerOf(record, read);
        // Leaves before the read mark, so a map without a player stays unread.
        if (!player) return;
        maps.emplace_back(std::move(player), Converter::toInt(LazyJSON::getStringByPath(record, "received_at")));
        // Listed once as new, then stored as seen.
        if (!read) {
            // Opened at the first unread map: with five maps, two of them unread, two updates
            // share one commit, and with none unread nothing is written.
            if (!marks) marks.emplace(*this, BLOCK_USER_MAPS);
            updateAndResize(BLOCK_USER_MAPS, identifier, ReadCheckBaseDAO::encodeDatabaseJson(retainJson(record), true));
        }
    });
    if (marks && !marks->commit()) {
        platform::log(platform::Priority::Warn, "UserDataManager", "%s: the read marks could not be stored",
                      BLOCK_USER_MAPS.c_str());
    }
    // Stable, so equal times keep the store's order: 100, 300, 300 gives both 300s as stored, then
    // 100.
    std::stable_sort(maps.begin(), maps.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::shared_ptr<PlayerModel>> players;
    players.reserve(maps.size());
    for (auto& entry : maps) players.push_back(std::move(entry.first));
    return players;
}

// Records are keyed by user id, so no walk is needed. The model is built as read but the stored
// mark is untouched, so getMapPlayers still lists a new map as new afterwards.
std::shared_ptr<PlayerModel> UserDataManager::getMapPlayer(const std::string& userId) {
    auto document = findByIdentifier(BLOCK_USER_MAPS, userId);
    if (!document) return nullptr;
    return playerOf(ReadCheckBaseDAO::getJsonValue(document), true);
}

void UserDataManager::setMapPlayer(const std::shared_ptr<PlayerModel>& player) {
    if (!player) return;
    auto document = findByIdentifier(BLOCK_USER_MAPS, player->getId());
    if (!json_is_object(document.get())) return;
    auto playerJson = storedPlayerJson(*player);
    if (!playerJson) return;
    json_t* old = ReadCheckBaseDAO::getJsonValue(document);
    // Built afresh: of the old record only received_at survives, which holds the map's place in
    // the list.
    auto record = adoptJson(json_object());
    json_object_set(record.get(), "player", playerJson.get());
    if (json_t* receivedAt = json_object_get(old, "received_at")) json_object_set(record.get(), "received_at", receivedAt);
    // The old read mark goes back in, so refreshing a player neither makes a seen map new again
    // nor a new one seen.
    updateAndResize(BLOCK_USER_MAPS, player->getId(),
                    ReadCheckBaseDAO::encodeDatabaseJson(record, ReadCheckBaseDAO::getIsRead(document)));
}

// Adds or replaces by "mid"; stored friends absent from the array are not removed here. False
// means the argument was no array, while an empty array still gives true.
bool UserDataManager::updateSocialGameFriendsCache(json_t* friends) {
    if (!json_is_array(friends)) return false;
    size_t i;
    json_t* element;
    json_array_foreach(friends, i, element) {
        if (!json_is_object(element)) continue;
        insertOrUpdateAndResize(BLOCK_SOCIAL_GAME_FRIENDS, LazyJSON::getStringByPath(element, "mid"),
                                retainJson(element));
    }
    return true;
}

// Run this after updateSocialGameFriendsCache for the same refresh: the filter looks in the stored
// game friends, so a friend not yet stored there would be kept as a non-game friend too.
bool UserDataManager::updateSocialNonGameFriendsCache(json_t* friends) {
    if (!json_is_array(friends)) return false;
    size_t i;
    json_t* element;
    json_array_foreach(friends, i, element) {
        if (!json_is_object(element)) continue;
        const std::string mid = LazyJSON::getStringByPath(element, "mid");
        if (getSocialGameFriendInfo(mid)) continue;
        insertOrUpdateAndResize(BLOCK_SOCIAL_NON_GAME_FRIENDS, mid, retainJson(element));
    }
    return true;
}

std::shared_ptr<FriendModel> UserDataManager::getSocialGameFriendInfo(const std::string& mid) {
    auto document = findByIdentifier(BLOCK_SOCIAL_GAME_FRIENDS, mid);
    if (!json_is_object(document.get())) return nullptr;
    return FriendModel::createFromJson(document.get());
}

namespace {

// Records that make no model are dropped after the range was cut, so a page can hold fewer than
// count friends without being the last.
std::vector<std::shared_ptr<FriendModel>> friendPage(const std::shared_ptr<json_t>& page) {
    std::vector<std::shared_ptr<FriendModel>> friends;
    forEachDocument(page, [&](const char*, json_t* document) {
        if (auto model = FriendModel::createFromJsonString(dumpCompactJson(document))) friends.push_back(std::move(model));
    });
    return friends;
}

}  // namespace

std::vector<std::shared_ptr<FriendModel>> UserDataManager::getSocialGameFriendsCache(int start, int count) {
    return friendPage(findByTypeAndRange(BLOCK_SOCIAL_GAME_FRIENDS, start, count));
}

std::vector<std::shared_ptr<FriendModel>> UserDataManager::getSocialNonGameFriendsCache(int start, int count) {
    return friendPage(findByTypeAndRange(BLOCK_SOCIAL_NON_GAME_FRIENDS, start, count));
}

// Counts identifiers without decoding, so records that friendPage drops are included.
int UserDataManager::getSocialGameFriendsTotalCount() {
    return static_cast<int>(findIdentifiersByType(BLOCK_SOCIAL_GAME_FRIENDS).size());
}

int UserDataManager::getSocialNonGameFriendsTotalCount() {
    return static_cast<int>(findIdentifiersByType(BLOCK_SOCIAL_NON_GAME_FRIENDS).size());
}

std::vector<std::shared_ptr<UserInvitationsModel>> UserDataManager::getUserInvitedList() {
    std::vector<std::shared_ptr<UserInvitationsModel>> invitations;
    forEachDocument(findByType(BLOCK_USER_INVITATIONS), [&](const char*, json_t* record) {
        if (auto model = UserInvitationsModel::createFromJsonString(dumpCompactJson(record))) {
            invitations.push_back(std::move(model));
        }
    });
    return invitations;
}

// Expired invitations count too: two records of 3 and 5 invites give 8.
int UserDataManager::calcInvitedCount() {
    int count = 0;
    for (const auto& invitation : getUserInvitedList()) count += invitation->getInviteCount();
    return count;
}

// Unlike the count, this passes over expired invitations, so a friend with no other one reads as
// not invited.
bool UserDataManager::isInvitedFriend(const std::string& socialId) {
    const auto invitations = getUserInvitedList();
    return std::any_of(invitations.begin(), invitations.end(), [&](const auto& invitation) {
        return !invitation->getIsExpired() && invitation->getInvitationId() == socialId;
    });
}

bool UserDataManager::hasInviteRewards() { return calcInvitedCount() < Config::INVITE_MAX_REWARD_NORM; }

// Reached at equality: with a limit of 30, a count of 29 is not yet the maximum and 30 is.
bool UserDataManager::isInviteMax() { return calcInvitedCount() >= MasterSharedSettingModel::get("invite_limit_count"); }

}  // namespace tovra
