/*
 * Parses asset definitions with jansson and turns pairs of them into work lists. The diff compares
 * versions alone; the filter then hashes the files on the device and lists what matches neither
 * the downloaded nor the packaged copy, and the removal walk reports paths the newer definition
 * lacks. A definition that is absent, malformed or ambiguous is read as null, and the list
 * functions answer null for it, so callers must tell a null list (no comparison possible) from an
 * empty one (nothing to do). The only shared state changed here is the updated-asset set in
 * AssetFileUtils, which the filter adds to.
 */
#include "asset/AssetDefinition.h"

#include <map>
#include <optional>
#include <string_view>

#include "asset/AssetFileUtils.h"
#include "asset/DownloadFileModel.h"
#include "platform/files/Files.h"
#include "store/SharedJson.h"

namespace tovra {

const char* const AssetDefinition::LOCAL_DEFINITION = "assets_current.json";
const char* const AssetDefinition::LOCAL_DEFINITION_NEW = "assets_new.json";

namespace {

// The result is borrowed from the definition and lives only as long as the caller's Json does. It
// is null when "assets" is absent or is not an object.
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

// A version written as text, such as "5", also reads as 0; only a JSON integer counts.
int intMember(json_t* object, const char* key)
{
    json_t* value = json_object_get(object, key);
    return json_is_integer(value) ? static_cast<int>(json_integer_value(value)) : 0;
}

// An entry that is not an object still gives a model, with an empty digest and size 0, because
// jansson's lookup returns null for it. The diff relies on this when it lists an unsafe name
// whatever its entry holds.
std::shared_ptr<DownloadFileModel> entryFor(const std::string& path, json_t* member)
{
    return DownloadFileModel::createForAsset(path, "", textMember(member, "md5"), intMember(member, "size"));
}

// A small walk over JSON text that jansson has already accepted: it only finds where members
// begin and end, and leaves decoding each piece to jansson.
size_t skipSpace(std::string_view text, size_t i)
{
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    return i;
}

size_t skipString(std::string_view text, size_t i)
{
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

// Expects i at the value's first character and returns the index just past its end. For
// {"a":[1,2]} the depth runs 1, 2, 1, 0 and the walk stops after the last brace; a number or
// literal ends at a comma, a closing bracket or white space.
size_t skipValue(std::string_view text, size_t i)
{
    if (i >= text.size()) return i;
    if (text[i] == '"') return skipString(text, i);
    if (text[i] == '{' || text[i] == '[') {
        int depth = 0;
        while (i < text.size()) {
            const char c = text[i];
            // Strings are jumped whole, so a brace or bracket inside one does not change the
            // depth.
            if (c == '"') {
                i = skipString(text, i);
                continue;
            }
            if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return i + 1;
            }
            ++i;
        }
        return i;
    }
    while (i < text.size() && std::string_view(",}] \t\n\r").find(text[i]) == std::string_view::npos) ++i;
    return i;
}

// Calls visit(key text, value text) for every member of the object starting at i, in order and
// duplicates included.
template <class Visit>
void forEachMember(std::string_view text, size_t i, Visit visit)
{
    i = skipSpace(text, i);
    if (i >= text.size() || text[i] != '{') return;
    i = skipSpace(text, i + 1);
    while (i < text.size() && text[i] == '"') {
        const size_t keyEnd = skipString(text, i);
        const std::string_view key = text.substr(i, keyEnd - i);
        i = skipSpace(text, skipSpace(text, keyEnd) + 1);  // past the colon
        const size_t valueEnd = skipValue(text, i);
        // The value's offset goes along with its text so that a visitor can walk a nested object
        // in the same buffer, as namesAPathTwice does for "assets".
        visit(key, text.substr(i, valueEnd - i), i);
        i = skipSpace(text, valueEnd);
        if (i >= text.size() || text[i] != ',') return;
        i = skipSpace(text, i + 1);
    }
}

// JSON_DECODE_ANY is needed because a piece may be a bare string or number, which jansson
// otherwise refuses at the top level. Decoding keys also makes different spellings of one path
// equal: "a\/b" and "a/b" both become a/b.
AssetDefinition::Json decodePiece(std::string_view piece)
{
    json_error_t error;
    return adoptJson(json_loadb(piece.data(), piece.size(), JSON_DECODE_ANY, &error));
}

// True when some path of the "assets" object(s) is named twice with different digests.
bool namesAPathTwice(std::string_view text)
{
    // One map serves all "assets" members of the top object, so a path split over two of them is
    // still caught. The optional keeps a missing digest apart from an empty one.
    std::map<std::string, std::optional<std::string>> digests;
    bool conflict = false;
    forEachMember(text, 0, [&](std::string_view key, std::string_view, size_t valueAt) {
        const auto name = decodePiece(key);
        if (!json_is_string(name.get()) || std::string_view(json_string_value(name.get())) != "assets") return;
        forEachMember(text, valueAt, [&](std::string_view pathKey, std::string_view entry, size_t) {
            const auto path = decodePiece(pathKey);
            if (!json_is_string(path.get())) return;
            const auto decoded = decodePiece(entry);
            json_t* md5 = json_is_object(decoded.get()) ? json_object_get(decoded.get(), "md5") : nullptr;
            std::optional<std::string> digest;
            if (json_is_string(md5)) digest = std::string(json_string_value(md5), json_string_length(md5));
            const std::string pathText(json_string_value(path.get()), json_string_length(path.get()));
            // emplace keeps the first digest seen. The same path with "aa" twice is harmless; "aa"
            // then "bb", or "aa" then no digest, is a conflict.
            const auto [it, added] = digests.emplace(pathText, digest);
            if (!added && it->second != digest) conflict = true;
        });
    });
    return conflict;
}

}  // namespace

std::string AssetDefinition::getCurrentDefinitionPath() { return AssetFileUtils::getAssetBasePath() + LOCAL_DEFINITION; }
std::string AssetDefinition::getNewDefinitionPath() { return AssetFileUtils::getAssetBasePath() + LOCAL_DEFINITION_NEW; }

// The file is hashed but not parsed: an empty file counts as missing, while text that is not valid
// JSON counts as present.
bool AssetDefinition::isAssetDefinitionInvalidated()
{
    return !AssetFileUtils::existFileData(getCurrentDefinitionPath());
}

AssetDefinition::Json AssetDefinition::readAssetDefinition(const std::string& path)
{
    const auto data = engine::Files::instance().getData(path);
    if (!data) return nullptr;
    const std::string_view text(reinterpret_cast<const char*>(data->data()), data->size());
    json_error_t error;
    // Most of the work is saved when the strict parse succeeds, as no name is then repeated. When
    // it fails, the loose parse separates malformed text, which fails again, from text with
    // repeated names, which namesAPathTwice has to judge.
    if (json_t* strict = json_loadb(text.data(), text.size(), JSON_REJECT_DUPLICATES, &error)) return adoptJson(strict);
    Json loose = adoptJson(json_loadb(text.data(), text.size(), 0, &error));
    // A member named twice: harmless unless one file is given two bodies.
    if (!loose || namesAPathTwice(text)) return nullptr;
    return loose;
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
        // An unsafe name is listed whatever its entry says, so the download refuses it.
        if (!AssetFileUtils::isSafeRelativePath(key)) {
            list->push_back(entryFor(key, member));
            continue;
        }
        if (!json_is_object(member)) continue;
        json_t* old = json_object_get(currentAssets, key);
        // Listed when the path is new or its version rose: 3 to 4 is listed, 4 to 4 and 5 to 4 are
        // not. A missing version counts as 0.
        if (!old || (json_is_object(old) && intMember(old, "version") < intMember(member, "version"))) {
            list->push_back(entryFor(key, member));
        }
    }
    return list;
}

