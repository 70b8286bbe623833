// A temporary package root and writable folder for tests that read real files: made (in a
// TempDir) and installed in Files on construction, restored and removed on destruction. PNG files are
// written with the engine's own writer. In a program with the picture set by default
// (tests/support/PicturesByDefault.h) the root holds the set too.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/Image.h"
#include "platform/files/Files.h"
#include "tests/support/PackagedPictures.h"
#include "tests/support/PicturesByDefault.h"
#include "tests/support/TempDir.h"

namespace engine_test {

class TempPackage {
public:
    TempPackage() : m_dir("tovra-pkg"), root(m_dir.path()) {
        std::filesystem::create_directories(root / "package");
        std::filesystem::create_directories(root / "writable");
        auto& files = engine::Files::instance();
        m_previousPackage = files.packageRoot();
        m_previousWritable = files.writablePath();
        files.setPackageRoot((root / "package").string());
        files.setWritablePath((root / "writable").string());
        if (testsupport::picturesByDefault()) testsupport::installPictures((root / "package").string());
    }
    ~TempPackage() {
        auto& files = engine::Files::instance();
        files.setPackageRoot(m_previousPackage);
        files.setWritablePath(m_previousWritable);
    }
    TempPackage(const TempPackage&) = delete;
    TempPackage& operator=(const TempPackage&) = delete;

    // A real PNG under the package root; `colour(x, y)` gives each pixel (y from the top).
    // Returns the relative name.
    std::string writePng(const std::string& name, int w, int h, const std::function<engine::Rgba(int, int)>& colour) {
        engine::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.setPixel(x, y, colour(x, y));
        const auto full = fresh(name);
        EXPECT_TRUE(image.writePng(full.string()));
        return name;
    }
    std::string writePng(const std::string& name, int w, int h, const engine::Rgba& fill) {
        return writePng(name, w, h, [fill](int, int) { return fill; });
    }
    std::string writeFile(const std::string& name, const std::string& bytes) {
        const auto full = fresh(name);
        FILE* f = std::fopen(full.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return name;
    }

private:
    // Where `name` is written: its folder made, and a file already there (a hard link into the
    // build's picture set) unlinked, so the write changes this package only.
    std::filesystem::path fresh(const std::string& name) {
        const auto full = root / "package" / name;
        std::filesystem::create_directories(full.parent_path());
        std::error_code ec;
        std::filesystem::remove(full, ec);
        return full;
    }

    testsupport::TempDir m_dir;

public:
    std::filesystem::path root;

private:
    std::string m_previousPackage;
    std::string m_previousWritable;
};

}  // namespace engine_test
