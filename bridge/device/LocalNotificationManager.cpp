/*
 * Puts a gate in front of LocalNotification: show() passes a request on only while the push switch
 * is on, whereas cancel() and clean() skip that test, so a notification scheduled before the
 * switch went off can still be withdrawn.
 */
#include "bridge/device/LocalNotificationManager.h"

#include "bridge/device/LocalNotification.h"
#include "manager/UserDataManager.h"
#include "model/GameEnvironmentModel.h"
#include "platform/dispatch/Once.h"

namespace tovra {

LocalNotificationManager* LocalNotificationManager::getInstance() {
    static dispatch::OnceFlag flag;
    static LocalNotificationManager* instance = nullptr;
    dispatch::once(flag, [] { instance = new LocalNotificationManager(); });
    return instance;
}

void LocalNotificationManager::show(const std::string& text, int delaySeconds, int id) {
    const auto environment = UserDataManager::getInstance()->getGameEnvironmentModel();
    // With no environment model yet, the request is dropped, not kept for later.
    if (!environment || !environment->getIsPushNotificationAvailable()) return;
    LocalNotification::show(text, delaySeconds, id);
}

void LocalNotificationManager::cancel(int id) { LocalNotification::cancel(id); }

void LocalNotificationManager::clean() {
    cancel(LocalNotification::NOTIFICATION_ID_COIN_BARREL_FULL);
    cancel(LocalNotification::NOTIFICATION_ID_MYTOWER_ADMISSION);
}

}  // namespace tovra
