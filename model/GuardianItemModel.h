// tovra::GuardianItemModel: an owned item worn by a guardian: the item record plus the id of
// the guardian wearing it. Its JSON form carries "guardian_id" and neither "locked" nor
// "additional"; its option is always the master's. Held by shared pointer; not shared across
// threads.
#pragma once

#include "model/UserItemModel.h"

namespace tovra {

class GuardianItemModel : public UserItemModel {
public:
    // Empty text: no record.
    static std::shared_ptr<GuardianItemModel> createFromJsonString(const std::string& text);

    virtual std::string getGuardianId() const { return guardianId_; }
    virtual void setGuardianId(const std::string& v) { guardianId_ = v; }
    using UserItemModel::putModelToJsonString;
    std::string putModelToJsonString() const override;

private:
    GuardianItemModel() = default;

    std::string guardianId_;
};

}  // namespace tovra
