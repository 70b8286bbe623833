// tovra::SocialManager: the player's friends on the publisher platform and the social server
// actions. It forwards profile, friend and ranking queries to the platform provider, fills the
// two friend lists kept in the player-data store page by page (friends who play the game, and
// friends who do not), sends the platform's template messages, runs the seven social server
// actions and leads a guest to the platform login. Its sharing half posts texts and pictures to
// the outside services through the engine's share plug-ins and social agent, records a "social"
// analytics event per share and builds the share texts.
//
// One instance, made on first use and kept until exit. Main thread only: the provider's and the
// request layer's answers arrive on the main thread, so the flags below are plain fields.
#pragma once

#include <jansson.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::plugins {
class SharePlugin;
}

namespace tovra {

class FriendModel;
class SocialRankingPlayerModel;
class StoneSharingContainerModel;
class UserTowerSupportContainerModel;

// What is shared; the analytics record names it "equipment", "game_result", "ranking",
// "battle_photo", "battle_result", "decoration".
enum ShareType : int {
    SHARE_TYPE_EQUIPMENT = 0,
    SHARE_TYPE_GAME_RESULT = 1,
    SHARE_TYPE_RANKING = 2,
    SHARE_TYPE_BATTLE_PHOTO = 3,
    SHARE_TYPE_BATTLE_RESULT = 4,
    SHARE_TYPE_DECORATION = 5,
};

class SocialManager {
public:
    enum Service : int { SERVICE_FACEBOOK = 1, SERVICE_TWITTER = 2, SERVICE_KIVO = 3, SERVICE_MAIL = 4 };

    // The friend pages asked of the platform, and the most answers one fill takes.
    static constexpr int FRIEND_PAGE_SIZE = 30;
    static constexpr int MAX_FRIEND_PAGES = 25;
    // The platform's login code after which the guest's data is reset and the title shown.
    static constexpr int LOGIN_RESET_CODE = 131344;

    using TextCallback = std::function<void(std::string)>;
    using FailureCallback = std::function<void(int code, std::string message)>;
    using Completion = std::function<void()>;
    using StatusCallback = std::function<void(int status)>;
    using ShareCallback = std::function<void(int code, std::string message)>;
    using RankingSuccess = std::function<void(std::vector<std::shared_ptr<SocialRankingPlayerModel>>)>;
    using SocialIdsCallback = std::function<void(int status, std::vector<std::string> socialIds)>;
    using StoneSharingCallback = std::function<void(int status, std::shared_ptr<StoneSharingContainerModel>)>;
    using TowerSupportCallback = std::function<void(int status, std::shared_ptr<UserTowerSupportContainerModel>)>;
    using Params = std::map<std::string, std::string>;

    // Twitter consumer key and secret: build settings, stored before the first getInstance();
    // left empty, the constructor takes them from ServiceSettings. Never logged.
    static std::string sTwitterKey;
    static std::string sTwitterSecret;

    static SocialManager* getInstance();

    // --- platform pass-throughs (answers exactly as the provider gives them) ---
    void getMyProfile(TextCallback callback);
    void getProfiles(const std::vector<std::string>& socialIds, TextCallback callback);
    void getMyGameFriends(int start, int count, TextCallback success, FailureCallback failure);
    void getMyFriends(int start, int count, TextCallback success, FailureCallback failure);
    // The player's own platform user id, display name and picture address as the provider
    // cached them ("" before a profile answer, or without a provider).
    std::string getCachedSocialId();
    std::string getCachedDisplayName();
    std::string getCachedPictureUrl();

    // --- the stored friend lists ---
    // Resets the paging counters; the stored rows stay.
    void initMyGameFriendsCache();
    // Fetches the next page of game friends into the store. While a page of either list is in
    // flight the call does nothing and its completion never runs. The completion runs when the
    // list is complete or given up (a failure, an unreadable page, a short or total-less page,
    // or more than MAX_FRIEND_PAGES answers); otherwise the caller asks again for the next page.
    void updateMyGameFriendsCache(Completion completion);
    // The stored game friend of that platform user id, or none.
    std::shared_ptr<FriendModel> getMyGameFriendCache(const std::string& socialId);
    std::vector<std::shared_ptr<FriendModel>> getMyGameFriendsCache(int start, int count);
    // Resets the paging counters, clears the initialised flag and deletes the stored non-game
    // friends.
    void initMyNonGameFriendsCache();
    // As updateMyGameFriendsCache for the friends who do not play; the fill ends only on count
    // 0, the page limit or the remembered total, and sets the initialised flag when it ends
    // after an answer (a provider failure leaves the flag as it is, so a polling caller asks
    // again).
    void updateMyNonGameFriendsCache(Completion completion);
    std::vector<std::shared_ptr<FriendModel>> getMyNonGameFriendsCache(int start, int count);
    int getFriendsTotalCountCache();
    int getGameFriendsTotalCountCache();
    int getNonGameFriendsTotalCountCache();
    virtual bool getIsNonGameFriendInitialized() { return nonGameFriendInitialized_; }

    // Our addition: one page's contacts written in one DataStore::Batch of the list's block, so a
    // page is one durable commit. Contacts without "mid" are skipped. A crash while the page is
    // written loses that page only. False when `contacts` is not an array or the page could not
    // be stored (the block is then as it was before the page). Main thread.
    bool storeFriendPage(bool gameFriends, json_t* contacts);

    // --- friend ranking ---
    // Shows the loading state; the first answer of the platform closes it, and success(rows) or
    // failure(code, text) runs after it has left the stack. Later answers are dropped.
    void getRankingScoreList(int rankingId, int start, int count, RankingSuccess success, FailureCallback failure);

