/*
 * Runs an asset update as a chain of callback steps that hand state on through the members. The
 * expected order is init, installLocalDefinition, installRemoteDefinition, prepareDownload,
 * isAssetUpdateRequired, then executeDownload, since each step reads versions, definitions or
 * lists left by the one before. Downloaded files pass from the engine's file callback through
 * relocateAsset into the asset folder. Both the nothing-to-do path and the end of a download meet
 * in finalizeAsset, which acts only on success.
 */
#include "asset/AssetManager.h"

#include "Classes/Util/Converter.h"
#include "asset/AssetDefinition.h"
#include "asset/AssetExtractor.h"
#include "asset/AssetFileUtils.h"
#include "asset/AssetSettings.h"
#include "asset/DownloadFileModel.h"
#include "asset/FileDownloadEngine.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/BitmapFontCache.h"
#include "store/LocalStorage.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

const char* const AssetManager::TYPE_ASSET_VERSION = "assets_version";

namespace {

constexpr int kRelocationAttempts = 10;

bool endsWith(const std::string& text, const std::string& suffix)
{
    // The size test comes first because the unsigned subtraction would wrap for a text shorter
    // than the suffix, such as "a" against ".fnt".
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Moves the engine out and destroys it on a later main-queue turn, so an engine is never
// destroyed from inside one of its own callbacks' callers.
void releaseLater(std::unique_ptr<FileDownloadEngine>& engine)
{
    if (!engine) return;
    // release() empties the caller's pointer at once, so a new engine can be stored right away.
    // The shared_ptr keeps the lambda copyable, which a captured unique_ptr would not.
    std::shared_ptr<FileDownloadEngine> doomed(engine.release());
    dispatch::main().async([doomed] {});
}

}  // namespace

AssetManager* AssetManager::getInstance()
{
    // The instance is never deleted, so the callbacks below can capture this without a lifetime
    // check.
    static AssetManager* instance = new AssetManager();
    return instance;
}

AssetManager::AssetManager() { AssetFileUtils::installPathResolver(); }

std::string AssetManager::urlFor(std::int32_t version, const std::string& path) const
{
    // Version 12 and path "a/b.png" give the server followed by "/12/a/b.png", so the server text
    // should not end in a slash itself.
    return m_server + "/" + std::to_string(version) + "/" + path;
}

void AssetManager::init(const Json& assetsVersion)
{
    m_currentDefinition.reset();
    m_newDefinition.reset();
    m_localVersion = 0;
    m_remoteVersion = 0;
    m_downloadList.reset();
    m_removedFiles.clear();
    // A negative result means no usable record of downloaded copies exists, so the definition
    // describing them is dropped too. The stored empty marker returns 0 and keeps the definition.
    if (AssetFileUtils::loadUpdatedAssetList() < 0) clearLocalDefinition();
    if (assetsVersion) {
        json_t* server = json_object_get(assetsVersion.get(), "server");
        json_t* version = json_object_get(assetsVersion.get(), "version");
        m_server = json_is_string(server) ? json_string_value(server) : "";
        m_remoteVersion = json_is_integer(version) ? static_cast<std::int32_t>(json_integer_value(version)) : 0;
    } else {
        m_server = AssetSettings::getDefaultAssetServer();
        // With remote version 0, a local version of 0 or more makes installRemoteDefinition answer
        // true without any download.
        m_remoteVersion = 0;
    }
}

void AssetManager::clearLocalDefinition() { AssetFileUtils::deleteFile(AssetDefinition::getCurrentDefinitionPath()); }

void AssetManager::installLocalDefinition(bool force, std::function<void(bool)> callback)
{
    AssetExtractor::getInstance()->initializePreloadedAssets(force, [this, callback = std::move(callback)](bool ok) {
        if (ok) {
            m_currentDefinition = AssetDefinition::readAssetDefinition(AssetDefinition::getCurrentDefinitionPath());
            json_t* version = m_currentDefinition ? json_object_get(m_currentDefinition.get(), "version") : nullptr;
            // The definition file holds its version as a string, unlike the integer in the reply,
            // hence the conversion. A missing definition or a version of another type counts as 0.
            m_localVersion = json_is_string(version) ? Converter::toInt(json_string_value(version)) : 0;
        }
        if (callback) callback(ok);
    });
}

void AssetManager::installRemoteDefinition(std::function<void(bool)> callback)
{
    // Equal versions need no fetch: local 12 and remote 12 call back with true inside this call,
    // before any engine exists.
    if (m_localVersion >= m_remoteVersion) {
        if (callback) callback(true);
        return;
    }
    // The empty hash turns hash checking off for this file, so the finished handler below has to
    // judge the content by parsing it.
    auto file = DownloadFileModel::createForAsset(AssetDefinition::LOCAL_DEFINITION,
                                                  urlFor(m_remoteVersion, AssetDefinition::LOCAL_DEFINITION), "", 0);
    releaseLater(m_definitionEngine);
    m_definitionEngine = std::make_unique<FileDownloadEngine>();
    // Both the finished and the shortfall handler hold a copy of answer; the shared flag lets only
    // the first of them reach the callback.
    auto answered = std::make_shared<bool>(false);
    auto answer = [callback, answered](bool ok) {
        if (*answered) return;
        *answered = true;
        if (callback) callback(ok);
    };
    m_definitionEngine->executeDownload(
        {file}, nullptr, nullptr,
        [](const std::string& stagingPath, const std::string&) {
            const std::string target = AssetDefinition::getNewDefinitionPath();
            AssetFileUtils::deleteFile(target);
            AssetFileUtils::moveFile(stagingPath, target);
        },
        [this, answer](bool success, const std::string&) {
            m_newDefinition = AssetDefinition::readAssetDefinition(AssetDefinition::getNewDefinitionPath());
            json_t* version = m_newDefinition ? json_object_get(m_newDefinition.get(), "version") : nullptr;
            // A completed transfer is not enough: the file must also parse to an object with a
            // string version, the form installLocalDefinition reads later.
            answer(success && json_is_object(m_newDefinition.get()) && json_is_string(version));
            releaseLater(m_definitionEngine);
        },
        nullptr,
        [this, answer](std::int64_t shortfall) {
            if (shortfall > 0) {
                answer(false);
                // Nothing resumes this engine: let it go instead of keeping it paused.
                releaseLater(m_definitionEngine);
            }
        });
}

void AssetManager::prepareDownload(std::function<void(bool)> callback)
{
    if (!m_currentDefinition) {
        m_downloadList = std::make_shared<std::vector<std::shared_ptr<DownloadFileModel>>>();
        // The callback is posted, not called directly, so on either path it runs on a later
        // main-queue turn and never inside prepareDownload.
        dispatch::main().async([callback] {
            if (callback) callback(false);
        });
        return;
    }
    // Picks up a new definition file that is on disk but not yet in memory, for example one left
    // by an earlier run that did not finish.
    if (!m_newDefinition && LocalStorage::exists(AssetDefinition::getNewDefinitionPath())) {
        m_newDefinition = AssetDefinition::readAssetDefinition(AssetDefinition::getNewDefinitionPath());
    }
    // Files are fetched from the version whose definition lists them. With local 11 and remote 12,
    // a loaded new definition gives 12; without one, a full scan repairs the files of 11.
    const std::int32_t urlVersion = m_newDefinition ? m_remoteVersion : m_localVersion;
    dispatch::global().async([this, callback, urlVersion] {
        const bool fullScan =
            UserDefaultManager::getInstance()->getBoolForKey(UserDefaultKeys::KEY_REQUIRE_ASSETS_FULLSCAN, false);
        List list;
        if (fullScan) {
            // A full scan passes no diff, so the candidates are not narrowed to what changed
            // between two definitions. This branch leaves m_removedFiles as it was.
            list = AssetDefinition::filterUpToDateAssets(m_newDefinition ? m_newDefinition : m_currentDefinition, nullptr);
        } else if (m_newDefinition) {
            list = AssetDefinition::filterUpToDateAssets(
                m_newDefinition, AssetDefinition::generateAssetDiff(m_currentDefinition, m_newDefinition));
            m_removedFiles.clear();
            AssetDefinition::iterateRemovedAssets(m_currentDefinition, m_newDefinition,
                                                  [this](const std::string& path) { m_removedFiles.push_back(path); });
        }
        // With neither a full scan nor a new definition the list is still null here; an empty one
        // lets the loop below and later readers go on.
        if (!list) list = std::make_shared<std::vector<std::shared_ptr<DownloadFileModel>>>();
        for (const auto& file : *list) file->setPath(urlFor(urlVersion, file->getName()));
        // Must be stored before the callback is posted, because that callback tells the main
        // thread that both lists may be read.
        m_downloadList = list;
        dispatch::main().async([callback] {
            if (callback) callback(true);
        });
    });
}

// More than a query: when both lists are empty it finalizes the update itself, so a new definition
// that changes no file still becomes current. Removed files alone return true, and executeDownload
// then finalizes without an engine.
bool AssetManager::isAssetUpdateRequired()
{
    if ((m_downloadList && !m_downloadList->empty()) || !m_removedFiles.empty()) return true;
    finalizeAsset(true, "");
    return false;
}

void AssetManager::executeDownload(std::function<void()> start, std::function<void()> complete,
                                   std::function<void(const std::string&, const std::string&)> file,
                                   std::function<void(bool, const std::string&)> finished,
                                   std::function<void(float)> progress, std::function<void(std::int64_t)> shortfall)
{
    m_relocationFailed = false;
    // With nothing to fetch only finished is called, synchronously; start, complete, file and
    // progress are not.
    if (!m_downloadList || m_downloadList->empty()) {
        finalizeAsset(true, "");
        if (finished) finished(true, "");
        return;
    }
    releaseLater(m_engine);
    m_engine = std::make_unique<FileDownloadEngine>();
    m_engine->executeDownload(
        *m_downloadList, std::move(start), std::move(complete),
        [this, file](const std::string& stagingPath, const std::string& name) {
            // The file callback returns nothing to the engine, so a failed move is remembered here
            // and turns the overall result to false at the end.
            if (!relocateAsset(stagingPath, name)) m_relocationFailed = true;
            if (file) file(stagingPath, name);
        },
        [this, finished](bool success, const std::string& text) {
            const bool ok = success && !m_relocationFailed;
            // Finalizing comes before finished, so the caller's handler already finds the
            // definition and the updated-asset set in their new state.
            finalizeAsset(ok, text);
            if (finished) finished(ok, text);
            releaseLater(m_engine);
        },
        std::move(progress), std::move(shortfall));
}

bool AssetManager::relocateAsset(const std::string& stagingPath, const std::string& relativePath)
{
    if (!AssetFileUtils::isSafeRelativePath(relativePath)) return false;
    const std::string destination = AssetFileUtils::getAssetFilePath() + relativePath;
    // Neither end may be led out of its folder by a link.
    if (!AssetFileUtils::isInside(AssetFileUtils::getAssetFilePath(), destination) ||
        !AssetFileUtils::isInside(AssetFileUtils::getTemporaryPath(), stagingPath)) {
        return false;
    }
    AssetFileUtils::deleteFile(destination);
    // Each attempt clears the destination again and counts only if the file is then found there.
    // The name joins the updated set after that, so the set does not point at a copy that failed
    // to arrive.
    for (int attempt = 0; attempt < kRelocationAttempts; ++attempt) {
        AssetFileUtils::deleteFile(destination);
        if (AssetFileUtils::moveFile(stagingPath, destination) && LocalStorage::exists(destination)) {
            LocalStorage::getInstance()->disableBackup(destination);
            AssetFileUtils::addUpdatedAsset(relativePath);
            // The flush leaves the main thread; finalizeAsset writes the set synchronously
            // before the new definition becomes current.
            AssetFileUtils::saveUpdatedAssetListLater();
            // The engine reads the new font file, not the metrics it parsed from the old one.
            if (endsWith(relativePath, ".fnt")) engine::BitmapFontCache::purge();
            return true;
        }
    }
    return false;
}

void AssetManager::removeUnusedAsset()
{
    for (const std::string& path : m_removedFiles) {
        if (!AssetFileUtils::isSafeRelativePath(path)) continue;
        const std::string file = AssetFileUtils::getAssetFilePath() + path;
        if (AssetFileUtils::isInside(AssetFileUtils::getAssetFilePath(), file)) AssetFileUtils::deleteFile(file);
        // The name leaves the set even when the link check kept the file from being deleted, so
        // lookups return to the packaged copy.
        AssetFileUtils::removeUpdatedAsset(path);
    }
    // Saves even when no file was removed, because names added by relocateAsset may still be
    // waiting for their queued write.
    AssetFileUtils::saveUpdatedAssetList();
    m_removedFiles.clear();
}

void AssetManager::updateAssetDefiition()
{
    const std::string current = AssetDefinition::getCurrentDefinitionPath();
    const std::string next = AssetDefinition::getNewDefinitionPath();
    // Without a new definition file the current one stays. Only files change here:
    // m_currentDefinition and m_localVersion keep their values until installLocalDefinition reads
    // again.
    if (LocalStorage::exists(next)) {
        AssetFileUtils::deleteFile(current);
        AssetFileUtils::moveFile(next, current);
    }
    LocalStorage::getInstance()->disableBackup(current);
}

void AssetManager::finalizeAsset(bool success, const std::string&)
{
    if (!success) return;
    // The set is saved before the definition is switched. If the process stops between the two,
    // the old definition is still current and the next start compares again.
    removeUnusedAsset();
    updateAssetDefiition();
    AssetFileUtils::createDirectory(AssetFileUtils::getAssetFilePath());
    // Cleared last and only on success, so a requested full scan stays pending through failed
    // updates.
    UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::KEY_REQUIRE_ASSETS_FULLSCAN, false);
}

}  // namespace tovra
