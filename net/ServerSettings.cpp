#include "net/ServerSettings.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace tovra {

namespace {

std::mutex settingsMutex;
std::optional<std::string> baseUrl;
std::optional<std::string> caFile;

std::string fromEnvironment(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string withSlash(std::string url) {
    if (!url.empty() && url.back() != '/') url += '/';
    return url;
}

}  // namespace

void ServerSettings::setBaseUrl(const std::string& url) {
    std::lock_guard<std::mutex> lock(settingsMutex);
    baseUrl = withSlash(url);
}

std::string ServerSettings::getBaseUrl() {
    std::lock_guard<std::mutex> lock(settingsMutex);
    if (!baseUrl) {
        const std::string env = fromEnvironment(kBaseUrlVariable);
        baseUrl = withSlash(env.empty() ? std::string(kDefaultBaseUrl) : env);
    }
    return *baseUrl;
}

void ServerSettings::setCaFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(settingsMutex);
    caFile = path;
}

std::string ServerSettings::getCaFile() {
    std::lock_guard<std::mutex> lock(settingsMutex);
    if (!caFile) caFile = fromEnvironment(kCaFileVariable);
    return *caFile;
}

void ServerSettings::clear() {
    std::lock_guard<std::mutex> lock(settingsMutex);
    baseUrl.reset();
    caFile.reset();
}

}  // namespace tovra
