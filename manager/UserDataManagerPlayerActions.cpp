// The profile, tower, bookmark, visitor, ranking, campaign, invitation, login-bonus,
// achievement and quota actions of tovra::UserDataManager. Values read from an answer come from
// its top level; a member of another JSON type counts as missing. Main thread.
#include "Classes/Util/LazyJSON.h"
#include "Classes/Util/RequestListText.h"
#include "bridge/tracking/TrackingManager.h"
#include "manager/DuelManager.h"
#include "manager/ServerAction.h"
#include "manager/UserDataManager.h"
#include "model/DecorationModel.h"
#include "model/PlayerModel.h"
#include "model/RankingPlayerModel.h"
#include "model/TowerOwnerModel.h"
#include "model/VisitorListModel.h"
#include "store/SharedJson.h"

namespace tovra {

using namespace action;

// Sends each argument as given, with no check here of the name, the image or the amounts against
// the player's balance. Nothing in this object is changed by the method itself; the caller learns
// the outcome through the status.
void UserDataManager::changeProfileAsync(ProfileType profileType, const std::string& name, const std::string& image,
                                         int presetId, int payingCoins, int payingGems, bool isStartup,
                                         StatusCallback callback) {
    auto params = makeParams();
    addInt(params, "profile_type", profileType);
    addString(params, "name", name);
    addString(params, "image", image);
    addInt(params, "preset_id", presetId);
    addInt(params, "paying_coins", payingCoins);
    addInt(params, "paying_gems", payingGems);
    // The flag travels as the integer 1 or 0, since the parameters are filled through integer and
    // string helpers.
    addInt(params, "is_startup", isStartup ? 1 : 0);
    requestGameServerAsync("profile/change", 1, &params, statusOnly(std::move(callback)));
}

// Both ids go out in one request, so a caller who wants to change just one title still has to pass
// the other one's id.
void UserDataManager::changeTitleAsync(int frontTitleId, int backTitleId, StatusCallback callback) {
    auto params = makeParams();
    addInt(params, "front_title_id", frontTitleId);
    addInt(params, "back_title_id", backTitleId);
    requestGameServerAsync("title/set", 1, &params, statusOnly(std::move(callback)));
}

// The callback is handed over wrapped by statusOnly, so it takes a status and no data from the
// answer. The bookmark stored on this device is not touched in this method.
void UserDataManager::addBookmarkUserAsync(const std::string& userId, StatusCallback callback) {
    auto params = makeParams();
    addString(params, "user_id", userId);
    requestGameServerAsync("bookmark/add", 1, &params, statusOnly(std::move(callback)));
}

// Mirrors addBookmarkUserAsync with the same single parameter; the path alone decides between
// adding and deleting.
void UserDataManager::removeBookmarkUserAsync(const std::string& userId, StatusCallback callback) {
    auto params = makeParams();
    addString(params, "user_id", userId);
    requestGameServerAsync("bookmark/delete", 1, &params, statusOnly(std::move(callback)));
}

// The caller builds the decoration part of the request. The map is taken by value, so the two
// prices added here land in this method's own map and not in one the caller still holds.
void UserDataManager::changeDecorationAsync(int payingCoins, int payingGems, RequestParamMap parameters,
                                            StatusCallback callback) {
    addInt(parameters, "paying_coins", payingCoins);
    addInt(parameters, "paying_gems", payingGems);
    requestGameServerAsync("tower/decoration/change", 1, &parameters, statusOnly(std::move(callback)));
}

// Unlike the plain status requests, this one handles the answer itself in order to report the new
// floor to tracking. The handler keeps this as a raw pointer, so the manager has to be alive when
// the answer arrives.
void UserDataManager::addTowerFloorAsync(TowerType towerType, int floorBlockIndex, int payingCoins, int payingGems,
                                         StatusCallback callback) {
    auto params = makeParams();
    addInt(params, "tower_type", towerType);
    addInt(params, "floor_block_index", floorBlockIndex);
    addInt(params, "paying_coins", payingCoins);
    addInt(params, "paying_gems", payingGems);
    requestGameServerAsync(
        "tower/floor/add", 1, &params,
        [this, callback = std::move(callback)](int status, std::shared_ptr<json_t>) {
            // Tracked only on success and before the callback runs. The height is read when the
            // answer arrives, not when the request is sent.
            if (status == 0) TrackingManager::getInstance()->trackUpdateMyTower(getTowerHeight());
            if (callback) callback(status);
        },
        true, true);
}

// Fetches another player's tower, turns the owner into a PlayerModel and hands out owner and
// decorations together. Status 0 does not promise an owner: an answer without a usable
// owner_player ends in status 0, a null owner and an empty list, so callers have to check both the
// status and the pointer.
void UserDataManager::getNormalTowerInfoAsync(
    std::string userId,
    std::function<void(int status, std::shared_ptr<TowerOwnerModel> owner,
                       std::vector<std::shared_ptr<DecorationModel>> decorations)>
        callback) {
    auto params = makeParams();
    addInt(params, "tower_type", TOWER_TYPE_PLAYER);
    addString(params, "tower_id", userId);
    requestGameServerAsync(
        "tower/info", 1, &params, [this, callback = std::move(callback)](int status, std::shared_ptr<json_t> answer) {
            // The owner is cached whether or not anybody waits for the answer.
            const auto done = [&callback](int s, std::shared_ptr<TowerOwnerModel> owner,
                                          std::vector<std::shared_ptr<DecorationModel>> decorations) {
                // This is the one place that tests for an empty callback, so each exit below can
                // call done freely while the caching steps run in either case.
                if (callback) callback(s, std::move(owner), std::move(decorations));
            };
            if (status != 0) {
                done(status, nullptr, {});
                return;
            }
            // A borrowed pointer. It and whatever is read through it stay valid because answer
            // holds the document until the handler returns.
            const json_t* reply = answer.get();
            std::shared_ptr<PlayerModel> player;
            // If the owner object is missing, player stays null and the tower is still built; the
            // check after it then takes the early exit.
            if (const json_t* owner = LazyJSON::getObjectByPath(reply, "owner_player")) {
                player = PlayerModel::createOtherFromJsonString(dumpCompactJson(owner), true);
            }
            auto tower = TowerOwnerModel::create(
                LazyJSON::getIntegerByPath(reply, "max_height"), player, LazyJSON::getIntegerByPath(reply, "available_at"),
                LazyJSON::getIntegerByPath(reply, "guest_count"), LazyJSON::getIntegerByPath(reply, "cleared_floor"),
                LazyJSON::getIntegerByPath(reply, "reached_floor"));
            // The three setters below need a player, so a tower without one stops here and leaves
            // them uncalled.
            if (!tower || !tower->getPlayer()) {
                done(0, nullptr, {});
                return;
            }
            // The owner is recorded in three places before done is called, so a callback that
            // looks the player up already meets the fresh data.
            setMapPlayer(tower->getPlayer());
            setUserTowerHistory(tower->getPlayer());
            setBookmarkPlayer(tower->getPlayer());
            std::vector<std::shared_ptr<DecorationModel>> decorations;
            size_t i;
            json_t* element;
            // A missing decorations array means no rounds, since jansson reports size 0 for a null
            // array. The elements are borrowed from the answer. Entries that DecorationModel
            // cannot build are dropped, so the list may be shorter than the array.
            json_array_foreach(LazyJSON::getArrayByPath(reply, "owner_tower_decorations"), i, element) {
                if (auto decoration = DecorationModel::create(element)) decorations.push_back(std::move(decoration));
            }
            done(0, tower, decorations);
        });
}

// The status is passed on without being tested, together with whatever visitors the answer held.
// Callers must look at the status to tell a failed request from a player who had no visitors.
void UserDataManager::getVisitorListAsync(
    std::function<void(int status, std::vector<std::shared_ptr<VisitorListModel>> visitors)> callback) {
    auto params = makeParams();
    requestGameServerAsync("visitor/get", 1, &params,
                           [callback = std::move(callback)](int status, std::shared_ptr<json_t> answer) {
                               if (!callback) return;
                               std::vector<std::shared_ptr<VisitorListModel>> visitors;
                               size_t i;
                               json_t* element;
                               json_array_foreach(LazyJSON::getArrayByPath(answer.get(), "visitor_list"), i, element) {
                                   // An entry that yields no model is left out, so the callback
                                   // receives no null pointers.
                                   if (auto visitor = VisitorListModel::create(element)) {
                                       visitors.push_back(std::move(visitor));
                                   }
                               }
                               callback(status, visitors);
                           });
}

// Only the owner's id is taken from the answer; the player itself comes from getMapPlayer. Without
// a callback there is nothing left to do with the answer, though the code has been sent to the
// server all the same.
void UserDataManager::registerTowerCodeAsync(
    std::string towerCode, std::function<void(int status, std::shared_ptr<PlayerModel> owner)> callback) {
    auto params = makeParams();
    addString(params, "tower_code", towerCode);
    requestGameServerAsync("tower/code/set", 1, &params,
                           [this, callback = std::move(callback)](int status, std::shared_ptr<json_t> answer) {
                               if (!callback) return;
                               if (status != 0) {
                                   // On failure the owner is null and no lookup is made.
                                   callback(status, nullptr);
                                   return;
                               }
                               callback(0, getMapPlayer(LazyJSON::getStringByPath(answer.get(), "registered_user_id")));
                           });
}

// A thin form of confirmTowerVisitorSummaryCheckedAsync for callers who do not need to know
// whether the answer was complete. It drops the bool and passes the six numbers on in the same
// order.
void UserDataManager::confirmTowerVisitorSummaryAsync(
    int coins, int counts,
    std::function<void(int status, int level, int max, int current, int previous, int runningDays, int wonItemId)>
        callback) {
    confirmTowerVisitorSummaryCheckedAsync(
        coins, counts,
        [callback = std::move(callback)](int status, bool, int level, int max, int current, int previous,
                                         int runningDays, int wonItemId) {
            // The wrapper passed on is never empty itself, so the test for an absent callback has
            // to be made here.
            if (callback) callback(status, level, max, current, previous, runningDays, wonItemId);
        });
}

// Reports the numbers together with a flag that says whether all six were really in the answer.
// Four are read from barrel_meter and two, running_days and won_item_id, from the top level.
void UserDataManager::confirmTowerVisitorSummaryCheckedAsync(int coins, int counts, VisitorSummaryConfirmed callback) {
    auto params = makeParams();
    addInt(params, "coins", coins);
    addInt(params, "counts", counts);
    requestGameServerAsync("history/summary/confirm", 1, &params,
                           [callback = std::move(callback)](int status, std::shared_ptr<json_t> answer) {
                               if (!callback) return;
                               const json_t* meter = LazyJSON::getObjectByPath(answer.get(), "barrel_meter");
                               // Accepts JSON integers only: 3 passes, while 3.0 and "3" do not. A
                               // missing key, or a null object, gives a null from jansson and so
                               // false.
                               auto has = [](const json_t* object, const char* key) {
                                   return json_is_integer(json_object_get(object, key));
                               };
                               // The flag is separate from the status. If the meter has level, max
                               // and current but no previous, complete is false even with status
                               // 0, and the callback still gets the values that were found. A new
                               // number added to the callback needs its own test here, or it could
                               // be absent unnoticed.
                               const bool complete = json_is_object(meter) && has(meter, "level") &&
                                                     has(meter, "max") && has(meter, "current") &&
                                                     has(meter, "previous") && has(answer.get(), "running_days") &&
                                                     has(answer.get(), "won_item_id");
                               callback(status, complete, LazyJSON::getIntegerByPath(meter, "level"),
                                        LazyJSON::getIntegerByPath(meter, "max"),
                                        LazyJSON::getIntegerByPath(meter, "current"),
                                        LazyJSON::getIntegerByPath(meter, "previous"),
                                        LazyJSON::getIntegerByPath(answer.get(), "running_days"),
                                        LazyJSON::getIntegerByPath(answer.get(), "won_item_id"));
                           });
}

// One method serves the different rankings: the tower type and id choose the tower, and rankType
// the kind of list. The answer feeds two receivers, DuelManager and the callback.
void UserDataManager::getCoinRankingAsync(
    TowerType towerType, std::string towerId, RankingType rankType,
    std::function<void(int status, std::vector<std::shared_ptr<RankingPlayerModel>> players)> callback) {
    auto params = makeParams();
    addInt(params, "tower_type", towerType);
    addString(params, "tower_id", towerId);
    addInt(params, "rank_type", rankType);
    requestGameServerAsync("ranking/get", 1, &params,
                           [callback = std::move(callback)](int status, std::shared_ptr<json_t> answer) {
                               // Runs before the callback test and for any status, so DuelManager
                               // gets the answer even if the caller passed no callback. It also
                               // comes before the callback, which can then rely on DuelManager
                               // having been given this ranking.
                               DuelManager::getInstance()->setCurrentRankingList(answer.get());
                               if (!callback) return;
                               // json_object_get returns a borrowed reference, or null when
                               // ranking_list is absent, and the list is built while answer still
                               // holds it.
                               callback(status, RankingPlayerModel::createList(
                                                    json_object_get(answer.get(), "ranking_list")));
                           });
}

// Despite the get in the name, the request goes to the receive path, and it is sent even when the
// callback is empty.
void UserDataManager::getLoginBonusAsync(std::function<void(int status, int progress)> callback) {
    auto params = makeParams();
    requestGameServerAsync("login_bonus/receive", 1, &params,
                           [callback = std::move(callback)](int status, std::shared_ptr<json_t> answer) {
                               if (!callback) return;
                               // Stays 0 when the request fails, so a caller has to look at the
                               // status before taking 0 as real progress.
                               int progress = 0;
                               if (status == 0) {
                                   progress = LazyJSON::getIntegerByPath(
                                       LazyJSON::getObjectByPath(answer.get(), "user_login_bonus"), "progress");
                               }
                               callback(status, progress);
                           });
}

// Uses the request form without parameters. The caller gets only the status, so the records
// themselves have to be read afterwards through the achievement queries.
void UserDataManager::fetchAchievementsWithAsync(StatusCallback callback) {
    requestGameServerAsync("achievement/find", 1, statusOnly(std::move(callback)));
}

// Claims several rewards in one request. The ids go in through addJson as a list, with plain for
// the integers; inviteUsersAsync uses quoted because its ids are strings.
void UserDataManager::getAchievemntReward(std::vector<int> achievementIds, StatusCallback callback) {
    auto params = makeParams();
    addJson(params, "achievement_ids", RequestListText::plain(achievementIds));
    requestGameServerAsync("achievement/reward", 1, &params, statusOnly(std::move(callback)));
}

void UserDataManager::updateCampaignCodeListAsync(StatusCallback callback) {
    requestGameServerAsync("code_campaign/get", 1, statusOnly(std::move(callback)));
}

// The campaign id says which campaign the code belongs to. The code is sent exactly as passed,
// with no trimming or change of case here.
void UserDataManager::inputCampaignCodeAsync(int codeCampaignId, std::string code, StatusCallback callback) {
    auto params = makeParams();
    addInt(params, "code_campaign_id", codeCampaignId);
    addString(params, "code", code);
    requestGameServerAsync("code_campaign/input", 1, &params, statusOnly(std::move(callback)));
}

// The code is submitted to invitation_campaign/get; the path ending in input belongs to
// inputCampaignCodeAsync. The id also has its own parameter name, so the two methods cannot share
// their parameters.
void UserDataManager::inputInvitationCodeAsync(int invitationCampaignId, std::string code, StatusCallback callback) {
    auto params = makeParams();
    addInt(params, "invitation_campaign_id", invitationCampaignId);
    addString(params, "code", code);
    requestGameServerAsync("invitation_campaign/get", 1, &params, statusOnly(std::move(callback)));
}

// The coupon has parameter names of its own too, coupon_id and coupon_code, and the server's
// verdict comes back as the status.
void UserDataManager::registerCouponCodeAsync(int couponId, const std::string& couponCode, StatusCallback callback) {
    auto params = makeParams();
    addInt(params, "coupon_id", couponId);
    addString(params, "coupon_code", couponCode);
    requestGameServerAsync("coupon/accept", 1, &params, statusOnly(std::move(callback)));
}

// The callback receives a status and not the invited players.
void UserDataManager::getInvitedListAsync(StatusCallback callback) {
    requestGameServerAsync("invitation/invited_list", 1, statusOnly(std::move(callback)));
}

// All ids go out in a single request, so there is one status for the whole group and none for each
// user. An empty list is not stopped here.
void UserDataManager::inviteUsersAsync(const std::vector<std::string>& socialIds, StatusCallback callback) {
    auto params = makeParams();
    addJson(params, "social_ids", RequestListText::quoted(socialIds));
    requestGameServerAsync("invitation/send", 1, &params, statusOnly(std::move(callback)));
}

// quotaType names the limit and quotaUnit is sent beside it as a number. Both prices come from the
// caller and are sent even when one of them is 0.
void UserDataManager::unlockUserQuotaAsync(std::string quotaType, int quotaUnit, int payingCoins, int payingGems,
                                           StatusCallback callback) {
    auto params = makeParams();
    addString(params, "quota_type", quotaType);
    addInt(params, "quota_unit", quotaUnit);
    addInt(params, "paying_coins", payingCoins);
    addInt(params, "paying_gems", payingGems);
    requestGameServerAsync("shop/user_quota/buy", 1, &params, statusOnly(std::move(callback)));
}

}  // namespace tovra
