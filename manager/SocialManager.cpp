/*
 * Connects the game with the player's friends: it pages friend lists from the platform into the
 * local store, fetches score rankings behind a loading overlay, sends templated messages, posts
 * social actions to the game server, and shares text or pictures to outside services. One instance
 * holds the state in between: the paging position, the flag that a ranking request has been
 * answered, and the table of share plug-ins. The two friend lists use the same paging state, so an
 * init call has to come before either list is fetched from its start. Results come back through
 * callbacks, mostly after the starting call has returned.
 */
#include "manager/SocialManager.h"

#include <cctype>

#include "Classes/Util/LazyJSON.h"
#include "Classes/Util/RequestParam.h"
#include "Classes/Util/TemplateModel.h"
#include "app/LoadingState.h"
#include "app/StateManager.h"
#include "app/TitleScene.h"
#include "bridge/device/JavaStaticCall.h"
#include "bridge/device/OpenUrl.h"
#include "bridge/device/ServiceSettings.h"
#include "bridge/tracking/TrackingManager.h"
#include "bridge/tracking/TrackingSocialModel.h"
#include "bridge/KeywordFilter.h"
#include "bridge/kivo/KivoAuthProvider.h"
#include "manager/UserDataManager.h"
#include "master/MasterGameTextModel.h"
#include "model/FriendModel.h"
#include "model/SocialRankingPlayerModel.h"
#include "model/StoneSharingContainerModel.h"
#include "model/UserTowerSupportContainerModel.h"
#include "platform/base/Log.h"
#include "platform/dispatch/Queue.h"
#include "platform/engine/Director.h"
#include "platform/engine/Plugins.h"
#include "platform/engine/RefCounted.h"
#include "store/SharedJson.h"
#include "store/UserDefaultManager.h"
#include "ui/MessageDialog.h"

