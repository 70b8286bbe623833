#include "bridge/kivo/KIVOConfig.h"

#include <cstdlib>
#include <mutex>

namespace vek {

const std::string KIVOConfig::appID = "KVARRO";

namespace {

struct Values {
    std::mutex mutex;
    bool loaded = false;
    std::string channelID, channelSecret, configKey;
};

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

Values& values() {
    static Values v;
    std::lock_guard<std::mutex> lock(v.mutex);
    if (!v.loaded) {
        v.loaded = true;
        v.channelID = env("TOVRA_KIVO_CHANNEL_ID");
        v.channelSecret = env("TOVRA_KIVO_CHANNEL_SECRET");
        v.configKey = env("TOVRA_KIVO_CONFIG_KEY");
    }
    return v;
}

std::string read(std::string Values::*field) {
    Values& v = values();
    std::lock_guard<std::mutex> lock(v.mutex);
    return v.*field;
}

}  // namespace

void KIVOConfig::configure(const std::string& channelID, const std::string& channelSecret,
                           const std::string& configKey) {
    Values& v = values();
    std::lock_guard<std::mutex> lock(v.mutex);
    v.channelID = channelID;
    v.channelSecret = channelSecret;
    v.configKey = configKey;
}

std::string KIVOConfig::channelID() { return read(&Values::channelID); }
std::string KIVOConfig::channelSecret() { return read(&Values::channelSecret); }
std::string KIVOConfig::configKey() { return read(&Values::configKey); }

}  // namespace vek
