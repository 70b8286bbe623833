/*
 * Reads packaged files through C streams. open resolves the name with Files::packagedPath, which
 * keeps it inside the package, and hands the stream to an Asset that closes it.
 */
#include "platform/files/PackageAssets.h"

#include <sys/stat.h>

#include "platform/files/Files.h"

namespace platform {

PackageAssets::Asset::~Asset() { close(); }

int64_t PackageAssets::Asset::read(void* buf, size_t n) {
    if (!file_) return -1;
    const size_t got = std::fread(buf, 1, n, file_);
    // A short count before an error is still returned; the next call reports -1.
    if (got == 0 && std::ferror(file_)) return -1;
    return static_cast<int64_t>(got);
}

void PackageAssets::Asset::close() {
    if (file_) std::fclose(file_);
    // Cleared so that a second close does nothing and read answers -1.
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
    const std::string path = engine::Files::instance().packagedPath(relPath);
    if (path.empty()) return nullptr;
    struct stat st {};
    // packagedPath also accepts directories, so they are ruled out here.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    return std::unique_ptr<Asset>(new Asset(f, static_cast<int64_t>(st.st_size)));
}

}  // namespace platform
