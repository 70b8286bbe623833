// Asset definitions ("assets_current.json" on the device, "assets_new.json" from the asset
// server) through the asset update's steps: the definition reads, the diff, the up-to-date
// filter (against files on disk), the list of removed files, the relocation of each listed file
// from the download folder, the removal of dropped files and the definition swap. Input: the
// current definition, "@@", the new one, "@@", and a non-empty third part to ask for a full
// scan.
//
// Checked: nothing outside the asset folder is created, changed or deleted, whatever paths the
// definitions name.
#include <cstdio>
#include <filesystem>
#include <string>

#include "asset/AssetDefinition.h"
#include "asset/AssetFileUtils.h"
#include "asset/AssetManager.h"
#include "asset/DownloadFileModel.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/InputScope.h"
#include "fuzz/support/StoreFolders.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/files/Files.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace {

namespace fs = std::filesystem;
using namespace tovra;

// The asset folder sits a few levels down, so that paths climbing out of it stay inside the
// scratch folder, where the check sees them.
std::string root() { return fuzz::scratch() + "/a/b/c"; }
std::string base() { return root() + "/assets/"; }

void resetFolders() {
    std::error_code ec;
    fs::remove_all(base(), ec);
    fs::create_directories(base() + "files/img", ec);
    fs::create_directories(base() + "tmp", ec);
    fuzz::writeFile(base() + "files/img/a.png", "a");
    fuzz::writeFile(base() + "files/b.txt", "b");
}

bool below(const std::string& path, const std::string& folder) {
    return path.compare(0, folder.size(), folder) == 0 && (path.size() == folder.size() || path[folder.size()] == '/');
}

// Everything below the scratch folder except the asset folder itself and the settings file,
// which the update writes by design.
std::vector<std::pair<std::string, std::string>> outside() {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& entry : fuzz::tree(fuzz::scratch())) {
        if (below(entry.first, "a/b/c/assets") || below(entry.first, "settings.tsv")) continue;
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    fuzz::useStoreFolders(root());
    fs::create_directories(root() + "/package");
    engine::Files::instance().setPackageRoot(root() + "/package");
    fuzz::writeFile(fuzz::scratch() + "/a/sentinel", "outside the asset folder");
    fuzz::writeFile(root() + "/sentinel", "beside the asset folder");
    fuzz::check(AssetFileUtils::getAssetBasePath() == base(), "asset base folder is the fuzz one");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::InputScope logScope;
    const auto input = fuzz::parts(data, size, 3);
    resetFolders();
    fuzz::writeFile(AssetDefinition::getCurrentDefinitionPath(), input[0]);
    fuzz::writeFile(AssetDefinition::getNewDefinitionPath(), input[1]);
    UserDefaultManager::getInstance()->setBoolForKey(UserDefaultKeys::KEY_REQUIRE_ASSETS_FULLSCAN, !input[2].empty());
    AssetFileUtils::clearUpdatedAssetList();
    AssetFileUtils::saveUpdatedAssetList();
    // The update list's deferred save of the last input writes the settings file on its queue.
    dispatch::testing::settle();
    const auto before = outside();

    // The comparisons on their own.
    const auto current = AssetDefinition::readAssetDefinition(AssetDefinition::getCurrentDefinitionPath());
    const auto next = AssetDefinition::readAssetDefinition(AssetDefinition::getNewDefinitionPath());
    (void)AssetDefinition::filterUpToDateAssets(next, AssetDefinition::generateAssetDiff(current, next));
    (void)AssetDefinition::filterUpToDateAssets(current, nullptr);
    AssetDefinition::iterateRemovedAssets(current, next, [](const std::string&) {});

    // The update's steps as the title flow runs them, with each listed file "downloaded".
    AssetManager* manager = AssetManager::getInstance();
    manager->init(nullptr);
    bool installed = false;
    manager->installLocalDefinition(false, [&installed](bool ok) { installed = ok; });
    dispatch::testing::settle();
    bool prepared = false;
    if (installed) manager->prepareDownload([&prepared](bool ok) { prepared = ok; });
    dispatch::testing::settle();
    if (prepared && manager->isAssetUpdateRequired()) {
        int n = 0;
        if (const auto list = manager->getDownloadList()) {
            for (const auto& file : *list) {
                const std::string staging = base() + "tmp/staged" + std::to_string(n++);
                fuzz::writeFile(staging, "downloaded");
                (void)manager->relocateAsset(staging, file->getName());
            }
        }
        manager->finalizeAsset(true, "");
    }
    (void)AssetFileUtils::loadUpdatedAssetList();
    // A relocation queues the update list's save, whose settings write (a temporary file
    // renamed over the settings file) must not be caught half-way.
    dispatch::testing::settle();
    const auto after = outside();
    if (after != before) {
        for (const auto& entry : after) std::fprintf(stderr, "after:  %s %s\n", entry.first.c_str(), entry.second.c_str());
        for (const auto& entry : before) std::fprintf(stderr, "before: %s %s\n", entry.first.c_str(), entry.second.c_str());
        fuzz::fail("nothing outside the asset folder changed");
    }
    return 0;
}
