/*
 * Builds an owned title from a record, from text or as the no-title choice; text is parsed first
 * and then read as a record that is not yet read.
 */
#include "model/UserTitleModel.h"

#include "Classes/Util/LazyJSON.h"
#include "master/MasterTitleModel.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<UserTitleModel> UserTitleModel::create(json_t* record, bool isRead) {
    if (!record) return nullptr;
    std::shared_ptr<UserTitleModel> model(new UserTitleModel());
    model->master_ = MasterTitleModel::create(LazyJSON::getIntegerByPath(record, "title_id"));
    model->titleId_ = model->master_->getId();
    model->obtainedAt_ = LazyJSON::getStringByPath(record, "obtained_at");
    model->isRead_ = isRead;
    return model;
}

std::shared_ptr<UserTitleModel> UserTitleModel::createFromJsonString(const std::string& text) {
    if (text.empty()) return nullptr;
    const auto root = adoptJson(json_loads(text.c_str(), 0, nullptr));
    // Unparsable text becomes an empty object, so it gets past the null check in create; only
    // empty text returns no model. With flags 0, a bare value such as 42 also counts as
    // unparsable.
    const auto object = root ? root : adoptJson(json_object());
    return create(object.get(), false);
}

std::shared_ptr<UserTitleModel> UserTitleModel::createDummyData() {
    std::shared_ptr<UserTitleModel> model(new UserTitleModel());
    model->isRead_ = true;
    return model;
}

}  // namespace tovra
