/*
 * Turns names into paths and does whole-file reads on top of that lookup. fullPath tries the
 * search paths first and hands what is left to packagedIn, which also serves packagedPath and
 * applies the containment checks. The read and existence methods go through fullPath, while
 * remove, rename and createDirectory take the path as given. An empty string means "not found"
 * throughout, and the helpers accept it, so results can be chained without a check.
 */
#include "platform/files/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kPackagedPrefix = "preload/";

// Makes plain concatenation with a name valid. An empty string stays empty, so an unset package
// root does not turn into "/".
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir.push_back('/');
    return dir;
}

// stat follows links, so a link to a regular file counts as one.
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool pathExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

// A name that climbs ("..", "../x", "x/../y", "x/..") is not a name inside a folder.
bool climbs(const std::string& name) {
    // Only a whole ".." component counts; names such as "..x" or "a..b" pass.
    return name == ".." || name.rfind("../", 0) == 0 || name.find("/../") != std::string::npos ||
           (name.size() >= 3 && name.compare(name.size() - 3, 3, "/..") == 0);
}

// realpath() as a string; "" when the path does not resolve.
std::string realLocation(const std::string& path) {
    // With a null buffer realpath allocates the result, which has to be released with free.
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return "";
    std::string out(real);
    std::free(real);
    return out;
}

// Whether the real location of `path` (every link followed) lies inside that of `dir`.
bool staysInside(const std::string& dir, const std::string& path) {
    if (dir.empty() || path.empty()) return false;
    const std::string top = realLocation(dir);
    const std::string file = realLocation(path);
    if (top.empty() || file.empty()) return false;
    // The closing slash keeps "/pkg2/a" from matching "/pkg". A top of "/" already ends in one,
    // and the directory itself does not count as inside.
    const std::string prefix = top == "/" ? top : top + "/";
    return file.compare(0, prefix.size(), prefix) == 0;
}

// A packaged name resolved in `root` (which ends in "/"): root + name when it is there and its
// real location stays in the package, "" otherwise.
std::string packagedIn(const std::string& root, const std::string& name) {
    // The name is checked before the disk is touched; staysInside then catches links, which the
    // text of a name cannot show.
    if (root.empty() || name.empty() || name.front() == '/' || climbs(name)) return "";
    const std::string candidate = root + name;
    if (!pathExists(candidate) || !staysInside(root, candidate)) return "";
    return candidate;
}

}  // namespace

Files& Files::instance() {
    static Files files;
    return files;
}

// The process id gives each running process its own directory. The path is only composed here, not
// created.
Files::Files() {
    std::error_code ec;
    auto tmp = std::filesystem::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    writablePath_ = withSlash((tmp / ("tovra-" + std::to_string(::getpid()))).string());
}

void Files::setSearchPaths(const std::vector<std::string>& dirs) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.clear();
    for (const auto& d : dirs) searchPaths_.push_back(withSlash(d));
}

void Files::addSearchPath(const std::string& dir, bool front) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (front) {
        // The directory added to the front last is searched first.
        searchPaths_.insert(searchPaths_.begin(), withSlash(dir));
    } else {
        searchPaths_.push_back(withSlash(dir));
    }
}

std::vector<std::string> Files::searchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy, so the caller can walk the list after the lock is gone.
    return searchPaths_;
}

void Files::setPackageRoot(const std::string& dir) {
    std::lock_guard<std::mutex> lock(mutex_);
    packageRoot_ = withSlash(dir);
}

std::string Files::packageRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return packageRoot_;
}

void Files::setWritablePath(const std::string& dir) {
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = withSlash(dir);
}

std::string Files::writablePath() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return writablePath_;
}

std::string Files::fullPath(const std::string& name) const {
    if (name.empty()) return "";
    if (name.front() == '/') return pathExists(name) ? name : "";
    std::vector<std::string> dirs;
    std::string root;
    {
        // The lists are copied so that the lock is not held during the file-system calls below.
        std::lock_guard<std::mutex> lock(mutex_);
        dirs = searchPaths_;
        root = packageRoot_;
    }
    const bool packagedOnly = name.rfind(kPackagedPrefix, 0) == 0;
    if (!packagedOnly) {
        for (const auto& dir : dirs) {
            // The first match wins and may be a directory; callers that need a file check the type
            // themselves.
            const std::string candidate = dir + name;
            if (pathExists(candidate)) return candidate;
        }
    }
    return packagedIn(root, name);
}

std::string Files::packagedPath(const std::string& name) const {
    // packageRoot() takes the mutex, which is not recursive, so this must not be called with it
    // held.
    return packagedIn(packageRoot(), name);
}

bool Files::isFileExist(const std::string& path) const { return isRegularFile(fullPath(path)); }

bool Files::isDirectoryExist(const std::string& path) const { return isDirectory(fullPath(path)); }

std::optional<std::vector<uint8_t>> Files::getData(const std::string& path) const {
    const std::string full = fullPath(path);
    if (!isRegularFile(full)) return std::nullopt;
    FILE* f = std::fopen(full.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<uint8_t> data;
    uint8_t chunk[16384];
    size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + n);
    // The error flag has to be read before fclose. A read that fails midway gives nullopt, not the
    // part read so far.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return data;
}

std::string Files::getString(const std::string& path) const {
    auto data = getData(path);
    if (!data) return "";
    return std::string(data->begin(), data->end());
}

bool Files::removeFile(const std::string& path) const {
    return !path.empty() && ::unlink(path.c_str()) == 0;
}

// An existing file at the target is replaced, as POSIX rename does.
bool Files::renameFile(const std::string& from, const std::string& to) const {
    return !from.empty() && !to.empty() && std::rename(from.c_str(), to.c_str()) == 0;
}

bool Files::createDirectory(const std::string& path) const {
    if (path.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The answer comes from this check, not from the creation's error code, so a directory that
    // was already there counts as success.
    return std::filesystem::is_directory(path, ec);
}

}  // namespace engine
