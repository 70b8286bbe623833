// Fixture of the sign-in account dialogs: the real player-data store on SQLite files in a
// temporary folder, the loopback HTTPS game server, a running test scene whose root state is a
// plain state (the dialogs are pushed over it as their openers do), the scene's per-frame state
// step, game texts and prices in the process-wide master store, and helpers that step frames
// until a condition holds, tap nodes and record what each dialog's opener received.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/EventManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "bridge/kivo/AuthFactory.h"
#include "manager/UserDataManager.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/EventDispatcher.h"
#include "platform/engine/TextField.h"
#include "platform/gameserver/GameServerFixture.h"
#include "store/UserDefaultManager.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/master/MasterFixture.h"
#include "tests/screen/home/TestScene.h"
#include "tests/support/JsonHelpers.h"
#include "tests/support/PlainTitleRoot.h"
#include "tests/support/WaitSupport.h"
#include "ui/MessageDialog.h"

namespace tovra::home_test {

inline void installTexts() {
    mastertest::installShared("game_text", R"({
        "txt_input_name": {"id": "txt_input_name", "text_ja": "Name"},
        "txt_editable": {"id": "txt_editable", "text_ja": "You can change it later"},
        "txt_warning_wide_char_length": {"id": "txt_warning_wide_char_length", "text_ja": "Up to #1# characters"},
        "txt_confirm_change_name": {"id": "txt_confirm_change_name", "text_ja": "Call you #1#?"},
        "txt_invalid_name_message": {"id": "txt_invalid_name_message", "text_ja": "Cannot show that name"},
        "txt_err_rename": {"id": "txt_err_rename", "text_ja": "That name is not allowed"},
        "txt_select_face": {"id": "txt_select_face", "text_ja": "Face"},
        "txt_asset_generic_error": {"id": "txt_asset_generic_error", "text_ja": "Asset error"},
        "txt_confirm_eula": {"id": "txt_confirm_eula", "text_ja": "Terms"},
        "txt_eula": {"id": "txt_eula", "text_ja": "Read"},
        "txt_migrate2": {"id": "txt_migrate2", "text_ja": "Take over"},
        "txt_id": {"id": "txt_id", "text_ja": "ID"},
        "txt_floor_format": {"id": "txt_floor_format", "text_ja": "#1#F"},
        "txt_password": {"id": "txt_password", "text_ja": "Password"},
        "txt_network_error_common": {"id": "txt_network_error_common", "text_ja": "Network error"},
        "txt_confirm_msg_data_import": {"id": "txt_confirm_msg_data_import", "text_ja": "Import?"},
        "txt_import_data_completed": {"id": "txt_import_data_completed", "text_ja": "Imported"},
        "txt_error_migration": {"id": "txt_error_migration", "text_ja": "Import failed"},
        "txt_warning_import_data": {"id": "txt_warning_import_data", "text_ja": "Import this account?"},
        "txt_msg_wrong_id_password": {"id": "txt_msg_wrong_id_password", "text_ja": "Wrong code"}})");
    mastertest::installShared("price", R"({
        "change_name": {"id": "change_name", "value": 3000},
        "change_face": {"id": "change_face", "value": 2000}})");
}

// The world of the dialog tests, for fixtures of either kind (plain, or on the embedded JVM,
// which steps frames through its host so the stand-ins' answers are delivered).
class DialogWorld {
public:
    using Server = platform::testing::GameServerFixture;
    using Answer = Server::Answer;

    // One frame of 0.1 s; the JVM fixture replaces it by its host's frame.
    static inline std::function<void()> stepFrame = [] { engine::testing::stepFrames(1, 0.1f); };

