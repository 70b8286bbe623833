// tovra::UserDataManager: the queries over the read-flagged achievement and title blocks. Each
// walk builds fresh records with the stored flag; a walk asked to mark stores the records it
// hands out as read, so a screen shows each new record as new once. Main thread.
#include <functional>

#include "master/MasterAchievementModel.h"
#include "Classes/Util/LazyJSON.h"
#include "master/MasterEventModel.h"
#include "manager/UserDataManager.h"
#include "store/ReadCheckBaseDAO.h"
#include "store/SharedJson.h"

namespace tovra {

namespace {

// Keeps the album id beside the model, so that sorting needs no master lookup for each comparison.
struct Listed {
    std::shared_ptr<AchievementProgressModel> model;
    int albumId = 0;
};

// The progress list's order: waiting rewards first, then by album id within one progress value
// (records whose different progress values are both not 2 count as equal). Stable, and safe
// with this order being only a partial one.
void sortStable(std::vector<Listed>& list, const std::function<bool(const Listed&, const Listed&)>& before) {
    // An insertion sort that swaps neighbours only when the later one strictly belongs first, so
    // equal records never pass each other. It ends even where a standard sort's demands on the
    // order are not met. The cost grows with the square of the length.
    for (std::size_t i = 1; i < list.size(); ++i) {
        for (std::size_t j = i; j > 0 && before(list[j], list[j - 1]); --j) std::swap(list[j], list[j - 1]);
    }
}

std::vector<std::shared_ptr<AchievementProgressModel>> modelsOf(const std::vector<Listed>& list) {
    std::vector<std::shared_ptr<AchievementProgressModel>> models;
    for (const auto& entry : list) models.push_back(entry.model);
    return models;
}

}  // namespace

// The titles carry the flag as it was before this call. With markRead set, a new title is returned
// as unread and stored as read, so it is the next call that sees it as read.
std::vector<std::shared_ptr<UserTitleModel>> UserDataManager::getTitles(bool markRead) {
    std::vector<std::shared_ptr<UserTitleModel>> titles;
    const auto all = findByType(BLOCK_USER_TITLES);
    const char* id;
    json_t* wrapped;
    json_object_foreach(all.get(), id, wrapped) {
        const auto document = retainJson(wrapped);
        const bool read = ReadCheckBaseDAO::getIsRead(document);
        json_t* record = ReadCheckBaseDAO::getJsonValue(document);
        if (auto title = UserTitleModel::create(record, read)) titles.push_back(title);
        if (markRead && !read) updateAndResize(BLOCK_USER_TITLES, id, ReadCheckBaseDAO::encodeDatabaseJson(retainJson(record), true));
    }
    return titles;
}

// Walks with markRead off, so looking a title up does not use up its new mark. The other title
// queries do the same.
std::shared_ptr<UserTitleModel> UserDataManager::getTitle(int titleId) {
    for (const auto& title : getTitles(false)) {
        if (title->getTitleId() == titleId) return title;
    }
    return nullptr;
}

bool UserDataManager::hasTitle() { return !getTitles(false).empty(); }

bool UserDataManager::isTitleNew() {
    for (const auto& title : getTitles(false)) {
        if (!title->getIsRead()) return true;
    }
    return false;
}

// Progress 3 means completed; a reward still waiting, progress 2, is not enough. An unknown id
// gives false.
bool UserDataManager::hasCompletedAchievement(int achievementId) {
    const auto document = findByIdentifier(BLOCK_ACHIEVEMENT_PROGRESS, std::to_string(achievementId));
    if (!json_is_object(document.get())) return false;
    const auto model = AchievementProgressModel::create(ReadCheckBaseDAO::getJsonValue(document), false);
    return model && model->getProgress() == 3;
}

// Lists the achievements still to be finished or collected. Records pass the prerequisite, then
// the progress, then the event window and visibility, and only those that pass all are listed and
// marked.
std::vector<std::shared_ptr<AchievementProgressModel>> UserDataManager::getProgressAchievementList(bool markRead) {
    std::vector<Listed> listed;
    const std::int32_t now = getCurrentTimestamp();
    const auto all = findByType(BLOCK_ACHIEVEMENT_PROGRESS);
    const char* id;
    json_t* wrapped;
    json_object_foreach(all.get(), id, wrapped) {
        const auto document = retainJson(wrapped);
        json_t* record = ReadCheckBaseDAO::getJsonValue(document);
        if (!record) continue;
        // A record without a master row reads the row of zeros: no prerequisite, album 0, an
        // open window, not shown while in progress.
        const auto master = MasterAchievementModel::create(LazyJSON::getIntegerByPath(record, "achievement_id"));
        const int required = master->getRequiredAchievementId();
        // An id below 1 means no prerequisite. Otherwise the required achievement must have
        // reached progress 3.
        if (required >= 1 && !hasCompletedAchievement(required)) continue;
        const bool read = ReadCheckBaseDAO::getIsRead(document);
        const auto model = AchievementProgressModel::create(record, !read);
        const int progress = model->getProgress();
        if (progress == 3) continue;
        // A waiting reward skips the window and visibility tests, so it can still be collected
        // after its event has closed.
        if (progress != 2) {
            const bool open = MasterEventModel::isInSession(now, static_cast<std::int32_t>(master->getStartTime()),
                                                            static_cast<std::int32_t>(master->getEndTime()),
                                                            master->getEventId());
            if (!open || !master->getVisibleInProgress()) continue;
        }
        listed.push_back({model, master->getAlbumId()});
        // Reached only by records that were listed. One hidden by a test above keeps its unread
        // flag and appears as new when it first shows.
        if (markRead && !read) {
            updateAndResize(BLOCK_ACHIEVEMENT_PROGRESS, id, ReadCheckBaseDAO::encodeDatabaseJson(retainJson(record), true));
        }
    }
    // As progress and album id, the records (1, 5), (2, 9), (2, 4) come out as (2, 4), (2, 9), (1,
    // 5).
    sortStable(listed, [](const Listed& a, const Listed& b) {
        const int pa = a.model->getProgress(), pb = b.model->getProgress();
        return pa == pb ? a.albumId < b.albumId : pa == 2;
    });
    return modelsOf(listed);
}

// Takes only progress 3, the value getProgressAchievementList leaves out, so the two lists do not
// overlap. Read flags are neither used nor changed; the order is by album id.
std::vector<std::shared_ptr<AchievementProgressModel>> UserDataManager::getCompletedAchievementList() {
    std::vector<Listed> listed;
    const auto all = findByType(BLOCK_ACHIEVEMENT_PROGRESS);
    const char* id;
    json_t* wrapped;
    json_object_foreach(all.get(), id, wrapped) {
        const auto model = AchievementProgressModel::create(ReadCheckBaseDAO::getJsonValue(retainJson(wrapped)), false);
        if (!model || model->getProgress() != 3) continue;
        listed.push_back({model, MasterAchievementModel::create(model->getId())->getAlbumId()});
    }
    sortStable(listed, [](const Listed& a, const Listed& b) { return a.albumId < b.albumId; });
    return modelsOf(listed);
}

// Filters the progress list and so keeps its album order and prerequisite test. Nothing is marked
// as read.
std::vector<std::shared_ptr<AchievementProgressModel>> UserDataManager::getHaveRewardAchievementList() {
    std::vector<std::shared_ptr<AchievementProgressModel>> rewards;
    for (const auto& model : getProgressAchievementList(false)) {
        if (model->getProgress() == 2) rewards.push_back(model);
    }
    return rewards;
}

// Only records the progress list would show can count, so an unread one that is completed or
// hidden raises no new mark.
bool UserDataManager::isAchievementNew() {
    for (const auto& model : getProgressAchievementList(false)) {
        if (model->getIsNew()) return true;
    }
    return false;
}

}  // namespace tovra
