#include "platform/files/PackageAssets.h"

#include <sys/stat.h>

#include <cstdlib>

#include "platform/files/Files.h"

namespace platform {

namespace {

// A link inside the package may lead anywhere: a packaged file is one whose real location lies
// inside the package root's.
bool staysInPackage(const std::string& root, const std::string& path) {
    char* realRoot = ::realpath(root.c_str(), nullptr);
    char* realPath = ::realpath(path.c_str(), nullptr);
    bool inside = false;
    if (realRoot && realPath) {
        const std::string top(realRoot);
        const std::string file(realPath);
        const std::string prefix = top == "/" ? top : top + "/";
        inside = file.compare(0, prefix.size(), prefix) == 0;
    }
    std::free(realRoot);
    std::free(realPath);
    return inside;
}

}  // namespace

PackageAssets::Asset::~Asset() { close(); }

int64_t PackageAssets::Asset::read(void* buf, size_t n) {
    if (!file_) return -1;
    const size_t got = std::fread(buf, 1, n, file_);
    if (got == 0 && std::ferror(file_)) return -1;
    return static_cast<int64_t>(got);
}

void PackageAssets::Asset::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

PackageAssets& PackageAssets::instance() {
    static PackageAssets assets;
    return assets;
}

PackageAssets* PackageAssets::fromJava(JNIEnv* /*env*/, jobject assetManager) {
    return assetManager ? &instance() : nullptr;
}

std::unique_ptr<PackageAssets::Asset> PackageAssets::open(const std::string& relPath) const {
    const std::string root = engine::Files::instance().packageRoot();
    if (root.empty() || relPath.empty() || relPath.front() == '/') return nullptr;
    // Paths that climb out of the package are not packaged files.
    if (relPath == ".." || relPath.rfind("../", 0) == 0 || relPath.find("/../") != std::string::npos)
        return nullptr;
    const std::string path = root + relPath;
    if (!staysInPackage(root, path)) return nullptr;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    return std::unique_ptr<Asset>(new Asset(f, static_cast<int64_t>(st.st_size)));
}

}  // namespace platform