    void startWorld() {
        // The cipher first: an earlier test of the process may have cleared it, and the master
        // tables are stored through it.
        testing::useUserDataFolder();
        installTexts();
        installMaster();
        mastertest::sharedMaster()->initPreloadModels();
        testing::useUserDataFolder();
        UserDefaultManager::getInstance()->reset();
        ASSERT_TRUE(server.start()) << server.lastError();
        ServerSettings::setBaseUrl(server.baseUrl());
        ServerSettings::setCaFile(server.caFile());
        vek::AuthFactory::useProvider("KIVO");
        vek::AuthFactory::getFactory()->getAuthProvider();
        // Title scenes made by the dialogs (a restarted sign-in) root a plain state here.
        test_support::usePlainTitleRoot();
        const TestScene scene = TestScene::start();
        layer = scene.layer;
        root = scene.root;
        EventManager::getInstance()->clear();
        engine::TextField::setKeyboardDelay(0.f);
        m()->init(524288);
        m()->reset();
        m()->setUid("1234");
        answers.clear();
    }
    void stopWorld() {
        dispatch::testing::settle();
        server.stop();
        ServerSettings::clear();
        engine::testing::resetDirector();
        EventManager::getInstance()->clear();
    }
    virtual ~DialogWorld() = default;
    virtual void installMaster() {}

    static UserDataManager* m() { return UserDataManager::getInstance(); }
    static State* current() { return StateManager::getInstance()->getCurrent(); }
    template <class T>
    static T* currentAs() {
        return dynamic_cast<T*>(current());
    }
    static bool inputOn() { return engine::Director::instance()->eventDispatcher()->isEnabled(); }

    // Applies a game-server answer's blocks to the store as a completed request does.
    static bool apply(const std::string& answer) {
        const bool ok = m()->updateInfos("1234", testsupport::parseJson(answer));
        dispatch::testing::drainMain();
        return ok;
    }

    // Pushes `dialog` over the current state; what its opener receives goes to `answers`.
    void open(State* dialog) {
        ASSERT_NE(dialog, nullptr);
        StateManager::getInstance()->pushState(dialog, [this](State::StateEvent e) { answers.push_back(e); });
    }

    // Frames of 0.1 s (with the background work they wait for) until `done`, or `frames` of
    // them when given (testsupport::framesUntil).
    template <class Done>
    static bool pump(Done done, int frames = 0) {
        return testsupport::framesUntil(done, [] {
            dispatch::testing::waitBackgroundIdle();
            stepFrame();
        }, frames);
    }
    // Frames for `seconds` (0.1 s each).
    static void run(float seconds) {
        pump([] { return false; }, static_cast<int>(seconds * 10.f + 0.5f));
    }
    // A tap on the world position of `node`'s origin.
    static void tapOn(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        engine::testing::tap(node->getParent()->convertToWorldSpace(node->getPosition()));
    }
    // Waits for a message dialog on top, lets it come in and taps it away.
    static void closeMessage() {
        ASSERT_TRUE(pump([] { return currentAs<MessageDialog>() != nullptr; }));
        run(1.f);
        engine::testing::tap(engine::Vec2(320, 480));
        run(1.f);
    }
    // The body of the last request of `action`, keys sorted; "<none>" when there was none.
    std::string bodyOf(const std::string& action) const {
        const auto requests = server.requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->action == action) return testsupport::dumpJson(testsupport::parseJson(it->body));
        return "<none>";
    }
    size_t countOf(const std::string& action) const {
        size_t n = 0;
        for (const auto& r : server.requests()) n += r.action == action ? 1 : 0;
        return n;
    }
    static std::string sorted(const std::string& json) { return testsupport::dumpJson(testsupport::parseJson(json)); }
    static EventManager::Slot globalEvent() { return EventManager::getInstance()->getEvent(); }

    Server server;
    SceneBase* layer = nullptr;
    RootState* root = nullptr;
    std::vector<State::StateEvent> answers;
};

class HomeDialogFixture : public ::testing::Test, public DialogWorld {
protected:
    void SetUp() override { startWorld(); }
    void TearDown() override { stopWorld(); }
};

}  // namespace tovra::home_test
