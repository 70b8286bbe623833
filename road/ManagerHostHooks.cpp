/*
 * Passes the host's probes on to the managers and keeps nothing but the last text.
 */
#include "road/ManagerHostHooks.h"

#include <string>

#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"

extern "C" void tovra_host_send_request(const char* path) {
    // A null or empty path sends nothing.
    if (!path || !*path) return;
    tovra::UserDataManager::getInstance()->requestGameServerAsync(path, 1, nullptr, nullptr, true, false);
}

extern "C" const char* tovra_host_describe_friends() {
    // Static, so the returned pointer stays valid until the next call.
    static std::string text;
    text = std::to_string(tovra::SocialManager::getInstance()->getGameFriendsTotalCountCache()) + " cached";
    return text.c_str();
}
