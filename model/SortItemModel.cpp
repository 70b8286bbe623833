/*
 * Builds a row by passing each argument to its setter; asc is not a parameter, so a caller that
 * needs it calls setAsc afterwards.
 */
#include "model/SortItemModel.h"

namespace tovra {

std::shared_ptr<SortItemModel> SortItemModel::create(std::string view, int event, bool isNew, bool enable,
                                                     std::string subText) {
    auto model = std::make_shared<SortItemModel>();
    model->setView(view);
    model->setEvent(event);
    model->setIsNew(isNew);
    model->setEnable(enable);
    model->setSubText(subText);
    return model;
}

}  // namespace tovra
