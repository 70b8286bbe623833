// tovra::AssetDefinition: reads asset definitions ({"version": "<n>", "assets": {path: {"md5",
// "size", "version", "platform"}}}) and compares them: which files are new or changed, which
// of those the device already holds, and which files a newer definition dropped. Stateless;
// the comparisons run on the global queue and touch only the updated-asset set (own mutex).
//
// A path that is not a safe relative path is never hashed or marked (and the asset manager never
// deletes one); the diff and the filter list it for download whatever its entry says (another
// texture platform, no digest, not an object), where the download engine refuses it and so
// fails the update instead of installing it.
//
// A definition that names one path twice with different digests is refused whole (read as
// null): the JSON reader keeps only the last member, so which body is right cannot be told.
#pragma once

#include <jansson.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovra {

class DownloadFileModel;

class AssetDefinition {
public:
    AssetDefinition() = delete;

    using Json = std::shared_ptr<json_t>;
    using List = std::shared_ptr<std::vector<std::shared_ptr<DownloadFileModel>>>;

    static const char* const LOCAL_DEFINITION;      // "assets_current.json"
    static const char* const LOCAL_DEFINITION_NEW;  // "assets_new.json"

    enum Status { PACKAGED_MATCHES = 0, DOWNLOADED_MATCHES = 1, NEEDS_DOWNLOAD = 2, OTHER_PLATFORM = 3, UNUSABLE = 4 };

    static std::string getCurrentDefinitionPath();
    static std::string getNewDefinitionPath();
    static bool isAssetDefinitionInvalidated();
    static Json readAssetDefinition(const std::string& path);
    static List generateAssetDiff(const Json& current, const Json& next);
    static int doesAssetNeedDownload(const std::string& path, json_t* entry);
    static List filterUpToDateAssets(const Json& definition, const List& candidates);
    static void iterateRemovedAssets(const Json& current, const Json& next,
                                     const std::function<void(const std::string&)>& visitor);
    // "pvr", "atitc" or "def": the compressed-texture kind of the device. The desktop engine
    // supports neither compressed kind.
    static std::string getTextureKind();
};

}  // namespace tovra
