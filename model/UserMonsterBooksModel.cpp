/*
 * Turns one monster-book record into a model, with the read flag supplied by the caller and not
 * taken from the record.
 */
#include "model/UserMonsterBooksModel.h"

#include "Classes/Util/LazyJSON.h"

namespace tovra {

// These keys are built during static initialisation, so create must not run from another file's
// static initialiser.
const std::string UserMonsterBooksModel::KEY_MONSTER_MASTER_ID = "monster_id";
const std::string UserMonsterBooksModel::KEY_ENCOUNTERED_AT = "encountered_at";

std::shared_ptr<UserMonsterBooksModel> UserMonsterBooksModel::create(json_t* record, bool isRead) {
    auto model = std::make_shared<UserMonsterBooksModel>();
    if (record) {
        model->masterId_ = LazyJSON::getIntegerByPath(record, KEY_MONSTER_MASTER_ID);
        model->encounteredAt_ = LazyJSON::getStringByPath(record, KEY_ENCOUNTERED_AT);
    }
    model->isRead_ = isRead;
    return model;
}

}  // namespace tovra
