// vek::KivoAuthProvider: the publisher platform's provider. Requests go to the Java wrapper
// "net.corvane.KivoWrapper"; its answers come back through the wrapper's native methods,
// which hand them to the main-thread queue, so every stored callback runs on the main thread
// after the request call has returned. Each request kind has one stored callback slot: a newer
// request replaces it, a slot is never cleared, and an answer that finds its slot empty is
// dropped. Main thread only, apart from the slots' answer side.
//
// The login runs: the platform's login, its verification of the answer, the parent SDK's
// authorisation of the device, and (except on a first login) the parent SDK's user identifier
// and the game server's check of the login ("kivolib/api/verify"). The provider reaches the
// player-data store through the one seam PlayerData, which that store installs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bridge/CallbackSlot.h"
#include "bridge/kivo/AuthProvider.h"

namespace tovra {
class GameServerRequest;
}

namespace vek {

// One store product: every member of its JSON object as text.
using ProductMap = std::map<std::string, std::string>;

extern const char* const JSONKeyAccessToken;   // "accessToken"
extern const char* const JSONKeyVerifyToken;   // "verifyToken"
extern const char* const JSONKeyLoginType;     // "loginType"
extern const char* const JSONKeyProfileModel;  // "profileModel"
extern const char* const JSONKeyDisplayName;   // "displayName"
extern const char* const JSONKeyMid;           // "mid"
extern const char* const JSONKeyPictureUrl;    // "pictureUrl"
extern const char* const JSONKeyProductId;     // "product_id"

class KivoAuthProvider : public AuthProvider {
public:
    static const std::string name;  // "KIVO"

    // The receiver of the wrapper's answers; it only knows its owner.
    class AndroidImpl {
    public:
        explicit AndroidImpl(KivoAuthProvider* owner) : owner_(owner) {}
        KivoAuthProvider* owner() const { return owner_; }

    private:
        KivoAuthProvider* owner_;
    };

    // The stored callbacks, one per request kind (shared by every provider object).
    struct Slots {
        tarnix::CallbackSlot<> loginSuccess;
        tarnix::CallbackSlot<int, std::string> loginFailure;
        tarnix::CallbackSlot<int, int, std::string> purchase;
        tarnix::CallbackSlot<std::string> profile;
        tarnix::CallbackSlot<std::string> profiles;
        tarnix::CallbackSlot<std::string> friendsSuccess;
        tarnix::CallbackSlot<int, std::string> friendsFailure;
        tarnix::CallbackSlot<std::string> gameFriendsSuccess;
        tarnix::CallbackSlot<int, std::string> gameFriendsFailure;
        tarnix::CallbackSlot<std::string> rankingSuccess;
        tarnix::CallbackSlot<int, std::string> rankingFailure;
        tarnix::CallbackSlot<std::vector<ProductMap>> storeList;
        tarnix::CallbackSlot<std::string> gameToken;
        tarnix::CallbackSlot<int, std::string> verify;
        tarnix::CallbackSlot<bool, std::string, std::string> message;
    };
    static Slots& slots();

    // What the login needs of the player-data store, installed by that store: keeping the
    // uid of a login (as the player's and as the last signed-in one) and making a signed
    // game-server request for a URL and user id. Main thread.
    struct PlayerData {
        std::function<void(const std::string& uid)> identity;
        std::function<std::shared_ptr<tovra::GameServerRequest>(const std::string& url, const std::string& uid)>
            request;
    };
    static void setPlayerData(PlayerData playerData);

    KivoAuthProvider();

    // The factory's provider as this class (empty until the wrapper's set-up has made it).
    static std::shared_ptr<KivoAuthProvider> getKivoProvider();

    void login(LoginSuccess success, Failure failure) override;
    // The wrapper's reset (the platform forgets its login).
    void reset() override;
    // The parent SDK's identifiers as {"x_app_id", "x_uid"}; the option is not used.
    void queryXUID(XuidSuccess success, Failure failure, int option) override;
    std::string getName() override;
    void getFriendList(int a, int b, TextSuccess success, Failure failure) override;
    void getGameFriendList(int a, int b, TextSuccess success, Failure failure) override;
    virtual void getRankingScoreList(int a, int b, int c, TextSuccess success, Failure failure);

    // The platform's login of a guest into a full account, through the wrapper. This platform
    // build does not offer it: the wrapper (and, without a wrapper, the provider itself) answers
    // the failure (-1, "Not Implemented. Your device is Android").
    void leadKivoLogin(LoginSuccess success, Failure failure);
    bool isLoggedIn() const { return loggedIn_; }
    bool isAuthorised() const { return authorised_; }
    // The authorisation text of a first login: {"access_token","verify_token","country_code",
    // "language_code"} as compact JSON.
    std::string getPayload();

    void beginLoginFlow() { loginInProgress_ = true; }
    void endLoginFlow() { loginInProgress_ = false; }
    bool isLoginInProgress() const { return loginInProgress_; }
    // True while the parent SDK has no device id yet.
    bool isFirstLogin();

    void verifyKivoAuth(std::function<void(int, std::string)> callback);
    // On return to the foreground: the platform's notice, then a re-verification of the login.
    void handleOnForeground();
    // False once the platform reported the login no longer valid, until the next login.
    bool isKivoVerified() const;

