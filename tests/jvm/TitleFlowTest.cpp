// The title screen's sign-in on the embedded JVM: the real start-up, the publisher wrapper and
// parent-SDK stand-ins scripted per test, the loopback game server with the sample player, the
// packaged sample master data and a small asset set. One booted host serves the suite; each test
// starts a fresh title scene on it with cleared settings, as a new installation would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>

#include <jansson.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/EventManager.h"
#include "app/Config.h"
#include "app/SceneBase.h"
#include "app/WebViewState.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "asset/AssetExtractor.h"
#include "asset/AssetFileUtils.h"
#include "manager/DungeonManager.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "master/sample/SampleMasterData.h"
#include "model/PlayerModel.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/Dispatch.h"
#include "platform/engine/Application.h"
#include "platform/engine/Director.h"
#include "platform/engine/FadeTransition.h"
#include "platform/engine/Scene.h"
#include "platform/files/PackageAssets.h"
#include "platform/gameserver/GameServerFixture.h"
#include "platform/gameserver/UserDataAnswer.h"
#include "platform/host/Host.h"
#include "screen/dungeon/DungeonScene.h"
#include "screen/home/HomeScene.h"
#include "screen/home/PerformanceState.h"
#include "screen/home/TitleState.h"
#include "screen/home/UserFaceEditDialog.h"
#include "screen/home/UserNameDialog.h"
#include "store/CipherSettings.h"
#include "store/LocalStorageAndroid.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "tests/jvm/StandIns.h"
#include "tests/support/JsonHelpers.h"
#include "tests/support/PackagedPictures.h"
#include "tests/support/Taps.h"
#include "tests/support/WaitSupport.h"
#include "platform/engine/EngineTesting.h"
#include "ui/CommonButton.h"
#include "ui/ConfirmDialog.h"
#include "ui/DefaultLabel.h"
#include "ui/MessageDialog.h"
#include "ui/ProgressSlider.h"

