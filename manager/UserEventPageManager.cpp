/*
 * Opens the web page of an event, adding a per-user hash to its address when the event has a
 * campaign page. The hash is asked of the game server by campaign id, kept in userHashes_ after a
 * successful answer, and percent-encoded into the query. A hash already held opens the page at
 * once; otherwise the page opens later, from the request's callback.
 */
#include "manager/UserEventPageManager.h"

#include <jansson.h>

#include "Classes/Util/LazyJSON.h"
#include "Classes/Util/RequestParam.h"
#include "app/WebViewState.h"
#include "manager/UserDataManager.h"
#include "model/EventScheduleModel.h"
#include "platform/base/Log.h"

namespace tovra {

namespace {

constexpr const char* kLogTag = "UserEventPageManager";

// The byte must be unsigned: a negative char would index outside kHex. A '+' (0x2B) becomes "%2B",
// and a multi-byte character is encoded byte by byte.
std::string percentEncode(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0f];
        }
    }
    return out;
}

bool isHttps(const std::string& url) { return url.rfind("https://", 0) == 0; }

void openPage(const std::string& url) { WebViewState::pushWebViewState(url); }

}  // namespace

// Never deleted here, so the pointer held by a pending request's callback stays valid.
UserEventPageManager* UserEventPageManager::getInstance() {
    static UserEventPageManager* instance = new UserEventPageManager();
    return instance;
}

// "page" becomes "page?hash=ab", while "page?id=3" becomes "page?id=3&hash=ab".
std::string UserEventPageManager::buildCampaignUrl(const std::string& url, const std::string& hash) {
    const char* separator = url.find('?') != std::string::npos ? "&" : "?";
    return url + separator + "hash=" + percentEncode(hash);
}

void UserEventPageManager::getUserHash(int campaignCounterId, HashCallback callback) {
    const auto stored = userHashes_.find(campaignCounterId);
    if (stored != userHashes_.end()) {
        if (callback) callback(0, stored->second);
        return;
    }
    // While the request is out its loading state takes every touch, so no second ask for the
    // same campaign comes before the answer.
    RequestParamMap params;
    params.emplace(RequestParam::createInt("campaign_counter_id", campaignCounterId));
    // The local params are enough, as the sender builds the body before it returns. Errors that
    // lead back to the title never reach the callback.
    UserDataManager::getInstance()->requestGameServerAsync(
        "campaign_counter_hash/get", 1, &params,
        [this, campaignCounterId, callback](int status, std::shared_ptr<json_t> json) {
            std::string hash;
            if (status == 0) {
                json_t* value = json ? json_object_get(json.get(), "hash") : nullptr;
                if (json_is_string(value)) hash.assign(json_string_value(value), json_string_length(value));
                // Only a success is kept, so after a failure the next call asks again.
                userHashes_.emplace(campaignCounterId, hash);
            }
            if (callback) callback(status, hash);
        });
}

void UserEventPageManager::openEventPage(const std::shared_ptr<EventScheduleModel>& entry) {
    if (!entry) return;
    if (!entry->hasCampaignPage()) {
        openPage(entry->getUrl());
        return;
    }
    // The callback keeps the entry alive until the answer comes.
    getUserHash(entry->getCampaignCounterId(), [entry](int status, std::string hash) {
        if (status != 0) return;
        const std::string url = entry->getUrl();
        // Tested before the hash is joined on, so the hash is added to https addresses only.
        if (!isHttps(url)) {
            platform::log(platform::Priority::Warn, kLogTag, "campaign page of entry %d is not https; not opened",
                          entry->getId());
            return;
        }
        openPage(buildCampaignUrl(url, hash));
    });
}

}  // namespace tovra
