// tovra::LocalNotificationManager: the game's local notifications, shown only while the game
// server offers push notifications (the game environment's push switch); cancelling always
// works. One instance, made by a run-once block on first use; no data. Main thread.
#pragma once

#include <string>

namespace tovra {

class LocalNotificationManager {
public:
    static LocalNotificationManager* getInstance();

    void show(const std::string& text, int delaySeconds, int id);
    void cancel(int id);
    // Cancels the coin-barrel and the tower-admission notifications, in that order.
    void clean();

private:
    LocalNotificationManager() = default;
};

}  // namespace tovra
