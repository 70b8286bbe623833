// The request sender of tovra::UserDataManager and its error routing. Everything here runs on
// the main thread; the transfer and the application of the answer run on the request queue
// (GameServerRequest). Each request carries its own outcome (status and JSON) through its
// closures, so a request that completes while another one's loading state fades out cannot
// hand its answer to the wrong caller.
#include <jansson.h>

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "app/LoadingState.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "app/WebViewState.h"
#include "bridge/KeywordFilter.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "manager/DungeonManager.h"
#include "manager/GuardianDeckManager.h"
#include "manager/UserDataManager.h"
#include "master/MasterDataManager.h"
#include "master/MasterErrorTextModel.h"
#include "master/MasterGameTextModel.h"
#include "net/GameServerRequest.h"
#include "net/HttpClient.h"
#include "net/ServerSettings.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/FadeTransition.h"
#include "platform/engine/RefCounted.h"
#include "store/SharedJson.h"
#include "store/UserDefaultKeys.h"
#include "store/UserDefaultManager.h"
#include "ui/MessageDialog.h"

namespace tovra {

namespace {

constexpr const char* kLogTag = "UserDataManager";
constexpr float kTitleFadeSeconds = 1.0f;

void goToTitle(bool fade) { TitleScene::restart(fade ? kTitleFadeSeconds : 0.f); }

// The error code of a failed answer: the first "error_list" entry's "code" text. A code that
// does not read as a non-zero number counts as -1, so a failure never reaches the caller as 0.
int errorCodeOf(const std::shared_ptr<json_t>& json, const std::string& path) {
    if (!json) return -1;
    json_t* list = json_object_get(json.get(), "error_list");
    json_t* first = json_is_array(list) ? json_array_get(list, 0) : nullptr;
    const int code = json_is_object(first) ? Converter::toInt(LazyJSON::getStringByPath(first, "code")) : 0;
    if (code != 0) return code;
    platform::log(platform::Priority::Warn, kLogTag, "%s: error answer without a readable error code", path.c_str());
    return -1;
}

}  // namespace

struct UserDataManager::Outcome {
    std::string path;
    Callback callback;
    bool showLoading = false;
    bool showErrorDialog = false;
    // Observed only: the stack owns the loading state, whose callback holds this outcome.
    engine::Weak<LoadingState> loading;
    std::shared_ptr<JsonHttpRequest> request;
    int code = 0;
    std::shared_ptr<json_t> json;

