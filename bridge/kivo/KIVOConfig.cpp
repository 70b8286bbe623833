#include "bridge/kivo/KIVOConfig.h"

#include "Classes/Util/DeploymentSetting.h"

namespace vek {

const std::string KIVOConfig::appID = "KVARRO";

namespace {

using tovra::DeploymentSetting;

DeploymentSetting& channelIDSetting() {
    static DeploymentSetting setting("TOVRA_KIVO_CHANNEL_ID", "");
    return setting;
}

DeploymentSetting& channelSecretSetting() {
    static DeploymentSetting setting("TOVRA_KIVO_CHANNEL_SECRET", "");
    return setting;
}

DeploymentSetting& configKeySetting() {
    static DeploymentSetting setting("TOVRA_KIVO_CONFIG_KEY", "");
    return setting;
}

}  // namespace

void KIVOConfig::configure(const std::string& channelID, const std::string& channelSecret,
                           const std::string& configKey) {
    channelIDSetting().set(channelID);
    channelSecretSetting().set(channelSecret);
    configKeySetting().set(configKey);
}

std::string KIVOConfig::channelID() { return channelIDSetting().get(); }
std::string KIVOConfig::channelSecret() { return channelSecretSetting().get(); }
std::string KIVOConfig::configKey() { return configKeySetting().get(); }

}  // namespace vek