namespace {

namespace fs = std::filesystem;
using Server = platform::testing::GameServerFixture;
using Answer = Server::Answer;
using tovra::TitleState;

// The texts the flow shows, installed with the packaged game texts.
const std::map<std::string, std::string> kTexts = {
    {"txt_err_login", "LOGIN"},          {"txt_err_retry", "-RETRY"},
    {"txt_err_restart", "-RESTART"},     {"txt_network_error_common", "NETWORK"},
    {"txt_asset_generic_error", "ASSET-ERROR"}, {"txt_asset_insufficient_storage", "NO-ROOM"},
    {"txt_master_data_downloading", "MASTER-DL"}, {"txt_asset_downloading", "ASSET-DL"},
    {"txt_invalid_client_version", "OUTDATED"},   {"txt_copyright_vek", "(c) sample"},
    {"txt_error_code", "ERR"},
};
constexpr int kAssetVersion = 2;
// The OK button of the new player's name and face dialogs.
constexpr int kDialogOk = tovra::UserNameDialog::EVENT_OK;
static_assert(kDialogOk == tovra::UserFaceEditDialog::EVENT_OK);

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class TitleFlowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(tovra::CipherSettings::configure("0123456789abcdef", "fedcba9876543210"));
        server = new Server();
        ASSERT_TRUE(server->start()) << server->lastError();
        tovra::ServerSettings::setBaseUrl(server->baseUrl());
        tovra::ServerSettings::setCaFile(server->caFile());
        serveAssets();
        tovra::TitleScene::setRootFactoryForTesting({});
        platform::testing::HostOptions o;
        o.jvm = true;
        o.startHookSymbol = "tovra_app_start";
        // The process-wide stores stay opened in this sandbox after the suite (later tests of
        // this program use them): it is kept until the program exits.
        static const std::string sandboxRoot = [] {
            char pattern[] = "/tmp/tovra-title-flow-XXXXXX";
            const char* made = mkdtemp(pattern);
            return std::string(made ? made : "");
        }();
        static struct Cleanup {
            ~Cleanup() {
                std::error_code ec;
                fs::remove_all(sandboxRoot, ec);
            }
        } cleanup;
        (void)cleanup;
        o.sandboxRoot = sandboxRoot;
        o.keepSandbox = true;
        // The package holds the picture set, so the dialogs' buttons take their pictures' sizes.
        o.pictureSet = testsupport::pictureSetDir();
        o.pictureLinks = true;
        host = new platform::Host(o);
        ASSERT_TRUE(host->boot()) << host->lastError();
        // What the package of the application holds: the sample master data with the flow's
        // texts, and an empty asset set of version 1.
        const std::string package = host->packageRoot();
        ASSERT_TRUE(tovra::SampleMasterData::write(package + "/master_data"));
        addTexts(package + "/master_data/game_text.json");
        // The event popup (and with it the prior notices) opens with story scenario 2.
        auto events = testsupport::parseJson(readFile(package + "/master_data/scenario_event.json"));
        json_object_set_new(events.get(), "unlock_event_popup",
                            json_loads(R"({"id":"unlock_event_popup","tower_type":1,"target_scenario_id":2})", 0, nullptr));
        writeFile(package + "/master_data/scenario_event.json", testsupport::dumpJson(events));
        writeFile(package + "/" + tovra::AssetExtractor::PRELOAD_DIR + tovra::AssetExtractor::PRELOAD_DEFINITION,
                  "{\"version\":\"1\",\"assets\":{}}");
        tovra::LocalStorageAndroid::setAssetManager(&platform::PackageAssets::instance());
    }
    static void TearDownTestSuite() {
        delete host;
        host = nullptr;
        delete engine::Application::instance();
        server->stop();
        delete server;
        server = nullptr;
        tovra::ServerSettings::clear();
        tovra::CipherSettings::clear();
    }

    void SetUp() override {
        jvmtest::clearAnswers();
        jvmtest::clearCalls();
        server->clearRequests();
        playerOptions = {};
        playerOptions.centralClearedFloor = 3;  // past scenario 2: no name or face dialog
        masterVersion = "{}";
        priorNotices.clear();
        assetVersion = kAssetVersion;
        server->setHandler([this](const Server::Request& r) { return answer(r); });
        if (auto provider = vek::KivoAuthProvider::getKivoProvider()) provider->endLoginFlow();
        tovra::UserDefaultManager::getInstance()->reset();
        tovra::EventManager::getInstance()->clear();
        startTitle();
    }
    void TearDown() override {
        settle();
        server->setHandler({});
    }

    // The sample player's "user_data" answer, with this server's assets and the test's master
    // versions.
    Answer answer(const Server::Request& request) {
        if (request.action != "user_data") return Server::standardAnswer(request);
        playerOptions.uid = request.header("X-TOVRA-USER");
        auto json = testsupport::parseJson(platform::testing::UserDataAnswer::make(playerOptions));
        json_t* assets = json_object();
        json_object_set_new(assets, "server", json_string((server->baseUrl() + "assets").c_str()));
        json_object_set_new(assets, "version", json_integer(assetVersion));
        json_object_set_new(json.get(), "assets_version", assets);
        json_object_set_new(json.get(), "master_version", json_loads(masterVersion.c_str(), 0, nullptr));
        if (!priorNotices.empty()) json_object_set_new(json.get(), "prior_notices", json_loads(priorNotices.c_str(), 0, nullptr));
        return Answer::json(testsupport::dumpJson(json));
    }

    static void addTexts(const std::string& path) {
        auto table = testsupport::parseJson(readFile(path));
        for (const auto& [key, value] : kTexts) {
            json_t* row = json_object();
            json_object_set_new(row, "id", json_string(key.c_str()));
            for (const char* lang : {"text_ja", "text_en", "text_fr"}) json_object_set_new(row, lang, json_string(value.c_str()));
            json_object_set_new(table.get(), key.c_str(), row);
        }
        writeFile(path, testsupport::dumpJson(table));
    }

    static void serveAssets() {
        const std::string prefix = "/assets/" + std::to_string(kAssetVersion) + "/";
        std::string list;
        for (int i = 0; i < 12; ++i) {
            const std::string path = "image/title_" + std::to_string(i) + ".bin";
            std::string bytes(4096 + 512 * i, static_cast<char>('a' + i));
            if (!list.empty()) list += ",";
            list += "\"" + path + "\":{\"md5\":\"" + Server::md5Hex(bytes) + "\",\"size\":" +
                    std::to_string(bytes.size()) + ",\"version\":1}";
            server->putFile(prefix + path, std::move(bytes));
        }
        server->putFile(prefix + "assets_current.json",
                        "{\"version\":\"" + std::to_string(kAssetVersion) + "\",\"assets\":{" + list + "}}");
    }

    void startTitle() {
        engine::Director::instance()->replaceScene(tovra::TitleScene::createScene());
        frame();
        startScene = engine::Director::instance()->runningScene();
    }

    // One frame of the host after the background work it waits for.
    static void frame() {
        dispatch::testing::waitBackgroundIdle();
        host->stepFrame();
    }
    // Frames until `done`, or `frames` of them when given (testsupport::framesUntil).
    template <class Done>
    static bool runUntil(Done done, int frames = 0) {
        return testsupport::framesUntil(done, frame, frames);
    }
    void settle() {
        for (int i = 0; i < 30; ++i) frame();
    }

    // The title state of the running stack, or null.
    static TitleState* title() {
        SceneBase* scene = StateManager::getInstance()->getScene();
        if (!scene) return nullptr;
        const auto& stack = scene->getStack();
        return dynamic_cast<TitleState*>(stack.empty() ? scene->getCurrentState() : stack.front());
    }
    static int step() {
        TitleState* t = title();
        return t ? t->getStep() : -1;
    }
    // The step and the state on top, for failure messages.
    static std::string where() {
        State* top = StateManager::getInstance()->getCurrent();
        return "step " + std::to_string(step()) + ", top " + (top ? top->getName() : std::string("none"));
    }
    template <class T>
    static T* currentAs() {
        return dynamic_cast<T*>(StateManager::getInstance()->getCurrent());
    }
    // The text of the message on top once it has come in, or "".
    static std::string messageShown() {
        if (!runUntil([] { return currentAs<tovra::MessageDialog>() != nullptr; }, 600)) return "";
        return currentAs<tovra::MessageDialog>()->getText();
    }
    // Closes the message on top (after its entrance).
    static void closeMessage() {
        auto* dialog = currentAs<tovra::MessageDialog>();
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < 40; ++i) frame();
        engine::testing::tap(engine::Vec2(320, 480));
        runUntil([dialog] { return currentAs<tovra::MessageDialog>() != dialog; }, 120);
    }
    // A new title scene replaced the one the test started.
    bool restarted() const {
        engine::Scene* running = engine::Director::instance()->runningScene();
        return running != startScene && !dynamic_cast<engine::FadeTransition*>(running) &&
               dynamic_cast<tovra::TitleScene*>(StateManager::getInstance()->getScene()) != nullptr;
    }
    // OK on each new-player dialog (and yes on the name's confirmation) 40 frames after it came.
    static void answerSetUpDialogs() {
        static State* seen = nullptr;
        static int frames = 0;
        State* top = StateManager::getInstance()->getCurrent();
        const bool dialog = dynamic_cast<tovra::UserNameDialog*>(top) || dynamic_cast<tovra::UserFaceEditDialog*>(top);
        const bool confirm = dynamic_cast<tovra::ConfirmDialog*>(top) != nullptr;
        if (!dialog && !confirm) return;
        if (top != seen) {
            seen = top;
            frames = 0;
        }
        if (++frames == 40) {
            EXPECT_TRUE(test_support::tap(top, confirm ? tovra::YesNoDialog::EVENT_YES : kDialogOk)) << where();
        }
    }
    static tovra::DungeonScene* dungeonScene() {
        return dynamic_cast<tovra::DungeonScene*>(StateManager::getInstance()->getScene());
    }
    static tovra::HomeScene* home() { return dynamic_cast<tovra::HomeScene*>(StateManager::getInstance()->getScene()); }

    std::vector<Server::Request> requestsOf(const std::string& action) const {
        std::vector<Server::Request> out;
        for (const auto& r : server->requests()) {
            if (r.action == action) out.push_back(r);
        }
        return out;
    }

    static inline Server* server = nullptr;
    static inline platform::Host* host = nullptr;
    platform::testing::UserDataAnswer::Options playerOptions;
    std::string masterVersion = "{}";
    std::string priorNotices;  // the reply's "prior_notices" when not empty
    int assetVersion = kAssetVersion;
    engine::Scene* startScene = nullptr;
};

