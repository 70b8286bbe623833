/*
 * Builds an item-book entry from a JSON record and the caller's read flag.
 */
#include "model/UserItemBooksModel.h"

#include "Classes/Util/LazyJSON.h"

namespace tovra {

// These strings are built during static initialisation, so another file's static initialiser must
// not rely on them through create.
const std::string UserItemBooksModel::KEY_ITEM_ID = "item_id";
const std::string UserItemBooksModel::KEY_CREATE_TIME = "obtained_at";

std::shared_ptr<UserItemBooksModel> UserItemBooksModel::create(json_t* record, bool isRead) {
    auto model = std::make_shared<UserItemBooksModel>();
    if (record) {
        model->itemId_ = LazyJSON::getIntegerByPath(record, KEY_ITEM_ID);
        model->createTime_ = LazyJSON::getStringByPath(record, KEY_CREATE_TIME);
    }
    // Outside the test, so the flag is kept even for a null record.
    model->isRead_ = isRead;
    return model;
}

std::shared_ptr<UserItemBooksModel> UserItemBooksModel::createMock() {
    auto model = std::make_shared<UserItemBooksModel>();
    model->userId_ = "-1";
    model->itemId_ = -1;
    return model;
}

}  // namespace tovra
