#include "store/LocalStorageAndroid.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/files/Files.h"
#include "platform/jni_host/JniHost.h"

namespace tovra {

namespace {

constexpr const char* kActivityClass = "net/corvane/tovra/TovraActivity";
constexpr size_t kCopyChunk = 1024;
constexpr const char* kPackagedPrefix = "preload/";

struct StorageValues {
    std::mutex mutex;
    std::string assetDataDirectory;
    std::string jsonDirectory;
    platform::PackageAssets* assetManager = nullptr;
    int64_t availableSize = -1;
};

StorageValues& values() {
    static StorageValues v;
    return v;
}

// Calls a static ()String method of the activity; false when it cannot be found.
bool askActivity(const char* method, std::string& out) {
    jni_host::MethodInfo info;
    if (!jni_host::staticMethod(info, kActivityClass, method, "()Ljava/lang/String;")) return false;
    jni_host::LocalRef<jclass> cls(info.env, info.classID);
    jni_host::LocalRef<jstring> str(
        info.env, static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID)));
    jni_host::clearException(info.env, method);
    out = jni_host::toString(info.env, str.get());
    return true;
}

std::string withSlash(const std::string& dir) {
    if (dir.empty() || dir.back() == '/') return dir;
    return dir + "/";
}

// The components of a relative destination name; none when the name is absolute, names no
// file, or climbs ("." and ".." components), as a packaged name may not.
std::vector<std::string> destinationParts(const std::string& name) {
    std::vector<std::string> parts;
    if (name.empty() || name.front() == '/') return parts;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t slash = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, slash - start);
        if (part == "." || part == "..") return {};
        if (!part.empty()) parts.push_back(part);
        start = slash + 1;
    }
    if (name.back() == '/') return {};
    return parts;
}

// The process id of a copy's temporary, ".<name>.part-<pid>-<n>", or 0 when `entry` is not one.
pid_t temporaryOwner(const std::string& entry) {
    static const std::string kMark = ".part-";
    const size_t mark = entry.rfind(kMark);
    if (entry.size() < 2 || entry.front() != '.' || mark == std::string::npos || mark < 2) return 0;
    const size_t pidStart = mark + kMark.size();
    const size_t dash = entry.find('-', pidStart);
    if (dash == std::string::npos || dash == pidStart || dash + 1 == entry.size()) return 0;
    const auto digits = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            if (entry[i] < '0' || entry[i] > '9') return false;
        }
        return true;
    };
    if (!digits(pidStart, dash) || !digits(dash + 1, entry.size()) || dash - pidStart > 9) return 0;
    return static_cast<pid_t>(std::strtol(entry.c_str() + pidStart, nullptr, 10));
}

bool processAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Removes the temporaries left in the open folder `dir` by copies whose process has died (killed
// midway). A temporary of a live process (this one included) may still be written, and stays.
void removeDeadTemporaries(int dir) {
    const int listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return;
    }
    std::vector<std::string> dead;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        const pid_t owner = temporaryOwner(name);
        if (owner > 0 && !processAlive(owner)) dead.push_back(name);
    }
    for (const std::string& name : dead) {
        struct stat st {};
        if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
            ::unlinkat(dir, name.c_str(), 0);
        }
    }
    ::closedir(entries);
}

}  // namespace

void LocalStorageAndroid::removeStaleTemporaries(const std::string& directory) {
    if (directory.empty()) return;
    const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    removeDeadTemporaries(dir);
    ::close(dir);
}

void LocalStorageAndroid::setupLocalStorage() {
    std::string asset, json;
    const bool haveAsset = askActivity("getTovraAssetDataDirectory", asset);
    const bool haveJson = askActivity("getTovraJsonDirectory", json);
    std::string assetDirectory;
    {
        std::lock_guard<std::mutex> lock(values().mutex);
        if (haveAsset) values().assetDataDirectory = asset;
        if (haveJson) values().jsonDirectory = json;
        assetDirectory = values().assetDataDirectory;
    }
    removeStaleTemporaries(assetDirectory);
}

void LocalStorageAndroid::setAssetManager(platform::PackageAssets* assetManager) {
    if (!assetManager) return;
    std::lock_guard<std::mutex> lock(values().mutex);
    values().assetManager = assetManager;
}

void LocalStorageAndroid::setDirectories(const std::string& assetDataDirectory,
                                         const std::string& jsonDirectory) {
    {
        std::lock_guard<std::mutex> lock(values().mutex);
        values().assetDataDirectory = assetDataDirectory;
        values().jsonDirectory = jsonDirectory;
    }
    removeStaleTemporaries(assetDataDirectory);
}

std::string LocalStorageAndroid::getAssetFilePath(const std::string& name) {
    std::lock_guard<std::mutex> lock(values().mutex);
    return name.empty() ? values().assetDataDirectory : values().assetDataDirectory + "/" + name;
}

void LocalStorageAndroid::disableBackup(const std::string& /*path*/) {
    // Files in the app's private storage are excluded from backups by the manifest on Android.
}

std::string LocalStorageAndroid::getJsonFilePath(const std::string& name) {
    std::lock_guard<std::mutex> lock(values().mutex);
    return name.empty() ? values().jsonDirectory : values().jsonDirectory + "/" + name;
}