TEST_F(TitleFlowTest, ANewPlayerSignsInDownloadsChoosesNameAndFaceAndArrivesHome) {
    playerOptions.centralClearedFloor = 0;
    std::vector<std::string> statusTexts;
    std::vector<std::string> dialogs;
    int progress = 0;
    int dialogFrames = 0;
    ASSERT_TRUE(runUntil([&] {
        if (TitleState* t = title()) {
            const std::string status = t->getStatusLabel()->isVisible() ? t->getStatusLabel()->getString() : "";
            if (!status.empty() && (statusTexts.empty() || statusTexts.back() != status)) statusTexts.push_back(status);
            progress = std::max(progress, t->getProgressSlider()->getValue());
        }
        // The new player's dialogs: OK once each has come in.
        State* top = StateManager::getInstance()->getCurrent();
        const bool dialog = dynamic_cast<tovra::UserNameDialog*>(top) || dynamic_cast<tovra::UserFaceEditDialog*>(top);
        const bool confirm = dynamic_cast<tovra::ConfirmDialog*>(top) != nullptr;
        if ((dialog || confirm) && std::find(dialogs.begin(), dialogs.end(), top->getName()) == dialogs.end()) {
            dialogs.push_back(top->getName());
            dialogFrames = 0;
        }
        // Each dialog's OK (the name's confirmation: yes) once it has come in.
        if ((dialog || confirm) && ++dialogFrames == 40) {
            EXPECT_TRUE(test_support::tap(top, confirm ? tovra::YesNoDialog::EVENT_YES : kDialogOk)) << where();
        }
        return home() != nullptr;
    })) << where();
    EXPECT_EQ(dialogs, (std::vector<std::string>{"tovra::UserNameDialog", "tovra::ConfirmDialog",
                                                 "tovra::UserFaceEditDialog"}));
    EXPECT_EQ(home()->getEnteredMoveType(), tovra::HomeScene::MOVE_TYPE_LOGIN);
    EXPECT_FALSE(home()->getAlreadyShownEventPopup());
    EXPECT_EQ(statusTexts, std::vector<std::string>{"ASSET-DL"});
    EXPECT_EQ(progress, 100);
    EXPECT_FALSE(TitleState::isFirstRun());
    EXPECT_TRUE(TitleState::isSetUserName());
    EXPECT_FALSE(TitleState::isNeedFirstSetFace());
    EXPECT_EQ(tovra::EventManager::getInstance()->getEvent().event, 0);  // both events were taken

    const auto userData = requestsOf("user_data");
    ASSERT_EQ(userData.size(), 1u);
    auto body = testsupport::parseJson(userData[0].body);
    const std::string force = testsupport::dumpJson(json_object_get(body.get(), "force_login"));
    EXPECT_TRUE(force == "false" || force == "0") << force;
    EXPECT_EQ(requestsOf("profile/change").size(), 1u);
    EXPECT_EQ(server->fileRequestCount("/assets/2/image/title_11.bin"), 1u);
}

