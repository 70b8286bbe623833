/*
 * Builds achievement records either from a JSON record or as a fixed placeholder, setting the
 * fields directly.
 */
#include "model/AchievementProgressModel.h"

#include "Classes/Util/Converter.h"
#include "Classes/Util/LazyJSON.h"

namespace tovra {

std::shared_ptr<AchievementProgressModel> AchievementProgressModel::create(json_t* record, bool isNew) {
    if (!record) return nullptr;
    auto model = std::make_shared<AchievementProgressModel>();
    model->id_ = LazyJSON::getIntegerByPath(record, "achievement_id");
    // The count is read as text and then converted, unlike the id and progress, which are read as
    // integers.
    model->count_ = Converter::toInt(LazyJSON::getStringByPath(record, "count"));
    model->progress_ = LazyJSON::getIntegerByPath(record, "progress");
    model->reward_ = LazyJSON::getStringByPath(record, "reward");
    model->isNew_ = isNew;
    return model;
}

std::shared_ptr<AchievementProgressModel> AchievementProgressModel::createMock(int id) {
    auto model = std::make_shared<AchievementProgressModel>();
    model->id_ = id;
    model->count_ = 1;
    // Progress 1 is neither achieved (2) nor completed (3), so the placeholder counts as in
    // progress.
    model->progress_ = 1;
    return model;
}

}  // namespace tovra