// The tests run from cheap to costly, so files are hashed only for a usable entry meant for this
// device. The downloaded copy is tried before the packaged one, so when both match the answer is
// DOWNLOADED_MATCHES.
int AssetDefinition::doesAssetNeedDownload(const std::string& path, json_t* entry)
{
    // The name first, whatever else the entry says: an unsafe one is listed for the download,
    // which refuses it and so fails the update; no file outside the asset folders is hashed.
    if (!AssetFileUtils::isSafeRelativePath(path)) return NEEDS_DOWNLOAD;
    if (!json_is_object(entry)) return UNUSABLE;
    const std::string platform = textMember(entry, "platform");
    // An entry without a platform suits every device; a named one must be "android" or the texture
    // kind.
    if (!platform.empty() && platform != "android" && platform != getTextureKind()) return OTHER_PLATFORM;
    json_t* md5 = json_object_get(entry, "md5");
    if (!json_is_string(md5)) return UNUSABLE;
    const std::string expected = json_string_value(md5);
    const std::string files = AssetFileUtils::getAssetFilePath();
    // A downloaded copy that a link leads out of "files/" is not read.
    const std::string downloaded =
        AssetFileUtils::isInside(files, files + path) ? AssetFileUtils::calculateChecksum(files + path) : "";
    // The checksum is "" for a file that cannot be read. Without the empty test, an entry whose
    // digest is "" would match a file that is not there.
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
    // A null candidate list asks for a full check of every path in the definition; an empty one
    // checks nothing. Size and digest come from the definition, since only the names are taken
    // from the candidates.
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
            // The package already holds the right bytes, so there is no download and no mark;
            // getAssetPath sends an unmarked name to the package.
            case PACKAGED_MATCHES:
                break;
            case NEEDS_DOWNLOAD:
                list->push_back(entryFor(name, member));
                break;
            default:
                // A matching downloaded copy has to be marked, or getAssetPath would go on loading
                // the packaged one. This changes the set in memory only; keeping it takes a call
                // to saveUpdatedAssetList or its later form.
                if (AssetFileUtils::isSafeRelativePath(name)) AssetFileUtils::addUpdatedAsset(name);
                break;
        }
    }
    return list;
}

// Paths are passed to the visitor as they stand in the definition, without a safety test, so a
// visitor that deletes files must make that test itself. It must not remove members of current
// while the walk runs.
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

// With this constant, doesAssetNeedDownload answers OTHER_PLATFORM for entries marked "pvr" or
// "atitc".
std::string AssetDefinition::getTextureKind() { return "def"; }

}  // namespace tovra
