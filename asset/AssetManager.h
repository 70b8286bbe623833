// tovra::AssetManager: brings the local asset copy up to date with the asset server. It takes
// the server and the newest asset version from the player-data reply, has the packaged state
// put in place, downloads a newer definition, works out on the global queue which files to
// download and which the new definition dropped, downloads them through a FileDownloadEngine,
// moves each verified file under base + "files/" and records it as updated (the record's
// write is queued off the main thread, see AssetFileUtils), and at the end
// deletes the dropped files and makes the new definition current. A failed update changes
// neither definition; the next start prepares again.
//
// A dropped file whose path is not a safe relative path, or that a link leads out of "files/",
// is not deleted; a verified file is not moved from or to a place a link leads out of "tmp/" or
// "files/" (the update fails). Main thread, except
// the list computation of prepareDownload (global queue; the title flow waits for its
// callback and touches nothing meanwhile).
#pragma once

#include <jansson.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovra {

class DownloadFileModel;
class FileDownloadEngine;

class AssetManager {
public:
    using Json = std::shared_ptr<json_t>;
    using List = std::shared_ptr<std::vector<std::shared_ptr<DownloadFileModel>>>;

    static const char* const TYPE_ASSET_VERSION;  // "assets_version"

    static AssetManager* getInstance();

    void init(const Json& assetsVersion);
    void clearLocalDefinition();
    void installLocalDefinition(bool force, std::function<void(bool)> callback);
    void installRemoteDefinition(std::function<void(bool)> callback);
    void prepareDownload(std::function<void(bool)> callback);
    bool isAssetUpdateRequired();
    void executeDownload(std::function<void()> start, std::function<void()> complete,
                         std::function<void(const std::string&, const std::string&)> file,
                         std::function<void(bool, const std::string&)> finished, std::function<void(float)> progress,
                         std::function<void(std::int64_t)> shortfall);
    bool relocateAsset(const std::string& stagingPath, const std::string& relativePath);
    void removeUnusedAsset();
    void updateAssetDefiition();
    void finalizeAsset(bool success, const std::string& text);

    const std::string& getServer() const { return m_server; }
    std::int32_t getLocalVersion() const { return m_localVersion; }
    std::int32_t getRemoteVersion() const { return m_remoteVersion; }
    List getDownloadList() const { return m_downloadList; }
    const std::vector<std::string>& getRemovedFiles() const { return m_removedFiles; }

private:
    AssetManager();
    std::string urlFor(std::int32_t version, const std::string& path) const;

    std::string m_server;
    bool m_relocationFailed = false;
    Json m_currentDefinition;
    Json m_newDefinition;
    std::int32_t m_localVersion = 0;
    std::int32_t m_remoteVersion = 0;
    List m_downloadList;
    std::vector<std::string> m_removedFiles;
    std::unique_ptr<FileDownloadEngine> m_definitionEngine;
    std::unique_ptr<FileDownloadEngine> m_engine;
};

}  // namespace tovra
