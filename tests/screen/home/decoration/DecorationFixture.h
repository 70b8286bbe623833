// Fixture of the decoration editor tests: the account dialogs' world (the real player-data
// store on SQLite, the loopback game server, whose file server also stands in for the image
// server) with the decoration scene of a block made the running scene as the tower entry
// window does, real PNG files for the gallery's answers (delivered from another thread, as the
// activity does), and helpers for the states on the scene's stack.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "Classes/Util/StringUtil.h"
#include "asset/AssetSettings.h"
#include "bridge/device/ImagePicker.h"
#include "platform/engine/Image.h"
#include "platform/files/Files.h"
#include "screen/home/DecorationScene.h"
#include "screen/home/HomeScene.h"
#include "tests/screen/home/HomeDialogFixture.h"
#include "tests/support/Taps.h"
#include "tests/support/TempDir.h"

namespace tovra::home_test {

class DecorationFixture : public HomeDialogFixture {
protected:
    void SetUp() override {
        HomeDialogFixture::SetUp();
        AssetSettings::setImageServer(server.baseUrl() + "images/");
        ASSERT_TRUE(apply(R"({"user_info":[{"operation":"update","data":{"name":"Ann","tower_code":"T-77",
                              "floor_count":12}}]})"));
        m()->setCoins(5000);
        m()->setTotalGems(0);
        // Screen captures go to the test's folder.
        writable = engine::Files::instance().writablePath();
        engine::Files::instance().setWritablePath(dir.path());
    }
    void TearDown() override {
        ImagePicker::getInstance()->setImageSelectedCallback(nullptr);
        engine::Files::instance().setWritablePath(writable);
        HomeDialogFixture::TearDown();
        AssetSettings::clear();
    }
    void installMaster() override {
        mastertest::installShared("game_text", R"({
            "txt_decoration_confirm": {"id": "txt_decoration_confirm", "text_ja": "Decorate floors #1#-#2#?"},
            "txt_decoration_fin": {"id": "txt_decoration_fin", "text_ja": "Done"},
            "txt_decoration_done_message": {"id": "txt_decoration_done_message",
                                            "text_ja": "I decorated floors #floor1#-#floor2#"},
            "txt_share_message_footer": {"id": "txt_share_message_footer", "text_ja": "#tower_name# #tower_code#"}})");
        mastertest::installShared("price", R"({"change_deco": {"id": "change_deco", "value": 1000}})");
    }

    // A stored decoration record of a block (record id = block).
    static std::string record(int block, int preset, const std::string& wallpaper = "", const std::string& exterior = "",
                              const std::string& picture1 = "", const std::string& picture2 = "") {
        return R"({"operation":"update","data":{"id":)" + std::to_string(block) + R"(,"floor_block_index":)" +
               std::to_string(block) + R"(,"preset_id":)" + std::to_string(preset) + R"(,"wallpaper":")" + wallpaper +
               R"(","exterior":")" + exterior + R"(","picture1":")" + picture1 + R"(","picture2":")" + picture2 + R"("}})";
    }
    // The player's decorations: these records, and no others.
    static bool store(const std::vector<std::string>& records) {
        std::string list;
        for (const std::string& r : records) list += (list.empty() ? "" : ",") + r;
        return apply(R"({"user_tower_decorations":[)" + list + "]}");
    }
    static bool decorate(int block, int preset, const std::string& wallpaper = "", const std::string& exterior = "",
                         const std::string& picture1 = "", const std::string& picture2 = "") {
        return store({record(block, preset, wallpaper, exterior, picture1, picture2)});
    }
    // A real PNG in the test's folder, its pixels from `seed`.
    std::string picture(const std::string& name, int seed = 1, int size = 8) const {
        engine::Image image(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) image.setPixel(x, y, engine::Rgba(x * 20 + seed, y * 20, 90, 255));
        const std::string path = dir.path() + "/" + name;
        EXPECT_TRUE(image.writePng(path));
        return path;
    }
    static std::string bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A server image of these bytes, served by the image server under its name.
    std::string serverImage(const std::string& segments, const std::string& bytes) {
        const std::string name = segments + "_" + StringUtil::digest(bytes) + ".png";
        std::string target = "/images/" + name;
        std::replace(target.begin() + 8, target.end(), '_', '/');
        server.putFile(target, bytes);
        return name;
    }
    // Runs the decoration scene of the block and lets it come in (its root state locks the
    // screen for its first second).
    DecorationScene* openScene(int block) {
        engine::Scene* scene = DecorationScene::createScene(block);
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        engine::testing::setRunningScene(scene);
        run(1.5f);
        return dynamic_cast<DecorationScene*>(StateManager::getInstance()->getScene());
    }
    // The gallery's answer as the activity delivers it: from its own thread.
    static void deliver(const std::string& path) {
        std::thread([path] { ImagePicker::getInstance()->executeCallback(path); }).join();
        run(0.3f);
    }
    // Presses the button of the top state that posts (event, value; any value when negative)
    // and lets the state act.
    static void press(int event, int value = -1) {
        ASSERT_TRUE(test_support::tap(current(), event, value));
        run(0.3f);
    }
    // The own home, entered as a plain arrival.
    static bool onHome() {
        auto* home = dynamic_cast<HomeScene*>(StateManager::getInstance()->getScene());
        return home && home->getEnteredMoveType() == HomeScene::MOVE_TYPE_LOGIN;
    }

    testsupport::TempDir dir{"tovra-deco"};
    std::string writable;
};

}  // namespace tovra::home_test
