/*
 * Keeps each server address in a function-local static that is built on first use, with
 * initialization that C++ makes thread-safe, and forwards the public calls to it.
 */
#include "asset/AssetSettings.h"

#include "Classes/Util/DeploymentSetting.h"

namespace tovra {

namespace {

DeploymentSetting& assetServer() {
    static DeploymentSetting setting("TOVRA_ASSET_SERVER_URL", AssetSettings::kDefaultAssetServer);
    return setting;
}

DeploymentSetting& imageServer() {
    // The Directory form matters because createForImageCache appends its path directly, without
    // adding a slash.
    static DeploymentSetting setting("TOVRA_IMAGE_SERVER_URL", AssetSettings::kDefaultImageServer,
                                     DeploymentSetting::Form::Directory);
    return setting;
}

}  // namespace

void AssetSettings::setDefaultAssetServer(const std::string& url) { assetServer().set(url); }
std::string AssetSettings::getDefaultAssetServer() { return assetServer().get(); }
void AssetSettings::setImageServer(const std::string& url) { imageServer().set(url); }
std::string AssetSettings::getImageServer() { return imageServer().get(); }

void AssetSettings::clear() {
    assetServer().clear();
    imageServer().clear();
}

}  // namespace tovra
