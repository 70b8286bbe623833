// vek::PartyTrackBridge: the ad-conversion tracker, reached through the game activity: the
// user id once after login, and each completed purchase with its price. A missing activity
// method makes the call a no-op. Main thread.
#pragma once

#include <string>

namespace vek {

class PartyTrackBridge {
public:
    PartyTrackBridge() = delete;

    static void setUserId(const std::string& id);
    static void sendPayment(float price, const std::string& currency, const std::string& title);
};

}  // namespace vek
