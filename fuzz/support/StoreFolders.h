// The local storage of a fuzz target in its scratch folder: the JSON (database) and asset-data
// folders under `root` (default: the scratch folder), the settings file beside them and a test
// cipher key, never a deployment one. For targets that link the store.
#pragma once

#include <filesystem>
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "platform/files/Settings.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"

namespace fuzz {

inline void useStoreFolders(const std::string& root = scratch()) {
    std::filesystem::create_directories(root + "/json");
    std::filesystem::create_directories(root + "/assets");
    tovra::LocalStorageAndroid::setDirectories(root + "/assets", root + "/json");
    engine::Settings::setFilePath(scratch() + "/settings.tsv");
    tovra::CipherSettings::configure(std::string(16, 'k'), std::string(16, 'v'));
}

}  // namespace fuzz
