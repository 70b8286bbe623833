// Shared set-up of the asset tests. The asset base folder is fixed for the life of a process,
// so one temporary tree serves the whole executable: <root>/assets (the asset data folder),
// <root>/json, <root>/package (the application package, with preload/ inside). Every test
// starts with the asset and package folders emptied (the stores opened once per process keep
// their files in json), a fresh settings file, an empty updated-asset set, plenty
// of free space, and a loopback HTTPS server with its own test CA whose file server stands in
// for the asset, master-data and image servers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "Classes/Util/StringUtil.h"
#include "asset/AssetFileUtils.h"
#include "asset/AssetSettings.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/files/Files.h"
#include "platform/files/PackageAssets.h"
#include "platform/files/Settings.h"
#include "platform/gameserver/GameServerFixture.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "tests/support/TempDir.h"
#include "tests/support/PackagedPictures.h"
#include "tests/support/PicturesByDefault.h"
#include "tests/support/WaitSupport.h"

namespace tovra::testing {

namespace fs = std::filesystem;
using Server = platform::testing::GameServerFixture;
using Answer = Server::Answer;

inline const std::string& assetTestRoot()
{
    static const testsupport::TempDir dir("tovra-asset");
    return dir.path();
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string md5(const std::string& bytes) { return StringUtil::digest(bytes); }

// Every regular file below the folder, by relative path, with its content's digest.
inline std::map<std::string, std::string> snapshot(const std::string& folder)
{
    std::map<std::string, std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = md5(readFile(entry.path()));
    }
    return files;
}

class AssetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int settingsFile = 0;
        root = assetTestRoot();
        for (const char* dir : {"assets", "package"}) {
            fs::remove_all(root + "/" + dir);
            fs::create_directories(root + "/" + dir);
        }
        engine::Files::instance().setPackageRoot(root + "/package");
        if (testsupport::picturesByDefault()) testsupport::installPictures(root + "/package");
        LocalStorageAndroid::setAssetManager(&platform::PackageAssets::instance());
        fs::create_directories(root + "/json");  // kept: stores opened once per process live here
        LocalStorageAndroid::setDirectories(root + "/assets", root + "/json");
        LocalStorageAndroid::setAvailableSize(int64_t{1} << 40);
        engine::Settings::setFilePath(root + "/settings-" + std::to_string(++settingsFile) + ".tsv");
        CipherSettings::configure("0123456789abcdef", "fedcba9876543210");
        AssetFileUtils::clearUpdatedAssetList();
        ASSERT_EQ(AssetFileUtils::getAssetBasePath(), root + "/assets/");
        ASSERT_TRUE(server.start()) << server.lastError();
        ServerSettings::setCaFile(server.caFile());
        AssetSettings::setImageServer(server.baseUrl() + "images/");
    }

    void TearDown() override
    {
        server.releaseHeld();
        dispatch::testing::settle();
        server.stop();
        ServerSettings::clear();
        AssetSettings::clear();
        LocalStorageAndroid::setAvailableSize(-1);
    }

    std::string base() const { return root + "/assets/"; }
    // A server image named by its segments and its content's digest, served by the image
    // server; a held one waits until releaseHeld.
    std::string serverImage(const std::string& segments, const std::string& bytes, bool held = false)
    {
        const std::string name = segments + "_" + md5(bytes) + ".png";
        std::string target = "/images/" + name;
        std::replace(target.begin() + 8, target.end(), '_', '/');
        server.putFile(target, bytes);
        if (held) {
            Answer a;
            a.body = bytes;
            a.contentType = "image/png";
            server.queueFileAnswer(target, Answer::hold(a));
        }
        return name;
    }
    std::string url(const std::string& target) const { return server.baseUrl() + target.substr(1); }
    // Drains the main queue and waits for the background work until the condition holds; false
    // when it still does not after the time limit. What is awaited may come from a thread the
    // queues do not track (the server's), so an idle round is no sign that nothing will come.
    template <class Done>
    bool runUntil(Done done)
    {
        return testsupport::waitUntil(done, [] {
            if (dispatch::testing::drainMain() > 0) return;
            if (!dispatch::testing::waitBackgroundIdle(std::chrono::milliseconds(20))) return;
            if (dispatch::testing::mainPending() == 0) testsupport::yieldToOtherThreads();
        });
    }

    std::string root;
    Server server;
};

}  // namespace tovra::testing
