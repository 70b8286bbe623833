#include "bridge/kivo/KivoAuthProvider.h"

#include <jansson.h>

#include <cstdlib>
#include <tuple>

#include "bridge/KeywordFilter.h"
#include "bridge/TarnixCall.h"
#include "bridge/kivo/AuthFactory.h"
#include "bridge/kivo/KivoWrapper.h"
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
    {
        TarnixCall call = wrapperCall("showNotice", "(Z)V");
        if (call) call.callVoid(static_cast<jboolean>(JNI_TRUE));
    }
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
    auto array = tovra::adoptJson(json_array());
    for (const auto& id : ids) json_array_append_new(array.get(), json_stringn(id.data(), id.size()));
    char* text = json_dumps(array.get(), JSON_COMPACT);
    const std::string idsText = text ? text : "[]";
    std::free(text);
    TarnixCall call = wrapperCall("getProfiles", "(Ljava/lang/String;)V");
    if (call) call.callVoid(call.text(idsText));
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
    if (firstLogin_ && authorising_) return;
    loggedIn_ = true;
    parseLoginModel(data);
    // The parent SDK's authorisation and the game server's check of this login come next;
    // until they exist the login cannot be completed, so it is reported as not authorised.
    callLoginFailure(-1, "Login Failed");
}

void KivoAuthProvider::onKivoLoginFailed(int code) {
    loggedIn_ = false;
    callLoginFailure(code, "KIVO Login Failed");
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