TEST_F(TitleFlowTest, APlayerPastScenarioTwoSkipsNameAndFaceAndARerunFetchesNothing) {
    playerOptions.centralClearedFloor = 3;
    ASSERT_TRUE(runUntil([] {
        State* top = StateManager::getInstance()->getCurrent();
        EXPECT_EQ(dynamic_cast<tovra::UserNameDialog*>(top), nullptr);
        EXPECT_EQ(dynamic_cast<tovra::UserFaceEditDialog*>(top), nullptr);
        return home() != nullptr;
    })) << where();
    const size_t assetFiles = server->fileRequestCount("/assets/2/image/title_11.bin");

    server->clearRequests();
    startTitle();
    ASSERT_TRUE(runUntil([] { return home() != nullptr; })) << where();
    EXPECT_EQ(server->fileRequestCount("/assets/2/image/title_11.bin"), assetFiles);
    EXPECT_EQ(requestsOf("user_data").size(), 1u);
}

TEST_F(TitleFlowTest, EachLoginFailureTakesItsRow) {
    struct Case {
        std::string script;
        std::string message;  // "" when none is shown
        int stepAfter;        // the step once the failure was handled (-1: restarted at once)
        bool restartsOnClose;
    };
    const std::vector<Case> cases = {
        {"fail:131584:{\"code\":20100108}", "LOGIN(131584,20100108)", 42, true},
        {"fail:1:not json", "LOGIN(1,0)", 42, true},
        {"fail:10:[1,2]", "LOGIN(10,0)", 42, true},
        {"fail:5:busy", "NETWORK", 42, true},
        {"fail:0:x", "NETWORK", 42, true},
        {"fail:21:gone", "", 39, false},
        {"fail:20:later", "", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        SetUp();
        jvmtest::setAnswer("KivoWrapper.login", c.script.c_str());
        if (c.stepAfter < 0) {
            EXPECT_TRUE(runUntil([&] { return restarted(); }, 600));
            continue;
        }
        ASSERT_TRUE(runUntil([&] { return step() == c.stepAfter; }, 600)) << where();
        if (c.message.empty()) {
            for (int i = 0; i < 30; ++i) frame();
            EXPECT_EQ(step(), c.stepAfter);
            EXPECT_EQ(currentAs<tovra::MessageDialog>(), nullptr);
            continue;
        }
        EXPECT_EQ(messageShown(), c.message);
        EXPECT_EQ(StateManager::getInstance()->getDepth(), 1);  // one message, nothing more
        closeMessage();
        EXPECT_TRUE(runUntil([&] { return restarted(); }, 120));
    }
}

TEST_F(TitleFlowTest, AFailedIdentifierQueryRestartsTheTitle) {
    jvmtest::setAnswer("KeywordFilter.getUuid", "~");  // a first login: the login itself asks no id
    jvmtest::setAnswer("KeywordFilter.queryXuid", "fail:7:busy");
    EXPECT_TRUE(runUntil([&] { return restarted(); }, 600)) << where();
    EXPECT_TRUE(requestsOf("user_data").empty());
}

TEST_F(TitleFlowTest, UserDataErrorsTakeTheirRows) {
    enum class Then { Idle, Home, Restart };
    struct Case {
        std::string name;
        std::vector<Answer> answers;        // the first answers of "user_data"
        std::vector<std::string> messages;  // shown one after the other, each closed
        Then then;
        size_t requests;
    };
    auto failure = [](const char* code, const std::string& message = "error") {
        return Answer::errorList(code, 400, message);
    };
    const std::vector<Case> cases = {
        {"banned", {failure("20100108")}, {"ERR\n[ 20100108 ]"}, Then::Idle, 1},
        {"service ended", {failure("20100000")}, {"ERR\n[ 20100000 ]"}, Then::Idle, 1},
        {"maintenance, then a retry", {failure("20100109")}, {"ERR\n[ 20100109 ]"}, Then::Home, 2},
        {"version error without an address", {failure("20100110", "see http and more")}, {"LOGIN-RETRY"},
         Then::Home, 2},
        {"network failure", {Answer::errorPage(502)}, {"LOGIN-RETRY"}, Then::Home, 2},
        {"three retries then a restart",
         {failure("20100001"), failure("20100001"), failure("20100001"), failure("20100001")},
         {"LOGIN-RETRY", "LOGIN-RETRY", "LOGIN-RETRY", "LOGIN-RESTART[20100001]"}, Then::Restart, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (const auto& a : c.answers) server->queueAnswer("user_data", a);
        for (const auto& text : c.messages) {
            EXPECT_EQ(messageShown(), text) << where();
            closeMessage();
        }
        switch (c.then) {
            case Then::Idle:
                for (int i = 0; i < 60; ++i) frame();
                EXPECT_EQ(step(), 34);
                EXPECT_EQ(StateManager::getInstance()->getDepth(), 0);
                break;
            case Then::Home:
                EXPECT_TRUE(runUntil([] { return home() != nullptr; })) << where();
                break;
            case Then::Restart:
                EXPECT_TRUE(runUntil([&] { return restarted(); }, 120));
                break;
        }
        EXPECT_EQ(requestsOf("user_data").size(), c.requests);
    }
}

TEST_F(TitleFlowTest, AnOutdatedClientSeesTheVersionDialogOverTheErrorAndGoesToTheStore) {
    server->queueAnswer("user_data", Answer::errorList("20100110", 400, "https://store.invalid/app?id=1"));
    ASSERT_TRUE(runUntil([] { return step() == 34 && currentAs<tovra::MessageDialog>() != nullptr; }, 900));
    EXPECT_EQ(currentAs<tovra::MessageDialog>()->getText(), "OUTDATED");
    EXPECT_EQ(StateManager::getInstance()->getDepth(), 2);
    closeMessage();
    const auto opened = jvmtest::callsOf("TovraActivity");
    EXPECT_NE(std::find(opened.begin(), opened.end(), "openUrl [\"https://store.invalid/app?id=1\"]"), opened.end());
    EXPECT_EQ(messageShown(), "ERR\n[ 20100110 ]");
}

TEST_F(TitleFlowTest, AForcedLoginAcceptedAfterTheFourthAttemptRetriesWithForceLogin) {
    for (int i = 0; i < 3; ++i) server->queueAnswer("user_data", Answer::errorList("20100001"));
    server->queueAnswer("user_data", Answer::errorList("20100115"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(messageShown(), "LOGIN-RETRY");
        closeMessage();
    }
    ASSERT_TRUE(runUntil([] { return currentAs<tovra::ConfirmDialog>() != nullptr; }, 900)) << step();
    for (int i = 0; i < 40; ++i) frame();
    ASSERT_TRUE(test_support::tap(currentAs<tovra::ConfirmDialog>(), tovra::YesNoDialog::EVENT_YES));
    ASSERT_TRUE(runUntil([] { return home() != nullptr; })) << where();
    EXPECT_FALSE(restarted());
    const auto userData = requestsOf("user_data");
    ASSERT_EQ(userData.size(), 5u);
    auto body = testsupport::parseJson(userData.back().body);
    const std::string force = testsupport::dumpJson(json_object_get(body.get(), "force_login"));
    EXPECT_TRUE(force == "true" || force == "1") << force;
}

TEST_F(TitleFlowTest, MasterDataDownloadRetriesTwiceThenRestarts) {
    // A newer item table on the server.
    auto table = tovra::SampleMasterData::table(tovra::MasterDataManager::getMasterTypeIndex("item"), 3);
    const std::string bytes = testsupport::dumpJson(table);
    server->putFile("/master/item.json", bytes);
    masterVersion = "{\"item\":{\"version\":99,\"size\":" + std::to_string(bytes.size()) + ",\"hash\":\"" +
                    Server::md5Hex(bytes) + "\",\"path\":\"" + server->baseUrl() + "master/item.json\"}}";
    server->queueFileAnswer("/master/item.json", Answer::errorPage(500));
    server->queueFileAnswer("/master/item.json", Answer::errorPage(500));
    ASSERT_TRUE(runUntil([] { return home() != nullptr; })) << where();
    EXPECT_EQ(server->fileRequestCount("/master/item.json"), 3u);
    EXPECT_EQ(tovra::MasterDataManager::getInstance()->load(tovra::MasterDataManager::getMasterTypeIndex("item"), 100002).size() > 0, true);

    // Three failures in one title scene restart it.
    SetUp();
    masterVersion = "{\"item\":{\"version\":100,\"size\":1,\"hash\":\"00\",\"path\":\"" + server->baseUrl() +
                    "master/item.json\"}}";
    for (int i = 0; i < 3; ++i) server->queueFileAnswer("/master/item.json", Answer::errorPage(500));
    EXPECT_EQ(messageShown(), "ASSET-ERROR") << where();
    closeMessage();
    EXPECT_TRUE(runUntil([&] { return restarted(); }, 120));
}

// The hand-over with a run saved: a duel-tower run is dropped by step 27's check only; any other
// run fades to black into the dungeon scene, and no home scene is built.
TEST_F(TitleFlowTest, ASavedRunRoutesByItsTowerAndTheStepItIsSeenAt) {
    struct Case {
        const char* what;
        tovra::TowerType tower;
        int clearedFloor;  // 0: a new player, through the name and face dialogs
        bool arrivesHome;
    };
    const Case cases[] = {
        {"duel run, known player", tovra::TOWER_TYPE_DUEL, 3, true},
        {"duel run after the face dialog", tovra::TOWER_TYPE_DUEL, 0, false},
        {"central run", tovra::TOWER_TYPE_CENTRAL, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        playerOptions.centralClearedFloor = c.clearedFloor;
        tovra::DungeonManager* dungeon = tovra::DungeonManager::getInstance();
        dungeon->init();
        dungeon->setIsInExpedition(true);
        dungeon->setTowerType(c.tower);
        bool blackened = false;
        ASSERT_TRUE(runUntil([&] {
            answerSetUpDialogs();
            if (TitleState* t = title()) {
                for (engine::Node* child : t->getChildren()) blackened = blackened || child->getLocalZOrder() == 1000;
            }
            return home() != nullptr || dungeonScene() != nullptr;
        })) << where();
        EXPECT_EQ(home() != nullptr, c.arrivesHome);
        EXPECT_EQ(blackened, !c.arrivesHome);
        EXPECT_EQ(dungeon->getIsInExpedition(), !c.arrivesHome);
        dungeon->reset();
        startTitle();  // leave the dungeon scene before the next case
    }
}

TEST_F(TitleFlowTest, ADeclinedAccountSwitchRestartsWithoutWipingAnything) {
    auto* store = tovra::UserDefaultManager::getInstance();
    store->setStringForKey(tovra::UserDefaultKeys::KEY_CURRENT_SOCIAL_ID, "an-earlier-account");
    store->setBoolForKey(tovra::UserDefaultKeys::IS_SET_USER_NAME, true);
    ASSERT_TRUE(runUntil([] { return currentAs<tovra::ConfirmDialog>() != nullptr; }, 900)) << where();
    EXPECT_EQ(step(), 42);
    for (int i = 0; i < 40; ++i) frame();
    ASSERT_TRUE(test_support::tap(currentAs<tovra::ConfirmDialog>(), tovra::YesNoDialog::EVENT_NO));
    ASSERT_TRUE(runUntil([&] { return restarted(); }, 300)) << where();
    const auto calls = jvmtest::callsOf("KivoWrapper");
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("reset", 0) == 0; }));
    EXPECT_TRUE(requestsOf("user_data").empty());
    EXPECT_EQ(store->getStringForKey(tovra::UserDefaultKeys::KEY_CURRENT_SOCIAL_ID, ""), "an-earlier-account");
    EXPECT_TRUE(store->getBoolForKey(tovra::UserDefaultKeys::IS_SET_USER_NAME, false));
}

// Replies of "user_data" that are broken or of the wrong shape are failures like any other: the
// retry message, then a good reply goes on; the player's stored data is still there meanwhile.
TEST_F(TitleFlowTest, BrokenUserDataRepliesTakeTheRetryRowAndKeepTheStoredPlayer) {
    ASSERT_TRUE(runUntil([] { return home() != nullptr; })) << where();
    const auto stored = tovra::UserDataManager::getInstance()->getPlayerModel(-1);
    ASSERT_NE(stored, nullptr);
    const std::string name = stored->getName();
    const std::vector<std::pair<const char*, Answer>> cases = {
        {"not JSON", Answer::json("{\"user_info\": [", 200)},
        {"not an object", Answer::json("[1, 2]", 200)},
        {"error list of the wrong type", Answer::json("{\"error_list\":{\"code\":\"20100108\"}}", 400)},
        {"error entry of the wrong types", Answer::json("{\"error_list\":[{\"code\":[20100108],\"message\":7}]}", 400)},
    };
    for (const auto& [what, broken] : cases) {
        SCOPED_TRACE(what);
        SetUp();
        server->queueAnswer("user_data", broken);
        EXPECT_EQ(messageShown(), "LOGIN-RETRY") << where();
        const auto player = tovra::UserDataManager::getInstance()->getPlayerModel(-1);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->getName(), name);
        closeMessage();
        EXPECT_TRUE(runUntil([] { return home() != nullptr; })) << where();
        EXPECT_EQ(requestsOf("user_data").size(), 2u);
    }
}

