// tovra::MailCategoryStateModel: the unread counts per mail category, one instance owned by the
// player-data store and handed out by shared pointer. Main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class MailCategoryStateModel {
public:
    // All counts 0.
    static std::shared_ptr<MailCategoryStateModel> create();
    // Merges the "category"/"unread_count" entries of a JSON array text into the state
    // (category 1 notices, 2 friends, any other messages); other text changes nothing.
    static std::shared_ptr<MailCategoryStateModel> mergeJsonString(std::shared_ptr<MailCategoryStateModel> state,
                                                                   const std::string& text);
    virtual ~MailCategoryStateModel() = default;

    virtual std::int32_t getUnreadMessageCount() const { return message_; }
    virtual void setUnreadMessageCount(std::int32_t v) { message_ = v; }
    virtual std::int32_t getUnreadFriendCount() const { return friend_; }
    virtual void setUnreadFriendCount(std::int32_t v) { friend_ = v; }
    virtual std::int32_t getUnreadNoticeCount() const { return notice_; }
    virtual void setUnreadNoticeCount(std::int32_t v) { notice_ = v; }
    // Saturates at the int32 limits: the counts come from the server unchecked.
    std::int32_t getTotalUnreadCount() const {
        const std::int64_t total = std::int64_t{message_} + friend_ + notice_;
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
    }
    bool hasUnreadMail() const { return message_ != 0 || friend_ != 0 || notice_ != 0; }

private:
    std::int32_t message_ = 0;
    std::int32_t friend_ = 0;
    std::int32_t notice_ = 0;
};

}  // namespace tovra
