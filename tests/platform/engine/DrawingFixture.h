// Fixture of the drawing tests: a fresh director with a small view (64 x 64 by default), a
// temporary package root and writable folder for the PNG files the tests write, and the leak
// check of EngineTest.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "tests/platform/engine/EngineFixture.h"

namespace engine_test {

class DrawingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string tmpl = (std::filesystem::temp_directory_path() / "tovra-draw-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        std::filesystem::create_directories(root / "package");
        std::filesystem::create_directories(root / "writable");
        auto& files = engine::Files::instance();
        previousPackage = files.packageRoot();
        previousWritable = files.writablePath();
        files.setPackageRoot((root / "package").string());
        files.setWritablePath((root / "writable").string());
        useView(64.f, 64.f);
    }
    void TearDown() override {
        engine::testing::setCaptureScale(1.f);
        EngineTest::TearDown();
        auto& files = engine::Files::instance();
        files.setPackageRoot(previousPackage);
        files.setWritablePath(previousWritable);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void useView(float w, float h) {
        engine::View* view = engine::View::create("drawing test");
        view->setFrameSize(w, h);
        director()->setView(view);
    }

    // Writes a real PNG under the package root; `colour(x, y)` gives each pixel (y from the
    // top). Returns the relative name.
    std::string writePng(const std::string& name, int w, int h,
                         const std::function<engine::Rgba(int, int)>& colour) {
        engine::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.setPixel(x, y, colour(x, y));
        const auto full = root / "package" / name;
        std::filesystem::create_directories(full.parent_path());
        EXPECT_TRUE(image.writePng(full.string()));
        return name;
    }
    std::string writePng(const std::string& name, int w, int h, const engine::Rgba& fill) {
        return writePng(name, w, h, [fill](int, int) { return fill; });
    }
    std::string writeFile(const std::string& name, const std::string& bytes) {
        const auto full = root / "package" / name;
        std::filesystem::create_directories(full.parent_path());
        FILE* f = std::fopen(full.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return name;
    }

    // A running scene holding `node` (added at the scene's origin).
    engine::Scene* show(engine::Node* node) {
        engine::Scene* scene = runScene();
        if (node) scene->addChild(node);
        return scene;
    }

    std::filesystem::path root;

private:
    std::string previousPackage;
    std::string previousWritable;
};

// Colour comparison within a tolerance per channel.
inline ::testing::AssertionResult near(const engine::Rgba& got, const engine::Rgba& want, int tolerance = 3) {
    auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b) && close(got.a, want.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                         << int(got.a) << ") want (" << int(want.r) << "," << int(want.g) << ","
                                         << int(want.b) << "," << int(want.a) << ")";
}

}  // namespace engine_test