    std::string getCachedGameToken();
    std::string getLanguageCode();
    std::string getCountryCode();
    void updateGameToken(TextSuccess callback);
    const std::string& getCachedDisplayName() const { return displayName_; }
    const std::string& getCachedMid() const { return mid_; }
    const std::string& getCachedPictureUrl() const { return pictureUrl_; }
    bool isGuestLogin() const { return loginType_ == 1; }
    const std::string& getAccessToken() const { return accessToken_; }
    const std::string& getVerifyToken() const { return verifyToken_; }

    void parseLoginModel(const std::string& text);
    // Present members replace the cached ones; text that is not JSON changes nothing.
    void parseProfileModel(const std::string& text);

    void getMyProfile(TextSuccess callback);
    void getProfiles(const std::vector<std::string>& ids, TextSuccess callback);
    using MessageCallback = std::function<void(bool, std::string, std::string)>;
    void sendMessage(const std::vector<std::string>& ids, const std::string& templateId,
                     const std::map<std::string, std::string>& params1, const std::map<std::string, std::string>& params2,
                     const std::map<std::string, std::string>& params3, const std::map<std::string, std::string>& params4,
                     MessageCallback callback);
    void showBoardHelp();
    void showBoardNotice();
    void showBoardTerm(const std::string& termId);
    void showNotice(bool flag);
    // Compact JSON written by jansson: an array of texts, an object of text members.
    static std::string vectorToJson(const std::vector<std::string>& list);
    static std::string mapToJson(const std::map<std::string, std::string>& map);

    // The wrapper's answers (main thread).
    void onGameStart(int kind, int status, const std::string& data);
    void onGameExit(int kind, int status, const std::string& message);
    void onGamePause(int kind, int status, const std::string& message);
    void onGameRestart(int kind, int status, const std::string& message);

    AndroidImpl& receiver() { return receiver_; }

    // Billing (billing/KivoAuthProviderBilling.cpp): the gem balance, the products on sale (the game
    // server's lists cut down to what the store offers), reservations on the game server and
    // the store purchase. Game-server outcomes arrive on the main thread; failures as
    // (code, message) pairs.
    using BalanceSuccess = std::function<void(std::map<std::string, int64_t> balance)>;
    using ProductListSuccess = std::function<void(std::string cpId, std::vector<ProductMap> products,
                                                  std::vector<ProductMap> packageSummaries)>;
    using PackProductListSuccess = std::function<void(std::string cpId, std::vector<ProductMap> products)>;
    using StoreListCallback = std::function<void(std::vector<ProductMap> products)>;
    using OrderSuccess = std::function<void(std::string orderId, std::string orderStatus)>;
    using PurchaseCallback = std::function<void(int status, int code, std::string text)>;

    void queryBalance(BalanceSuccess success, Failure failure);
    void queryProductList(ProductListSuccess success, Failure failure);
    void queryPackProductList(int packageId, PackProductListSuccess success, Failure failure);
    void queryGameServerProductList(ProductListSuccess success, Failure failure);
    void queryGameServerPackProductList(int packageId, PackProductListSuccess success, Failure failure);
    // The store's own list of these products. False when the wrapper (or its method) is missing
    // or the call threw: `callback` will never run. The two list queries above then fail with
    // (-1, "") instead of leaving their caller waiting.
    bool queryStoreProductList(const std::vector<std::string>& productIds, StoreListCallback callback);
    void queryOrder(const std::string& productId, const std::string& currencyCode, const std::string& price,
                    const std::string& paymentId, int slotId, OrderSuccess success, Failure failure);
    void queryPackOrder(const std::string& productId, const std::string& currencyCode, const std::string& price,
                        const std::string& packageId, OrderSuccess success, Failure failure);
    // The store purchase. False when the wrapper (or its method) is missing or the call threw:
    // the purchase was not sent and `callback` will never run, so the caller treats it as a
    // failed purchase at once.
    bool doInAppPurchase(const std::string& cpId, const std::string& productId, const std::string& currency,
                         const std::string& price, const std::string& reservationId,
                         const std::string& reservationStatus, PurchaseCallback callback);
    void setVirtualPurchase(bool flag) { virtualPurchase_ = flag; }
    bool getVirtualPurchase() const { return virtualPurchase_; }

private:
    void onKivoLoginSuccess(const std::string& data);
    void onKivoLoginFailed(int code);
    void processAfterLogin();
    void sendVerify();
    // The game server's check of the login for the parent SDK's user id.
    void verifyWithGameServer(const std::string& xuid);
    void callLoginSuccess();
    void callLoginFailure(int code, const std::string& message);

    bool loggedIn_ = false;
    bool authorised_ = false;
    bool firstLogin_ = false;
    bool loginInProgress_ = false;
    bool authorising_ = false;
    AndroidImpl receiver_;
    std::string verifyToken_;
    std::string accessToken_;
    std::string pictureUrl_;
    std::string displayName_;
    std::string mid_;
    int loginType_ = -1;
    bool virtualPurchase_ = false;
    int verifyState_ = 0;
};

}  // namespace vek
