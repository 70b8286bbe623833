// tovra::UserDataManager: the user-data download at sign-in and the block digests that let the
// game server leave out the blocks the device already holds. Main thread.
#include <jansson.h>

#include <cstdlib>

#include "Classes/Util/StringUtil.h"
#include "bridge/KeywordFilter.h"
#include "manager/UserDataManager.h"
#include "net/HttpHeaderUtil.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

// Downloads the player's data at sign-in and tells the server, through one digest for each block
// listed here, what the device already holds. requestUserData gathers the sign-in parameters, adds
// the digests when the app version matches the stored one, and sends the request. getBlockDigest
// computes a digest from the stored records at that moment. The answer reaches the caller through
// the callback, after the manager's own state has been updated.
const std::vector<std::string> UserDataManager::DIGEST_AVAILABLE_BLOCKS = {
    BLOCK_ITEMS,           BLOCK_TOWERS,         BLOCK_GUARDIAN_INFO,        BLOCK_GUARDIAN_EQUIPMENTS,
    BLOCK_GUARDIAN_ITEMS,  BLOCK_USER_INVITATIONS, BLOCK_BOOKMARKS,          BLOCK_DECORATIONS,
    BLOCK_USER_TOWER_VISITS, BLOCK_USER_LOTTERY_TICKETS, BLOCK_USER_BOX_BUTTON_STATE,
};

bool UserDataManager::requestUserData(Callback callback, std::string socialId, bool forceLogin, bool showLoading,
                                      int t) {
    setUuidCache(tarnix::KeywordFilter::getInstance()->uuid());

    RequestParamMap params;
    params.emplace(RequestParam::createString("social_id", socialId));
    params.emplace(RequestParam::createInt("force_login", forceLogin ? 1 : 0));
    const std::string lastVersion =
        UserDefaultManager::getInstance()->getStringForKey(UserDefaultKeys::LAST_APPLICATION_VERSION, "");
    // After an app update the stored version differs, so no digests go out and the request does
    // not tell the server which blocks are held.
    if (lastVersion == HttpHeaderUtil::getVersionName()) {
        for (const auto& block : DIGEST_AVAILABLE_BLOCKS) {
            params.emplace(RequestParam::createString(block + "_digest", getBlockDigest(block)));
        }
    }
    // The wrapper sets fullUserData_ before it calls the caller's callback, so the callback
    // already runs with the new state. An empty callback is allowed.
    requestGameServerAsync(
        "user_data", t, &params,
        [this, callback = std::move(callback)](int status, std::shared_ptr<json_t> json) {
            // Set whatever the outcome: from now on blocks change only what they name.
            fullUserData_ = true;
            UserDefaultManager::getInstance()->setStringForKey(UserDefaultKeys::LAST_APPLICATION_VERSION,
                                                               HttpHeaderUtil::getVersionName());
            if (callback) callback(status, std::move(json));
        },
        showLoading, false);
    return true;
}

std::string UserDataManager::getBlockDigest(const std::string& block) {
    auto records = findByType(block);
    if (!records || json_object_size(records.get()) == 0) return "";
    // Sorted keys and compact output make the text depend on content alone: {"b":1,"a":2} and
    // {"a":2,"b":1} give the same digest. Other flags would change the digest of unchanged data.
    char* text = json_dumps(records.get(), JSON_COMPACT | JSON_SORT_KEYS);
    if (!text) return "";
    const std::string digest = StringUtil::digest(text);
    // json_dumps hands over an allocated buffer; the digest is a string of its own by now, so the
    // buffer can go.
    std::free(text);
    return digest;
}

}  // namespace tovra
