// A game-server answer through the request sender: the transfer (a loopback HTTPS game server
// with its own test CA), the request's answer reading (status, JSON, the server-time header),
// the application of a success answer's blocks to the player-data store, the error code of an
// "error_list" answer, the loading state, the error dialog and the error routing, on a running
// title scene stepped frame by frame. Input: the status line ("<code>" and the letters L for
// the loading state, E for the error dialog), "@@", the "X-TOVRA-SERVER-TIMESTAMP" value ("none"
// sends no header, empty the server clock), "@@", the answer body.
//
// Checked: every request ends (the caller is called, or the routing went back to the title)
// within the frame budget; a caller never hears success for an answer that is not a success
// with JSON.
#include <cstdlib>
#include <string>

#include "Classes/Util/Converter.h"
#include "app/ScreenManager.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "bridge/kivo/AuthFactory.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/StoreFolders.h"
#include "manager/UserDataManager.h"
#include "model/ErrorJsonResponseModel.h"
#include "net/HttpClient.h"
#include "net/ServerSettings.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"
#include "platform/engine/Scene.h"
#include "platform/engine/View.h"
#include "platform/gameserver/GameServerFixture.h"

namespace {

using Server = platform::testing::GameServerFixture;
using tovra::UserDataManager;

Server& server() {
    static Server* s = new Server();  // lives until exit, after the last request
    return *s;
}

engine::Scene* startScene() {
    engine::testing::resetDirector();
    engine::View* view = engine::View::create("fuzz");
    view->setFrameSize(640, 960);
    engine::Director::instance()->setView(view);
    tovra::ScreenManager::getInstance()->init();
    engine::Scene* scene = tovra::TitleScene::createScene();
    engine::testing::setRunningScene(scene);
    // The publisher login as the wrapper's set-up leaves it (verified); the routing may reset it.
    vek::AuthFactory::useProvider("KIVO");
    vek::AuthFactory::getFactory()->getAuthProvider();
    return scene;
}

// Only status codes after which a body follows on a kept connection.
int statusOf(const std::string& line) {
    const int code = tovra::Converter::toInt(line);
    if (code < 200 || code > 599 || code == 204 || code == 304) return 200;
    return code;
}

std::string headerSafe(std::string value) {
    std::string out;
    for (char c : value)
        if (c != '\r' && c != '\n' && c != '\0') out += c;
    return out;
}

}  // namespace

// Memory that libcurl and OpenSSL keep for the kept-alive TLS connection and its sessions is
// not reachable from the process's own pointers while the connection lives, so LeakSanitizer
// would report it (during the run and at exit). Only allocations made inside libcurl are left
// out (with the TLS libraries under it); the answer's readers allocate outside them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libcurl.so\nleak:libssl.so\nleak:libcrypto.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    fuzz::useStoreFolders();
    if (!server().start()) fuzz::fail("the loopback game server did not start: " + server().lastError());
    std::atexit([] { server().stop(); });
    tovra::ServerSettings::setBaseUrl(server().baseUrl());
    tovra::ServerSettings::setCaFile(server().caFile());
    UserDataManager::getInstance()->init(524288);
    UserDataManager::getInstance()->setUid("u1");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::nextInput();
    const auto input = fuzz::parts(data, size, 3);
    const int status = statusOf(input[0]);
    const bool showLoading = input[0].find('L') != std::string::npos;
    const bool showErrorDialog = input[0].find('E') != std::string::npos;

    Server::Answer answer = Server::Answer::json(input[2], status);
    if (input[1] == "none") {
        answer.serverTimestamp = false;
    } else {
        answer.timestampValue = headerSafe(input[1]);
    }
    server().queueAnswer("fuzz/act", answer);

    engine::Scene* scene = startScene();
    int calls = 0;
    int result = 0;
    std::shared_ptr<json_t> json;
    UserDataManager::getInstance()->requestGameServerAsync(
        "fuzz/act", 1, nullptr,
        [&](int code, std::shared_ptr<json_t> answerJson) {
            ++calls;
            result = code;
            json = std::move(answerJson);
        },
        showLoading, showErrorDialog);

    // Frames until the caller is called or the routing replaced the scene; a dialog or the news
    // page is closed by a tap once it has come in.
    bool ended = false;
    for (int frame = 1; frame <= 600 && !ended; ++frame) {
        dispatch::testing::waitBackgroundIdle();
        engine::testing::stepFrames(1);
        if (frame % 40 == 0) engine::testing::tap(engine::Vec2(320, 480));
        ended = calls > 0 || engine::Director::instance()->runningScene() != scene;
    }
    fuzz::check(ended, "the request ended within the frame budget");
    fuzz::check(calls <= 1, "the caller is called once");
    if (calls == 1 && result == 0) {
        fuzz::check(json != nullptr && status <= 399, "success only for a success answer with JSON");
    }
    if (json) (void)tovra::ErrorJsonResponseModel::create(json);
    // What the request left for later (a title scene's fade, store writes) runs out here.
    engine::testing::stepFrames(90);
    dispatch::testing::settle();
    return 0;
}
