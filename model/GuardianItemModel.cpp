/*
 * Reads a guardian's worn item from JSON and writes it back, leaving the shared members to
 * readCommon and writeCommon and adding the wearer's id and the "plus" value itself.
 */
#include "model/GuardianItemModel.h"

#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<GuardianItemModel> GuardianItemModel::createFromJsonString(const std::string& text) {
    if (text.empty()) return nullptr;
    std::shared_ptr<GuardianItemModel> item(new GuardianItemModel());
    const auto root = adoptJson(json_loads(text.c_str(), 0, nullptr));
    item->guardianId_ = LazyJSON::getStringByPath(root.get(), "guardian_id");
    item->readCommon(root.get());
    item->setOption(item->fillFromMaster(item->getTaneStruct()));
    return item;
}

std::string GuardianItemModel::putModelToJsonString() const {
    const auto out = adoptJson(json_object());
    writeCommon(out.get());
    json_object_set_new(out.get(), "guardian_id", json_string(guardianId_.c_str()));
    // The tane data is text, so it is parsed to be nested as JSON, not as a quoted string; if it
    // does not parse, "plus" is not set here. json_object_set takes its own reference, leaving the
    // one held by plus untouched.
    if (const auto plus = adoptJson(json_loads(getTaneData().c_str(), JSON_DECODE_ANY, nullptr))) {
        json_object_set(out.get(), "plus", plus.get());
    }
    return dumpCompactJson(out.get());
}

}  // namespace tovra
