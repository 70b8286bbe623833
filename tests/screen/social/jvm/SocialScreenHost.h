// The fixture of the friend-picking screens on the embedded JVM: the publisher wrapper's
// stand-in answers friend pages, logins and messages; the loopback game server answers the
// social actions; the player-data store and the settings store live on fresh files; the
// process-wide master data holds the rows each test installs; a running scene whose state stack
// starts with a recording root state is stepped frame by frame with the clock pinned, on the
// device the test chose (test_support::useDevice; 640 x 960 otherwise).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SE.h"
#include "app/SceneBase.h"
#include "app/ScreenManager.h"
#include "app/State.h"
#include "app/StateManager.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "manager/SocialManager.h"
#include "manager/UserDataManager.h"
#include "net/ServerSettings.h"
#include "platform/base/Clock.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "platform/engine/View.h"
#include "platform/gameserver/GameServerFixture.h"
#include "store/UserDefaultManager.h"
#include "tests/jvm/StandIns.h"
#include "tests/manager/UserDataStoreSetUp.h"
#include "tests/master/MasterFixture.h"
#include "tests/support/JsonHelpers.h"
#include "tests/support/PackagedPictures.h"
#include "tests/support/PicturesByDefault.h"
#include "tests/support/ScreenDevices.h"
#include "tests/support/WaitSupport.h"

namespace social_test {

constexpr std::int64_t kNow = 1767225600;  // 2026-01-01 00:00:00 UTC
constexpr float kFrame = 1.f / 60.f;

inline std::string upd(const std::string& data) { return "{\"operation\":\"update\",\"data\":" + data + "}"; }

// A page of friends as the platform answers it: contacts "<tag><start + i>". Game-friend pages
// number their first contact from 1; the social manager's fill of the stored lists asks and
// counts from 0 (`base` 0).
inline std::string page(int start, int count, int total, const std::string& tag = "f", int base = 1) {
    std::string contacts;
    for (int i = 0; i < count; ++i) {
        const std::string id = tag + std::to_string(start + i);
        contacts += (i ? "," : "") + std::string("{\"mid\":\"") + id + "\",\"displayName\":\"N" + id + "\"}";
    }
    return "{\"start\":" + std::to_string(start + base) + ",\"count\":" + std::to_string(count) +
           ",\"total\":" + std::to_string(total) + ",\"contacts\":[" + contacts + "]}";
}

inline std::string labelText(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label != nullptr ? label->getString() : "<no label>";
}

class Root : public State {
public:
    static Root* create() {
        auto* state = new Root();
        if (!state->initView(false)) {
            delete state;
            return nullptr;
        }
        state->releaseLater();
        return state;
    }
};

class SocialScreenHost : public jvmtest::BridgeHost {
protected:
    using Server = platform::testing::GameServerFixture;
    using Answer = Server::Answer;

    void SetUp() override {
        BridgeHost::SetUp();
        // The program's picture set, in the package the host booted with.
        if (testsupport::picturesByDefault()) testsupport::installPictures(engine::Files::instance().packageRoot());
        mastertest::sharedMaster();
        jvmtest::clearAnswers();
        jvmtest::clearCalls();
        platform::testing::setWallClock(kNow);
        ASSERT_TRUE(server.start()) << server.lastError();
        tovra::ServerSettings::setBaseUrl(server.baseUrl());
        tovra::ServerSettings::setCaFile(server.caFile());
        tovra::testing::useUserDataFolder();
        tovra::UserDefaultManager::getInstance()->reset();
        users()->init(524288);
        users()->reset();
        users()->setUid("me-1");
        tovra::SE::clearPlayedForTesting();
        signIn(false);
        mastertest::installShared("game_text", R"json({
            "txt_rest": {"id": "txt_rest", "text_ja": "Left"},
            "txt_next_share": {"id": "txt_next_share", "text_ja": "Next at #1#"},
            "txt_stone_share_subtitle": {"id": "txt_stone_share_subtitle", "text_ja": "Pick #1#"},
            "txt_gift_progress": {"id": "txt_gift_progress", "text_ja": "Gifts left #1#"},
            "txt_request_progress": {"id": "txt_request_progress", "text_ja": "Ask #1#"},
            "txt_request_completed": {"id": "txt_request_completed", "text_ja": "All #1# asked"},
            "txt_invite_count": {"id": "txt_invite_count", "text_ja": "#1# invited"},
            "txt_invite_reward_body": {"id": "txt_invite_reward_body", "text_ja": "You get #1#"},
            "txt_invite_reward_guardian_body": {"id": "txt_invite_reward_guardian_body", "text_ja": "#1# joins"},
            "txt_invite_reward_item_body": {"id": "txt_invite_reward_item_body", "text_ja": "You get #1#"},
            "txt_invite_reward_feature_suffix_item": {"id": "txt_invite_reward_feature_suffix_item",
                                                      "text_ja": " now"},
            "txt_gem": {"id": "txt_gem", "text_ja": "gems"}})json");

