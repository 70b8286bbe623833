// Fixture of the widget tests: the button fixture's running scene and recording root state,
// plus a temporary package root whose PNG files the tests write (asset names resolve straight
// into it; with the picture set on, a name the test did not write resolves to the packaged
// copy, as a downloaded asset replaces the packaged one), game texts from a small table, and a
// clean record of played sounds.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Classes/Util/AssetPathLookup.h"
#include "Classes/Util/MasterTextLookup.h"
#include "app/SE.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/files/PictureSet.h"
#include "tests/platform/engine/TempPackage.h"
#include "tests/support/PicturesByDefault.h"
#include "tests/ui/ButtonTestFixture.h"

namespace widget_test {

class WidgetFixture : public button_test::ButtonFixture {
protected:
    void SetUp() override {
        package = std::make_unique<engine_test::TempPackage>();
        tovra::AssetPathLookup::setResolver([](const std::string& name) {
            if (!testsupport::picturesByDefault() || engine::Files::instance().isFileExist(name)) return name;
            return std::string(platform::PictureSet::kPackagedFolder) + name;
        });
        tovra::MasterTextLookup::setSource({[this](std::string_view key) {
                                                auto it = texts.find(std::string(key));
                                                return it == texts.end() ? std::string() : it->second;
                                            },
                                            nullptr, nullptr});
        tovra::SE::clearPlayedForTesting();
        ButtonFixture::SetUp();
    }
    void TearDown() override {
        ButtonFixture::TearDown();
        tovra::AssetPathLookup::resetResolver();
        tovra::MasterTextLookup::resetSource();
        tovra::SE::clearPlayedForTesting();
        package.reset();
    }

    std::string png(const std::string& name, int w, int h, const engine::Rgba& fill = engine::Rgba::White) {
        return package->writePng(name, w, h, fill);
    }
    // The standard frame images of the toolkit.
    void writeToolkitImages() {
        png("image/ui/9_btn_common.png", 80, 80);
        png("image/ui/9_window1.png", 80, 80, engine::Rgba(68, 68, 68, 255));
        png("image/ui/btn_yes.png", 150, 150);
        png("image/ui/btn_no.png", 150, 150);
        png("image/ui/btn_blank.png", 150, 150);
    }
    static std::string text(const char* key) { return tovra::MasterTextLookup::gameText(key); }

    // The last sound played, as "name@volume".
    static std::string lastSound() {
        const auto& played = tovra::SE::playedForTesting();
        if (played.empty()) return "";
        return played.back().name + "@" + std::to_string(played.back().volume).substr(0, 4);
    }
    static size_t soundCount() { return tovra::SE::playedForTesting().size(); }

    void place(engine::Node* node, const engine::Vec2& at) {
        node->setPosition(at);
        root->addChild(node);
    }

    std::unique_ptr<engine_test::TempPackage> package;
    std::map<std::string, std::string> texts{{"txt_ok", "OK"}, {"txt_cancel", "Cancel"}};
};

}  // namespace widget_test
