/*
 * Decides whether the packaged definition has to replace the local one and, if so, carries out the
 * reset. The settings and the updated list are cleared on the calling thread, the copy runs on the
 * global queue, and completeOperation brings the result back to the main queue. The version check
 * keeps each version in the settings beside the digest of the text it came from, so unchanged
 * definitions need not be parsed again.
 */
#include "asset/AssetExtractor.h"

#include <cstdlib>
#include <mutex>

#include "Classes/Util/Converter.h"
#include "Classes/Util/StringUtil.h"
#include "asset/AssetDefinition.h"
#include "asset/AssetFileUtils.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/files/Files.h"
#include "store/LocalStorage.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

const char* const AssetExtractor::PRELOAD_DIR = "preload/";
const char* const AssetExtractor::PRELOAD_ASSETS = "files/";
// Must stay equal to AssetDefinition::LOCAL_DEFINITION, because the copied file is later looked up
// under that name in the base folder.
const char* const AssetExtractor::PRELOAD_DEFINITION = "assets_current.json";

namespace {

// The definition's "version" text as a number; -1 when it is not a JSON object with a text
// "version".
int versionOf(const std::shared_ptr<json_t>& definition)
{
    json_t* version = definition ? json_object_get(definition.get(), "version") : nullptr;
    if (!json_is_string(version)) return -1;
    return Converter::toInt(json_string_value(version));
}

}  // namespace

AssetExtractor* AssetExtractor::getInstance()
{
    // Never deleted, so the block queued by initializePreloadedAssets can hold a plain this.
    static AssetExtractor* instance = new AssetExtractor();
    return instance;
}

void AssetExtractor::initializePreloadedAssets(bool force, std::function<void(bool)> done)
{
    // The version check comes last because it reads and hashes both definitions; it runs only when
    // the folder and a non-empty current definition are there.
    if (!force && engine::Files::instance().isDirectoryExist(AssetFileUtils::getAssetFilePath()) &&
        !AssetDefinition::isAssetDefinitionInvalidated() && !assetDefinitionOutdated()) {
        if (done) done(true);
        return;
    }
    // Testing the flag here and setting it further down are separate steps, which is enough only
    // because calls come from the main thread.
    if (m_running.load()) {
        if (done) done(false);
        return;
    }
    // Done before the copy is queued, so once the packaged definition is in place no mark from the
    // old state remains in the list.
    UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::KEY_REQUIRE_ASSETS_FULLSCAN, true);
    AssetFileUtils::clearUpdatedAssetList();
    AssetFileUtils::saveUpdatedAssetList();
    m_running = true;
    dispatch::global().async([this, done = std::move(done)] {
        const std::string base = AssetFileUtils::getAssetBasePath();
        // Drops the slash that the base path ends with. An empty base takes off 0 characters, as
        // subtracting 1 would wrap the length around.
        AssetFileUtils::createDirectory(base.substr(0, base.size() - (base.empty() ? 0 : 1)));
        const bool result = LocalStorage::getInstance()->copyResource(PRELOAD_DIR, PRELOAD_DEFINITION, base);
        completeOperation(result, done);
    });
}

// When either version cannot be told the answer is false, so an unreadable definition does not
// cause a reset by this test. Local 9 against packaged 12 gives true; 12 against 12 gives false.
bool AssetExtractor::assetDefinitionOutdated()
{
    ssize_t size = 0;
    unsigned char* data = LocalStorage::getInstance()->getResourcesFileData(
        std::string(PRELOAD_DIR) + PRELOAD_DEFINITION, "rb", &size);
    if (!data) return false;
    const std::string packagedText(reinterpret_cast<const char*>(data), static_cast<size_t>(size));
    std::free(data);

    UserDefaultManager* settings = UserDefaultManager::getInstance();
    const std::string packagedDigest = StringUtil::digest(packagedText);
    const std::string localDigest = AssetFileUtils::calculateChecksum(AssetDefinition::getCurrentDefinitionPath());
    // A stored version counts only while the stored digest equals that of the present text.
    // Otherwise it becomes 0, and a value below 1 makes the code parse the definition again.
    int packagedVersion = packagedDigest == settings->getStringForKey(UserDefaultKeys::KEY_BUNDLED_ASSETS_DIGEST, "")
                              ? settings->getIntegerForKey(UserDefaultKeys::KEY_BUNDLED_ASSETS_VERSION, 0)
                              : 0;
    int localVersion = localDigest == settings->getStringForKey(UserDefaultKeys::KEY_LOCAL_ASSETS_DIGEST, "")
                           ? settings->getIntegerForKey(UserDefaultKeys::KEY_LOCAL_ASSETS_VERSION, 0)
                           : 0;
    if (packagedVersion < 1) {
        json_error_t error;
        packagedVersion = versionOf(adoptJson(json_loadb(packagedText.data(), packagedText.size(), 0, &error)));
        if (packagedVersion < 0) return false;
    }
    if (localVersion < 1) {
        localVersion = versionOf(AssetDefinition::readAssetDefinition(AssetDefinition::getCurrentDefinitionPath()));
        if (localVersion < 0) return false;
    }
    // Stored only once both versions are known, and always as digest and version together, since
    // the next call accepts a version on the strength of its digest.
    settings->setStringForKey(UserDefaultKeys::KEY_BUNDLED_ASSETS_DIGEST, packagedDigest);
    settings->setIntegerForKey(UserDefaultKeys::KEY_BUNDLED_ASSETS_VERSION, packagedVersion);
    settings->setStringForKey(UserDefaultKeys::KEY_LOCAL_ASSETS_DIGEST, localDigest);
    settings->setIntegerForKey(UserDefaultKeys::KEY_LOCAL_ASSETS_VERSION, localVersion);
    return localVersion < packagedVersion;
}

void AssetExtractor::completeOperation(bool result, std::function<void(bool)> done)
{
    // Cleared before the callback is posted, so that done may start another reset without being
    // refused.
    m_running = false;
    dispatch::main().async([result, done = std::move(done)] {
        if (done) done(result);
    });
}

}  // namespace tovra
