// Fixture of the prior-notice, login-bonus and mail box screens: the events screens' world (the
// real player-data store on SQLite, the loopback game server, a running 640 x 960 test scene,
// clocks pinned at kNow) with pictures read from a temporary asset folder, and helpers that
// step frames of a chosen length and watch a condition over time.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "platform/engine/Image.h"
#include "tests/screen/home/events/EventsFixture.h"
#include "tests/support/TempDir.h"

namespace tovra::home_test {

class NoticesFixture : public EventsFixture {
protected:
    void SetUp() override {
        EventsFixture::SetUp();
        const std::string base = assets_.path();
        AssetPathLookup::setResolver([base](const std::string& name) { return base + "/" + name; });
    }
    void TearDown() override {
        AssetPathLookup::resetResolver();
        EventsFixture::TearDown();
    }
    // A plain PNG of that size in the asset folder; returns its relative name.
    std::string writePicture(const std::string& name, int w, int h) {
        engine::Image image(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) image.setPixel(x, y, engine::Rgba(200, 100, 50, 255));
        const std::filesystem::path full = assets_.file(name);
        std::filesystem::create_directories(full.parent_path());
        EXPECT_TRUE(image.writePng(full.string()));
        return name;
    }
    // Frames of `dt` until `done` or `seconds` have passed; the time it took (or -1).
    static float stepUntil(const std::function<bool()>& done, float seconds, float dt) {
        float t = 0.f;
        while (t <= seconds) {
            if (done()) return t;
            dispatch::testing::waitBackgroundIdle();
            engine::testing::stepFrames(1, dt);
            t += dt;
        }
        return done() ? t : -1.f;
    }

    testsupport::TempDir assets_{"tovra-notice-assets"};
};

}  // namespace tovra::home_test
