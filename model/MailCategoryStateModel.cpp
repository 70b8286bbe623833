/*
 * Keeps the unread counts current by writing the entries of a JSON array into a state the caller
 * already holds. The same pointer comes back in each case, null included.
 */
#include "model/MailCategoryStateModel.h"

#include <jansson.h>

#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<MailCategoryStateModel> MailCategoryStateModel::create() {
    return std::make_shared<MailCategoryStateModel>();
}

std::shared_ptr<MailCategoryStateModel> MailCategoryStateModel::mergeJsonString(
    std::shared_ptr<MailCategoryStateModel> state, const std::string& text) {
    if (!state) return state;
    auto json = adoptJson(json_loadb(text.data(), text.size(), 0, nullptr));
    if (!json_is_array(json.get())) return state;
    size_t i;
    json_t* entry;
    json_array_foreach(json.get(), i, entry) {
        // An entry replaces its count and does not add to it, so the last of two entries for one
        // category wins. With the single entry category 2, unread_count 5, the friend count
        // becomes 5 and the others stay.
        const int category = LazyJSON::getIntegerByPath(entry, "category");
        const int count = LazyJSON::getIntegerByPath(entry, "unread_count");
        if (category == 1) {
            state->setUnreadNoticeCount(count);
        } else if (category == 2) {
            state->setUnreadFriendCount(count);
        } else {
            state->setUnreadMessageCount(count);
        }
    }
    return state;
}

}  // namespace tovra