        engine::testing::resetDirector();
        // The device a parameterised test chose (640 x 960 otherwise).
        test_support::startDeviceView("social screens");
        scene = engine::Scene::create();
        SceneBase* layer = SceneBase::create(false);
        root = Root::create();
        StateManager::getInstance()->init(layer, root, 1);
        scene->addChild(tovra::ScreenManager::getInstance()->createLayer(layer));
        scene->schedule([](float dt) { StateManager::getInstance()->update(dt); }, 0.f, "social screens step");
        engine::testing::setRunningScene(scene);
    }
    void TearDown() override {
        settle();
        dispatch::testing::settle();
        jvmtest::clearAnswers();
        engine::testing::resetDirector();
        server.stop();
        tovra::ServerSettings::clear();
        platform::testing::clearWallClock();
        BridgeHost::TearDown();
    }

    static tovra::UserDataManager* users() { return tovra::UserDataManager::getInstance(); }
    static tovra::SocialManager* social() { return tovra::SocialManager::getInstance(); }
    static State* current() { return StateManager::getInstance()->getCurrent(); }
    // The platform login as a guest or a full account, with the player's display name.
    static void signIn(bool guest) {
        auto provider = vek::KivoAuthProvider::getKivoProvider();
        ASSERT_NE(provider, nullptr);
        provider->parseLoginModel(std::string("{\"loginType\":") + (guest ? "1" : "0") + "}");
        provider->parseProfileModel(R"({"displayName":"Me","mid":"me-mid"})");
    }
    static void apply(const std::string& answer) {
        ASSERT_TRUE(users()->updateInfos("me-1", testsupport::parseJson(answer))) << answer;
        dispatch::testing::drainMain();
    }
    // Frames (with the background work and the stand-ins' answers) until `done`, or `frames` of
    // them when given (testsupport::framesUntil).
    template <class Done>
    bool pump(Done done, int frames = 0) {
        return testsupport::framesUntil(done, [this] {
            dispatch::testing::waitBackgroundIdle();
            host_->stepFrame(kFrame);
        }, frames);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            dispatch::testing::waitBackgroundIdle();
            host_->stepFrame(kFrame);
        }
    }
    // Until `T` is the current state and its entrance is over.
    template <class T>
    T* waitFor(int budget = 400) {
        pump([] { return dynamic_cast<T*>(current()) != nullptr && !current()->isAnimating(); }, budget);
        return dynamic_cast<T*>(current());
    }
    // Sets a pair on the current state, for a pair that no button posts (a timer's, an answer's).
    static void post(int event, int value = 0) { current()->setEvent(event, value); }
    // The recorded wrapper calls of one method, as argument arrays.
    static std::vector<std::string> wrapperCalls(const std::string& method) {
        std::vector<std::string> out;
        for (const auto& c : jvmtest::callsOf("KivoWrapper")) {
            if (c.rfind(method + " ", 0) == 0) out.push_back(c.substr(method.size() + 1));
        }
        return out;
    }
    // The template ids of the platform messages sent, in order.
    static std::vector<std::string> messageTemplates() {
        std::vector<std::string> ids;
        for (const std::string& args : wrapperCalls("sendMessage")) {
            auto parsed = testsupport::parseJson(args);
            ids.push_back(json_string_value(json_array_get(parsed.get(), 1)));
        }
        return ids;
    }
    // The recipients of the index-th message.
    static std::string messageRecipients(size_t index) {
        const auto calls = wrapperCalls("sendMessage");
        if (index >= calls.size()) return "<none>";
        auto parsed = testsupport::parseJson(calls[index]);
        return json_string_value(json_array_get(parsed.get(), 0));
    }
    static std::string messageParams(size_t index) {
        const auto calls = wrapperCalls("sendMessage");
        if (index >= calls.size()) return "<none>";
        auto parsed = testsupport::parseJson(calls[index]);
        return json_string_value(json_array_get(parsed.get(), 2));
    }
    // The actions the game server received, in order.
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests()) out.push_back(r.action);
        return out;
    }
    std::string bodyOf(const std::string& action) const {
        for (const auto& r : server.requests()) {
            if (r.action == action) return testsupport::dumpJson(testsupport::parseJson(r.body));
        }
        return "<none>";
    }
    static std::string sorted(const std::string& json) { return testsupport::dumpJson(testsupport::parseJson(json)); }

    Server server;
    engine::Scene* scene = nullptr;
    Root* root = nullptr;
};

}  // namespace social_test
