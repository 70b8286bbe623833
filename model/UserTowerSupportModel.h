// tovra::UserTowerSupportModel: one friend's answer to a tower-support request. Held by shared
// pointer; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/base/Value.h"

namespace tovra {

class UserTowerSupportModel {
public:
    enum Status : std::int32_t { STATUS_NO_RESPONSE = 0, STATUS_ACCEPTED = 1 };

    // Empty social id, status 0.
    static std::shared_ptr<UserTowerSupportModel> create();
    // create() for the empty text; otherwise "social_id" and "status".
    static std::shared_ptr<UserTowerSupportModel> createFromJsonString(const std::string& text);

    virtual ~UserTowerSupportModel() = default;
    virtual std::string getSocialId() const { return socialId_; }
    virtual void setSocialId(const std::string& v) { socialId_ = v; }
    virtual Status getStatus() const { return status_; }
    virtual void setStatus(Status v) { status_ = v; }

    engine::Value::Map putModelToValueMap() const;
    std::string putModelToJsonString() const;

private:
    UserTowerSupportModel() = default;

    std::string socialId_;
    Status status_ = STATUS_NO_RESPONSE;
};

}  // namespace tovra