bool LocalStorageAndroid::copyResource(const std::string& sourceDir, const std::string& name,
                                       const std::string& destinationDir) {
    const std::vector<std::string> parts = destinationParts(name);
    if (parts.empty() || destinationDir.empty() || !createDirectory(destinationDir)) return false;
    platform::PackageAssets* assets = nullptr;
    {
        std::lock_guard<std::mutex> lock(values().mutex);
        assets = values().assetManager;
    }
    if (!assets) return false;
    auto asset = assets->open(withSlash(sourceDir) + name);
    if (!asset) return false;

    // The folders below the destination are walked one by one, each opened without following a
    // link, so neither a linked folder nor a linked file takes the copy out of the destination.
    int dir = ::open(destinationDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return false;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const bool made = ::mkdirat(dir, parts[i].c_str(), 0777) == 0;
        if (!made && errno != EEXIST) {
            ::close(dir);
            return false;
        }
        const int next = ::openat(dir, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(dir);
        if (next < 0) return false;
        // A folder made here gets the whole 0777 that the file-creation mask took off, set on
        // the folder itself rather than by clearing the mask every thread shares.
        if (made) (void)::fchmod(next, 0777);
        dir = next;
    }
    const std::string& leaf = parts.back();
    struct stat st {};
    if (::fstatat(dir, leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
        ::close(dir);
        return false;
    }

    // What copies killed midway left in this folder goes first.
    removeDeadTemporaries(dir);

    // Written under a temporary name and renamed over the old file once complete: a copy that
    // fails midway leaves the old file (or none), never a truncated one.
    static std::atomic<unsigned> serial{0};
    const std::string temporary =
        "." + leaf + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(serial.fetch_add(1));
    const int fd = ::openat(dir, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        ::close(dir);
        return false;
    }
    FILE* out = ::fdopen(fd, "w");
    bool ok = out != nullptr;
    if (!out) ::close(fd);
    char chunk[kCopyChunk];
    while (ok) {
        const int64_t n = asset->read(chunk, sizeof chunk);
        if (n < 0) ok = false;
        if (n <= 0) break;
        if (std::fwrite(chunk, 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) ok = false;
    }
    // A copy that could not be written completely is a failure, not a success.
    if (out && std::fclose(out) != 0) ok = false;
    if (ok) ok = ::renameat(dir, temporary.c_str(), dir, leaf.c_str()) == 0;
    if (!ok) ::unlinkat(dir, temporary.c_str(), 0);
    ::close(dir);
    return ok;
}

unsigned char* LocalStorageAndroid::getResourcesFileData(const std::string& path, const char* mode,
                                                         ssize_t* size) {
    if (size) *size = 0;
    if (path.rfind(kPackagedPrefix, 0) == 0) {
        platform::PackageAssets* assets = nullptr;
        {
            std::lock_guard<std::mutex> lock(values().mutex);
            assets = values().assetManager;
        }
        if (!assets) return nullptr;
        auto asset = assets->open(path);
        if (!asset) return nullptr;
        const auto length = static_cast<size_t>(asset->length());
        auto* buffer = static_cast<unsigned char*>(std::malloc(length + 1));
        if (!buffer) return nullptr;
        size_t total = 0;
        while (total < length) {
            const int64_t n = asset->read(buffer + total, length - total);
            if (n <= 0) break;
            total += static_cast<size_t>(n);
        }
        buffer[total] = 0;
        if (size) *size = static_cast<ssize_t>(total);
        return buffer;
    }
    const std::string full = engine::Files::instance().fullPath(path);
    if (full.empty()) return nullptr;
    FILE* f = std::fopen(full.c_str(), mode ? mode : "rb");
    if (!f) return nullptr;
    unsigned char* buffer = nullptr;
    long length = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) length = std::ftell(f);
    if (length >= 0 && std::fseek(f, 0, SEEK_SET) == 0) {
        buffer = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(length) + 1));
    }
    if (!buffer) {
        std::fclose(f);
        return nullptr;
    }
    const size_t got = std::fread(buffer, 1, static_cast<size_t>(length), f);
    std::fclose(f);
    buffer[got] = 0;
    if (size) *size = static_cast<ssize_t>(got);
    return buffer;
}

void LocalStorageAndroid::setAvailableSize(int64_t bytes) {
    std::lock_guard<std::mutex> lock(values().mutex);
    values().availableSize = bytes;
}

int64_t LocalStorageAndroid::getAvailableSize() {
    {
        std::lock_guard<std::mutex> lock(values().mutex);
        if (values().availableSize >= 0) return values().availableSize;
    }
    jni_host::MethodInfo info;
    if (!jni_host::staticMethod(info, kActivityClass, "getAvailableSize", "()Ljava/lang/Long;")) return 0;
    JNIEnv* env = info.env;
    jni_host::LocalRef<jclass> cls(env, info.classID);
    jni_host::LocalRef<jobject> boxed(env, env->CallStaticObjectMethod(info.classID, info.methodID));
    jni_host::clearException(env, "getAvailableSize");
    if (!boxed) return 0;
    jni_host::MethodInfo longValue;
    if (!jni_host::method(longValue, "java/lang/Long", "longValue", "()J")) return 0;
    jni_host::LocalRef<jclass> longClass(env, longValue.classID);
    const jlong value = env->CallLongMethod(boxed.get(), longValue.methodID);
    jni_host::clearException(env, "longValue");
    return static_cast<int64_t>(value);
}

}  // namespace tovra
