// tovra::AssetFileUtils: where asset files live and which copy of an asset to load.
//
// Under the asset base folder (the local storage's asset-data folder, with a "/" appended):
// "files/" holds downloaded assets by their relative path, "cache/" downloaded images,
// "tmp/" the files of running downloads, and "assets_current.json" / "assets_new.json" the
// asset definitions. Packaged assets are read from "preload/files/" in the application package.
//
// The updated-asset set names the relative paths whose downloaded copy is to be used; it is
// kept in the settings store under KEY_UPDATED_ASSETS as every path followed by ",", or
// "__dummy__" for an empty set. The set has its own mutex, so any thread may use it; the other
// operations are stateless file operations, safe on any thread.
//
// Names that come from a server are checked with isSafeRelativePath() before any file is
// made, moved or deleted from them. A symbolic link inside the asset folders (a damaged or
// tampered device) could still lead such a name elsewhere: before a file in "files/", "tmp/"
// or "cache/" is written, moved, read or deleted, isInside() checks where it really lies, and
// a path that leaves its folder is refused (the game then loads the packaged copy, an update
// or an image fetch fails).
//
// Writing the set (saveUpdatedAssetList) opens a settings batch before it takes the set's
// mutex, the order every other user of both keeps, and writes the set as it is at that moment.
// saveUpdatedAssetListLater (our addition, for the download's file completions) leaves the
// write to a serial queue of its own, so the file flush never runs on the main thread; saves
// asked for while one is queued share it. Any thread may call it. A crash before the queued
// save ran loses the names added since the last write: those files lie in "files/" unlisted,
// the packaged copies are loaded meanwhile, and, since the download's definition becomes
// current only after a synchronous save, the next start fetches them again.
#pragma once

#include <cstdint>
#include <string>

namespace tovra {

class AssetFileUtils {
public:
    AssetFileUtils() = delete;

    static const char* const LOCAL_FILES_DIR;        // "files/"
    static const char* const IMAGE_CACHE_DIR;        // "cache/"
    static const char* const LOCAL_MASTER_DATA_DIR;  // "master_data/"
    static const char* const TEMPORARY_DIR;          // "tmp/"
    static const char* const EMPTY_BYTE_HASH;        // MD5 of no bytes
    static const char* const EMPTY_LIST_MARKER;      // "__dummy__"

    // Fixed at the first call for the life of the process.
    static std::string getAssetBasePath();
    static std::string getAssetFilePath();
    static std::string getAssetBundledFilePath();
    static std::string getMasterDataFilePath();
    static std::string getTemporaryPath();
    // base + "cache/" + name, making the folder first; "" for a name that is not a safe
    // relative path or whose path leaves "cache/".
    static std::string getCachePath(const std::string& name);
    // The downloaded copy for an updated asset (when it lies inside "files/"), else the
    // packaged one; "" for "".
    static std::string getAssetPath(const std::string& name);
    static std::string getMasterDataPath(const std::string& name);
    // Installs getAssetPath as the image-path helpers' resolver.
    static void installPathResolver();

    // A relative path that can only name something below the folder it is joined to: not
    // empty, not absolute, no NUL or backslash, and no empty, "." or ".." segment.
    static bool isSafeRelativePath(const std::string& name);

    // True when path, every symbolic link of its existing part followed, lies inside folder
    // (or is folder). Where folder lies below the asset base, its trusted location is the base's
    // real location joined with the rest as written, so a folder that is itself a link is left
    // too. The part of path that does not exist yet is joined as written; a dangling link, a
    // "." or ".." segment there, or a path that cannot be resolved counts as leaving.
    static bool isInside(const std::string& folder, const std::string& path);

    static bool createDirectory(const std::string& path);
    // MD5 of the whole file as 32 lower-case hex digits; "" when it cannot be read.
    static std::string calculateChecksum(const std::string& path);
    static bool existFileData(const std::string& path);
    static bool deleteFile(const std::string& path);
    static bool deleteDirectory(const std::string& path);
    static bool copyFile(const std::string& from, const std::string& to);
    static bool moveFile(const std::string& from, const std::string& to);

    static bool isAssetUpdated(const std::string& name);
    static void addUpdatedAsset(const std::string& name);
    static void removeUpdatedAsset(const std::string& name);
    static void clearUpdatedAssetList();
    // -1 when no list was ever stored (or it held no name), 0 for the stored empty marker,
    // else the number of names loaded.
    static int loadUpdatedAssetList();
    static void saveUpdatedAssetList();
    static void saveUpdatedAssetListLater();
};

}  // namespace tovra
