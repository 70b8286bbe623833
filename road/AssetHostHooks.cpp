/*
 * Gives the storage layer the package folder's reader, then writes an empty asset definition into
 * that folder if none is there. The reader is set before the first step that can fail, so it is in
 * place even when a reason is returned.
 */
#include "road/AssetHostHooks.h"

#include <cstdio>
#include <string>

#include "asset/AssetExtractor.h"
#include "platform/files/Files.h"
#include "platform/files/PackageAssets.h"
#include "store/LocalStorage.h"
#include "store/LocalStorageAndroid.h"

extern "C" const char* tovra_host_prepare_assets()
{
    static std::string text;
    // The string outlives the call, so an earlier failure's reason has to go before success can
    // read as empty.
    text.clear();
    // The start-up passes the core no package reader on the desktop: the package folder's.
    tovra::LocalStorageAndroid::setAssetManager(&platform::PackageAssets::instance());
    const std::string package = engine::Files::instance().packageRoot();
    if (package.empty()) return (text = "no package folder").c_str();
    const std::string packaged = package + "/" + tovra::AssetExtractor::PRELOAD_DIR + tovra::AssetExtractor::PRELOAD_DEFINITION;
    if (!tovra::LocalStorage::exists(packaged)) {
        engine::Files::instance().createDirectory(package + "/" + tovra::AssetExtractor::PRELOAD_DIR);
        FILE* f = std::fopen(packaged.c_str(), "wb");
        if (!f) return (text = "the packaged asset definition could not be written").c_str();
        std::fputs("{\"version\":\"1\",\"assets\":{}}", f);
        std::fclose(f);
    }
    return text.c_str();
}
