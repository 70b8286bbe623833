/*
 * Pairs the given registration time with the master row that MasterItemModel::create returns for
 * the item id.
 */
#include "model/BookedItemModel.h"

#include "master/MasterItemModel.h"

namespace tovra {

std::shared_ptr<BookedItemModel> BookedItemModel::create(int itemId, int obtainedAt) {
    std::shared_ptr<BookedItemModel> model(new BookedItemModel());
    model->obtainedAt_ = obtainedAt;
    model->master_ = MasterItemModel::create(itemId);
    return model;
}

}  // namespace tovra
