/*
 * Turns the JSON text of one page of friends into a model and back. Reading hands each contact to
 * FriendModel::createFromJson and writing collects FriendModel::putModelToValueMap, so the keys of
 * a friend live there and only the page's own keys are named here. The page numbers are taken as
 * the text gives them, not recounted from the contacts.
 */
#include "model/FriendContainerModel.h"

#include <jansson.h>

#include "Classes/Util/JSONEncoder.h"
#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<FriendContainerModel> FriendContainerModel::create() {
    return std::shared_ptr<FriendContainerModel>(new FriendContainerModel());
}

std::shared_ptr<FriendContainerModel> FriendContainerModel::createMock() {
    auto model = create();
    for (int i = 0; i < 20; ++i) model->addContact(FriendModel::createDummy());
    // With these numbers hasNextPage holds, as 1 + 20 - 1 = 20 is below 25, while hasPrevPage does
    // not.
    model->start_ = 1;
    model->total_ = 25;
    model->count_ = 20;
    return model;
}

std::shared_ptr<FriendContainerModel> FriendContainerModel::createFromJsonString(const std::string& text) {
    auto model = create();
    if (text.empty()) {
        model->start_ = 1;
        return model;
    }
    auto json = adoptJson(json_loadb(text.data(), text.size(), 0, nullptr));
    model->start_ = LazyJSON::getIntegerByPath(json.get(), "start");
    model->total_ = LazyJSON::getIntegerByPath(json.get(), "total");
    model->count_ = LazyJSON::getIntegerByPath(json.get(), "count");
    model->display_ = LazyJSON::getIntegerByPath(json.get(), "display");
    // The array and its elements belong to json, which has to stay alive until the loop ends; a
    // null array runs the loop zero times.
    json_t* contacts = LazyJSON::getArrayByPath(json.get(), "contacts");
    size_t i;
    json_t* contact;
    json_array_foreach(contacts, i, contact) {
        // Read as the friend reader reads any text: an element that is no object gives a
        // friend of empty texts.
        model->addContact(FriendModel::createFromJson(contact));
    }
    return model;
}

std::string FriendContainerModel::putToJsonString() const {
    engine::Value::List contacts;
    for (const auto& contact : contacts_) contacts.emplace_back(contact->putModelToValueMap());
    return JSONEncoder::mapToJSON({{"start", start_},
                                   {"total", total_},
                                   {"count", count_},
                                   {"display", display_},
                                   {"contacts", engine::Value(contacts)}});
}

}  // namespace tovra
