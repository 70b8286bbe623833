#include "bridge/kivo/KivoAuthProvider.h"

#include <jansson.h>

#include <cstdlib>
#include <tuple>

#include "bridge/KeywordFilter.h"
#include "bridge/TarnixCall.h"
#include "bridge/kivo/AuthFactory.h"
#include "bridge/kivo/KivoWrapper.h"
#include "model/ErrorJsonResponseModel.h"
#include "net/GameServerRequest.h"
#include "net/HttpClient.h"
#include "net/ServerSettings.h"
#include "platform/base/Log.h"
#include "store/SharedJson.h"

namespace vek {

const char* const JSONKeyAccessToken = "accessToken";
const char* const JSONKeyVerifyToken = "verifyToken";
const char* const JSONKeyLoginType = "loginType";
const char* const JSONKeyProfileModel = "profileModel";
const char* const JSONKeyDisplayName = "displayName";
const char* const JSONKeyMid = "mid";
const char* const JSONKeyPictureUrl = "pictureUrl";
const char* const JSONKeyProductId = "product_id";

const std::string KivoAuthProvider::name = "KIVO";

namespace {

constexpr int kLoginNoLongerValid = 0x20200;
constexpr int kServiceEnded = 20100000;
constexpr long kVerifyTimeoutSeconds = 15;

KivoAuthProvider::PlayerData& playerData() {
    static KivoAuthProvider::PlayerData data;
    return data;
}

// Objects keep their insertion order when dumped (jansson always does).
std::string dump(json_t* value) { return tovra::dumpCompactJson(value); }


using tarnix::TarnixCall;

TarnixCall wrapperCall(const char* method, const char* signature) {
    return TarnixCall(getKivoWrapper(), method, signature);
}

std::string wrapperText(const char* method) {
    TarnixCall call = wrapperCall(method, "()Ljava/lang/String;");
    return call ? call.callString() : std::string();
}

void wrapperIntsCall(const char* method, const char* signature, int a, int b, int c = 0, bool three = false) {
    TarnixCall call = wrapperCall(method, signature);
    if (!call) return;
    if (three) {
        call.callVoid(static_cast<jint>(a), static_cast<jint>(b), static_cast<jint>(c));
    } else {
        call.callVoid(static_cast<jint>(a), static_cast<jint>(b));
    }
}

void assignText(json_t* object, const char* key, std::string& out) {
    json_t* v = json_object_get(object, key);
    if (json_is_string(v)) out.assign(json_string_value(v), json_string_length(v));
}

}  // namespace

KivoAuthProvider::Slots& KivoAuthProvider::slots() {
    static Slots s;
    return s;
}

void KivoAuthProvider::setPlayerData(PlayerData data) { playerData() = std::move(data); }

KivoAuthProvider::KivoAuthProvider() : receiver_(this) {}

std::shared_ptr<KivoAuthProvider> KivoAuthProvider::getKivoProvider() {
    return std::static_pointer_cast<KivoAuthProvider>(AuthFactory::getFactory()->getAuthProvider());
}

std::string KivoAuthProvider::getName() { return name; }

bool KivoAuthProvider::isFirstLogin() { return tarnix::KeywordFilter::getInstance()->uuid().empty(); }

void KivoAuthProvider::login(LoginSuccess success, Failure failure) {
    verifyState_ = 0;
    if (loginInProgress_) return;
    beginLoginFlow();
    firstLogin_ = isFirstLogin();
    authorising_ = false;
    slots().loginSuccess.store(std::move(success));
    slots().loginFailure.store(std::move(failure));
    TarnixCall call = wrapperCall("login", "()V");
    if (call) call.callVoid();
}

void KivoAuthProvider::reset() {
    TarnixCall call = wrapperCall("reset", "()V");
    if (call) call.callVoid();
}

void KivoAuthProvider::queryXUID(XuidSuccess success, Failure failure, int) {
    tarnix::KeywordFilter::getInstance()->queryXuid(
        [success](tarnix::Xuid xuid) {
            if (playerData().identity) playerData().identity(xuid.xuid());
            if (success) success({{"x_app_id", xuid.xappid()}, {"x_uid", xuid.xuid()}});
        },
        std::move(failure), 4);
}

void KivoAuthProvider::getFriendList(int a, int b, TextSuccess success, Failure failure) {
    slots().friendsSuccess.store(std::move(success));
    slots().friendsFailure.store(std::move(failure));
    wrapperIntsCall("getMyFriends", "(II)V", a, b);
}

void KivoAuthProvider::getGameFriendList(int a, int b, TextSuccess success, Failure failure) {
    slots().gameFriendsSuccess.store(std::move(success));
    slots().gameFriendsFailure.store(std::move(failure));
    wrapperIntsCall("getMyGameFriends", "(II)V", a, b);
}

void KivoAuthProvider::getRankingScoreList(int a, int b, int c, TextSuccess success, Failure failure) {
    slots().rankingSuccess.store(std::move(success));
    slots().rankingFailure.store(std::move(failure));
    wrapperIntsCall("getRankingScoreList", "(III)V", a, b, c, true);
}

void KivoAuthProvider::verifyKivoAuth(std::function<void(int, std::string)> callback) {
    slots().verify.store(std::move(callback));
    TarnixCall call = wrapperCall("verifyKivoAuth", "()V");
    if (call) call.callVoid();
}

void KivoAuthProvider::handleOnForeground() {
    showNotice(true);
    // The provider lives until exit, so the callback may keep a plain pointer to it.
    verifyKivoAuth([this](int code, std::string) {
        if (code == kLoginNoLongerValid) {
            verifyState_ = -1;
            reset();
        } else if (code == 0) {
            verifyState_ = 1;
        }
    });
}

bool KivoAuthProvider::isKivoVerified() const { return static_cast<unsigned>(verifyState_) < 2u; }

std::string KivoAuthProvider::getCachedGameToken() { return wrapperText("getGameToken"); }
std::string KivoAuthProvider::getLanguageCode() { return wrapperText("getLanguageCode"); }
std::string KivoAuthProvider::getCountryCode() { return wrapperText("getCountryCode"); }

void KivoAuthProvider::updateGameToken(TextSuccess callback) {
    slots().gameToken.store(std::move(callback));
    TarnixCall call = wrapperCall("updateGameToken", "()V");
    if (call) call.callVoid();
}

void KivoAuthProvider::parseLoginModel(const std::string& text) {
    json_error_t error;
    auto json = tovra::adoptJson(json_loadb(text.data(), text.size(), 0, &error));
    if (!json_is_object(json.get())) return;
    assignText(json.get(), JSONKeyAccessToken, accessToken_);
    assignText(json.get(), JSONKeyVerifyToken, verifyToken_);
    json_t* type = json_object_get(json.get(), JSONKeyLoginType);
    if (json_is_integer(type)) loginType_ = static_cast<int>(json_integer_value(type));
    json_t* profile = json_object_get(json.get(), JSONKeyProfileModel);
    if (json_is_string(profile)) parseProfileModel(json_string_value(profile));
}

void KivoAuthProvider::parseProfileModel(const std::string& text) {
    json_error_t error;
    auto json = tovra::adoptJson(json_loadb(text.data(), text.size(), 0, &error));
    if (!json_is_object(json.get())) return;
    assignText(json.get(), JSONKeyDisplayName, displayName_);
    assignText(json.get(), JSONKeyMid, mid_);
    assignText(json.get(), JSONKeyPictureUrl, pictureUrl_);
}

void KivoAuthProvider::getMyProfile(TextSuccess callback) {
    slots().profile.store(std::move(callback));
    TarnixCall call = wrapperCall("getMyProfile", "()V");
    if (call) call.callVoid();
}

void KivoAuthProvider::getProfiles(const std::vector<std::string>& ids, TextSuccess callback) {
    slots().profiles.store(std::move(callback));
    const std::string idsText = vectorToJson(ids);
    TarnixCall call = wrapperCall("getProfiles", "(Ljava/lang/String;)V");
    if (call) call.callVoid(call.text(idsText));
}

std::string KivoAuthProvider::vectorToJson(const std::vector<std::string>& list) {
    auto array = tovra::adoptJson(json_array());
    for (const auto& id : list) json_array_append_new(array.get(), json_stringn(id.data(), id.size()));
    const std::string text = dump(array.get());
    return text.empty() ? "[]" : text;
}

std::string KivoAuthProvider::mapToJson(const std::map<std::string, std::string>& map) {
    auto object = tovra::adoptJson(json_object());
    for (const auto& [k, v] : map) json_object_set_new(object.get(), k.c_str(), json_stringn(v.data(), v.size()));
    const std::string text = dump(object.get());
    return text.empty() ? "{}" : text;
}

void KivoAuthProvider::sendMessage(const std::vector<std::string>& ids, const std::string& templateId,
                                   const std::map<std::string, std::string>& params1,
                                   const std::map<std::string, std::string>& params2,
                                   const std::map<std::string, std::string>& params3,
                                   const std::map<std::string, std::string>& params4, MessageCallback callback) {
    slots().message.store(std::move(callback));
    TarnixCall call = wrapperCall("sendMessage",
                                  "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                  "Ljava/lang/String;Ljava/lang/String;)V");
    if (!call) return;
    call.callVoid(call.text(vectorToJson(ids)), call.text(templateId), call.text(mapToJson(params1)),
                  call.text(mapToJson(params2)), call.text(mapToJson(params3)), call.text(mapToJson(params4)));
}

namespace {

void showBoard(const char* method, const std::string& kind, const std::string& a, const std::string& b) {
    TarnixCall call = wrapperCall(method, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    if (call) call.callVoid(call.text(kind), call.text(a), call.text(b));
}

}  // namespace

void KivoAuthProvider::showBoardHelp() { showBoard("showBoard", "help", "", ""); }
void KivoAuthProvider::showBoardNotice() { showBoard("showBoard", "notice", "", ""); }
void KivoAuthProvider::showBoardTerm(const std::string& termId) {
    showBoard("showBoardWithTermId", "terms", termId, "");
}

void KivoAuthProvider::showNotice(bool flag) {
    TarnixCall call = wrapperCall("showNotice", "(Z)V");
    if (call) call.callVoid(static_cast<jboolean>(flag ? JNI_TRUE : JNI_FALSE));
}

void KivoAuthProvider::leadKivoLogin(LoginSuccess success, Failure failure) {
    slots().loginSuccess.store(std::move(success));
    slots().loginFailure.store(std::move(failure));
    authorising_ = false;
    // The wrapper answers through onKivoLeadLogin; without one the device's answer is given.
    TarnixCall call = wrapperCall("leadKivoLogin", "()V");
    if (call) {
        call.callVoid();
        return;
    }
    callLoginFailure(-1, "Not Implemented. Your device is Android");
}

std::string KivoAuthProvider::getPayload() {
    // Members in this order, every value a JSON string.
    auto object = tovra::adoptJson(json_object());
    auto text = [&](const char* key, const std::string& value) {
        json_object_set_new(object.get(), key, json_stringn(value.data(), value.size()));
    };
    text("access_token", accessToken_);
    text("verify_token", verifyToken_);
    text("country_code", getCountryCode());
    text("language_code", getLanguageCode());
    return dump(object.get());
}

void KivoAuthProvider::onGameStart(int, int status, const std::string& data) {
    endLoginFlow();
    if (status != 0) {
        onKivoLoginFailed(status);
        return;
    }
    verifyKivoAuth([this, data](int code, std::string) {
        if (code != 0) {
            parseLoginModel(data);
            onKivoLoginFailed(code);
        } else {
            onKivoLoginSuccess(data);
        }
    });
}

void KivoAuthProvider::onKivoLoginSuccess(const std::string& data) {
    // One authorisation at a time.
    if (firstLogin_ && authorising_) return;
    loggedIn_ = true;
    const std::string previousMid = mid_;
    parseLoginModel(data);
    tarnix::KeywordFilter* filter = tarnix::KeywordFilter::getInstance();
    if (!previousMid.empty() && previousMid != mid_) {
        // Another platform user: the device's authorisation belonged to the one before.
        filter->resetAuthorization();
        firstLogin_ = isFirstLogin();
    }
    authorising_ = true;
    const bool first = firstLogin_;
    // The provider lives until exit, so the callbacks may keep a plain pointer to it.
    filter->authorize(
        first ? getPayload() : "",
        [this] {
            authorising_ = false;
            authorised_ = true;
            processAfterLogin();
        },
        [this, first](int code, std::string message) {
            authorising_ = false;
            if (!first && code == 4) {
                tarnix::KeywordFilter::getInstance()->resetAuthorization();
                authorised_ = false;
            }
            callLoginFailure(code, message);
        });
}

void KivoAuthProvider::processAfterLogin() {
    if (!authorised_ || !loggedIn_) {
        callLoginFailure(-1, "Login Failed");
    } else if (firstLogin_) {
        callLoginSuccess();
    } else {
        sendVerify();
    }
}

void KivoAuthProvider::sendVerify() {
    queryXUID(
        [this](std::map<std::string, std::string> ids) {
            // An empty identifier names nobody the server could check.
            const auto xuid = ids.find("x_uid");
            if (xuid == ids.end() || xuid->second.empty()) {
                authorised_ = false;
                callLoginFailure(5000, "Verify Failed");
                return;
            }
            verifyWithGameServer(xuid->second);
        },
        [this](int code, std::string message) {
            if (code == 3000) {
                tarnix::KeywordFilter::getInstance()->resetAuthorization();
                code = 5001;
            }
            authorised_ = false;
            callLoginFailure(code, message);
        },
        0);
}

void KivoAuthProvider::verifyWithGameServer(const std::string& xuid) {
    const auto makeRequest = playerData().request;
    std::shared_ptr<tovra::GameServerRequest> request =
        makeRequest ? makeRequest(tovra::ServerSettings::getBaseUrl() + "kivolib/api/verify", xuid) : nullptr;
    if (!request) {
        platform::log(platform::Priority::Warn, "KivoAuthProvider", "no game-server request can be made");
        authorised_ = false;
        callLoginFailure(5000, "Verify Failed");
        return;
    }
    request->setTimeout(kVerifyTimeoutSeconds);
    request->addParam("access_token", accessToken_);
    request->addParam("verify_token", verifyToken_);
    request->addParam("country_code", getCountryCode());
    request->addParam("language_code", getLanguageCode());
    tovra::HttpClient::getInstance()->sendRequestAsync(
        request,
        [this](std::shared_ptr<tovra::JsonHttpRequest> answered) {
            json_t* result = json_object_get(answered->getResponseJson().get(), "result");
            if (json_is_string(result) && std::string(json_string_value(result)) == "OK") {
                callLoginSuccess();
                return;
            }
            tarnix::KeywordFilter::getInstance()->resetAuthorization();
            authorised_ = false;
            callLoginFailure(5001, "Verify Deleted");
        },
        [this](std::shared_ptr<tovra::JsonHttpRequest> answered) {
            authorised_ = false;
            const auto error = tovra::ErrorJsonResponseModel::create(answered->getResponseJson());
            if (!error) {
                callLoginFailure(5000, "Verify Failed");
            } else if (error->getErrorCode() == kServiceEnded) {
                callLoginFailure(5002, "Service End");
            } else {
                tarnix::KeywordFilter::getInstance()->resetAuthorization();
                callLoginFailure(5001, "Verify Deleted");
            }
        });
}

void KivoAuthProvider::onKivoLoginFailed(int code) {
    loggedIn_ = false;
    callLoginFailure(code, "KIVO Login Failed");
}

void KivoAuthProvider::callLoginSuccess() {
    slots().loginSuccess.answer([] { return std::tuple<>(); });
}

void KivoAuthProvider::callLoginFailure(int code, const std::string& message) {
    slots().loginFailure.answer([&] { return std::tuple<int, std::string>(code, message); });
}

void KivoAuthProvider::onGameExit(int, int status, const std::string& message) {
    endLoginFlow();
    callLoginFailure(status, message);
}

void KivoAuthProvider::onGamePause(int kind, int status, const std::string& message) {
    onGameExit(kind, status, message);
}

void KivoAuthProvider::onGameRestart(int kind, int status, const std::string& message) {
    endLoginFlow();
    if (kind == 102) return;
    callLoginFailure(status, message);
}

}  // namespace vek
