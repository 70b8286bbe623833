// PackageAssets: the stand-in for the platform's native asset manager. It reads the packaged
// files of the application, which on this machine are the files under the engine's package
// root (Files::packageRoot()). One process-wide reader; assets are opened and read on any
// thread, each opened asset by one thread at a time.
#pragma once

#include <jni.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace platform {

class PackageAssets {
public:
    // One opened packaged file. Closed by close() or when destroyed.
    class Asset {
    public:
        ~Asset();
        Asset(const Asset&) = delete;
        Asset& operator=(const Asset&) = delete;

        // The length in bytes as the package reports it.
        int64_t length() const { return length_; }
        // Reads up to n bytes; the count read, 0 at the end, -1 on an error.
        int64_t read(void* buf, size_t n);
        void close();

    private:
        friend class PackageAssets;
        Asset(FILE* file, int64_t length) : file_(file), length_(length) {}
        FILE* file_;
        int64_t length_;
    };

    static PackageAssets& instance();
    // The reader behind the asset manager object that Java hands over; null for a null object.
    static PackageAssets* fromJava(JNIEnv* env, jobject assetManager);

    // Opens a file by its path relative to the package ("preload/assets_current.json"); null
    // when there is no such regular file, or a symbolic link leads it out of the package.
    std::unique_ptr<Asset> open(const std::string& relPath) const;

private:
    PackageAssets() = default;
};

}  // namespace platform
