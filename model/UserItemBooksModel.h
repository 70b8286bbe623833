// tovra::UserItemBooksModel: one item-book entry ("user_item_books") with the read flag it was
// read with.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class UserItemBooksModel {
public:
    static const std::string KEY_ITEM_ID;      // "item_id"
    static const std::string KEY_CREATE_TIME;  // "obtained_at"

    // Members read leniently (0, ""); a null record gives a model of zeros.
    static std::shared_ptr<UserItemBooksModel> create(json_t* record, bool isRead);
    // userId "-1", itemId -1.
    static std::shared_ptr<UserItemBooksModel> createMock();
    virtual ~UserItemBooksModel() = default;

    virtual std::string getUserId() const { return userId_; }
    virtual void setUserId(std::string v) { userId_ = std::move(v); }
    virtual std::int32_t getItemId() const { return itemId_; }
    virtual void setItemId(std::int32_t v) { itemId_ = v; }
    virtual std::string getCreateTime() const { return createTime_; }
    virtual void setCreateTime(std::string v) { createTime_ = std::move(v); }
    virtual bool getIsRead() const { return isRead_; }
    virtual void setIsRead(bool v) { isRead_ = v; }

private:
    std::string userId_;
    std::int32_t itemId_ = 0;
    std::string createTime_;
    bool isRead_ = false;
};

}  // namespace tovra
