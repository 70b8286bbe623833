#include "model/UserItemModel.h"

namespace tovra {

std::shared_ptr<UserItemModel> UserItemModel::create(const std::string& userItemId, int masterItemId, int level,
                                                     bool isUserItem, const std::string& obtainedAt, bool isLocked) {
    std::shared_ptr<UserItemModel> item(new UserItemModel());
    item->userItemId_ = userItemId;
    item->masterItemId_ = masterItemId;
    item->level_ = level;
    item->isUserItem_ = isUserItem;
    item->obtainedAt_ = obtainedAt;
    item->isLocked_ = isLocked;
    return item;
}

engine::Value::List UserItemModel::getMasterIdsValue(const std::vector<std::shared_ptr<UserItemModel>>& items) {
    engine::Value::List ids;
    for (const auto& item : items) ids.emplace_back(item ? item->getMasterItemId() : 0);
    return ids;
}

engine::Value::List UserItemModel::getAccessoryIdsValue(const std::map<int, std::shared_ptr<UserItemModel>>& accessories) {
    engine::Value::List ids;
    for (const auto& [slot, item] : accessories) ids.emplace_back(item ? item->getMasterItemId() : 0);
    return ids;
}

}  // namespace tovra
