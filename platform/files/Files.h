// Files: the engine's file service. Resolves relative names through the search paths and then
// the package root (the stand-in for the application package), reads whole files, and does the
// few file-system operations the core needs. Thread-safe: the path lists sit behind a mutex and
// every other operation works on the file system directly.
//
// Names that begin with "preload/" always resolve inside the package root, so they reach the
// packaged copy even when a downloaded file of the same relative path exists elsewhere. A name
// resolved in the package root is a packaged file only when it stays there: one that climbs out
// ("..") or that a symbolic link leads out of the package is not found.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    static Files& instance();

    void setSearchPaths(const std::vector<std::string>& dirs);
    // Adds a directory in front of the list (front) or at its end.
    void addSearchPath(const std::string& dir, bool front = false);
    std::vector<std::string> searchPaths() const;

    // The directory that stands in for the application package; searched after every search
    // path. Empty until the host sets it.
    void setPackageRoot(const std::string& dir);
    std::string packageRoot() const;

    // The capture directory; always ends in "/". A directory under the system's temporary
    // directory until the host sets one.
    void setWritablePath(const std::string& dir);
    std::string writablePath() const;

    // An absolute path that exists comes back as it is; a relative name is looked up in the
    // search paths in order, then in the package root (as packagedPath). "" when nothing is found.
    std::string fullPath(const std::string& name) const;
    // The path of a packaged file: package root + name when it exists, the name is relative and
    // does not climb, and its real location (links followed) lies inside the package root's.
    // "" otherwise, and while no package root is set.
    std::string packagedPath(const std::string& name) const;

    // Both resolve relative names as fullPath does.
    bool isFileExist(const std::string& path) const;
    bool isDirectoryExist(const std::string& path) const;

    // The whole file; nullopt when it is missing or unreadable. A file of 0 bytes gives an empty
    // vector, which is not the same as a missing one.
    std::optional<std::vector<uint8_t>> getData(const std::string& path) const;
    // The whole file as text; "" when it is missing or unreadable.
    std::string getString(const std::string& path) const;

    // File-system operations on the path as given (no search). Each answers whether it worked.
    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& from, const std::string& to) const;
    // Makes the directory and any missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;

private:
    Files();

    mutable std::mutex mutex_;
    std::vector<std::string> searchPaths_;
    std::string packageRoot_;
    std::string writablePath_;
};

}  // namespace engine