    void call(int status, std::shared_ptr<json_t> answer) const {
        if (callback) callback(status, std::move(answer));
    }
};

void UserDataManager::requestGameServerAsync(const std::string& path, int t, const RequestParamMap* params,
                                             Callback callback, bool showLoading, bool showErrorDialog) {
    requestGameServerAsyncFullAction(path, t, params, std::move(callback), false, showLoading, showErrorDialog);
}

void UserDataManager::requestGameServerAsync(const std::string& path, int t, const RequestParamMap* params,
                                             Callback callback) {
    requestGameServerAsync(path, t, params, std::move(callback), true, true);
}

void UserDataManager::requestGameServerAsync(const std::string& path, int t, Callback callback, bool showLoading,
                                             bool showErrorDialog) {
    requestGameServerAsync(path, t, nullptr, std::move(callback), showLoading, showErrorDialog);
}

void UserDataManager::requestGameServerAsync(const std::string& path, int t, Callback callback) {
    requestGameServerAsync(path, t, std::move(callback), true, true);
}

void UserDataManager::requestGameServerAsyncFullAction(const std::string& path, int t, const RequestParamMap* params,
                                                       Callback callback, bool rootPath, bool showLoading,
                                                       bool showErrorDialog) {
    if (!checkAuthConsitency()) return;

    auto outcome = std::make_shared<Outcome>();
    outcome->path = path;
    outcome->callback = std::move(callback);
    outcome->showErrorDialog = showErrorDialog;
    if (showLoading && StateManager::getInstance()->getCurrent()) {
        outcome->loading = LoadingState::create(LoadingState::TYPE_CENTER_DIMMED);
    }
    // Without a loading state the request still goes out, completing as one sent without it.
    outcome->showLoading = static_cast<bool>(outcome->loading);
    if (showLoading && !outcome->showLoading) {
        platform::log(platform::Priority::Warn, kLogTag, "%s: sent without the loading state", path.c_str());
    }

    const std::string url = ServerSettings::getBaseUrl() + (rootPath ? "" : "game_client/api/") + path;
    auto request = makeGameServerRequest(url, getUid());
    request->setTimeout(t > 1 ? t * 10 : 15);
    const auto body = RequestParam::buildBody(params);
    const char* key;
    json_t* value;
    json_object_foreach(body.get(), key, value) request->addParam(key, value);
    outcome->request = request;

    if (outcome->showLoading) {
        StateManager::getInstance()->pushState(outcome->loading.get(),
                                               [this, outcome](State::StateEvent) { loadingClosed(outcome); });
    }
    HttpClient::getInstance()->sendRequestAsync(
        request, [this, outcome](std::shared_ptr<JsonHttpRequest>) { completeSuccess(outcome); },
        [this, outcome](std::shared_ptr<JsonHttpRequest>) { completeFailure(outcome); });
}

std::shared_ptr<GameServerRequest> UserDataManager::makeGameServerRequest(const std::string& url,
                                                                        const std::string& uid) {
    const std::string sessionId =
        uid + UserDefaultManager::getInstance()->getStringForKey(UserDefaultKeys::KEY_SESSITON_TIMESTAMP, "");
    return std::make_shared<GameServerRequest>(url, uid, MasterDataManager::getInstance()->getRootMasterVersionHeader(),
                                               uuid_, sessionId);
}

void UserDataManager::completeSuccess(const std::shared_ptr<Outcome>& outcome) {
    std::shared_ptr<json_t> json = outcome->request->getResponseJson();
    json_t* decks = json_object_get(json.get(), "user_guardian_decks");
    if (json_is_array(decks)) GuardianDeckManager::getInstance()->sync(retainJson(decks));
    outcome->code = 0;
    outcome->json = json;
    lastResultCode_ = 0;
    lastResultJson_ = json;
    if (!outcome->showLoading) {
        outcome->call(0, json);
        return;
    }
    closeLoading(outcome);
}

void UserDataManager::completeFailure(const std::shared_ptr<Outcome>& outcome) {
    std::shared_ptr<json_t> json = outcome->request->getResponseJson();
    outcome->code = errorCodeOf(json, outcome->path);
    outcome->json = json;
    lastResultCode_ = outcome->code;
    lastResultJson_ = json;
    if (outcome->showLoading) {
        closeLoading(outcome);
        return;
    }
    if (!outcome->showErrorDialog) {
        outcome->call(outcome->code, outcome->json);
        return;
    }
    showErrorDialog(outcome);
}

void UserDataManager::closeLoading(const std::shared_ptr<Outcome>& outcome) {
    LoadingState* loading = outcome->loading.get();
    if (loading && StateManager::getInstance()->isOnStack(loading)) {
        // Its pop continues with loadingClosed. Covered by a notice or another overlay, it
        // takes effect once the overlay is on top again: until then it holds its screen lock.
        loading->done();
        return;
    }
    // The loading state left the stack (its scene went) before the answer came: the outcome
    // goes on without it.
    loadingClosed(outcome);
}

void UserDataManager::loadingClosed(const std::shared_ptr<Outcome>& outcome) {
    if (!outcome->showErrorDialog || outcome->code == 0) {
        outcome->call(outcome->code, outcome->json);
        return;
    }
    showErrorDialog(outcome);
}

void UserDataManager::showErrorDialog(const std::shared_ptr<Outcome>& outcome) {
    // No dialog is made without a screen to show it on: its entrance, asked for as it is made,
    // would keep an unshown dialog alive.
    MessageDialog* dialog = StateManager::getInstance()->getCurrent()
                                ? MessageDialog::create(MasterErrorTextModel::get(outcome->code), true, Gravity(0))
                                : nullptr;
    if (!dialog) {
        routeError(outcome);
        return;
    }
    dialog->setScreenButtonGlobalZOrder(1);
    // Named, so whoever watches the screen tells the request's error from a hint or a notice.
    dialog->setName("request error");
    StateManager::getInstance()->pushState(dialog, [this, outcome](State::StateEvent) { routeError(outcome); });
}

void UserDataManager::routeError(const std::shared_ptr<Outcome>& outcome) {
    const int code = outcome->code;
    if (outcome->request->getResponseState() == 2) {
        goToTitle(false);
        return;
    }
    switch (code) {
        case 20100103:
        case 20100108:
        case 20100110:
        case 20100112:
            goToTitle(true);
            return;
        case 20100109:
            if (!WebViewState::pushWebViewState(WebViewState::CONTENT_TYPE_NEWS,
                                                [outcome](State::StateEvent) { outcome->call(outcome->code, outcome->json); })) {
                outcome->call(code, outcome->json);
                return;
            }
            // Raised as the error dialog is: the scene under it may hold its lock across the request.
            if (auto* news = dynamic_cast<WebViewState*>(StateManager::getInstance()->getCurrent())) {
                news->setButtonGlobalZOrder(1);
            }
            return;
        case 20100113:
            if (const auto provider = vek::KivoAuthProvider::getKivoProvider()) provider->reset();
            goToTitle(true);
            return;
        case 20100116:
            tarnix::KeywordFilter::getInstance()->resetAuthorization();
            goToTitle(true);
            return;
        case 20300112:
            DungeonManager::getInstance()->reset();
            goToTitle(true);
            return;
        default:
            break;
    }
    if (!outcome->json) {
        goToTitle(false);
    } else if (code == 20100000) {
        goToTitle(true);
    } else {
        outcome->call(code, outcome->json);
    }
}

bool UserDataManager::checkAuthConsitency() {
    // No provider means the publisher login was never set up: not verified.
    const auto provider = vek::KivoAuthProvider::getKivoProvider();
    if (provider && provider->isKivoVerified()) return true;
    MessageDialog* dialog = StateManager::getInstance()->getCurrent()
                                ? MessageDialog::create(MasterGameTextModel::get("txt_verify_login_info_failed"), Gravity(0))
                                : nullptr;
    if (dialog) {
        // Raised as the error dialog is: a scene may hold its lock while it sends.
        dialog->setScreenButtonGlobalZOrder(1);
        StateManager::getInstance()->pushState(dialog, [](State::StateEvent) { goToTitle(false); });
    } else {
        goToTitle(false);
    }
    return false;
}

}  // namespace tovra