// Too little room for the asset files: one message, then a new title scene; the files already
// in place stay.
TEST_F(TitleFlowTest, AStorageShortfallShowsOneMessageThenRestarts) {
    // A full scan with the twelve files gone: all of them are due again.
    const std::string base = tovra::AssetFileUtils::getAssetBasePath();
    for (int i = 0; i < 12; ++i) fs::remove(base + "files/image/title_" + std::to_string(i) + ".bin");
    tovra::UserDefaultManager::getInstance()->setBoolForKey(tovra::UserDefaultKeys::KEY_REQUIRE_ASSETS_FULLSCAN, true);
    writeFile(base + "files/image/kept.bin", "kept");
    tovra::LocalStorageAndroid::setAvailableSize(1000);
    EXPECT_EQ(messageShown(), "NO-ROOM") << where();
    EXPECT_EQ(StateManager::getInstance()->getDepth(), 1);
    tovra::LocalStorageAndroid::setAvailableSize(-1);
    closeMessage();
    EXPECT_TRUE(runUntil([&] { return restarted(); }, 120));
    EXPECT_EQ(readFile(base + "files/image/kept.bin"), "kept");
}

// Too little room for the master data: one message and no transfer, then a new title scene.
// The download engine pauses for good on a shortfall, so a title that said nothing waited at 0 %.
TEST_F(TitleFlowTest, AMasterDataStorageShortfallShowsOneMessageThenRestarts) {
    auto table = tovra::SampleMasterData::table(tovra::MasterDataManager::getMasterTypeIndex("item"), 3);
    const std::string bytes = testsupport::dumpJson(table);
    server->putFile("/master/item.json", bytes);
    masterVersion = "{\"item\":{\"version\":99,\"size\":" + std::to_string(bytes.size()) + ",\"hash\":\"" +
                    Server::md5Hex(bytes) + "\",\"path\":\"" + server->baseUrl() + "master/item.json\"}}";
    tovra::LocalStorageAndroid::setAvailableSize(static_cast<std::int64_t>(bytes.size()) - 1);
    EXPECT_EQ(messageShown(), "NO-ROOM") << where();
    EXPECT_EQ(StateManager::getInstance()->getDepth(), 1);
    EXPECT_EQ(server->fileRequestCount("/master/item.json"), 0u);
    tovra::LocalStorageAndroid::setAvailableSize(-1);
    closeMessage();
    EXPECT_TRUE(runUntil([&] { return restarted(); }, 120));
}

