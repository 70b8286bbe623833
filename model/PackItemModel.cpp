/*
 * Turns the goods text of a pack into one record per array element, using the same factory that
 * serves single goods. The kind number is cast to GiftType without a range check.
 */
#include "model/PackItemModel.h"

#include <jansson.h>

#include "Classes/Util/LazyJSON.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<PackItemModel> PackItemModel::create(int targetType, int targetId, int amount) {
    std::shared_ptr<PackItemModel> model(new PackItemModel());
    model->targetType_ = static_cast<GiftType>(targetType);
    model->targetId_ = targetId;
    model->amount_ = amount;
    return model;
}

std::vector<std::shared_ptr<PackItemModel>> PackItemModel::createListFromGoods(const std::string& goods) {
    std::vector<std::shared_ptr<PackItemModel>> items;
    auto json = adoptJson(json_loadb(goods.data(), goods.size(), 0, nullptr));
    size_t i;
    json_t* good;
    // jansson gives size 0 for null or a value that is no array, so the loop needs no check before
    // it. An element with target_type 1, target_id 5 and amount 10 becomes one record with these
    // numbers.
    json_array_foreach(json.get(), i, good) {
        items.push_back(create(LazyJSON::getIntegerByPath(good, "target_type"),
                               LazyJSON::getIntegerByPath(good, "target_id"),
                               LazyJSON::getIntegerByPath(good, "amount")));
    }
    return items;
}

}  // namespace tovra
