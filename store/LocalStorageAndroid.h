// LocalStorageAndroid: the one LocalStorage implementation. It asks the game activity for its
// directories through JNI and reads packaged files through the asset manager handle.
//
// Directories: setupLocalStorage() asks the activity ("getTovraAssetDataDirectory",
// "getTovraJsonDirectory"); a method that cannot be found (as with no Java VM) leaves its
// directory unchanged. Hosts without a VM, and tests, hand the directories over with
// setDirectories() instead, before anything uses storage. Both are start-up operations: the
// values must not change once readers exist.
//
// A copy writes ".<name>.part-<pid>-<n>" beside its file and renames it once complete. A copy
// killed midway leaves that temporary behind; the next copy into the same folder, and the start
// (setupLocalStorage, setDirectories) for the asset folder itself, remove such temporaries whose
// process has died. A temporary of a live process, this one included, stays: it may still be
// written. Nothing else in the folder is touched.
#pragma once

#include "platform/files/PackageAssets.h"
#include "store/LocalStorage.h"

namespace tovra {

class LocalStorageAndroid : public LocalStorage {
public:
    static void setupLocalStorage();
    // Stores a non-null handle; null leaves the stored one unchanged.
    static void setAssetManager(platform::PackageAssets* assetManager);
    // The values the activity would report, for hosts without a VM and for tests.
    static void setDirectories(const std::string& assetDataDirectory, const std::string& jsonDirectory);
    // The free space the activity would report, for hosts without a VM and for tests; a
    // negative value (the default) asks the activity again.
    static void setAvailableSize(int64_t bytes);
    // Removes the copy temporaries of dead processes directly in `directory` (not below it).
    static void removeStaleTemporaries(const std::string& directory);

    std::string getAssetFilePath(const std::string& name) override;
    void disableBackup(const std::string& path) override;
    std::string getJsonFilePath(const std::string& name) override;
    bool copyResource(const std::string& sourceDir, const std::string& name,
                      const std::string& destinationDir) override;
    unsigned char* getResourcesFileData(const std::string& path, const char* mode, ssize_t* size) override;
    int64_t getAvailableSize() override;
};

}  // namespace tovra
