// The player-data store of the manager tests on real SQLite files: one temporary folder for
// the whole program (the store is a process-wide singleton that registers its tables once),
// the settings file inside it and a test cipher key.
#pragma once

#include <filesystem>
#include <string>

#include "platform/files/Settings.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "tests/support/TempDir.h"

namespace tovra::testing {

inline void useUserDataFolder() {
    static testsupport::TempDir dir("tovra-userdata");
    const std::string root = dir.path();
    std::filesystem::create_directories(root + "/json");
    std::filesystem::create_directories(root + "/assets");
    LocalStorageAndroid::setDirectories(root + "/assets", root + "/json");
    engine::Settings::setFilePath(root + "/settings.tsv");
    CipherSettings::configure(std::string(16, 'k'), std::string(16, 'v'));
}

}  // namespace tovra::testing
