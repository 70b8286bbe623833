#include "asset/AssetDefinition.h"

#include "asset/AssetFileUtils.h"
#include "asset/DownloadFileModel.h"
#include "platform/files/Files.h"
#include "store/SharedJson.h"

namespace tovra {

const char* const AssetDefinition::LOCAL_DEFINITION = "assets_current.json";
const char* const AssetDefinition::LOCAL_DEFINITION_NEW = "assets_new.json";

namespace {

json_t* assetsOf(const AssetDefinition::Json& definition)
{
    if (!definition) return nullptr;
    json_t* assets = json_object_get(definition.get(), "assets");
    return json_is_object(assets) ? assets : nullptr;
}

std::string textMember(json_t* object, const char* key)
{
    json_t* value = json_object_get(object, key);
    return json_is_string(value) ? json_string_value(value) : "";
}

int intMember(json_t* object, const char* key)
{
    json_t* value = json_object_get(object, key);
    return json_is_integer(value) ? static_cast<int>(json_integer_value(value)) : 0;
}

std::shared_ptr<DownloadFileModel> entryFor(const std::string& path, json_t* member)
{
    return DownloadFileModel::createForAsset(path, "", textMember(member, "md5"), intMember(member, "size"));
}

}  // namespace

std::string AssetDefinition::getCurrentDefinitionPath() { return AssetFileUtils::getAssetBasePath() + LOCAL_DEFINITION; }
std::string AssetDefinition::getNewDefinitionPath() { return AssetFileUtils::getAssetBasePath() + LOCAL_DEFINITION_NEW; }

bool AssetDefinition::isAssetDefinitionInvalidated()
{
    return !AssetFileUtils::existFileData(getCurrentDefinitionPath());
}

AssetDefinition::Json AssetDefinition::readAssetDefinition(const std::string& path)
{
    const auto data = engine::Files::instance().getData(path);
    if (!data) return nullptr;
    json_error_t error;
    return adoptJson(json_loadb(reinterpret_cast<const char*>(data->data()), data->size(), 0, &error));
}

AssetDefinition::List AssetDefinition::generateAssetDiff(const Json& current, const Json& next)
{
    json_t* currentAssets = assetsOf(current);
    json_t* nextAssets = assetsOf(next);
    if (!currentAssets || !nextAssets) return nullptr;
    auto list = std::make_shared<std::vector<std::shared_ptr<DownloadFileModel>>>();
    const char* key;
    json_t* member;
    json_object_foreach(nextAssets, key, member) {
        if (!json_is_object(member)) continue;
        json_t* old = json_object_get(currentAssets, key);
        if (!old || (json_is_object(old) && intMember(old, "version") < intMember(member, "version"))) {
            list->push_back(entryFor(key, member));
        }
    }
    return list;
}

int AssetDefinition::doesAssetNeedDownload(const std::string& path, json_t* entry)
{
    if (!json_is_object(entry)) return UNUSABLE;
    const std::string platform = textMember(entry, "platform");
    if (!platform.empty() && platform != "android" && platform != getTextureKind()) return OTHER_PLATFORM;
    json_t* md5 = json_object_get(entry, "md5");
    if (!json_is_string(md5)) return UNUSABLE;
    // Never hash a file outside the asset folders on a server's say-so.
    if (!AssetFileUtils::isSafeRelativePath(path)) return NEEDS_DOWNLOAD;
    const std::string expected = json_string_value(md5);
    const std::string downloaded = AssetFileUtils::calculateChecksum(AssetFileUtils::getAssetFilePath() + path);
    if (!downloaded.empty() && downloaded == expected) return DOWNLOADED_MATCHES;
    const std::string packaged = AssetFileUtils::calculateChecksum(AssetFileUtils::getAssetBundledFilePath() + path);
    if (!packaged.empty() && packaged == expected) return PACKAGED_MATCHES;
    return NEEDS_DOWNLOAD;
}

AssetDefinition::List AssetDefinition::filterUpToDateAssets(const Json& definition, const List& candidates)
{
    json_t* assets = assetsOf(definition);
    if (!assets) return nullptr;
    std::vector<std::string> names;
    if (candidates) {
        for (const auto& entry : *candidates) names.push_back(entry->getName());
    } else {
        const char* key;
        json_t* member;
        json_object_foreach(assets, key, member) names.push_back(key);
    }
    auto list = std::make_shared<std::vector<std::shared_ptr<DownloadFileModel>>>();
    for (const std::string& name : names) {
        json_t* member = json_object_get(assets, name.c_str());
        switch (doesAssetNeedDownload(name, member)) {
            case PACKAGED_MATCHES:
                break;
            case NEEDS_DOWNLOAD:
                list->push_back(entryFor(name, member));
                break;
            default:
                if (AssetFileUtils::isSafeRelativePath(name)) AssetFileUtils::addUpdatedAsset(name);
                break;
        }
    }
    return list;
}

void AssetDefinition::iterateRemovedAssets(const Json& current, const Json& next,
                                           const std::function<void(const std::string&)>& visitor)
{
    json_t* currentAssets = assetsOf(current);
    json_t* nextAssets = assetsOf(next);
    if (!currentAssets || !nextAssets || !visitor) return;
    const char* key;
    json_t* member;
    json_object_foreach(currentAssets, key, member) {
        if (json_is_object(member) && !json_object_get(nextAssets, key)) visitor(key);
    }
}

std::string AssetDefinition::getTextureKind() { return "def"; }

}  // namespace tovra
