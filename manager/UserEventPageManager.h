// tovra::UserEventPageManager: opens the web page of an event schedule entry in the in-app web
// view. A campaign page must know who is looking: the player's hash for the entry's campaign
// counter is asked of the game server once per process and appended as the query parameter
// "hash", percent-encoded. The hash is a per-player token: it is never logged, and a campaign
// address that is not https opens nothing.
//
// One instance, made on first use and kept until exit; the hashes live as long (nothing is
// stored). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace tovra {

class EventScheduleModel;

class UserEventPageManager {
public:
    using HashCallback = std::function<void(int status, std::string hash)>;

    static UserEventPageManager* getInstance();

    // The stored hash at once (status 0), else "campaign_counter_hash/get" with the loading
    // state and error dialog; a success stores the reply's "hash" ("" when missing or not
    // text) and hands it on, a failure hands (status, "").
    void getUserHash(int campaignCounterId, HashCallback callback);
    // An entry without a campaign page opens its address unchanged; otherwise the address with
    // the hash, once known; a failed hash request opens nothing.
    void openEventPage(const std::shared_ptr<EventScheduleModel>& entry);

    // u, "&" when u holds a "?" (else "?"), "hash=" and the percent-encoded hash (RFC 3986:
    // letters, digits and "-._~" stay).
    static std::string buildCampaignUrl(const std::string& url, const std::string& hash);

private:
    UserEventPageManager() = default;

    std::unordered_map<int, std::string> userHashes_;
};

}  // namespace tovra
