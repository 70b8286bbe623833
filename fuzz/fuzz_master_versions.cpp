// The master-data version list, as the "user_data" answer's "master_version" member and as the
// package's "master_data/version.json" carry it, through every step that reads it: the version
// records, the download list, the version bookkeeping, the packaged install and the root master
// version every game-server request sends. Input: the JSON text, used for both.
//
// Checked: the download list names only known tables; the root version's hash is an MD5 hex.
#include <filesystem>
#include <string>

#include "asset/DownloadFileModel.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/InputScope.h"
#include "fuzz/support/StoreFolders.h"
#include "master/MasterDataManager.h"
#include "master/MasterDataVersionModel.h"
#include "platform/files/Files.h"
#include "store/SharedJson.h"

namespace {

using tovra::MasterDataManager;

std::string packaged() { return fuzz::scratch() + "/package/master_data"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    fuzz::useStoreFolders();
    std::filesystem::create_directories(packaged());
    engine::Files::instance().setPackageRoot(fuzz::scratch() + "/package");
    // A packaged table for the packaged install to find.
    fuzz::writeFile(packaged() + "/game_text.json", R"({"t1":{"id":"t1","text":"packaged"}})");
    MasterDataManager::getInstance()->init(MasterDataManager::kDefaultCacheSize);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::InputScope logScope;
    const std::string text(reinterpret_cast<const char*>(data), size);
    MasterDataManager* master = MasterDataManager::getInstance();
    const auto json = tovra::adoptJson(json_loadb(text.data(), text.size(), 0, nullptr));

    for (const auto& record : master->getRemoteVersionList(json)) {
        (void)record->getKey();
        (void)record->getHash();
        (void)record->getVersion();
    }
    master->buildMasterDataDownloadList(json);
    for (const auto& file : master->getDownloadList()) {
        fuzz::check(MasterDataManager::getMasterTypeIndex(file->getName()) >= 0,
                    "the download list names only known tables");
        (void)master->updateVersionNumberFromDownloadList(file->getName());
    }
    (void)master->getCurrentVersionList();

    master->updateRootMasterVersion(json);
    const std::string hash = master->getRootMasterVersionHash();
    fuzz::check(hash.size() == 32 && hash.find_first_not_of("0123456789abcdef") == std::string::npos,
                "the root version's hash is an MD5 hex digest");
    (void)master->getRootMasterVersionHeader();

    // The same text as the packaged version list: its records and the packaged install.
    fuzz::check(fuzz::writeFile(packaged() + "/version.json", text), "packaged version list written");
    (void)master->getFileVersionList();
    master->installLocalJson({"game_text", "item"});
    return 0;
}
