/*
 * Maps asset names to places in the package or under the writable base folder, and does the file
 * work there. A name in the updated set loads from the downloaded "files/" folder and any other
 * from the package, so this set, guarded by one mutex and saved as a single settings text, steers
 * what the game loads. Names are checked in two ways: isSafeRelativePath judges the text alone,
 * while isInside follows links on the disk. The saved set takes effect only after
 * loadUpdatedAssetList has run.
 */
#include "asset/AssetFileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/StringUtil.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/files/Files.h"
#include "store/LocalStorage.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"

namespace tovra {

const char* const AssetFileUtils::LOCAL_FILES_DIR = "files/";
const char* const AssetFileUtils::IMAGE_CACHE_DIR = "cache/";
const char* const AssetFileUtils::LOCAL_MASTER_DATA_DIR = "master_data/";
const char* const AssetFileUtils::TEMPORARY_DIR = "tmp/";
const char* const AssetFileUtils::EMPTY_BYTE_HASH = "d41d8cd98f00b204e9800998ecf8427e";
// Saved in place of an empty text, so that a load can tell a set saved empty from one with nothing
// stored.
const char* const AssetFileUtils::EMPTY_LIST_MARKER = "__dummy__";

namespace {

constexpr const char* kPreloadFiles = "preload/files/";

struct UpdatedSet {
    std::mutex mutex;
    std::set<std::string> names;
};

UpdatedSet& updated()
{
    // Never destroyed: a save queued on the list's own queue may still read it while the
    // process exits.
    static UpdatedSet* set = new UpdatedSet();
    return *set;
}

// Stops at one character so that the root stays "/".
std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The real location of path: its longest existing prefix with every link followed, joined with
// the rest as written; "" when it cannot be told or the rest could climb or follow a link.
std::string realLocation(const std::string& path)
{
    // Example: for /d/files/a/b.png, where only /d/files exists and links to /x, two passes move
    // "b.png" and "a" into rest; realpath then gives /x and the result is /x/a/b.png.
    std::string existing = withoutTrailingSlashes(path);
    std::string rest;
    while (!existing.empty()) {
        if (char* real = ::realpath(existing.c_str(), nullptr)) {
            std::string located(real);
            std::free(real);
            if (rest.empty()) return located;
            return located == "/" ? "/" + rest : located + "/" + rest;
        }
        // Only a missing part is stepped over. Any other failure, such as denied access or a loop
        // of links, leaves the location unknown.
        if (errno != ENOENT) return "";
        struct stat st {};
        if (::lstat(existing.c_str(), &st) == 0) return "";  // a dangling link: it leads somewhere unknown
        const size_t slash = existing.find_last_of('/');
        const std::string segment = slash == std::string::npos ? existing : existing.substr(slash + 1);
        if (segment == "." || segment == "..") return "";
        if (!segment.empty()) rest = rest.empty() ? segment : segment + "/" + rest;
        if (slash == std::string::npos) {
            // No slash is left in a relative path, so the rest is resolved against the current
            // directory.
            existing = ".";
        } else {
            existing = slash == 0 ? "/" : existing.substr(0, slash);
        }
    }
    return "";
}

// Both arguments must already be resolved. The slash added to the prefix keeps /d/files2 from
// counting as inside /d/files; the folder itself does count.
bool within(const std::string& folder, const std::string& path)
{
    if (folder.empty() || path.empty()) return false;
    if (path == folder) return true;
    const std::string prefix = folder == "/" ? folder : folder + "/";
    return path.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// Worked out once, on the first call, so LocalStorage has to be able to give its path by then; a
// later change is not noticed.
std::string AssetFileUtils::getAssetBasePath()
{
    static const std::string base = [] {
        std::string path = LocalStorage::getInstance()->getAssetFilePath("");
        if (!path.empty() && path.back() != '/') path += "/";
        return path;
    }();
    return base;
}

std::string AssetFileUtils::getAssetFilePath() { return getAssetBasePath() + LOCAL_FILES_DIR; }
std::string AssetFileUtils::getAssetBundledFilePath() { return kPreloadFiles; }
std::string AssetFileUtils::getMasterDataFilePath() { return getAssetBasePath() + LOCAL_MASTER_DATA_DIR; }
std::string AssetFileUtils::getTemporaryPath() { return getAssetBasePath() + TEMPORARY_DIR; }

// An empty result means the name was refused, so callers must test for it before opening the path.
std::string AssetFileUtils::getCachePath(const std::string& name)
{
    if (!isSafeRelativePath(name)) return "";
    const std::string dir = getAssetBasePath() + IMAGE_CACHE_DIR;
    if (!LocalStorage::exists(dir)) createDirectory(dir);
    const std::string path = dir + name;
    return isInside(dir, path) ? path : "";
}

// Whether the file exists is not checked: a marked name gives the "files/" path even when nothing
// is there. Code that deletes a downloaded file must therefore also take its mark away.
std::string AssetFileUtils::getAssetPath(const std::string& name)
{
    if (name.empty()) return "";
    // A downloaded copy that a link leads out of "files/" is never loaded.
    if (isAssetUpdated(name) && isInside(getAssetFilePath(), getAssetFilePath() + name)) return getAssetFilePath() + name;
    return kPreloadFiles + name;
}

// The result is relative and lacks the base folder, unlike that of getMasterDataFilePath.
std::string AssetFileUtils::getMasterDataPath(const std::string& name)
{
    return name.empty() ? name : LOCAL_MASTER_DATA_DIR + name;
}

void AssetFileUtils::installPathResolver()
{
    AssetPathLookup::setResolver([](const std::string& name) { return getAssetPath(name); });
}

bool AssetFileUtils::isSafeRelativePath(const std::string& name)
{
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // The <= lets the loop see the empty segment after a trailing slash: for "a/" start becomes 2,
    // equal to the size, and the name is refused. For "a/b" start ends at 4, past the size of 3,
    // and the name passes. "a//b" and "a/../b" are refused, "a/..b" is not.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

bool AssetFileUtils::isInside(const std::string& folder, const std::string& path)
{
    const std::string base = getAssetBasePath();
    std::string trusted;
    // Below the base, only links in the base itself are followed and the remaining folders are
    // taken as written. If "files" were itself a link to /other, the trusted place would stay
    // base/files while the path resolved into /other, and the answer would be false.
    if (!base.empty() && folder.compare(0, base.size(), base) == 0) {
        const std::string below = withoutTrailingSlashes(folder.substr(base.size()));
        if (!below.empty() && !isSafeRelativePath(below)) return false;
        trusted = realLocation(base);
        if (!trusted.empty() && !below.empty()) trusted += (trusted == "/" ? "" : "/") + below;
    } else {
        trusted = realLocation(folder);
    }
    const std::string located = realLocation(path);
    // A side that could not be resolved is "", which gives false.
    return !trusted.empty() && within(trusted, located);
}

bool AssetFileUtils::createDirectory(const std::string& path)
{
    const std::string copy = path.substr(0, 4095);
    const size_t slash = copy.find_last_of('/');
    // Parents are made first: "/a/b" makes "/a", then itself. The recursion ends at a leading
    // slash or at a path without one.
    if (slash != std::string::npos && slash > 0 && !createDirectory(copy.substr(0, slash))) return false;
    if (copy.empty()) return true;
    if (mkdir(copy.c_str(), 0777) == 0) {
        // The whole 0777 that the file-creation mask took off, set on the folder just made
        // (never through a link in its place) rather than by clearing the mask every thread shares.
        const int fd = ::open(copy.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            (void)::fchmod(fd, 0777);
            ::close(fd);
        }
        return true;
    }
    struct stat st {};
    // mkdir also fails when the folder is already there, perhaps made by another thread a moment
    // ago, and that is a success. stat follows links, so a link to a folder passes, while a plain
    // file does not.
    return stat(copy.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Reads the whole file into memory. "" means it could not be read, so callers must rule that out
// before comparing digests.
std::string AssetFileUtils::calculateChecksum(const std::string& path)
{
    const auto data = engine::Files::instance().getData(path);
    if (!data) return "";
    return StringUtil::digest(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
}

bool AssetFileUtils::existFileData(const std::string& path)
{
    if (!LocalStorage::exists(path)) return false;
    const std::string sum = calculateChecksum(path);
    return !sum.empty() && sum != EMPTY_BYTE_HASH;
}

bool AssetFileUtils::deleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool AssetFileUtils::deleteDirectory(const std::string& path)
{
    // An empty path stays empty and opendir fails; adding the slash would turn it into the root
    // folder.
    const std::string dir = path.empty() || path.back() == '/' ? path : path + "/";
    DIR* listing = opendir(dir.c_str());
    if (!listing) return false;
    bool ok = true;
    while (dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string full = dir + name;
        struct stat st {};
        // lstat looks at the link and not its target, so a link to a folder is unlinked and the
        // contents of its target stay.
        if (lstat(full.c_str(), &st) != 0) {
            ok = false;
            break;
        }
        if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) {
            // The call stands before "&& ok" so that it runs even after an earlier failure; one
            // stubborn file does not keep the others from being removed.
            ok = ::unlink(full.c_str()) == 0 && ok;
        } else if (S_ISDIR(st.st_mode)) {
            ok = deleteDirectory(full) && ok;
        } else {
            ok = false;
            break;
        }
    }
    closedir(listing);
    return ::rmdir(dir.c_str()) == 0 && ok;
}

bool AssetFileUtils::copyFile(const std::string& from, const std::string& to)
{
    // Opened before the target is removed, so a missing source leaves the old target in place.
    // Removing the target then means that a link there is replaced, not written through.
    FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return false;
    ::unlink(to.c_str());
    FILE* out = nullptr;
    // Made under the file-creation mask, then given the whole 0644 on the open file: clearing the
    // mask, which every thread shares, would let other threads make files without it meanwhile.
    const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        (void)::fchmod(fd, 0644);
        out = fdopen(fd, "wb");
    }
    if (!out) {
        // When fdopen fails it has not taken over the descriptor, which must then be closed here.
        if (fd >= 0) ::close(fd);
        std::fclose(in);
        return false;
    }
    char block[1024];
    bool ok = true;
    for (;;) {
        const size_t n = std::fread(block, 1, sizeof block, in);
        if (n > 0 && std::fwrite(block, 1, n, out) != n) {
            ok = false;
            break;
        }
        // A short read means the end or an error, and ferror tells which. A file of 2500 bytes is
        // read as 1024, 1024 and 452; one of exactly 2048 needs a third read that returns 0.
        if (n < sizeof block) {
            ok = !std::ferror(in);
            break;
        }
    }
    std::fclose(in);
    // fclose writes out what is still buffered, so its failure is a failed copy. It comes first in
    // the expression so that the file is closed whatever ok holds.
    ok = std::fclose(out) == 0 && ok;
    return ok;
}

bool AssetFileUtils::moveFile(const std::string& from, const std::string& to)
{
    const size_t slash = to.find_last_of('/');
    if (slash == std::string::npos) return false;
    // The result can be ignored because rename fails anyway when the folder is not there. rename
    // replaces an existing target in one step but cannot move between file systems.
    if (slash > 0) createDirectory(to.substr(0, slash));
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool AssetFileUtils::isAssetUpdated(const std::string& name)
{
    if (name.empty()) return false;
    std::lock_guard<std::mutex> lock(updated().mutex);
    return updated().names.count(name) > 0;
}

void AssetFileUtils::addUpdatedAsset(const std::string& name)
{
    std::lock_guard<std::mutex> lock(updated().mutex);
    updated().names.insert(name);
}

void AssetFileUtils::removeUpdatedAsset(const std::string& name)
{
    std::lock_guard<std::mutex> lock(updated().mutex);
    updated().names.erase(name);
}

void AssetFileUtils::clearUpdatedAssetList()
{
    std::lock_guard<std::mutex> lock(updated().mutex);
    updated().names.clear();
}

int AssetFileUtils::loadUpdatedAssetList()
{
    clearUpdatedAssetList();
    // The settings are read before the set's lock is taken. This keeps the order used by
    // saveUpdatedAssetList, store first and set second; the reverse order on another thread could
    // deadlock.
    const std::string text =
        UserDefaultManager::getInstance()->getStringForKey(UserDefaultKeys::KEY_UPDATED_ASSETS, "");
    std::lock_guard<std::mutex> lock(updated().mutex);
    if (text == EMPTY_LIST_MARKER) return 0;
    for (const std::string& piece : StringUtil::split(text, ',')) {
        if (!piece.empty()) updated().names.insert(piece);
    }
    // A count above 0 is the number of names loaded, 0 is a set saved empty, and -1 means no names
    // were stored.
    return updated().names.empty() ? -1 : static_cast<int>(updated().names.size());
}

void AssetFileUtils::saveUpdatedAssetList()
{
    // The store's lock first: a thread inside a settings batch may look names up.
    UserDefaultManager::Batch batch;
    std::string text;
    {
        std::lock_guard<std::mutex> lock(updated().mutex);
        // The names a and b are saved as "a,b,"; the load skips the empty piece after the last
        // comma.
        for (const std::string& name : updated().names) text += name + ",";
    }
    UserDefaultManager::getInstance()->setStringForKey(UserDefaultKeys::KEY_UPDATED_ASSETS,
                                                       text.empty() ? EMPTY_LIST_MARKER : text);
}

void AssetFileUtils::saveUpdatedAssetListLater()
{
    static std::atomic<bool> queued{false};
    // Never destroyed: its worker is joined by the dispatch shutdown, not by static destruction.
    static const auto* queue = new std::shared_ptr<dispatch::Queue>(dispatch::Queue::serial("Updated Asset List"));
    // exchange returns true while a save is queued but has not begun, so a burst of calls shares
    // one write: a hundred names added before it starts are saved together.
    if (queued.exchange(true)) return;
    (*queue)->async([] {
        // Cleared before the write reads the set: a name added from here on asks for a new save.
        queued.store(false);
        saveUpdatedAssetList();
    });
}

}  // namespace tovra
