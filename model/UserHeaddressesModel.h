// tovra::UserHeaddressesModel: one owned headdress of the "user_headdresses" block, with the
// read flag of its stored record. Held by shared pointer; not shared across threads.
#pragma once

#include <jansson.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tovra {

class UserHeaddressesModel {
public:
    // The record must exist; the user id stays empty.
    static std::shared_ptr<UserHeaddressesModel> create(json_t* record, bool isRead);
    // User id "-1", the item id, everything else empty or false.
    static std::shared_ptr<UserHeaddressesModel> createMock(int itemId);

    virtual ~UserHeaddressesModel() = default;
    virtual std::string getUserId() const { return userId_; }
    virtual void setUserId(const std::string& v) { userId_ = v; }
    virtual std::int32_t getItemId() const { return itemId_; }
    virtual void setItemId(std::int32_t v) { itemId_ = v; }
    virtual std::string getCreateTime() const { return createTime_; }
    virtual void setCreateTime(const std::string& v) { createTime_ = v; }
    virtual bool getIsRead() const { return isRead_; }
    virtual void setIsRead(bool v) { isRead_ = v; }
    virtual std::string getObtainedAt() const { return obtainedAt_; }
    virtual void setObtainedAt(const std::string& v) { obtainedAt_ = v; }

private:
    UserHeaddressesModel() = default;

    std::string userId_;
    std::int32_t itemId_ = 0;
    std::string createTime_;
    bool isRead_ = false;
    std::string obtainedAt_;
};

}  // namespace tovra
