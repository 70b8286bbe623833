// BriskoBridge: the publisher platform's analytics, reached through the publisher edition's
// activity (login with the player's profile, profile updates, custom events, and a request to
// ignore the next pause of the application). Without that activity every call is a no-op.
// One instance, made on first use; no data. Main thread.
#pragma once

#include <string>

class BriskoBridge {
public:
    static BriskoBridge* getInstance();

    void login(const std::string& mid, bool guest, const std::string& profile);
    void updateProfile(const std::string& profile);
    void customEvent(const std::string& name, const std::string& json);
    void setIgnorePauseBrisko();

private:
    BriskoBridge() = default;
};
