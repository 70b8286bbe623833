/*
 * Runs a complete asset update for the desktop host in one blocking call and returns a plain text
 * report. The AssetManager steps answer through callbacks, so the function pumps the main queue
 * after each until its answer arrives: install the packaged definition, fetch the server's,
 * prepare the list, then download. A preparing step that gives no answer or a negative one ends
 * the call with a sentence naming it.
 */
#include "asset/HostHooks.h"

#include <jansson.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "asset/AssetDefinition.h"
#include "asset/AssetExtractor.h"
#include "asset/AssetManager.h"
#include "asset/DownloadFileModel.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/files/Files.h"
#include "platform/files/PackageAssets.h"
#include "store/LocalStorageAndroid.h"
#include "store/SharedJson.h"

namespace {

// Runs the main queue until the flag is set (or nothing is left to wait for).
template <class T>
bool pumpUntil(const std::optional<T>& value)
{
    // Callbacks are delivered by draining the main queue here, so waiting without draining would
    // not set the value. The rounds are bounded: 60000 waits of 5 ms come to about 300 seconds.
    for (int i = 0; i < 60000 && !value; ++i) {
        dispatch::testing::drainMain();
        if (value) break;
        dispatch::testing::waitBackgroundIdle(std::chrono::milliseconds(5));
    }
    return value.has_value();
}

}  // namespace

extern "C" const char* tovra_host_update_assets(const char* assetsVersionJson)
{
    // Static, so the returned pointer stays valid until the next call, which clears and reuses the
    // text; the caller must not free it.
    static std::string text;
    text.clear();
    // The start-up passes the core no package reader on the desktop: the package folder's.
    tovra::LocalStorageAndroid::setAssetManager(&platform::PackageAssets::instance());
    // The desktop package carries no asset set of its own: an empty one of version 1.
    const std::string package = engine::Files::instance().packageRoot();
    const std::string packaged = package + "/" + tovra::AssetExtractor::PRELOAD_DIR + tovra::AssetExtractor::PRELOAD_DEFINITION;
    if (!package.empty() && !tovra::LocalStorage::exists(packaged)) {
        engine::Files::instance().createDirectory(package + "/" + tovra::AssetExtractor::PRELOAD_DIR);
        if (FILE* f = std::fopen(packaged.c_str(), "wb")) {
            std::fputs("{\"version\":\"1\",\"assets\":{}}", f);
            std::fclose(f);
        }
    }
    auto* manager = tovra::AssetManager::getInstance();
    // With flags 0 jansson takes only an object or array at the top level, so a null argument,
    // read as "null", and malformed text alike give a null pointer.
    manager->init(tovra::adoptJson(json_loads(assetsVersionJson ? assetsVersionJson : "null", 0, nullptr)));

    std::optional<bool> step;
    manager->installLocalDefinition(false, [&](bool ok) { step = ok; });
    if (!pumpUntil(step) || !*step) return (text = "the packaged asset definition could not be installed").c_str();
    // Emptied before the next step; a value left from the previous one would make pumpUntil()
    // return at once.
    step.reset();
    manager->installRemoteDefinition([&](bool ok) { step = ok; });
    if (!pumpUntil(step) || !*step) return (text = "the server's asset definition could not be downloaded").c_str();
    step.reset();
    manager->prepareDownload([&](bool ok) { step = ok; });
    if (!pumpUntil(step) || !*step) return (text = "the asset list could not be prepared").c_str();
    if (!manager->isAssetUpdateRequired()) {
        return (text = "assets: version " + std::to_string(manager->getLocalVersion()) + " is current").c_str();
    }

    long total = 0;
    for (const auto& file : *manager->getDownloadList()) total += file->getSize();
    const size_t count = manager->getDownloadList()->size();
    size_t files = 0;
    int nextQuarter = 1;
    const auto started = std::chrono::steady_clock::now();
    auto line = [&](float progress) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const double bytes = progress * static_cast<double>(total);
        char buffer[160];
        std::snprintf(buffer, sizeof buffer, "assets: %zu/%zu files, %.0f/%ld bytes, %.1f MB/s\n", files, count, bytes,
                      total, seconds > 0 ? bytes / seconds / 1e6 : 0.0);
        text += buffer;
    };
    std::optional<bool> finished;
    std::optional<long> shortfall;
    manager->executeDownload(
        nullptr, nullptr, [&](const std::string&, const std::string&) { ++files; },
        [&](bool ok, const std::string&) { finished = ok; },
        [&](float progress) {
            // Adds at most one line per call: at progress 0.6 the product is 2.4, so one line
            // appears and nextQuarter moves to 3, making 0.75 the next mark.
            if (progress * 4 >= static_cast<float>(nextQuarter)) {
                line(progress);
                while (progress * 4 >= static_cast<float>(nextQuarter)) ++nextQuarter;
            }
        },
        [&](std::int64_t bytes) { shortfall = static_cast<long>(bytes); });
    // If the wait runs out, finished stays empty and the closing line reports a failure, after any
    // shortfall line.
    pumpUntil(finished);
    if (shortfall) text += "assets: " + std::to_string(*shortfall) + " bytes of storage missing\n";
    text += finished.value_or(false) ? "assets: version " + std::to_string(manager->getRemoteVersion()) + " installed"
                                     : std::string("assets: the update failed");
    return text.c_str();
}
