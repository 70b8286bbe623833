/*
 * Builds a headdress entry from a JSON record, or a stand-alone one from an item id.
 */
#include "model/UserHeaddressesModel.h"

#include "Classes/Util/LazyJSON.h"

namespace tovra {

std::shared_ptr<UserHeaddressesModel> UserHeaddressesModel::create(json_t* record, bool isRead) {
    std::shared_ptr<UserHeaddressesModel> model(new UserHeaddressesModel());
    model->itemId_ = LazyJSON::getIntegerByPath(record, "item_id");
    // The flag comes from the caller, not from the record.
    model->isRead_ = isRead;
    // Both times stay as the record's text; nothing here converts them to numbers.
    model->createTime_ = LazyJSON::getStringByPath(record, "created_at");
    model->obtainedAt_ = LazyJSON::getStringByPath(record, "obtained_at");
    return model;
}

std::shared_ptr<UserHeaddressesModel> UserHeaddressesModel::createMock(int itemId) {
    std::shared_ptr<UserHeaddressesModel> model(new UserHeaddressesModel());
    model->userId_ = "-1";
    model->itemId_ = itemId;
    return model;
}

}  // namespace tovra
