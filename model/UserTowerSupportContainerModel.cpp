/*
 * Reads the answers to a support request, counting them as they are added, and writes the list
 * back without the totals. The totals are counted again on the next read.
 */
#include "model/UserTowerSupportContainerModel.h"

#include <jansson.h>

#include "Classes/Util/JSONEncoder.h"
#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<UserTowerSupportContainerModel> UserTowerSupportContainerModel::create() {
    return std::shared_ptr<UserTowerSupportContainerModel>(new UserTowerSupportContainerModel());
}

std::shared_ptr<UserTowerSupportContainerModel> UserTowerSupportContainerModel::createFromJsonString(
    const std::string& text) {
    auto model = create();
    if (text.empty()) return model;
    auto json = adoptJson(json_loadb(text.data(), text.size(), 0, nullptr));
    size_t i;
    json_t* element;
    json_array_foreach(LazyJSON::getArrayByPath(json.get(), "user_tower_supports"), i, element) {
        // Each element is turned back into text because the recipient is built from a JSON string
        // here.
        auto recipient = UserTowerSupportModel::createFromJsonString(dumpCompactJson(element));
        // Every status other than accepted counts as no response: statuses 1, 0, 1 give totals 2
        // and 1. After this loop the two totals add up to the number of recipients.
        if (recipient->getStatus() == UserTowerSupportModel::STATUS_ACCEPTED) {
            ++model->totalAccept_;
        } else {
            ++model->totalNoResponse_;
        }
        model->recipients_.push_back(std::move(recipient));
    }
    return model;
}

std::string UserTowerSupportContainerModel::putToJsonString() const {
    engine::Value::List recipients;
    // Recipients keep their order, so reading the text back lists them in the same sequence.
    for (const auto& recipient : recipients_) recipients.emplace_back(recipient->putModelToValueMap());
    return JSONEncoder::mapToJSON({{"user_tower_supports", engine::Value(recipients)}});
}

}  // namespace tovra
