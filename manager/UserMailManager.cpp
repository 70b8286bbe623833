/*
 * Sends the mail requests to the game server through the shared UserDataManager and turns the
 * replies into what the caller's callback takes. Requests that need only an outcome go through
 * statusOnly, which drops the reply body; getAll alone reads the JSON and hands each tab to
 * parseMails. Nothing is kept between calls, so requests can be made in any order.
 */
#include "manager/UserMailManager.h"

#include "Classes/Util/LazyJSON.h"
#include "Classes/Util/RequestParam.h"
#include "manager/UserDataManager.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {

UserDataManager* users() { return UserDataManager::getInstance(); }

// Fits a status callback to the request layer's two-argument signature. The callback is moved into
// the returned closure and so lives as long as the request holds it; an empty one is accepted and
// simply not called.
UserDataManager::Callback statusOnly(UserMailManager::StatusCallback callback) {
    return [callback = std::move(callback)](int status, std::shared_ptr<json_t>) {
        if (callback) callback(status);
    };
}

}  // namespace

UserMailManager* UserMailManager::getInstance() {
    static UserMailManager* instance = new UserMailManager();
    return instance;
}

void UserMailManager::state(StatusCallback callback) {
    users()->requestGameServerAsync("mail/state", 1, nullptr, statusOnly(std::move(callback)), false, false);
}

void UserMailManager::getAll(std::function<void(int status, MailMap mails)> callback) {
    RequestParamMap params;
    params.emplace(RequestParam::createIntArray("categories", {MailModel::CATEGORY_FRIEND, MailModel::CATEGORY_NOTICE}));
    // Capturing this is sound because the instance is never deleted, so a late reply still finds
    // it.
    users()->requestGameServerAsync("mail/get", 1, &params, [this, callback](int status, std::shared_ptr<json_t> json) {
        MailMap mails;
        // A null reply or one without "mail_tabs" leaves tabs null, which json_is_array rejects,
        // so the callback still runs with an empty map.
        json_t* tabs = json ? json_object_get(json.get(), "mail_tabs") : nullptr;
        if (json_is_array(tabs)) {
            size_t i;
            json_t* tab;
            json_array_foreach(tabs, i, tab) {
                if (!json_is_object(tab)) continue;
                // The tab is a borrowed reference owned by the reply, while parseMails wants a
                // shared pointer, hence retainJson.
                mails[LazyJSON::getIntegerByPath(tab, "category")] = parseMails(retainJson(tab));
            }
        }
        if (callback) callback(status, std::move(mails));
    });
}

void UserMailManager::read(const std::string& mailId, StatusCallback callback) {
    RequestParamMap params;
    params.emplace(RequestParam::createString("id", mailId));
    users()->requestGameServerAsync("mail/read", 1, &params, statusOnly(std::move(callback)));
}

void UserMailManager::readAll(MailModel::Category category, StatusCallback callback) {
    if (category == MailModel::CATEGORY_MESSAGE) return;
    RequestParamMap params;
    params.emplace(RequestParam::createInt("category", category));
    users()->requestGameServerAsync("mail/read/all", 1, &params, statusOnly(std::move(callback)));
}

UserMailManager::Mails UserMailManager::parseMails(const std::shared_ptr<json_t>& tab) {
    Mails mails;
    json_t* list = tab ? json_object_get(tab.get(), "mails") : nullptr;
    if (!json_is_array(list)) return mails;
    size_t i;
    json_t* mail;
    json_array_foreach(list, i, mail) {
        if (!json_is_object(mail)) continue;
        // A mail for which create gives null is left out, so the result can be shorter than the
        // array.
        if (auto model = MailModel::create(mail)) mails.push_back(std::move(model));
    }
    return mails;
}

}  // namespace tovra
