// The settings file as it is found at start (written by an older build, cut by a crash or
// edited by hand) through the settings store's load, and the enciphered values of the game's
// key-value store read out of it. Input: the file's bytes, then "@@" and a plain text that is
// stored as the updated-asset list and read back through the asset folder's list reader.
//
// Checked: what the load kept survives a write and a second load unchanged (nothing the reader
// accepted is lost or altered by the writer), and a value set afterwards reads back.
#include <map>
#include <string>

#include "asset/AssetFileUtils.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/InputScope.h"
#include "fuzz/support/StoreFolders.h"
#include "platform/files/Settings.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace {

std::map<std::string, std::string> entries() {
    std::map<std::string, std::string> out;
    engine::Settings& settings = engine::Settings::instance();
    for (const auto& key : settings.keys()) out[key] = settings.getString(key);
    return out;
}

std::string path() { return fuzz::scratch() + "/settings.tsv"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    fuzz::useStoreFolders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::InputScope logScope;
    const auto input = fuzz::parts(data, size, 2);
    fuzz::check(fuzz::writeFile(path(), input[0]), "settings file written");
    engine::Settings::destroyInstance();

    const auto loaded = entries();
    tovra::UserDefaultManager* store = tovra::UserDefaultManager::getInstance();
    const std::string& prefix = tovra::UserDefaultManager::KEY_PREFIX;
    for (const auto& [key, value] : loaded) {
        const bool prefixed = key.compare(0, prefix.size(), prefix) == 0;
        (void)store->getDecryptedDecodedString(prefixed ? key.substr(prefix.size()) : key);
        (void)store->getDecryptedDecodedString(value);
    }
    (void)store->getStringForKey(tovra::UserDefaultKeys::KEY_LAST_UID, "");
    (void)store->getIntegerForKey(tovra::UserDefaultKeys::KEY_MY_TOWER_VISIT_LIMIT_TIME, -1);
    (void)store->getBoolForKey(tovra::UserDefaultKeys::KEY_REQUIRE_ASSETS_FULLSCAN, false);
    (void)tovra::AssetFileUtils::loadUpdatedAssetList();

    // A write of what was loaded, then a fresh load: the same entries plus the one set.
    fuzz::check(engine::Settings::instance().setString("fuzz\tkey\n", "value\\t\n"), "settings written");
    engine::Settings::destroyInstance();
    auto expected = loaded;
    expected["fuzz\tkey\n"] = "value\\t\n";
    fuzz::check(entries() == expected, "the settings read back as they were loaded");

    store->setStringForKey(tovra::UserDefaultKeys::KEY_UPDATED_ASSETS, input[1]);
    fuzz::check(store->getStringForKey(tovra::UserDefaultKeys::KEY_UPDATED_ASSETS, "") == input[1],
                "an enciphered value reads back");
    (void)tovra::AssetFileUtils::loadUpdatedAssetList();
    return 0;
}
