// tovra::UserMailManager: the client of the server's mail box. It fetches the player's mail by
// category, marks one mail or a whole category read and asks for the mail state. The changed
// read flags and unread counts come back as block updates the request layer applies; mail the
// device makes itself (category 3) never goes through here.
//
// One instance without state, made on first use and kept until exit. Main thread only.
#pragma once

#include <jansson.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/MailModel.h"

namespace tovra {

class UserMailManager {
public:
    using Mails = std::vector<std::shared_ptr<MailModel>>;
    using MailMap = std::unordered_map<int, Mails>;
    using StatusCallback = std::function<void(int status)>;

    static UserMailManager* getInstance();

    // "mail/state", without the loading state and the error dialog.
    void state(StatusCallback callback);
    // "mail/get" for friend mail and notices; whatever the status, the callback gets the tabs
    // of the reply by category (a later tab of a category replaces an earlier one; elements
    // that are not objects are skipped; an error reply gives an empty map).
    void getAll(std::function<void(int status, MailMap mails)> callback);
    // "mail/read" of one mail by its id.
    void read(const std::string& mailId, StatusCallback callback);
    // "mail/read/all" of a server category. Category 3 lives on the device only: nothing is
    // sent and the callback is not called.
    void readAll(MailModel::Category category, StatusCallback callback);
    // One model per object element of the tab's "mails", in order; none without the array.
    Mails parseMails(const std::shared_ptr<json_t>& tab);

private:
    UserMailManager() = default;
};

}  // namespace tovra
