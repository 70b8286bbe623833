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
#include <string>

#include "Classes/Util/Converter.h"
#include "fuzz/support/FuzzSupport.h"
#include "fuzz/support/InputScope.h"
#include "fuzz/support/SenderSetUp.h"
#include "fuzz/support/StoreFolders.h"
#include "manager/UserDataManager.h"
#include "model/ErrorJsonResponseModel.h"
#include "platform/dispatch/DispatchTesting.h"
#include "platform/engine/Director.h"
#include "platform/engine/EngineTesting.h"

namespace {

using Server = platform::testing::GameServerFixture;
using tovra::UserDataManager;

// Only status codes after which a body follows on a kept connection.
int statusOf(const std::string& line) {
    const int code = tovra::Converter::toInt(line);
    if (code < 200 || code > 599 || code == 204 || code == 304) return 200;
    return code;
}

std::string headerSafe(const std::string& value) {
    std::string out;
    for (char c : value)
        if (c != '\r' && c != '\n' && c != '\0') out += c;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    fuzz::useStoreFolders();
    fuzz::loopbackServer();
    UserDataManager::getInstance()->init(524288);
    UserDataManager::getInstance()->setUid("u1");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::InputScope logScope;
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
    fuzz::loopbackServer().queueAnswer("fuzz/act", answer);

    engine::Scene* scene = fuzz::startTitleScene();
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
    const bool ended = fuzz::stepUntil(
        [&] { return calls > 0 || engine::Director::instance()->runningScene() != scene; }, 600, 40);
    fuzz::check(ended, "the request ended within the frame budget");
    fuzz::check(calls <= 1, "the caller is called once");
    if (calls == 1 && result == 0) {
        fuzz::check(json != nullptr && status <= 399, "success only for a success answer with JSON");
    }
    if (json) (void)tovra::ErrorJsonResponseModel::create(json);
    // What the request left for later (a title scene's fade, store writes) runs out here.
    engine::testing::stepFrames(90);
    dispatch::testing::settle();
    // The loopback server records every request it took (for the tests that read them back);
    // this target never reads them, so each input's record goes here.
    fuzz::loopbackServer().clearRequests();
    return 0;
}
