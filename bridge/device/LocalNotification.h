// tovra::LocalNotification: schedules and cancels the activity's local notifications by id.
// Ids the game uses: NOTIFICATION_ID_COIN_BARREL_FULL (text "txt_barrel_is_full") and
// NOTIFICATION_ID_MYTOWER_ADMISSION (text "txt_unlock_mytower_admission_limit"). A missing
// activity method makes the call a no-op.
#pragma once

#include <string>

namespace tovra {

class LocalNotification {
public:
    LocalNotification() = delete;

    static constexpr int NOTIFICATION_ID_COIN_BARREL_FULL = 1;
    static constexpr int NOTIFICATION_ID_MYTOWER_ADMISSION = 2;

    static void show(const std::string& text, int delaySeconds, int id);
    static void cancel(int id);
};

}  // namespace tovra
