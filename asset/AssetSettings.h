// tovra::AssetSettings: the deployment settings of asset delivery: the asset server used when
// the player-data reply names none, and the image server (a base URL ending in "/"). Each is
// set by the host at start-up or read once, when nothing was set, from the environment
// variables TOVRA_ASSET_SERVER_URL and TOVRA_IMAGE_SERVER_URL. Any thread.
#pragma once

#include <string>

namespace tovra {

class AssetSettings {
public:
    AssetSettings() = delete;

    static constexpr const char* kDefaultAssetServer = "https://assets.tovra.invalid";
    static constexpr const char* kDefaultImageServer = "https://images.tovra.invalid/";

    static void setDefaultAssetServer(const std::string& url);
    static std::string getDefaultAssetServer();
    // A URL without a trailing slash gets one.
    static void setImageServer(const std::string& url);
    static std::string getImageServer();
    static void clear();
};

}  // namespace tovra
