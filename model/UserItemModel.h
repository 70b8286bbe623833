// tovra::UserItemModel: one item the player holds. Least form: the copy's identity, master id,
// level, flags and obtained time, plus the two conversions of item lists into variant vectors of
// master ids that the analytics records use. Held by shared pointer; not shared across threads.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Value.h"

namespace tovra {

class UserItemModel {
public:
    static std::shared_ptr<UserItemModel> create(const std::string& userItemId, int masterItemId, int level,
                                                 bool isUserItem, const std::string& obtainedAt, bool isLocked);

    // Each item's master id in list order, 0 for an empty entry.
    static engine::Value::List getMasterIdsValue(const std::vector<std::shared_ptr<UserItemModel>>& items);
    // Each accessory's master id in slot order, 0 for an empty entry.
    static engine::Value::List getAccessoryIdsValue(const std::map<int, std::shared_ptr<UserItemModel>>& accessories);

    const std::string& getUserItemId() const { return userItemId_; }
    void setUserItemId(const std::string& v) { userItemId_ = v; }
    int getMasterItemId() const { return masterItemId_; }
    void setMasterItemId(int v) { masterItemId_ = v; }
    int getLevel() const { return level_; }
    void setLevel(int v) { level_ = v; }
    bool getIsUserItem() const { return isUserItem_; }
    void setIsUserItem(bool v) { isUserItem_ = v; }
    const std::string& getObtainedAt() const { return obtainedAt_; }
    void setObtainedAt(const std::string& v) { obtainedAt_ = v; }
    bool getIsLocked() const { return isLocked_; }
    void setIsLocked(bool v) { isLocked_ = v; }

private:
    UserItemModel() = default;

    std::string userItemId_;
    int masterItemId_ = 0;
    int level_ = 0;
    bool isUserItem_ = false;
    std::string obtainedAt_;
    bool isLocked_ = false;
};

}  // namespace tovra
