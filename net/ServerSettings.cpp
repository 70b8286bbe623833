/*
 * Forwards each call to one of two function-local DeploymentSetting objects, built on first use.
 */
#include "net/ServerSettings.h"

#include "Classes/Util/DeploymentSetting.h"

namespace tovra {

namespace {

DeploymentSetting& baseUrl() {
    static DeploymentSetting setting(ServerSettings::kBaseUrlVariable, ServerSettings::kDefaultBaseUrl,
                                     DeploymentSetting::Form::Directory);
    return setting;
}

DeploymentSetting& caFile() {
    static DeploymentSetting setting(ServerSettings::kCaFileVariable, "");
    return setting;
}

}  // namespace

void ServerSettings::setBaseUrl(const std::string& url) { baseUrl().set(url); }
std::string ServerSettings::getBaseUrl() { return baseUrl().get(); }
void ServerSettings::setCaFile(const std::string& path) { caFile().set(path); }
// HttpRequest::post() asks for this path at each transfer, so a changed path applies from the next
// post().
std::string ServerSettings::getCaFile() { return caFile().get(); }

// Both settings are dropped together; neither keeps an earlier value.
void ServerSettings::clear() {
    baseUrl().clear();
    caFile().clear();
}

}  // namespace tovra
