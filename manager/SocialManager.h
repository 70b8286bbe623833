// tovra::SocialManager: the player's friends on the publisher platform and the social server
// actions. It forwards profile, friend and ranking queries to the platform provider, fills the
// two friend lists kept in the player-data store page by page (friends who play the game, and
// friends who do not), sends the platform's template messages, runs the seven social server
// actions and leads a guest to the platform login. Sharing to outside services belongs to the
// same class; until that half is built its operations answer a failure code (never success).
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

    // Twitter consumer key and secret: build settings, stored before the first getInstance().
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
    std::string getShareMessage(const std::string& gameTextKey, const std::string& towerName,
                                const std::string& towerCode);
    // Not built yet: these answer SHARE_NOT_AVAILABLE (or false, or nothing).
    static constexpr int SHARE_NOT_AVAILABLE = -1;
    void shareMessage(ShareType type, Service service, const std::string& text, const std::string& imagePath,
                      ShareCallback callback);
    void shareMessageToFacebook(const std::string& text, const std::string& imagePath, ShareCallback callback);
    void shareMessageToTwitter(const std::string& text, const std::string& imagePath, ShareCallback callback);
    void shareMessageByMail(const std::string& text, const std::string& imagePath, ShareCallback callback);
    void shareMessageByKivo(const std::string& text);
    void loginFacebook(ShareCallback callback);
    bool isLogin(Service service);
    void login(Service service, ShareCallback callback);
    void logout(Service service);
    std::string getAppLinks();
    std::string getShortAppURL();
    bool hasKIVO();

private:
    SocialManager() = default;
    void resetPaging();
    void updateFriendsCache(bool gameFriends, Completion completion);
    // One friend page's answer; true when the fill ends with it.
    bool takeFriendPage(bool gameFriends, const std::string& text);
    static void notAvailable(const ShareCallback& callback);

    bool nonGameFriendInitialized_ = false;
    bool rankingAnswered_ = false;
    bool friendPageInFlight_ = false;
    int nextStart_ = 0;
    int total_ = 0;
    int pagesFetched_ = 0;
};

}  // namespace tovra
