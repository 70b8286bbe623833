/*
 * Turns a local mail's first-seen time and read flag into their stored JSON text and back. The
 * factory for stored JSON reads both members and hands them to the plain one, so both ways end in
 * the same record.
 */
#include "model/LocalMailReadModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<LocalMailReadModel> LocalMailReadModel::create(const json_t* stored) {
    const std::int64_t savedAt = Converter::toInt(LazyJSON::getStringByPath(stored, "saved_at"));
    return create(static_cast<std::uint64_t>(savedAt), LazyJSON::getBoolByPath(stored, "is_read"));
}

std::shared_ptr<LocalMailReadModel> LocalMailReadModel::create(std::uint64_t savedAt, bool isRead) {
    std::shared_ptr<LocalMailReadModel> model(new LocalMailReadModel());
    model->savedAt_ = savedAt;
    model->isRead_ = isRead;
    return model;
}

std::string LocalMailReadModel::convertToJsonString() const {
    auto json = adoptJson(json_object());
    // The time is written as decimal text because create reads "saved_at" as a string before it
    // converts it.
    json_object_set_new(json.get(), "saved_at", json_string(std::to_string(savedAt_).c_str()));
    json_object_set_new(json.get(), "is_read", json_boolean(isRead_));
    return dumpCompactJson(json.get());
}

}  // namespace tovra
