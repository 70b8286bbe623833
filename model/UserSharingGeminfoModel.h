// tovra::UserSharingGeminfoModel: one gem-sharing record of "user_sharing_gem_infos". Held by
// shared pointer; main thread.
#pragma once

#include <jansson.h>

#include <memory>
#include <string>

namespace tovra {

class UserSharingGeminfoModel {
public:
    // None for null; otherwise "sharing_gem_pattern_id" and "order_id".
    static std::shared_ptr<UserSharingGeminfoModel> create(const json_t* record);

    virtual ~UserSharingGeminfoModel() = default;
    virtual std::string getGemPatternId() const { return gemPatternId_; }
    virtual void setGemPatternId(const std::string& v) { gemPatternId_ = v; }
    virtual std::string getOrderId() const { return orderId_; }
    virtual void setOrderId(const std::string& v) { orderId_ = v; }

private:
    UserSharingGeminfoModel() = default;

    std::string gemPatternId_;
    std::string orderId_;
};

}  // namespace tovra