// A web page over the title (stopped for good by a login failure) on the activity: the domain
// lists of the packaged master data reach the activity before the page opens with the footer
// strip uncovered; a page error dismisses the view and shows one message whose closing closes
// the page; a report after that reaches nothing.
TEST_F(TitleFlowTest, AWebPageHandsTheActivityTheDomainListsFirstAndClosesAfterItsError) {
    jvmtest::setAnswer("KivoWrapper.login", "fail:21:gone");
    ASSERT_TRUE(runUntil([] { return step() == 39; }, 600)) << where();
    jvmtest::clearCalls();
    int closed = 0;
    ASSERT_TRUE(tovra::WebViewState::pushWebViewState(tovra::WebViewState::CONTENT_TYPE_NEWS,
                                                      [&closed](State::StateEvent) { ++closed; }));
    auto indexOf = [](const std::vector<std::string>& calls, const std::string& prefix) {
        const auto it = std::find_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
        return it == calls.end() ? -1 : static_cast<int>(it - calls.begin());
    };
    ASSERT_TRUE(runUntil([&] { return indexOf(jvmtest::callsOf("TovraActivity"), "showWebViewWithMargins") >= 0; }, 300));
    const auto calls = jvmtest::callsOf("TovraActivity");
    const int white = indexOf(calls, "setWhiteDomains"), black = indexOf(calls, "setBlackDomains");
    const int shown = indexOf(calls, "showWebViewWithMargins");
    ASSERT_GE(white, 0);
    ASSERT_GE(black, 0);
    EXPECT_LT(white, shown);
    EXPECT_LT(black, shown);
    EXPECT_NE(calls[white].find("help.tovra.test"), std::string::npos) << calls[white];
    EXPECT_NE(calls[black].find("blocked.test"), std::string::npos) << calls[black];
    EXPECT_EQ(calls[shown], "showWebViewWithMargins [\"" + std::string(tovra::Config::NEWS_URL) + "\",0,96,0,0]");

    auto webEvent = [](const char* kind) {
        JNIEnv* e = jni_host::env();
        jni_host::LocalRef<jstring> k(e, jni_host::newString(e, kind));
        jni_host::callStaticVoid("net.corvane.tovra.WebViewStandIn", "event", "(Ljava/lang/String;Ljava/lang/String;)V",
                                 k.get(), nullptr);
    };
    webEvent("error");
    EXPECT_EQ(messageShown(), "NETWORK");
    EXPECT_EQ(jvmtest::callsOf("TovraActivity").back(), "dismissWebView []");
    closeMessage();
    ASSERT_TRUE(runUntil([] { return currentAs<TitleState>() != nullptr; }, 300)) << where();
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(closed, 1);
    webEvent("error");
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(currentAs<tovra::MessageDialog>(), nullptr);
    EXPECT_EQ(closed, 1);
}

