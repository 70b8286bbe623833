/*
 * Pairs the given encounter time, stored unchanged, with the master row that
 * MasterMonsterModel::create returns for the monster id.
 */
#include "model/BookedMonsterModel.h"

#include "master/MasterMonsterModel.h"

namespace tovra {

std::shared_ptr<BookedMonsterModel> BookedMonsterModel::create(int monsterId, int encounteredAt) {
    std::shared_ptr<BookedMonsterModel> model(new BookedMonsterModel());
    model->encounteredAt_ = encounteredAt;
    model->master_ = MasterMonsterModel::create(monsterId);
    return model;
}

}  // namespace tovra
