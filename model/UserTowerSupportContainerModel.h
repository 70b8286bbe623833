// tovra::UserTowerSupportContainerModel: the answers to a tower-support request, with the
// numbers of accepted and unanswered ones. Held by shared pointer; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/UserTowerSupportModel.h"

namespace tovra {

class UserTowerSupportContainerModel {
public:
    using Recipients = std::vector<std::shared_ptr<UserTowerSupportModel>>;

    // No recipients, totals 0.
    static std::shared_ptr<UserTowerSupportContainerModel> create();
    // create() for the empty text; otherwise each element of "user_tower_supports", then the
    // totals: status 1 accepted, any other no response yet.
    static std::shared_ptr<UserTowerSupportContainerModel> createFromJsonString(const std::string& text);

    virtual ~UserTowerSupportContainerModel() = default;
    virtual Recipients getRecipients() const { return recipients_; }
    virtual void setRecipients(const Recipients& v) { recipients_ = v; }
    virtual std::int32_t getTotalAccept() const { return totalAccept_; }
    virtual void setTotalAccept(std::int32_t v) { totalAccept_ = v; }
    virtual std::int32_t getTotalNoResponse() const { return totalNoResponse_; }
    virtual void setTotalNoResponse(std::int32_t v) { totalNoResponse_ = v; }

    // "user_tower_supports": the recipients' value maps.
    std::string putToJsonString() const;

private:
    UserTowerSupportContainerModel() = default;

    Recipients recipients_;
    std::int32_t totalAccept_ = 0;
    std::int32_t totalNoResponse_ = 0;
};

}  // namespace tovra
