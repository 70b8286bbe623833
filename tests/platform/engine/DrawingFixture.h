// Fixture of the drawing tests: a fresh director with a small view (64 x 64 by default), a
// temporary package root and writable folder for the PNG files the tests write, and the leak
// check of EngineTest.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "tests/platform/engine/EngineFixture.h"
#include "tests/platform/engine/TempPackage.h"

namespace engine_test {

class DrawingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        package = std::make_unique<TempPackage>();
        root = package->root;
        useView(64.f, 64.f);
    }
    void TearDown() override {
        engine::testing::setCaptureScale(1.f);
        EngineTest::TearDown();
        package.reset();
    }

    void useView(float w, float h) {
        engine::View* view = engine::View::create("drawing test");
        view->setFrameSize(w, h);
        director()->setView(view);
    }

    std::string writePng(const std::string& name, int w, int h, const std::function<engine::Rgba(int, int)>& colour) {
        return package->writePng(name, w, h, colour);
    }
    std::string writePng(const std::string& name, int w, int h, const engine::Rgba& fill) {
        return package->writePng(name, w, h, fill);
    }
    std::string writeFile(const std::string& name, const std::string& bytes) { return package->writeFile(name, bytes); }

    // A running scene holding `node` (added at the scene's origin).
    engine::Scene* show(engine::Node* node) {
        engine::Scene* scene = runScene();
        if (node) scene->addChild(node);
        return scene;
    }

    std::unique_ptr<TempPackage> package;
    std::filesystem::path root;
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
