#include "manager/HostHooks.h"

#include "manager/UserDataManager.h"

extern "C" void tovra_host_send_request(const char* path) {
    if (!path || !*path) return;
    tovra::UserDataManager::getInstance()->requestGameServerAsync(path, 1, nullptr, nullptr, true, false);
}
