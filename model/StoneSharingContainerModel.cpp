/*
 * Turns the JSON text of the sharing state into a model and writes part of it back. Reading looks
 * up fields by key, with the texts helper copying arrays; writing gives the last share time and
 * the recipients, so the comeback targets, campaign flag, banner and URL do not survive a write
 * and a new read.
 */
#include "model/StoneSharingContainerModel.h"

#include <jansson.h>

#include "Classes/Util/Converter.h"
#include "Classes/Util/JSONEncoder.h"
#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {

// A null or non-array argument gives an empty list, since jansson reports its size as 0. Elements
// that are not strings are skipped: ["a", 5, "b"] gives two texts.
std::vector<std::string> texts(const json_t* array) {
    std::vector<std::string> out;
    size_t i;
    json_t* element;
    json_array_foreach(array, i, element) {
        if (json_is_string(element)) out.emplace_back(json_string_value(element), json_string_length(element));
    }
    return out;
}

}  // namespace

std::shared_ptr<StoneSharingContainerModel> StoneSharingContainerModel::create() {
    return std::shared_ptr<StoneSharingContainerModel>(new StoneSharingContainerModel());
}

std::shared_ptr<StoneSharingContainerModel> StoneSharingContainerModel::createFromJsonString(const std::string& text) {
    auto model = create();
    if (text.empty()) return model;
    auto json = adoptJson(json_loadb(text.data(), text.size(), 0, nullptr));
    // The time travels as decimal text in both directions, matching the toString in
    // putToJsonString.
    model->lastSharedAt_ = Converter::toInt(LazyJSON::getStringByPath(json.get(), "last_shared_at"));
    model->recipients_ = texts(LazyJSON::getArrayByPath(json.get(), "recipients"));
    model->sendComebackMessageTarget_ = texts(LazyJSON::getArrayByPath(json.get(), "comeback_recipients"));
    model->isComebackCampaignOpen_ = LazyJSON::getBoolByPath(json.get(), "is_comeback");
    model->bannerPath_ = LazyJSON::getStringByPath(json.get(), "list_banner_path");
    model->jumpURL_ = LazyJSON::getStringByPath(json.get(), "url");
    return model;
}

std::string StoneSharingContainerModel::putToJsonString() const {
    engine::Value::List recipients(recipients_.begin(), recipients_.end());
    return JSONEncoder::mapToJSON(
        {{"last_shared_at", Converter::toString(lastSharedAt_)}, {"recipients", engine::Value(recipients)}});
}

}  // namespace tovra
