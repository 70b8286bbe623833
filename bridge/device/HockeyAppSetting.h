// tovra::HockeyAppSetting: the crash and update service's settings as the activity asks for
// them: the application id (32 hexadecimal digits) and secret (32 lower-case hexadecimal
// digits), both deployment settings (tovra::ServiceSettings), and the update switch, off.
// The secret is never logged. Any thread.
#pragma once

#include <string>

namespace tovra {

class HockeyAppSetting {
public:
    HockeyAppSetting() = delete;

    static std::string getHockeyAppId();
    static std::string getHockeyAppSecret();
    static bool getEnableHockeyUpdate() { return false; }
};

}  // namespace tovra
