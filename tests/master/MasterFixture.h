// Fixtures of the master-data tests. MasterFixture gives each test a fresh temporary storage
// and package folder and its own manager. The record tests read through the process-wide
// manager, which opens its tables once per process: sharedMaster() places them in one
// temporary folder for the whole run, and each test installs the tables it reads.
#pragma once

#include <gtest/gtest.h>
#include <jansson.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "master/MasterDataManager.h"
#include "platform/files/Files.h"
#include "platform/files/Settings.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "store/SharedJson.h"
#include "store/UserSettingManager.h"

namespace mastertest {

inline tovra::DataStore::Json parse(const std::string& text)
{
    json_error_t error;
    auto json = tovra::adoptJson(json_loads(text.c_str(), 0, &error));
    EXPECT_TRUE(json) << error.text << " in " << text;
    return json;
}

inline void writeFile(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string makeTempDir(const char* prefix)
{
    std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    return pattern;
}

// Test-only cipher values, never a deployment key.
inline void useTestCipher()
{
    tovra::CipherSettings::configure(std::string(16, '\x5a'), std::string(16, '\x3c'));
}

class MasterFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_ = makeTempDir("tovra-master");
        package_ = root_ + "/package";
        std::filesystem::create_directories(root_ + "/json");
        std::filesystem::create_directories(package_ + "/master_data");
        tovra::LocalStorageAndroid::setDirectories(root_ + "/assets", root_ + "/json");
        engine::Settings::setFilePath(root_ + "/settings.tsv");
        useTestCipher();
        previousPackage_ = engine::Files::instance().packageRoot();
        engine::Files::instance().setPackageRoot(package_);
        manager_ = std::make_unique<tovra::MasterDataManager>();
        manager_->init(tovra::MasterDataManager::kDefaultCacheSize);
    }
    void TearDown() override
    {
        manager_.reset();
        engine::Files::instance().setPackageRoot(previousPackage_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    void writePackaged(const std::string& name, const std::string& text)
    {
        writeFile(package_ + "/master_data/" + name, text);
    }

    std::string root_;
    std::string package_;
    std::string previousPackage_;
    std::unique_ptr<tovra::MasterDataManager> manager_;
};

// The process-wide manager, opened once in a temporary folder removed at exit.
inline tovra::MasterDataManager* sharedMaster()
{
    static const std::string root = [] {
        std::string dir = makeTempDir("tovra-master-shared");
        tovra::LocalStorageAndroid::setDirectories(dir + "/assets", dir + "/json");
        std::filesystem::create_directories(dir + "/json");
        engine::Settings::setFilePath(dir + "/settings.tsv");
        useTestCipher();
        tovra::MasterDataManager::getInstance()->init(tovra::MasterDataManager::kDefaultCacheSize);
        return dir;
    }();
    struct Cleanup {
        std::string dir;
        ~Cleanup()
        {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    };
    static Cleanup cleanup{root};
    // Other tests of the program may have cleared the cipher since the store was opened.
    useTestCipher();
    return tovra::MasterDataManager::getInstance();
}

// Installs one table (a JSON object text) into the process-wide manager.
inline void installShared(const std::string& typeName, const std::string& rows)
{
    ASSERT_TRUE(sharedMaster()->installJsonData(typeName, parse(rows))) << typeName;
}

// Sets the player's language for the test and restores Japanese afterwards.
class ScopedLocale {
public:
    explicit ScopedLocale(int locale) { tovra::UserSettingManager::getInstance()->setLocale(locale); }
    ~ScopedLocale() { tovra::UserSettingManager::getInstance()->setLocale(0); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
};

}  // namespace mastertest
