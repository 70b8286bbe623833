// vek::KIVOConfig: the publisher SDK's settings for this title. The application code and the
// time-out are fixed; the channel identifier, the channel secret and the configuration key are
// deployment settings: empty until the host sets them, or read once, on first use, from the
// environment variables TOVRA_KIVO_CHANNEL_ID, TOVRA_KIVO_CHANNEL_SECRET and
// TOVRA_KIVO_CONFIG_KEY. The secret is never handed out by native code nor logged.
#pragma once

#include <string>

namespace vek {

class KIVOConfig {
public:
    KIVOConfig() = delete;

    static const std::string appID;      // "KVARRO"
    static constexpr double defaultTimeout = 10.0;

    static void configure(const std::string& channelID, const std::string& channelSecret,
                          const std::string& configKey);
    static std::string channelID();
    static std::string channelSecret();
    static std::string configKey();
};

}  // namespace vek