namespace tovra {

// Filled by the constructor when still empty and handed on by setupTwitterPlugin, which runs only
// at the end of loadPlugin; a change made after that is not passed to the plug-in.
std::string SocialManager::sTwitterKey;
std::string SocialManager::sTwitterSecret;

namespace {

// Looked up afresh for each call and may be null, so the callers test the pointer before using it.
// Holding the shared pointer in a local keeps the provider alive for the length of the call.
std::shared_ptr<vek::KivoAuthProvider> provider() { return vek::KivoAuthProvider::getKivoProvider(); }

UserDataManager* users() { return UserDataManager::getInstance(); }

// Takes the length from the string, so the text need not end in a zero byte. Text that is not a
// JSON object or array gives a null pointer, which the callers have to test.
std::shared_ptr<json_t> parse(const std::string& text) {
    return adoptJson(json_loadb(text.data(), text.size(), 0, nullptr));
}

// The common start of the actions aimed at a set of friends; the caller adds its own parameters to
// the returned map before sending it.
RequestParamMap socialIdsParam(const std::vector<std::string>& socialIds) {
    RequestParamMap params;
    params.emplace(RequestParam::createStringArray("social_ids", socialIds));
    return params;
}

// Null for a failed status or an answer without a body, so the callbacks that receive the
// container must accept null. The parsed answer is written back to text because the container is
// built from a string.
std::shared_ptr<StoneSharingContainerModel> stoneSharingOf(int status, const std::shared_ptr<json_t>& json) {
    if (status != 0 || !json) return nullptr;
    return StoneSharingContainerModel::createFromJsonString(dumpCompactJson(json.get()));
}

}  // namespace

// Made on first use and never deleted, so the destructor does not run for this instance. The
// constructor runs inside the initialisation of the static, so nothing it calls may call
// getInstance again.
SocialManager* SocialManager::getInstance() {
    static SocialManager* instance = new SocialManager();
    return instance;
}

// --- platform pass-throughs ---

void SocialManager::getMyProfile(TextCallback callback) {
    // Without a provider nothing is asked and the callback does not run; the same holds for the
    // next three calls.
    if (auto p = provider()) p->getMyProfile(std::move(callback));
}

void SocialManager::getProfiles(const std::vector<std::string>& socialIds, TextCallback callback) {
    if (auto p = provider()) p->getProfiles(socialIds, std::move(callback));
}

void SocialManager::getMyGameFriends(int start, int count, TextCallback success, FailureCallback failure) {
    if (auto p = provider()) p->getGameFriendList(start, count, std::move(success), std::move(failure));
}

void SocialManager::getMyFriends(int start, int count, TextCallback success, FailureCallback failure) {
    if (auto p = provider()) p->getFriendList(start, count, std::move(success), std::move(failure));
}

// This and the next two getters give an empty text when there is no provider, so callers need no
// null check but must allow for an empty result.
std::string SocialManager::getCachedSocialId() {
    auto p = provider();
    return p ? p->getCachedMid() : std::string();
}

std::string SocialManager::getCachedDisplayName() {
    auto p = provider();
    return p ? p->getCachedDisplayName() : std::string();
}

std::string SocialManager::getCachedPictureUrl() {
    auto p = provider();
    return p ? p->getCachedPictureUrl() : std::string();
}

// --- the stored friend lists ---

void SocialManager::resetPaging() {
    // Puts both lists' common position back to the first page. Clearing the in-flight flag as well
    // lets the next update start a request at once.
    friendPageInFlight_ = false;
    nextStart_ = 0;
    total_ = 0;
    pagesFetched_ = 0;
}

// Only the paging starts again; the stored game friends stay readable while the new pages come in.
// The non-game list below is emptied instead.
void SocialManager::initMyGameFriendsCache() { resetPaging(); }

void SocialManager::initMyNonGameFriendsCache() {
    resetPaging();
    // Stays false until the last page has been taken, so a list that is only partly fetched is not
    // reported as ready.
    nonGameFriendInitialized_ = false;
    users()->deleteByType(UserDataManager::BLOCK_SOCIAL_NON_GAME_FRIENDS);
}

// Writes one page of contacts to the block of the chosen list. A missing or non-array "contacts"
// stores nothing and gives false; otherwise the result is that of the commit.
bool SocialManager::storeFriendPage(bool gameFriends, json_t* contacts) {
    if (!json_is_array(contacts)) return false;
    // Contacts without a platform user id have no key to be stored under.
    auto kept = adoptJson(json_array());
    size_t i;
    json_t* contact;
    json_array_foreach(contacts, i, contact) {
        if (json_is_object(contact) && !LazyJSON::getStringByPath(contact, "mid").empty()) {
            // Append adds a reference of its own, so the contact is held by both the page and the
            // kept array, and each can be released independently.
            json_array_append(kept.get(), contact);
        }
    }
    const std::string& block =
        gameFriends ? UserDataManager::BLOCK_SOCIAL_GAME_FRIENDS : UserDataManager::BLOCK_SOCIAL_NON_GAME_FRIENDS;
    // The batch is opened on the same block that the update below writes to; the two choices by
    // gameFriends must stay in step. The commit comes after the update so that it covers the whole
    // page.
    DataStore::Batch batch(*users(), block);
    if (gameFriends) {
        users()->updateSocialGameFriendsCache(kept.get());
    } else {
        users()->updateSocialNonGameFriendsCache(kept.get());
    }
    return batch.commit();
}

// Takes one answer and returns true when the list is finished, false when another page is to be
// asked for from nextStart_. With a total of 120, answers of start 0 count 50 and start 50 count
// 50 give next starts 50 and 100 and return false; start 100 count 20 gives 120 and returns true.
bool SocialManager::takeFriendPage(bool gameFriends, const std::string& text) {
    // Counted before anything is tested, so an unreadable page counts towards the limit too.
    ++pagesFetched_;
    auto page = parse(text);
    // An answer that cannot be parsed ends the list, as there is no position to go on from.
    if (!page) return true;
    const int start = LazyJSON::getIntegerByPath(page.get(), "start");
    const int total = LazyJSON::getIntegerByPath(page.get(), "total");
    const int count = LazyJSON::getIntegerByPath(page.get(), "count");
    if (count > 0) storeFriendPage(gameFriends, json_object_get(page.get(), "contacts"));
    // A page that reports no total keeps the one learned earlier. If no page has given a total
    // yet, total_ is 0 and the next test ends the list.
    if (total != 0) total_ = total;
    nextStart_ = start + count;
    if (nextStart_ >= total_) return true;
    // A stop for answers whose total is never reached. The test is "greater than", so with a limit
    // of 3 the fourth answer would be the one that ends the list.
    if (pagesFetched_ > MAX_FRIEND_PAGES) return true;
    // The game list also ends on a page without a total of its own: count 10 and total 0, after an
    // earlier total of 120, ends it here, while the other list goes on as long as count is not 0.
    if (gameFriends) return count < 1 || total <= 0;
    return count == 0;
}

// Asks for one page, starting at nextStart_. The completion runs when the list is finished or the
// request fails; after a page in the middle it does not run, and the next call fetches the page
// that follows.
void SocialManager::updateFriendsCache(bool gameFriends, Completion completion) {
    // One request at a time for both lists together, since they use one position. A call made
    // meanwhile is dropped and its completion does not run.
    if (friendPageInFlight_) return;
    auto p = provider();
    // Nothing can be fetched, so the caller is released at once; nonGameFriendInitialized_ is left
    // as it was.
    if (!p) {
        if (completion) completion();
        return;
    }
    // Set before the request goes out: were it set afterwards, an answer given within the call
    // would clear it first and it would then stay set, blocking later updates.
    friendPageInFlight_ = true;
    auto page = [this, gameFriends, completion](std::string text) {
        // Cleared before the completion runs, so that the completion may itself start the next
        // update.
        friendPageInFlight_ = false;
        if (!takeFriendPage(gameFriends, text)) return;
        if (!gameFriends) nonGameFriendInitialized_ = true;
        if (completion) completion();
    };
    // The completion gets no sign of the failure. The position is unchanged, so a later call asks
    // for the same page again, and the non-game list is not marked as ready.
    auto failure = [this, completion](int, std::string) {
        friendPageInFlight_ = false;
        if (completion) completion();
    };
    if (gameFriends) {
        p->getGameFriendList(nextStart_, FRIEND_PAGE_SIZE, std::move(page), std::move(failure));
    } else {
        p->getFriendList(nextStart_, FRIEND_PAGE_SIZE, std::move(page), std::move(failure));
    }
}

void SocialManager::updateMyGameFriendsCache(Completion completion) { updateFriendsCache(true, std::move(completion)); }

void SocialManager::updateMyNonGameFriendsCache(Completion completion) {
    updateFriendsCache(false, std::move(completion));
}

std::shared_ptr<FriendModel> SocialManager::getMyGameFriendCache(const std::string& socialId) {
    return users()->getSocialGameFriendInfo(socialId);
}

std::vector<std::shared_ptr<FriendModel>> SocialManager::getMyGameFriendsCache(int start, int count) {
    return users()->getSocialGameFriendsCache(start, count);
}

std::vector<std::shared_ptr<FriendModel>> SocialManager::getMyNonGameFriendsCache(int start, int count) {
    return users()->getSocialNonGameFriendsCache(start, count);
}

int SocialManager::getGameFriendsTotalCountCache() { return users()->getSocialGameFriendsTotalCount(); }

int SocialManager::getNonGameFriendsTotalCountCache() { return users()->getSocialNonGameFriendsTotalCount(); }

int SocialManager::getFriendsTotalCountCache() {
    return getGameFriendsTotalCountCache() + getNonGameFriendsTotalCountCache();
}

// --- friend ranking ---

void SocialManager::getRankingScoreList(int rankingId, int start, int count, RankingSuccess success,
                                        FailureCallback failure) {
    // The overlay runs whatever the first answer leaves here when it pops, so the caller's
    // callback runs once the overlay has left the stack.
    auto afterClose = std::make_shared<std::function<void()>>();
    // The overlay may be null; finish below then answers without one. It is held weakly because
    // its scene can go away before the platform answers.
    LoadingState* loading = LoadingState::create(LoadingState::TYPE_CENTER_DIMMED);
    engine::Weak<LoadingState> overlay(loading);
    if (loading) {
        // The callback holds the shared slot and not a function, since what to run is not known
        // until the answer has come.
        StateManager::getInstance()->pushState(loading, [afterClose](State::StateEvent) {
            if (*afterClose) (*afterClose)();
        });
    }
    // Both platform callbacks test and set this flag, so only the first answer is passed on and a
    // later one is ignored.
    rankingAnswered_ = false;
    // Every outcome goes through here. The slot is filled before done() is called, because the
    // overlay's pop callback reads it.
    auto finish = [afterClose, overlay](std::function<void()> then) {
        *afterClose = std::move(then);
        LoadingState* state = overlay.get();
        if (state && StateManager::getInstance()->isOnStack(state)) {
            // Covered by a notice or another overlay, it closes once it is on top again.
            state->done();
        } else {
            // No overlay to close (none could be shown, or its scene went): answer at once.
            auto run = std::move(*afterClose);
            *afterClose = nullptr;
            // The function was moved out and the slot set to null before this call, so a pop
            // callback arriving later finds nothing to run and the caller is answered once.
            if (run) run();
        }
    };
    auto p = provider();
    if (!p) {
        rankingAnswered_ = true;
        // Goes through finish as well, so that the overlay pushed above is closed before the
        // failure reaches the caller.
        finish([failure] {
            if (failure) failure(-1, "no platform provider");
        });
        return;
    }
    p->getRankingScoreList(
        rankingId, start, count,
        [this, success, finish](std::string text) {
            if (rankingAnswered_) return;
            rankingAnswered_ = true;
            // An unreadable answer, or one without a "data" array, still counts as a success with
            // an empty list.
            std::vector<std::shared_ptr<SocialRankingPlayerModel>> rows;
            auto answer = parse(text);
            json_t* data = json_is_object(answer.get()) ? json_object_get(answer.get(), "data") : nullptr;
            if (json_is_array(data)) {
                size_t i;
                json_t* element;
                json_array_foreach(data, i, element) {
                    auto row = SocialRankingPlayerModel::create(element);
                    // The first element that gives no row ends the reading; the rows before it are
                    // kept.
                    if (!row) break;
                    // The rank is the place within this answer, counted from 1: the third element
                    // gets 3 whatever start was asked for.
                    row->setRank(static_cast<int>(i) + 1);
                    rows.push_back(std::move(row));
                }
            }
            finish([success, rows = std::move(rows)] {
                if (success) success(rows);
            });
        },
        [this, failure, finish](int code, std::string text) {
            if (rankingAnswered_) return;
            rankingAnswered_ = true;
            finish([failure, code, text = std::move(text)] {
                if (failure) failure(code, text);
            });
        });
}

// --- platform messages ---

void SocialManager::sendMessage(const std::vector<std::string>& socialIds, const std::string& templateId,
                                const Params& params) {
    auto p = provider();
    if (!p) return;
    // The outcome is deliberately not used: the empty callback ignores it, so the senders below
    // cannot tell whether a message arrived.
    p->sendMessage(socialIds, templateId, params, {}, {}, {}, [](bool, std::string, std::string) {});
}

void SocialManager::sendMessageAddFloor(const std::vector<std::string>& socialIds, const std::string& ownName,
                                        int floor) {
    sendMessage(socialIds, "add_floor1", {{"person_name", ownName}, {"floor_num", std::to_string(floor)}});
}

void SocialManager::sendMessageGiftGem(const std::vector<std::string>& socialIds, const std::string& ownName) {
    sendMessage(socialIds, "gift_gem1", {{"person_name", ownName}});
}

void SocialManager::sendMessageInvite(const std::vector<std::string>& socialIds, const std::string& ownName) {
    sendMessage(socialIds, "invite1", {{"person_name", ownName}});
}

void SocialManager::sendMessagePower(const std::vector<std::string>& socialIds, const std::string& ownName, int n) {
    // Picks the template by the count: 1 or less takes "power1", 2 or more takes "power2". The
    // number itself is not sent.
    sendMessage(socialIds, n <= 1 ? "power1" : "power2", {{"person_name", ownName}});
}

void SocialManager::sendMessageComeback(const std::vector<std::string>& socialIds, const std::string& ownName,
                                        int) {
    sendMessage(socialIds, "comeback1", {{"person_name", ownName}});
}

void SocialManager::sendMessagePresent(const std::vector<std::string>& socialIds, const std::string& templateId,
                                       const std::string& ownName, const std::string& itemName,
                                       const std::string& eventName, const std::string& eventEndDate) {
    Params params;
    // Empty values are left out of the map entirely, so the template receives only the keys that
    // have a text.
    auto put = [&](const char* key, const std::string& value) {
        if (!value.empty()) params[key] = value;
    };
    put("person_name", ownName);
    put("item_name", itemName);
    put("event_name", eventName);
    put("event_end_date", eventEndDate);
    sendMessage(socialIds, templateId, params);
}

// --- social server actions ---

void SocialManager::getComebackStatusAsync(const std::vector<std::string>& socialIds, SocialIdsCallback callback) {
    // Passes on the ids of the friends the server marks as dormant. The list is empty when the
    // status is not 0 or the answer has no "friend_infos" array, so the status is needed to tell a
    // failure from no dormant friends.
    auto params = socialIdsParam(socialIds);
    users()->requestGameServerAsync(
        "social/friend_info/get", 1, &params, [callback](int status, std::shared_ptr<json_t> json) {
            std::vector<std::string> dormant;
            json_t* infos = status == 0 && json ? json_object_get(json.get(), "friend_infos") : nullptr;
            if (json_is_array(infos)) {
                size_t i;
                json_t* info;
                json_array_foreach(infos, i, info) {
                    // An entry that is not an object is skipped rather than ending the loop, so
                    // the entries after it still count.
                    if (!json_is_object(info)) continue;
                    const std::string id = LazyJSON::getStringByPath(info, "social_id");
                    if (LazyJSON::getBoolByPath(info, "is_dormant") && !id.empty()) dormant.push_back(id);
                }
            }
            if (callback) callback(status, std::move(dormant));
        });
}

void SocialManager::itemShareAsync(const std::vector<std::string>& socialIds, int sharingPatternId, int endTime,
                                   StatusCallback callback) {
    auto params = socialIdsParam(socialIds);
    params.emplace(RequestParam::createInt("sharing_pattern_id", sharingPatternId));
    params.emplace(RequestParam::createInt("end_time", endTime));
    users()->requestGameServerAsync("social/item/share", 1, &params, [callback](int status, std::shared_ptr<json_t>) {
        if (callback) callback(status);
    });
}

void SocialManager::gemShareAsync(const std::vector<std::string>& socialIds, const std::string& orderId,
                                  const std::string& gemPatternId, StatusCallback callback) {
    auto params = socialIdsParam(socialIds);
    params.emplace(RequestParam::createString("order_id", orderId));
    params.emplace(RequestParam::createString("sharing_gem_pattern_id", gemPatternId));
    users()->requestGameServerAsync(
        "social/gem/share", 1, &params,
        [callback](int status, std::shared_ptr<json_t>) {
            if (callback) callback(status);
        },
        false, false);
}

void SocialManager::stoneShareAsync(const std::vector<std::string>& socialIds, StoneSharingCallback callback) {
    auto params = socialIdsParam(socialIds);
    users()->requestGameServerAsync("social/stone/share", 1, &params,
                                    [callback](int status, std::shared_ptr<json_t> json) {
                                        if (callback) callback(status, stoneSharingOf(status, json));
                                    });
}

void SocialManager::stoneSharedListAsync(StoneSharingCallback callback) {
    users()->requestGameServerAsync("social/stone/shared_list", 1, [callback](int status, std::shared_ptr<json_t> json) {
        if (callback) callback(status, stoneSharingOf(status, json));
    });
}

void SocialManager::towerSupportRequest(int towerType, int floorBlockIndex, const std::vector<std::string>& socialIds,
                                        StatusCallback callback) {
    auto params = socialIdsParam(socialIds);
    params.emplace(RequestParam::createInt("tower_type", towerType));
    params.emplace(RequestParam::createInt("floor_block_index", floorBlockIndex));
    users()->requestGameServerAsync("tower/support/request", 1, &params,
                                    [callback](int status, std::shared_ptr<json_t>) {
                                        if (callback) callback(status);
                                    });
}

// On status 0 the callback gets a newly created container when the answer has no body or cannot be
// turned into one; for other statuses it gets null. Callers therefore look at the status before
// using the container.
void SocialManager::towerSupportList(int towerType, int floorBlockIndex, TowerSupportCallback callback) {
    RequestParamMap params;
    params.emplace(RequestParam::createInt("tower_type", towerType));
    params.emplace(RequestParam::createInt("floor_block_index", floorBlockIndex));
    users()->requestGameServerAsync(
        "tower/support/list", 1, &params, [callback](int status, std::shared_ptr<json_t> json) {
            std::shared_ptr<UserTowerSupportContainerModel> supports;
            if (status == 0) {
                if (json) supports = UserTowerSupportContainerModel::createFromJsonString(dumpCompactJson(json.get()));
                if (!supports) supports = UserTowerSupportContainerModel::create();
            }
            if (callback) callback(status, std::move(supports));
        });
}

// --- guest login ---

void SocialManager::leadLogin(Completion completion) {
    auto p = provider();
    if (!p) return;
    // The completion runs only after a successful login. A failure is told to the player in a
    // dialog and not to the caller.
    p->leadKivoLogin(
        [completion] {
            if (completion) completion();
        },
        [](int code, std::string) {
            // The code is appended in brackets, so a failure with code 7 ends in " (7)".
            const std::string text = MasterGameTextModel::get("txt_network_error_common") + " (" +
                                     std::to_string(code) + ")";
            MessageDialog* dialog = MessageDialog::create(text, GRAVITY_DEFAULT);
            if (!dialog) return;
            State::Callback closed;
            // For this code alone, closing the dialog wipes the player's data, the settings and
            // the filter's authorization, then goes to the title scene. For other codes closed
            // stays empty and the dialog just closes.
            if (code == LOGIN_RESET_CODE) {
                closed = [](State::StateEvent) {
                    // The three resets come before the title scene is created, so the new scene is
                    // built after the old state has been cleared.
                    UserDataManager::getInstance()->reset();
                    UserDefaultManager::getInstance()->reset();
                    tarnix::KeywordFilter::getInstance()->resetAuthorization();
                    if (engine::Scene* title = TitleScene::createScene()) {
                        engine::Director::instance()->replaceScene(title);
                    }
                };
            }
            StateManager::getInstance()->pushState(dialog, std::move(closed));
        });
}

// --- sharing to outside services ---

std::string SocialManager::getShareMessage(const std::string& gameTextKey, const std::string& towerName,
                                           const std::string& towerCode) {
    // The footer's two placeholders are filled from the arguments; the result is the text of the
    // given key, a blank line and the footer.
    auto footer = TemplateModel::create(MasterGameTextModel::get("txt_share_message_footer"));
    footer->assign("#tower_name#", towerName);
    footer->assign("#tower_code#", towerCode);
    return MasterGameTextModel::get(gameTextKey) + "\n\n" + footer->toString();
}

// The table of share plug-ins, made with the manager.

SocialManager::SocialManager() {
    // A value already present is kept. Both must be filled before loadPlugin, which ends by
    // passing them to the Twitter plug-in.
    if (sTwitterKey.empty()) sTwitterKey = ServiceSettings::get(ServiceSettings::TWITTER_KEY);
    if (sTwitterSecret.empty()) sTwitterSecret = ServiceSettings::get(ServiceSettings::TWITTER_SECRET);
    loadPlugin();
}

SocialManager::~SocialManager() { unloadPlugin(); }

void SocialManager::loadPlugin() {
    for (const char* name : {"ShareTwitter", "ShareFacebook", "ShareEmail"}) {
        engine::plugins::Plugin* plugin = engine::plugins::Registry::load(name);
        // The static_cast has no run-time check of its own, so a plug-in may enter the table only
        // after isSharePlugin has confirmed its kind.
        if (plugin && plugin->isSharePlugin()) {
            sharePlugins_[name] = static_cast<engine::plugins::SharePlugin*>(plugin);
        } else {
            platform::log(platform::Priority::Warn, "social", "share plug-in %s not loaded", name);
        }
    }
    setupTwitterPlugin();
}

void SocialManager::setupTwitterPlugin() {
    auto it = sharePlugins_.find("ShareTwitter");
    // A plug-in that could not be loaded has no entry, and there is then nothing to configure.
    if (it == sharePlugins_.end()) return;
    it->second->configDeveloperInfo({{"TwitterKey", sTwitterKey}, {"TwitterSecret", sTwitterSecret}});
}

void SocialManager::unloadPlugin() {
    // The table holds plain pointers, so it is cleared straight after the unloading and no entry
    // outlives its plug-in.
    for (const auto& [name, plugin] : sharePlugins_) engine::plugins::Registry::unload(name);
    sharePlugins_.clear();
}

void SocialManager::shareByPlugin(const std::string& name, const std::map<std::string, std::string>& info,
                                  ShareCallback callback) {
    // The name must be one of those loaded in loadPlugin. The keys of info differ between
    // plug-ins: the picture goes as "imageUrl" to Facebook but as "SharedImagePath" to Twitter and
    // mail.
    auto it = sharePlugins_.find(name);
    if (it == sharePlugins_.end()) {
        // Answered through the main queue, as a plug-in answers: the caller's share is under way
        // (its overlay pushed) before the answer arrives.
        if (callback) {
            dispatch::main().async([callback] { callback(PLUGIN_NOT_LOADED, PLUGIN_NOT_LOADED_MESSAGE); });
        }
        return;
    }
    it->second->share(info, [callback](int code, std::string message) {
        if (callback) callback(code, std::move(message));
    });
}

void SocialManager::shareMessage(ShareType type, Service service, const std::string& text,
                                 const std::string& imagePath, ShareCallback callback) {
    switch (service) {
        case SERVICE_FACEBOOK:
            shareMessageToFacebook(text, imagePath, std::move(callback));
            break;
        case SERVICE_TWITTER:
            shareMessageToTwitter(text, imagePath, std::move(callback));
            break;
        case SERVICE_KIVO:
            shareMessageByKivo(text);
            // Reported as done as soon as the launch has been requested; what the player does in
            // the other app is not known here. This callback runs before the share is recorded
            // below.
            if (callback) callback(0, KIVO_SHARE_MESSAGE);
            break;
        case SERVICE_MAIL:
            shareMessageByMail(text, imagePath, std::move(callback));
            break;
        default:
            break;
    }
    // Recorded when the share starts, whatever its outcome.
    auto record = TrackingSocialModel::create(UserDataManager::getInstance()->getUid());
    record->updateSocialInfo(type, service, 1);
    TrackingManager::getInstance()->addEvent(record);
}

void SocialManager::shareMessageToFacebook(const std::string& text, const std::string& imagePath,
                                           ShareCallback callback) {
    // A logged-in player posts at once. Otherwise the login comes first, and the callback runs
    // once in either case: with the login's error, or with the result of the post.
    if (engine::plugins::SocialAgent::getInstance()->isLoggedIn()) {
        postToFacebook(text, imagePath, std::move(callback));
        return;
    }
    // The text, path and callback are captured by value, as the login may answer after this call
    // has returned and its reference arguments are gone.
    loginFacebook([this, text, imagePath, callback](int code, std::string message) {
        if (code == 0) {
            postToFacebook(text, imagePath, callback);
        } else if (callback) {
            callback(code, std::move(message));
        }
    });
}

void SocialManager::postToFacebook(const std::string& text, const std::string& imagePath, ShareCallback callback) {
    if (imagePath.empty()) {
        engine::plugins::SocialAgent::getInstance()->request(
            "me/feed", engine::plugins::SocialAgent::Method::Post, {{"message", text}},
            [callback](int code, std::string message) {
                if (callback) callback(code, std::move(message));
            });
        return;
    }
    // With a picture only the picture is posted; the text is not sent.
    shareByPlugin("ShareFacebook", {{"imageUrl", imagePath}}, std::move(callback));
}

void SocialManager::shareMessageToTwitter(const std::string& text, const std::string& imagePath,
                                          ShareCallback callback) {
    shareByPlugin("ShareTwitter", {{"SharedText", text}, {"SharedImagePath", imagePath}}, std::move(callback));
}

void SocialManager::shareMessageByMail(const std::string& text, const std::string& imagePath,
                                       ShareCallback callback) {
    shareByPlugin("ShareEmail", {{"SharedText", text}, {"SharedImagePath", imagePath}}, std::move(callback));
}

void SocialManager::shareMessageByKivo(const std::string& text) {
    // The text goes as it is: the activity builds the address from the scheme and the
    // parameter, and encodes the parameter so that it cannot add a path or query of its own.
    OpenUrl::getInstance()->launchParam(KIVO_SCHEME, text);
}

void SocialManager::loginFacebook(ShareCallback callback) {
    engine::plugins::SocialAgent* agent = engine::plugins::SocialAgent::getInstance();
    // Already logged in counts as success, and the callback then runs before this call returns.
    if (agent->isLoggedIn()) {
        if (callback) callback(0, "");
        return;
    }
    agent->login(FACEBOOK_PERMISSIONS, [callback](int code, std::string message) {
        if (callback) callback(code, std::move(message));
    });
}

bool SocialManager::isLogin(Service service) {
    // Facebook is the only service with a login here, so the answer is false for the others,
    // including those that can be shared to without one.
    return service == SERVICE_FACEBOOK && engine::plugins::SocialAgent::getInstance()->isLoggedIn();
}

void SocialManager::login(Service service, ShareCallback callback) {
    if (service == SERVICE_FACEBOOK) {
        loginFacebook(std::move(callback));
        return;
    }
    // Other services are answered at once with -1, so a caller waiting for the callback is not
    // left hanging.
    if (callback) callback(-1, "Not Yet Implemented");
}

void SocialManager::logout(Service service) {
    if (service == SERVICE_FACEBOOK) engine::plugins::SocialAgent::getInstance()->logout();
}

std::string SocialManager::getAppLinks() { return MasterGameTextModel::get("txt_facebook_app_links"); }

std::string SocialManager::getShortAppURL() { return MasterGameTextModel::get("txt_share_app_short_url"); }

bool SocialManager::hasKIVO() {
    // The class path, method name and signature must match a static Java method exactly, as they
    // are looked up by text at run time; "()Z" means no arguments and a boolean result.
    JavaStaticCall call("net/corvane/tovra/TovraActivity", "hasKIVO", "()Z");
    return call.callBool();
}

}  // namespace tovra
