#include "asset/AssetSettings.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace tovra {

namespace {

struct Values {
    std::mutex mutex;
    std::optional<std::string> assetServer;
    std::optional<std::string> imageServer;
};

Values& values()
{
    static Values v;
    return v;
}

std::string fromEnvironment(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

std::string withSlash(std::string url)
{
    if (!url.empty() && url.back() != '/') url += "/";
    return url;
}

}  // namespace

void AssetSettings::setDefaultAssetServer(const std::string& url)
{
    std::lock_guard<std::mutex> lock(values().mutex);
    values().assetServer = url;
}

std::string AssetSettings::getDefaultAssetServer()
{
    std::lock_guard<std::mutex> lock(values().mutex);
    if (!values().assetServer) values().assetServer = fromEnvironment("TOVRA_ASSET_SERVER_URL", kDefaultAssetServer);
    return *values().assetServer;
}

void AssetSettings::setImageServer(const std::string& url)
{
    std::lock_guard<std::mutex> lock(values().mutex);
    values().imageServer = withSlash(url);
}

std::string AssetSettings::getImageServer()
{
    std::lock_guard<std::mutex> lock(values().mutex);
    if (!values().imageServer) values().imageServer = withSlash(fromEnvironment("TOVRA_IMAGE_SERVER_URL", kDefaultImageServer));
    return *values().imageServer;
}

void AssetSettings::clear()
{
    std::lock_guard<std::mutex> lock(values().mutex);
    values().assetServer.reset();
    values().imageServer.reset();
}

}  // namespace tovra
