/*
 * Joins a recipe-book record to its recipe master row, taking the id from that row; the text form
 * goes through the same path.
 */
#include "model/UserRecipeBooksModel.h"

#include "Classes/Util/LazyJSON.h"
#include "master/MasterRecipeModel.h"
#include "store/SharedJson.h"

namespace tovra {

std::shared_ptr<UserRecipeBooksModel> UserRecipeBooksModel::create(json_t* record, bool isRead) {
    std::shared_ptr<UserRecipeBooksModel> model(new UserRecipeBooksModel());
    model->master_ = MasterRecipeModel::create(LazyJSON::getIntegerByPath(record, "recipe_id"));
    // The record's own number is not kept: a "recipe_id" of 7 with no master row leaves 0 here,
    // and master_ stays null.
    model->recipeId_ = model->master_ ? model->master_->getId() : 0;
    model->obtainedAt_ = LazyJSON::getStringByPath(record, "obtained_at");
    model->isRead_ = isRead;
    return model;
}

std::shared_ptr<UserRecipeBooksModel> UserRecipeBooksModel::createFromJsonString(const std::string& text) {
    const auto root = adoptJson(json_loads(text.c_str(), JSON_DECODE_ANY, nullptr));
    return create(root.get(), false);
}

}  // namespace tovra