    // --- platform messages (fire and forget) ---
    void sendMessage(const std::vector<std::string>& socialIds, const std::string& templateId, const Params& params);
    void sendMessageAddFloor(const std::vector<std::string>& socialIds, const std::string& ownName, int floor);
    void sendMessageGiftGem(const std::vector<std::string>& socialIds, const std::string& ownName);
    void sendMessageInvite(const std::vector<std::string>& socialIds, const std::string& ownName);
    void sendMessagePower(const std::vector<std::string>& socialIds, const std::string& ownName, int n);
    void sendMessageComeback(const std::vector<std::string>& socialIds, const std::string& ownName, int n);
    // Each of the four names present only when its text is not empty.
    void sendMessagePresent(const std::vector<std::string>& socialIds, const std::string& templateId,
                            const std::string& ownName, const std::string& itemName, const std::string& eventName,
                            const std::string& eventEndDate);

    // --- social server actions ---
    // The ids of the friends the reply calls dormant, in reply order (empty ids left out).
    void getComebackStatusAsync(const std::vector<std::string>& socialIds, SocialIdsCallback callback);
    void itemShareAsync(const std::vector<std::string>& socialIds, int sharingPatternId, int endTime,
                        StatusCallback callback);
    // Without the loading state and the error dialog.
    void gemShareAsync(const std::vector<std::string>& socialIds, const std::string& orderId,
                       const std::string& gemPatternId, StatusCallback callback);
    void stoneShareAsync(const std::vector<std::string>& socialIds, StoneSharingCallback callback);
    void stoneSharedListAsync(StoneSharingCallback callback);
    void towerSupportRequest(int towerType, int floorBlockIndex, const std::vector<std::string>& socialIds,
                             StatusCallback callback);
    void towerSupportList(int towerType, int floorBlockIndex, TowerSupportCallback callback);

    // --- guest login ---
    // The platform's login of a guest. A failure shows the network error text with the code in
    // round brackets; after code LOGIN_RESET_CODE closing that dialog resets the player's data,
    // the settings and the parent SDK's authorisation and shows the title scene.
    void leadLogin(Completion completion);

    // --- sharing to outside services ---
    // The key's game text, "\n\n", then the footer text with "#tower_name#" and "#tower_code#"
    // filled in.
    std::string getShareMessage(const std::string& gameTextKey, const std::string& towerName,
                                const std::string& towerCode);
    // The answer of a share asked of a plug-in that is not loaded.
    static constexpr int PLUGIN_NOT_LOADED = -1;
    static constexpr const char* PLUGIN_NOT_LOADED_MESSAGE = "plug-in not loaded";
    // What the messenger share answers at once (whether it was sent cannot be known).
    static constexpr const char* KIVO_SHARE_MESSAGE = "Success! Share with KIVO can not verify completion.";
    static constexpr const char* KIVO_SCHEME = "kivo://msg/text/";
    static constexpr const char* FACEBOOK_PERMISSIONS = "public_profile,publish_actions";

    // Posts through the service (1 Facebook, 2 Twitter, 3 messenger, 4 mail; any other posts
    // nothing and never answers), then records the "social" event of the share type and service.
    void shareMessage(ShareType type, Service service, const std::string& text, const std::string& imagePath,
                      ShareCallback callback);
    // Logs in first when the agent is logged out. Without a picture the text goes to the feed;
    // with one only the picture goes to the plug-in ("imageUrl").
    void shareMessageToFacebook(const std::string& text, const std::string& imagePath, ShareCallback callback);
    void shareMessageToTwitter(const std::string& text, const std::string& imagePath, ShareCallback callback);
    void shareMessageByMail(const std::string& text, const std::string& imagePath, ShareCallback callback);
    // Opens the messenger: KIVO_SCHEME and the text as it is go to the activity
    // (OpenUrl::launchParam), which encodes the text into the address. No answer.
    void shareMessageByKivo(const std::string& text);
    // A logged-in agent answers (0, "") at once and is not asked to log in again.
    void loginFacebook(ShareCallback callback);
    bool isLogin(Service service);
    // Any service but Facebook answers (-1, "Not Yet Implemented") at once.
    void login(Service service, ShareCallback callback);
    void logout(Service service);
    std::string getAppLinks();
    std::string getShortAppURL();
    // Asks the game activity; false when it has no such method (or there is no Java VM).
    bool hasKIVO();

    // The share plug-ins by name, filled by the constructor: each of "ShareTwitter",
    // "ShareFacebook", "ShareEmail" that loads as a share plug-in, then the Twitter keys handed
    // over. unloadPlugin() unloads every one and empties the table.
    void loadPlugin();
    void setupTwitterPlugin();
    void unloadPlugin();
    bool hasPlugin(const std::string& name) const { return sharePlugins_.count(name) != 0; }


private:
    SocialManager();
    ~SocialManager();
    void resetPaging();
    void updateFriendsCache(bool gameFriends, Completion completion);
    // One friend page's answer; true when the fill ends with it.
    bool takeFriendPage(bool gameFriends, const std::string& text);
    void shareByPlugin(const std::string& name, const std::map<std::string, std::string>& info,
                       ShareCallback callback);
    void postToFacebook(const std::string& text, const std::string& imagePath, ShareCallback callback);

    bool nonGameFriendInitialized_ = false;
    std::map<std::string, engine::plugins::SharePlugin*> sharePlugins_;  // owned by the registry
    bool rankingAnswered_ = false;
    bool friendPageInFlight_ = false;
    int nextStart_ = 0;
    int total_ = 0;
    int pagesFetched_ = 0;
};

}  // namespace tovra