// A notice listed now and started after the player last saw one plays before home (move type 4)
// once the event popup is unlocked; a notice seen since it started, or a player before the
// popup's scenario, goes straight home (move type 1).
TEST_F(TitleFlowTest, ADueNoticePlaysBeforeHomeOnlyWhenThePopupIsUnlocked) {
    const std::int64_t now = static_cast<std::int64_t>(::time(nullptr));
    struct Case {
        const char* what;
        std::int64_t lastView;
        int clearedFloor;  // 3: past scenario 2; 0: a new player, before it
        bool plays;
    };
    const Case cases[] = {{"due", 0, 3, true}, {"seen since it started", now, 3, false}, {"popup locked", 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        playerOptions.centralClearedFloor = c.clearedFloor;
        priorNotices = "[{\"id\":7,\"name\":\"n\",\"active\":true,\"notice_start_time\":\"" + std::to_string(now - 60) +
                       "\",\"notice_end_time\":\"" + std::to_string(now + 3600) + "\",\"notice_records\":[]}]";
        tovra::UserDefaultManager::getInstance()->setIntegerForKey(tovra::UserDefaultKeys::KEY_LAST_VIEW_PRIOR_NOTICE,
                                                                    static_cast<int>(c.lastView));
        bool played = false;
        int frames = 0;
        ASSERT_TRUE(runUntil([&] {
            answerSetUpDialogs();
            if (currentAs<tovra::PerformanceState>()) {
                played = true;
                // The screen takes taps once its mark shows, after the spinner's turn.
                if (++frames % 30 == 0) engine::testing::tap(engine::Vec2(320, 480));
            }
            return home() != nullptr;
        })) << where();
        EXPECT_EQ(played, c.plays);
        EXPECT_EQ(home()->getEnteredMoveType(),
                  c.plays ? tovra::HomeScene::MOVE_TYPE_PRIOR_NOTICE : tovra::HomeScene::MOVE_TYPE_LOGIN);
    }
}

TEST_F(TitleFlowTest, AHelpTapDuringTheIntroStopsTheMachine) {
    ASSERT_TRUE(runUntil([] {
        TitleState* t = title();
        return t && t->getHelpButton()->isVisible();
    }, 600));
    const int at = step();
    engine::testing::tap(title()->getHelpButton()->getParent()->convertToWorldSpace(title()->getHelpButton()->getPosition()));
    frame();
    frame();
    ASSERT_TRUE(title()->getSupportOpened());
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_EQ(step(), at);
    EXPECT_TRUE(requestsOf("user_data").empty());
}

// A definition of a newer asset version naming files outside the asset folder: the download
// fails with the asset error and a restart; nothing outside the folder is fetched or touched.
// (Last of the suite: the refused definition stays on disk as it came until removed below.)
TEST_F(TitleFlowTest, AHostileAssetDefinitionEndsInTheAssetErrorTouchingNothingOutside) {
    const std::string base = tovra::AssetFileUtils::getAssetBasePath();
    writeFile(base + "../victim.png", "keep");
    assetVersion = 5;
    const std::string entry = "{\"md5\":\"" + Server::md5Hex("evil") + "\",\"size\":4,\"version\":9}";
    server->putFile("/assets/5/assets_current.json", "{\"version\":\"5\",\"assets\":{\"../../victim.png\":" + entry +
                                                         ",\"/tmp/abs.png\":" + entry + ",\"image/../../x.png\":" + entry + "}}");
    EXPECT_EQ(messageShown(), "ASSET-ERROR") << where();
    closeMessage();
    EXPECT_TRUE(runUntil([&] { return restarted(); }, 120));
    EXPECT_EQ(readFile(base + "../victim.png"), "keep");
    EXPECT_FALSE(fs::exists("/tmp/abs.png"));
    EXPECT_EQ(server->fileRequestCount("/assets/5/../../victim.png"), 0u);
    settle();
    fs::remove(base + "assets_new.json");
    fs::remove(base + "../victim.png");
}

}  // namespace
