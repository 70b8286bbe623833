/*
 * Copies the numbers of one button-state record into a model without setters, so they stay as
 * read.
 */
#include "model/UserBoxButtonStateModel.h"

#include "Classes/Util/LazyJSON.h"

namespace tovra {

std::shared_ptr<UserBoxButtonStateModel> UserBoxButtonStateModel::create(json_t* record) {
    if (!record) return nullptr;
    std::shared_ptr<UserBoxButtonStateModel> model(new UserBoxButtonStateModel());
    // Captures the borrowed pointer for the length of this call; the model keeps no reference to
    // the record.
    const auto number = [record](const char* key) { return LazyJSON::getIntegerByPath(record, key); };
    model->id_ = number("id");
    model->boxType_ = number("box_type");
    model->boxId_ = number("box_id");
    model->boxButtonId_ = number("box_button_id");
    model->drawCount_ = number("draw_count");
    model->discountDrawCount_ = number("discount_draw_count");
    model->assuranceDrawCount_ = number("assurance_draw_count");
    return model;
}

}  // namespace tovra
