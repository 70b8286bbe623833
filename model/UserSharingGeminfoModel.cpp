/*
 * Copies the two strings of a gem-sharing record into a new model; a null record gives no model at
 * all, while a record lacking a member still gives one.
 */
#include "model/UserSharingGeminfoModel.h"

#include "Classes/Util/LazyJSON.h"

namespace tovra {

std::shared_ptr<UserSharingGeminfoModel> UserSharingGeminfoModel::create(const json_t* record) {
    if (!record) return nullptr;
    std::shared_ptr<UserSharingGeminfoModel> model(new UserSharingGeminfoModel());
    model->gemPatternId_ = LazyJSON::getStringByPath(record, "sharing_gem_pattern_id");
    model->orderId_ = LazyJSON::getStringByPath(record, "order_id");
    return model;
}

}  // namespace tovra
